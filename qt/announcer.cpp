#include "announcer.h"

#include <QEvent>

namespace kravi {

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);  // nothing to see or to click
    hide();
    window()->installEventFilter(this);
}

void Announcer::Announce(const QString& text) {
    pending_ = text;
    if (window()->isActiveWindow()) AnnouncePending();
}

bool Announcer::eventFilter(QObject* watched, QEvent* event) {
    // Queued, so that the reader hears of the focus coming back first.
    if (watched == window() && event->type() == QEvent::WindowActivate && pending_) {
        QMetaObject::invokeMethod(this, &Announcer::AnnouncePending, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

void Announcer::AnnouncePending() {
    if (!pending_) return;
    hide();
    setAccessibleName(*pending_);
    pending_.reset();
    show();  // the reader speaks a notification as it shows
}

}  // namespace kravi
