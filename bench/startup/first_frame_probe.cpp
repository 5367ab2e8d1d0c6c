// A library preloaded into a Qt program on X11 so that the start-up benchmark can time the program from the
// outside without the program having an option of its own. At application start it watches every event.
// By default it ends the process as soon as the first paint of a window has reached the X server. With
// KRAVI_PROBE=stay the program runs on: once its first frame is shown, the probe prints the screen position of
// the button Command4's centre, and for each click on that button, the time from the button's release to the
// panel Label1's repaint reaching the server.

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Returns once the X server has handled every request the program sent so far, its pixels included.
void SyncWithServer() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr) return;
    xcb_connection_t* connection = x11->connection();
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

bool Named(const QObject* object, const char* name) { return object->objectName() == QLatin1String(name); }

class FirstFrameProbe final : public QObject {
public:
    FirstFrameProbe(bool stay, QObject* parent) : QObject(parent), stay_(stay) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !shown_ && watched->isWidgetType()) {
            shown_ = true;
            // Widgets paint and the window is flushed in one go; this runs when control is back in the loop.
            QMetaObject::invokeMethod(this, [this] { FirstFrameShown(); }, Qt::QueuedConnection);
        } else if (event->type() == QEvent::MouseButtonRelease && Named(watched, "Command4")) {
            sinceClick_.start();
            awaitingRepaint_ = true;
        } else if (event->type() == QEvent::Paint && awaitingRepaint_ && Named(watched, "Label1")) {
            awaitingRepaint_ = false;
            QMetaObject::invokeMethod(this, [this] { RepaintShown(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void FirstFrameShown() const {
        SyncWithServer();
        if (!stay_) std::_Exit(0);  // skips the program's exit, which is not part of its start
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* button = window->findChild<QWidget*>(QStringLiteral("Command4")); button != nullptr) {
                const QPoint centre = button->mapToGlobal(button->rect().center());
                std::printf("Command4 %d %d\n", centre.x(), centre.y());
                std::fflush(stdout);
            }
        }
    }

    void RepaintShown() {
        SyncWithServer();
        std::printf("click-to-repaint-ns %lld\n", static_cast<long long>(sinceClick_.nsecsElapsed()));
        std::fflush(stdout);
    }

    bool stay_;
    bool shown_ = false;
    bool awaitingRepaint_ = false;
    QElapsedTimer sinceClick_;
};

void InstallProbe() {
    const char* mode = std::getenv("KRAVI_PROBE");
    const bool stay = mode != nullptr && std::strcmp(mode, "stay") == 0;
    QCoreApplication::instance()->installEventFilter(new FirstFrameProbe(stay, QCoreApplication::instance()));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
