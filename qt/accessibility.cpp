#include "accessibility.h"

#include <QAccessibleWidget>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

#include "accessible_panel.h"
#include "announcer.h"
#include "caption_button.h"
#include "caption_panel.h"
#include "form1.h"

namespace kravi {
namespace {

// A widget's interface as Qt's own, at the window system's place.
class PlacedWidget : public QAccessibleWidget {
public:
    PlacedWidget(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    [[nodiscard]] QRect rect() const override { return WindowSystemRect(*widget(), QAccessibleWidget::rect()); }
};

// Pressed through assistive technology as by the keyboard.
class AccessibleButton final : public PlacedWidget {
public:
    explicit AccessibleButton(QPushButton* button) : PlacedWidget(button, QAccessible::Button) {}

    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state = PlacedWidget::state();
        state.pressed = button()->isDown();
        return state;
    }
    [[nodiscard]] QStringList actionNames() const override { return QStringList{pressAction()} + PlacedWidget::actionNames(); }
    void doAction(const QString& actionName) override {
        if (actionName == pressAction()) {
            button()->animateClick();
        } else {
            PlacedWidget::doAction(actionName);
        }
    }

private:
    [[nodiscard]] QPushButton* button() const { return static_cast<QPushButton*>(widget()); }
};

QAccessibleInterface* ProgramInterface(const QString& /*className*/, QObject* object) {
    // The window is a window (a frame) to assistive technology, not the plain surface a QWidget would be.
    if (auto* form = qobject_cast<Form1*>(object)) return new PlacedWidget(form, QAccessible::Window);
    if (auto* panel = qobject_cast<CaptionPanel*>(object)) return MakeAccessiblePanel(panel);
    if (auto* button = qobject_cast<CaptionButton*>(object)) return new AccessibleButton(button);
    if (auto* announcer = qobject_cast<Announcer*>(object)) return new PlacedWidget(announcer, QAccessible::Notification);
    return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() {
    static const bool installed = [] {
        QAccessible::installFactory(ProgramInterface);
        return true;
    }();
    (void)installed;
}

// Qt places each screen's corner at the same point in both kinds of pixels and scales from there.
QRect WindowSystemRect(const QWidget& widget, const QRect& logical) {
    const QScreen* screen = widget.screen();
    if (screen == nullptr || !logical.isValid()) return logical;
    const qreal factor = screen->devicePixelRatio();
    const QPointF origin = screen->geometry().topLeft();
    const QPointF corner = origin + (QPointF(logical.topLeft()) - origin) * factor;
    return QRectF(corner, QSizeF(logical.size()) * factor).toRect();
}

QPoint LogicalPoint(const QWidget& widget, const QPoint& windowSystem) {
    const QScreen* screen = widget.screen();
    if (screen == nullptr) return windowSystem;
    const QPointF origin = screen->geometry().topLeft();
    return (origin + (QPointF(windowSystem) - origin) / screen->devicePixelRatio()).toPoint();
}

}  // namespace kravi
