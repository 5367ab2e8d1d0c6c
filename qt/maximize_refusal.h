#pragma once
// MaximizeRefusal: keeps a top-level window out of every maximized form under X11. Some window managers
// (openbox, for one) ignore the window's missing maximize function and still maximize it fully, vertically
// or horizontally, or make it full screen: from a title-bar button with any mouse button, a title-bar double
// click, the window menu, the keyboard or a _NET_WM_STATE client message. The refusal watches the window's
// _NET_WM_STATE; when one of those states appears, it asks the window manager to remove it and puts back the
// place and size that the window last had without it. On any other platform it does nothing.

#include <QAbstractNativeEventFilter>
#include <QPoint>
#include <QRect>

#include <cstdint>
#include <optional>

class QWidget;
struct xcb_connection_t;

namespace kravi {

class MaximizeRefusal final : public QAbstractNativeEventFilter {
public:
    // Watches window, which must outlive this.
    explicit MaximizeRefusal(QWidget& window);
    ~MaximizeRefusal() override;

    MaximizeRefusal(const MaximizeRefusal&) = delete;
    MaximizeRefusal& operator=(const MaximizeRefusal&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    using Atom = std::uint32_t;
    using WindowId = std::uint32_t;

    // The top-left corner of window's client area on the screen, as the server has it now.
    [[nodiscard]] std::optional<QPoint> PlaceOnScreen(WindowId window) const;
    void OnStateChanged(WindowId window);
    void Refuse(WindowId window);

    QWidget& window_;
    xcb_connection_t* connection_ = nullptr;  // none: not on X11
    Atom state_ = 0;                          // _NET_WM_STATE
    Atom maximizedVertically_ = 0;
    Atom maximizedHorizontally_ = 0;
    Atom fullScreen_ = 0;
    bool plain_ = true;  // the window is in none of the refused states
    QRect rest_;         // its place and size when last plain, in the X server's pixels
};

}  // namespace kravi
