#include "caption_panel.h"

#include <QAccessible>
#include <QFont>
#include <QFontDatabase>
#include <QMouseEvent>
#include <QPainter>

#include <string_view>

#include "qt_colours.h"
#include "qt_lines.h"
#include "qt_text.h"
#include "window_layout.h"

namespace kravi {
namespace {

// The first installed of the panel's families (layout::ChoosePanelFamily), chosen here, once; the font asks
// for it alone: given the list, the toolkit would look up a list of fallbacks for each missing family, for
// each script, which costs more than all the rest of the panel's first paint.
QString PanelFamily() {
    // A family with fonts has writing systems; families() would name a family of two foundries otherwise.
    return ToQString(layout::ChoosePanelFamily(
        [](std::u16string_view family) { return !QFontDatabase::writingSystems(ToQString(family)).isEmpty(); }));
}

QFont PanelFont() {
    QFont font;
    font.setFamily(PanelFamily());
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
    const QString before = this->text();
    setText(caption);
    setAccessibleName(caption);  // Qt tells assistive technology of the new name
    QAccessibleTextUpdateEvent changed(this, 0, before, caption);  // and readers of the Text interface
    QAccessible::updateAccessibility(&changed);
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
