#include "form1.h"

#include <QIcon>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include "accessibility.h"
#include "announcer.h"
#include "caption_button.h"
#include "caption_panel.h"
#include "kraviology_icon_pixels.h"
#include "qt_colours.h"
#include "qt_dialogs.h"
#include "qt_geometry.h"
#include "qt_text.h"
#include "tool_tip_text.h"

namespace kravi {
namespace {

// The program's accessible interfaces come before the first control: Qt takes a widget's interface at its
// first accessibility event, which its constructor may already raise.
CaptionPanel* MakePanel(QWidget* form) {
    InstallAccessibleInterfaces();
    return new CaptionPanel(form);
}

// The icon from the pixels the build drew: no image format plugin to load, no file to decode.
QIcon ProgramIcon() {
    QIcon icon;
    for (const icon_pixels::Image& image : icon_pixels::Images) {
        const QImage pixels(reinterpret_cast<const uchar*>(image.pixels), image.size, image.size, QImage::Format_ARGB32);
        icon.addPixmap(QPixmap::fromImage(pixels));
    }
    return icon;
}

// Qt shows the line breaks of a tooltip as \n, empty lines at the end included.
QString QtToolTip(std::u16string_view text) { return ToQString(ToolTipText(text, u"\n")); }

}  // namespace

Form1::Form1(Form1Model::Fill fill)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      label1_(MakePanel(this)),
      announcer_(new Announcer(this)),
      model_(
          [this](std::u16string_view text) {
              label1_->SetCaption(text);
              announcer_->Announce(label1_->text());
          },
          MakeQtDialogs(this), std::move(fill)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(ToQString(layout::WindowTitle));
    setWindowIcon(ProgramIcon());
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The background is painted, not set in the palette: children and the dialogs would inherit it.
    label1_->setGeometry(ToQRect(layout::PanelRect));
    label1_->installEventFilter(this);

    for (std::size_t i = 0; i < layout::Buttons.size(); ++i) {
        const auto& described = layout::Buttons[i];
        std::optional<QColor> face;
        if (described.face) face = ToQColor(*described.face);
        auto* button = new CaptionButton(ToQString(described.caption), face, this);
        button->setObjectName(QString::fromLatin1(described.name.data(), static_cast<qsizetype>(described.name.size())));
        button->setGeometry(ToQRect(described.rect));
        button->setToolTip(QtToolTip(described.toolTip));
        button->setAccessibleName(button->text());
        button->setAccessibleDescription(button->toolTip());
        button->setFocusPolicy(described.tabStop ? Qt::StrongFocus : Qt::ClickFocus);
        button->installEventFilter(this);
        connect(button, &QPushButton::clicked, this, [this, command = described.command] { model_.Click(command); });
        commands_[i] = button;
    }
    // The buttons are declared in tab order; the panel, at tab index 1, never takes the focus.
    for (std::size_t i = 1; i < commands_.size(); ++i) setTabOrder(commands_[i - 1], commands_[i]);

    model_.Load();

    setGeometry(ToQRect(layout::ClientArea));
    commands_.front()->setFocus(Qt::OtherFocusReason);
    maximizeRefusal_.emplace(*this);
}

void Form1::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(layout::WindowBackground));
}

bool Form1::IsBareSurface(QPoint at) const {
    return layout::IsBarePixel(at.x(), at.y(), width(), height());
}

void Form1::mousePressEvent(QMouseEvent* event) {
    lastPressOnSurface_ = event->button() == Qt::LeftButton && IsBareSurface(event->position().toPoint());
    event->accept();
}

void Form1::mouseDoubleClickEvent(QMouseEvent* event) {
    // Both clicks on the surface: a first click on the panel or a button makes no double click of the window.
    if (event->button() == Qt::LeftButton && lastPressOnSurface_ && IsBareSurface(event->position().toPoint())) {
        model_.DblClick();
    }
    event->accept();
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) lastPressOnSurface_ = false;
    return QWidget::eventFilter(watched, event);
}

void Form1::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    if ((windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0) {
        // The window cannot be maximized: undo a request that the window system let through (under X11 the
        // maximize refusal also catches the half forms, which Qt does not report).
        QMetaObject::invokeMethod(
            this, [this] { setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen)); },
            Qt::QueuedConnection);
    }
}

}  // namespace kravi
