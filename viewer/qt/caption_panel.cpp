#include "caption_panel.h"

#include <QFont>
#include <QMouseEvent>
#include <QPainter>

#include "qt_colours.h"
#include "qt_lines.h"
#include "qt_text.h"
#include "window_layout.h"

namespace kravi {
namespace {

// Comic Sans MS where it is installed; a comic face with Cyrillic that set-up installs; then a bold sans
// with Cyrillic that Debian ships. Each is a whole face, so Latin, digits and Cyrillic of one entry match.
QFont PanelFont() {
    QFont font;
    font.setFamilies({ToQString(layout::PanelFace.family), QStringLiteral("Comic Relief"),
                      QStringLiteral("DejaVu Sans")});
    font.setPointSize(layout::PanelFace.points);
    font.setWeight(QFont::Bold);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}
static_assert(layout::PanelFace.weight == QFont::Bold);

}  // namespace

CaptionPanel::CaptionPanel(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("Label1"));
    setTextFormat(Qt::PlainText);
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setFocusPolicy(Qt::NoFocus);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setFont(PanelFont());
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, ToQColor(layout::PanelBackground));
    colours.setColor(QPalette::WindowText, ToQColor(layout::PanelText));
    setPalette(colours);
    setToolTip(ToQString(layout::PanelToolTip));
    setAccessibleDescription(toolTip());
}

void CaptionPanel::SetCaption(std::u16string_view text) {
    const QString caption = ToQString(text);
    setText(caption);
    setAccessibleName(caption);  // Qt announces the new name to assistive technology
}

void CaptionPanel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    drawFrame(&painter);
    painter.setPen(palette().color(QPalette::WindowText));
    DrawLines(painter, contentsRect(), ToU16View(text()), VerticalPlacement::Top);
}

void CaptionPanel::mousePressEvent(QMouseEvent* event) { event->accept(); }
void CaptionPanel::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
void CaptionPanel::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

}  // namespace kravi
