#include "whole_title.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QStyle>

#include <limits>

#include "dialog_width.h"

namespace kravi {
namespace {

// What the window system draws around a client area: the title bar's height and both side borders. Read
// from the owner's frame, which is on screen; the style's guess where the window system tells none.
struct FrameSize {
    int titleBar;
    int sides;
};

FrameSize FrameAround(const QWidget& window) {
    const QWidget* owner = window.parentWidget() != nullptr ? window.parentWidget()->window() : nullptr;
    if (owner != nullptr && owner->isVisible()) {
        const QRect frame = owner->frameGeometry();
        const QRect client = owner->geometry();
        const int titleBar = client.top() - frame.top();
        if (titleBar > 0) return {titleBar, frame.width() - client.width()};
    }
    return {window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window), 0};
}

// Window managers draw titles mostly in a bold face no larger than the desktop's own font; where the window
// system names no title font of its own (X11 has none), that is the closest guess from the safe side.
QFont TitleFont() {
    QFont font = QGuiApplication::font();
    font.setBold(true);
    return font;
}

}  // namespace

int WidthForWholeTitle(const QWidget& window) {
    const FrameSize frame = FrameAround(window);
    const QScreen* screen = window.screen();
    // The title bar's squares are as high as the bar.
    return layout::DialogWidthForTitle({
        .titleWidth = QFontMetrics(TitleFont()).horizontalAdvance(window.windowTitle()),
        .captionSquare = frame.titleBar,
        .frame = frame.sides,
        .workAreaWidth = screen != nullptr ? screen->availableGeometry().width() : std::numeric_limits<int>::max(),
    });
}

bool FitToTitle(QDialog& dialog) {
    for (auto* button : dialog.findChildren<QAbstractButton*>()) button->setIcon(QIcon());
    const int width = WidthForWholeTitle(dialog);
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    if (dialog.width() >= width || buttons == nullptr) return false;
    buttons->setMinimumWidth(buttons->width() + width - dialog.width());
    // The layout's request would come after the dialog is on the screen: answer it now.
    QCoreApplication::sendPostedEvents(&dialog, QEvent::LayoutRequest);
    return true;
}

}  // namespace kravi
