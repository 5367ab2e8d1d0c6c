#include "caption_button.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include "qt_colours.h"
#include "qt_lines.h"
#include "qt_text.h"

namespace kravi {

CaptionButton::CaptionButton(const QString& caption, std::optional<QColor> face, QWidget* parent)
    : QPushButton(caption, parent), face_(face) {
    setAutoDefault(false);
}

void CaptionButton::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();  // the caption is drawn below, wrapped
    QStyleOptionButton bevel = option;
    // Some styles (Fusion) show the focus by tinting the whole face; a painted face keeps its colour and
    // shows the focus by its mark alone.
    if (face_) bevel.state &= ~QStyle::State_HasFocus;
    painter.drawControl(QStyle::CE_PushButtonBevel, bevel);

    QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const bool pressed = isDown() || isChecked();
    // The fill covers the style's own pressed shading, so a held painted face is shaded here, as the style
    // shades its own faces.
    if (face_) painter.fillRect(contents, pressed ? ToQColor(layout::PressedFace(ToRgb(*face_))) : *face_);
    if (pressed) {
        contents.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                           style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    }
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    DrawLines(painter, contents, ToU16View(text()), VerticalPlacement::Centre);

    if (!hasFocus()) return;
    const QRect mark = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
    if (face_) {
        // The style's mark may fill as well as outline (Fusion's does): on a painted face it is an outline
        // only, in the colour the style marks with.
        painter.setPen(palette().color(QPalette::Active, QPalette::Highlight));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(mark.adjusted(0, 0, -1, -1));
        return;
    }
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = mark;
    focus.backgroundColor = palette().color(QPalette::Button);
    // Some styles show the mark only after a key press; the focused button shows it from the start.
    focus.state |= QStyle::State_KeyboardFocusChange;
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
}

void CaptionButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;  // the keypad's Enter carries it
    if (enter && modifiers == Qt::NoModifier && !event->isAutoRepeat()) {
        click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

}  // namespace kravi
