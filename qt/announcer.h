#pragma once
// Announcer: tells a screen reader a text to speak at once, without the focus moving. Qt 6.4 has no
// announcement event, and readers speak a label's new name only when it has the focus; what they do speak
// is a notification that shows. The announcer is an empty, unfocusable child whose accessible role is
// Notification: each text is given to it as its name while it is hidden, and it is shown again. While its
// window is not active (a dialog still open, or closing), the latest text waits for the window's activation,
// so that the reader speaks it after the focus has come back, not before.

#include <QString>
#include <QWidget>

#include <optional>

namespace kravi {

class Announcer final : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent);

    void Announce(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AnnouncePending();

    std::optional<QString> pending_;
};

}  // namespace kravi
