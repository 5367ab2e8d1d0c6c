/*
 * Draws a push button in layers: the style's bevel, an optional face colour, the wrapped caption
 * and the focus frame. The order matters, since each layer covers the ones before it. It also
 * clicks on Enter by itself.
 */
#include "caption_button.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace kravi {

CaptionButton::CaptionButton(const QString& caption, std::optional<QColor> face, QWidget* parent)
    : QPushButton(caption, parent), face_(face) {
    // A button that is neither auto-default nor default gets no click on Enter from QPushButton,
    // hence keyPressEvent below.
    setAutoDefault(false);
}

void CaptionButton::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();  // the caption is drawn below, wrapped
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    if (face_) painter.fillRect(contents, *face_);
    // Shifted only after the fill, so a pressed button moves its caption while the coloured face
    // stays in place.
    if (isDown() || isChecked()) {
        contents.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                           style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    }
    // An enabled button takes the Active colour even when its window is inactive.
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(contents, Qt::AlignCenter | Qt::TextWordWrap, text());

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        focus.backgroundColor = face_.value_or(palette().color(QPalette::Button));
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

void CaptionButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Repeats go to the base class, so holding the key down clicks once.
    if (enter && event->modifiers() == Qt::NoModifier && !event->isAutoRepeat()) {
        click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

}  // namespace kravi
