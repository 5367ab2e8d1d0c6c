#pragma once
// CaptionButton: a push button whose caption breaks at spaces onto further centred lines inside it, whose
// face may be filled with a given colour under any widget style, and which Enter presses as Space does.
// Edge, pressed look and focus mark stay the style's own.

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
