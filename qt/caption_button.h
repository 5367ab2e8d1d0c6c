#pragma once
// CaptionButton: a push button whose caption breaks at spaces onto further centred lines inside it, whose
// face may be filled with a given colour under any widget style, and which Enter presses as Space does.
// Edge and pressed look stay the style's own; so does the focus look of a standard face, while a painted
// face keeps its colour when focused and shows the focus as an outline on it.

#include <QColor>
#include <QPushButton>

#include <optional>

namespace kravi {

class CaptionButton final : public QPushButton {
    Q_OBJECT

public:
    CaptionButton(const QString& caption, std::optional<QColor> face, QWidget* parent);

    [[nodiscard]] std::optional<QColor> face() const { return face_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::optional<QColor> face_;
};

}  // namespace kravi
