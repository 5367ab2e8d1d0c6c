#pragma once
// WholeTitle<Dialog>: a Qt dialog whose title bar can show its whole title, and whose buttons carry no icons.
// When it is shown it is widened (never narrowed) to what its title needs in the window system's title bar,
// up to the screen's width, and centred again over its owner; the icons some styles put on the standard
// buttons are taken off.

#include <QDialog>
#include <QEvent>

namespace kravi {

// The client width at which window's title fits whole in its title bar: the title in the title font, plus
// the title bar's icon and buttons, at most the screen's width.
[[nodiscard]] int WidthForWholeTitle(const QWidget& window);

// Takes the icons off dialog's buttons and widens it for its title by widening its row of buttons, so that
// the dialog's own sizing (a message box's fixed size) comes to the width; true when its width changed.
bool FitToTitle(QDialog& dialog);

template <class Dialog>
class WholeTitle final : public Dialog {
public:
    using Dialog::Dialog;

protected:
    // After the dialog's own handling of its showing (a message box fixes its size there), before it
    // reaches the screen.
    bool event(QEvent* event) override {
        const bool handled = Dialog::event(event);
        if (event->type() == QEvent::Show && FitToTitle(*this)) {
            // Placed as the dialog places itself, at its new width; still no position of its own.
            this->adjustPosition(this->parentWidget());
            this->setAttribute(Qt::WA_Moved, false);
        }
        return handled;
    }
};

}  // namespace kravi
