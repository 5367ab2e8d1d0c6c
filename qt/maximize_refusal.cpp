#include "maximize_refusal.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

namespace kravi {
namespace {

constexpr std::uint8_t SentByAnotherClient = 0x80;  // the bit xcb sets on events sent with SendEvent

// xcb hands out replies that the caller frees.
struct FreeReply {
    void operator()(void* reply) const noexcept { std::free(reply); }  // NOLINT(cppcoreguidelines-no-malloc)
};
template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

std::uint32_t InternAtom(xcb_connection_t* connection, std::string_view name) {
    const ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()), nullptr));
    return reply ? reply->atom : std::uint32_t{XCB_ATOM_NONE};
}

}  // namespace

MaximizeRefusal::MaximizeRefusal(QWidget& window) : window_(window) {
    // Other platforms may offer the X11 interface too (offscreen does) without an X server behind it.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || x11 == nullptr || x11->connection() == nullptr) return;
    connection_ = x11->connection();
    state_ = InternAtom(connection_, "_NET_WM_STATE");
    maximizedVertically_ = InternAtom(connection_, "_NET_WM_STATE_MAXIMIZED_VERT");
    maximizedHorizontally_ = InternAtom(connection_, "_NET_WM_STATE_MAXIMIZED_HORZ");
    fullScreen_ = InternAtom(connection_, "_NET_WM_STATE_FULLSCREEN");
    const qreal scale = window.devicePixelRatioF();
    const QRectF logical = window.geometry();
    rest_ = QRectF(logical.topLeft() * scale, logical.size() * scale).toRect();
    QCoreApplication::instance()->installNativeEventFilter(this);
}

MaximizeRefusal::~MaximizeRefusal() {
    if (connection_ != nullptr) QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool MaximizeRefusal::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) {
    if (connection_ == nullptr || eventType != "xcb_generic_event_t") return false;
    const auto window = static_cast<WindowId>(window_.internalWinId());
    if (window == 0) return false;  // not created yet
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & ~SentByAnotherClient) {
    case XCB_PROPERTY_NOTIFY: {
        const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
        if (change->window == window && change->atom == state_) OnStateChanged(window);
        break;
    }
    case XCB_CONFIGURE_NOTIFY: {
        const auto* configure = static_cast<const xcb_configure_notify_event_t*>(message);
        if (configure->window != window || !plain_) break;
        rest_.setSize({configure->width, configure->height});
        // The window manager's own notice gives the place on the screen; the server's is relative to the
        // frame around the window, so the place is asked of the server. A window manager that moves and
        // resizes in one request (openbox) sends no notice of its own.
        if ((event->response_type & SentByAnotherClient) != 0) {
            rest_.moveTopLeft({configure->x, configure->y});
        } else if (const auto place = PlaceOnScreen(window)) {
            rest_.moveTopLeft(*place);
        }
        break;
    }
    default: break;
    }
    return false;  // Qt handles every event as it would without the refusal
}

std::optional<QPoint> MaximizeRefusal::PlaceOnScreen(WindowId window) const {
    const ReplyPtr<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr));
    if (!tree) return std::nullopt;
    const ReplyPtr<xcb_translate_coordinates_reply_t> place(xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, window, tree->root, 0, 0), nullptr));
    if (!place) return std::nullopt;
    return QPoint(place->dst_x, place->dst_y);
}

void MaximizeRefusal::OnStateChanged(WindowId window) {
    const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, state_, XCB_ATOM_ATOM, 0, 32), nullptr));
    if (!reply) return;
    const std::span atoms(static_cast<const Atom*>(xcb_get_property_value(reply.get())),
                          static_cast<std::size_t>(xcb_get_property_value_length(reply.get())) / sizeof(Atom));
    plain_ = true;
    for (const Atom atom : atoms) {
        if (atom == maximizedVertically_ || atom == maximizedHorizontally_ || atom == fullScreen_) plain_ = false;
    }
    if (!plain_) Refuse(window);
}

void MaximizeRefusal::Refuse(WindowId window) {
    const ReplyPtr<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr));
    if (!tree) return;
    // The window manager owns the state: ask it, as a pager would, to remove each refused state.
    constexpr std::uint32_t Remove = 0;
    constexpr std::uint32_t FromAnApplication = 1;
    const std::array<std::array<Atom, 2>, 2> pairs{{{maximizedVertically_, maximizedHorizontally_}, {fullScreen_, 0}}};
    for (const auto& pair : pairs) {
        xcb_client_message_event_t request{};
        request.response_type = XCB_CLIENT_MESSAGE;
        request.format = 32;
        request.window = window;
        request.type = state_;
        request.data.data32[0] = Remove;
        request.data.data32[1] = pair[0];
        request.data.data32[2] = pair[1];
        request.data.data32[3] = FromAnApplication;
        xcb_send_event(connection_, 0, tree->root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&request));
    }
    // Then the place and size it had: the window's gravity is static, so the place is the client area's.
    const std::array<std::uint32_t, 4> geometry{static_cast<std::uint32_t>(rest_.x()), static_cast<std::uint32_t>(rest_.y()),
                                                static_cast<std::uint32_t>(rest_.width()),
                                                static_cast<std::uint32_t>(rest_.height())};
    xcb_configure_window(connection_, window,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                         geometry.data());
    xcb_flush(connection_);
}

}  // namespace kravi
