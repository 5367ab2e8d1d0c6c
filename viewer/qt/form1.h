#pragma once
// Form1: the program's one window, rendered from the description in window_layout.h. The text panel Label1
// over the buttons Command1..Command4 at fixed places; the welcome text at start; the about message on a
// double click of the bare surface. A maximize request is refused; resizing moves nothing.

#include <QWidget>

#include <array>

#include "form1_model.h"

namespace kravi {

class CaptionButton;
class CaptionPanel;

class Form1 final : public QWidget {
    Q_OBJECT

public:
    // fill: what the start-up fills the table with; the built-in texts unless a test says otherwise.
    explicit Form1(Form1Model::Fill fill = Form1Model::DefaultFill);

    [[nodiscard]] const Form1Model& model() const noexcept { return model_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    CaptionPanel* label1_;
    std::array<CaptionButton*, layout::Buttons.size()> commands_{};
    Form1Model model_;
};

}  // namespace kravi
