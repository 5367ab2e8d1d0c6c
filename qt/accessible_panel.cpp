#include "accessible_panel.h"

#include <QAccessibleWidget>

#include <memory>
#include <vector>

#include "accessibility.h"
#include "caption_panel.h"
#include "qt_lines.h"
#include "qt_text.h"

namespace kravi {
namespace {

// The caption as the panel lays it out, kept until the caption, its face or the panel's size changes.
struct PanelLines {
    PanelLines(const CaptionPanel& panel, QWidget* device)
        : text(panel.text()), font(panel.font()), box(panel.contentsRect()), shaped(ToU16View(text), font, device),
          lines(PlaceLines(shaped, ToU16View(text), box, VerticalPlacement::Top)) {
        // Every line, those below the lower edge too: a reader reads on where the panel cuts the text off.
        for (const TextLine& line : BreakLines(ToU16View(text), box.width() * SubPixelsPerPixel, shaped.Measure())) {
            starts.push_back(Offset(line.text));
        }
        // Leading spaces belong to the first line.
        if (starts.empty()) starts.push_back(0);
        starts.front() = 0;
    }

    [[nodiscard]] bool Matches(const CaptionPanel& panel) const {
        return panel.text() == text && panel.font() == font && panel.contentsRect() == box;
    }
    [[nodiscard]] int Offset(std::u16string_view piece) const {
        return static_cast<int>(piece.data() - ToU16View(text).data());
    }
    // The line that holds offset: its start, and the next line's start or the text's end.
    [[nodiscard]] std::size_t LineAt(int offset) const {
        std::size_t line = 0;
        while (line + 1 < starts.size() && starts[line + 1] <= offset) ++line;
        return line;
    }
    [[nodiscard]] int LineEnd(std::size_t line) const {
        return line + 1 < starts.size() ? starts[line + 1] : static_cast<int>(text.size());
    }

    QString text;
    QFont font;
    QRect box;
    ShapedText shaped;
    std::vector<PlacedLine> lines;  // the lines drawn, the first of starts
    std::vector<int> starts;  // each line's first offset; a run of spaces at a break ends the line before
};

class AccessiblePanel final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessiblePanel(CaptionPanel* panel) : QAccessibleWidget(panel, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    [[nodiscard]] QString text(QAccessible::Text kind) const override { return QAccessibleWidget::text(kind); }
    [[nodiscard]] QRect rect() const override { return WindowSystemRect(*widget(), QAccessibleWidget::rect()); }

    // Read only, and nothing to select: the panel takes neither the focus nor a caret.
    void selection(int /*selectionIndex*/, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = 0;
    }
    [[nodiscard]] int selectionCount() const override { return 0; }
    void addSelection(int /*startOffset*/, int /*endOffset*/) override {}
    void removeSelection(int /*selectionIndex*/) override {}
    void setSelection(int /*selectionIndex*/, int /*startOffset*/, int /*endOffset*/) override {}
    [[nodiscard]] int cursorPosition() const override { return 0; }
    void setCursorPosition(int /*position*/) override {}
    void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}
    [[nodiscard]] QString attributes(int /*offset*/, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    [[nodiscard]] QString text(int startOffset, int endOffset) const override {
        return panel().text().mid(startOffset, endOffset - startOffset);
    }
    [[nodiscard]] int characterCount() const override { return static_cast<int>(panel().text().size()); }

    // Lines are the panel's own; characters, words and sentences are Qt's.
    [[nodiscard]] QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                                       int* endOffset) const override {
        if (boundary != QAccessible::LineBoundary) {
            return QAccessibleTextInterface::textAtOffset(offset, boundary, startOffset, endOffset);
        }
        return Line(static_cast<int>(Lines().LineAt(offset)), startOffset, endOffset);
    }
    [[nodiscard]] QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                                           int* endOffset) const override {
        if (boundary != QAccessible::LineBoundary) {
            return QAccessibleTextInterface::textBeforeOffset(offset, boundary, startOffset, endOffset);
        }
        return Line(static_cast<int>(Lines().LineAt(offset)) - 1, startOffset, endOffset);
    }
    [[nodiscard]] QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                                          int* endOffset) const override {
        if (boundary != QAccessible::LineBoundary) {
            return QAccessibleTextInterface::textAfterOffset(offset, boundary, startOffset, endOffset);
        }
        return Line(static_cast<int>(Lines().LineAt(offset)) + 1, startOffset, endOffset);
    }

    // Where the character is drawn; an empty rectangle for a space that a line break takes up and for a line
    // below the lower edge.
    [[nodiscard]] QRect characterRect(int offset) const override {
        const PanelLines& laidOut = Lines();
        const std::size_t index = laidOut.LineAt(offset);
        if (index >= laidOut.lines.size() || offset >= laidOut.text.size()) return {};
        const PlacedLine& line = laidOut.lines[index];
        const int lineStart = laidOut.Offset(line.text);
        if (offset < lineStart || offset >= laidOut.LineEnd(index)) return {};
        const auto within = static_cast<std::size_t>(offset - lineStart);
        const MeasureText measure = laidOut.shaped.Measure();
        const int left = line.x + measure(line.text.substr(0, within));
        const int width = within < line.text.size() ? measure(line.text.substr(within, 1)) : 0;
        const QPoint corner = laidOut.box.topLeft() +
                              QPoint(left / SubPixelsPerPixel, line.y / SubPixelsPerPixel);
        const QRect local(corner, QSize(width / SubPixelsPerPixel, laidOut.shaped.LineHeight()));
        return WindowSystemRect(panel(), QRect(panel().mapToGlobal(local.topLeft()), local.size()));
    }
    [[nodiscard]] int offsetAtPoint(const QPoint& point) const override {
        const PanelLines& laidOut = Lines();
        const QPoint local = panel().mapFromGlobal(LogicalPoint(panel(), point)) - laidOut.box.topLeft();
        const MeasureText measure = laidOut.shaped.Measure();
        for (const PlacedLine& line : laidOut.lines) {
            const int top = line.y / SubPixelsPerPixel;
            if (local.y() < top || local.y() >= top + laidOut.shaped.LineHeight()) continue;
            for (std::size_t i = 0; i < line.text.size(); ++i) {
                if (local.x() * SubPixelsPerPixel < line.x + measure(line.text.substr(0, i + 1))) {
                    return local.x() * SubPixelsPerPixel < line.x ? -1 : laidOut.Offset(line.text) + static_cast<int>(i);
                }
            }
        }
        return -1;
    }

private:
    [[nodiscard]] const CaptionPanel& panel() const { return *static_cast<const CaptionPanel*>(widget()); }

    [[nodiscard]] const PanelLines& Lines() const {
        if (!lines_ || !lines_->Matches(panel())) lines_ = std::make_unique<PanelLines>(panel(), widget());
        return *lines_;
    }
    [[nodiscard]] QString Line(int index, int* startOffset, int* endOffset) const {
        const PanelLines& laidOut = Lines();
        if (index < 0 || static_cast<std::size_t>(index) >= laidOut.starts.size()) {
            *startOffset = *endOffset = -1;
            return {};
        }
        *startOffset = laidOut.starts[static_cast<std::size_t>(index)];
        *endOffset = laidOut.LineEnd(static_cast<std::size_t>(index));
        return text(*startOffset, *endOffset);
    }

    mutable std::unique_ptr<PanelLines> lines_;
};

}  // namespace

QAccessibleInterface* MakeAccessiblePanel(CaptionPanel* panel) { return new AccessiblePanel(panel); }

}  // namespace kravi
