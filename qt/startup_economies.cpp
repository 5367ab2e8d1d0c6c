#include "startup_economies.h"

#include <QEvent>
#include <QPixmapCache>
#include <QThreadPool>
#include <QWidget>

namespace kravi {
namespace {

// Empties the pixmap cache after the window's first paint, then leaves the window.
class FirstFrameWatch final : public QObject {
public:
    explicit FirstFrameWatch(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            // Queued, so that it runs once the whole frame, the buttons' bevels with it, is drawn and sent.
            QMetaObject::invokeMethod(watched, [] { QPixmapCache::clear(); }, Qt::QueuedConnection);
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;  // the window paints as ever
    }
};

}  // namespace

void ApplyStartupEconomies(QWidget& window) {
    QThreadPool::globalInstance()->setExpiryTimeout(-1);
    new FirstFrameWatch(window);  // owned by window, gone after its first paint
}

}  // namespace kravi
