#pragma once
// Form1: the program's one window, rendered from the description in window_layout.h. The text panel Label1
// over the buttons Command1..Command4 at fixed places; the welcome text at start; the about message on a
// double click of the bare surface (both clicks on it). Every form of maximize is refused; resizing moves
// nothing. A screen reader speaks the welcome text and each new caption (accessibility.h, announcer.h).

#include <QWidget>

#include <array>
#include <optional>

#include "form1_model.h"
#include "maximize_refusal.h"

namespace kravi {

class Announcer;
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
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Sees the presses that the panel and the buttons take.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] bool IsBareSurface(QPoint at) const;

    CaptionPanel* label1_;
    Announcer* announcer_;  // speaks each new caption through a screen reader
    std::array<CaptionButton*, layout::Buttons.size()> commands_{};
    Form1Model model_;
    // Whether the latest press was on the bare surface. Qt hands widgets no press for a double click's second
    // click, so at a double click this tells where its first click was.
    bool lastPressOnSurface_ = false;
    std::optional<MaximizeRefusal> maximizeRefusal_;
};

}  // namespace kravi
