#pragma once
// The line breaker shared by every front end: lays a text out in lines for a box of a given width, for the
// panel and the button captions alike. A line ends only at a run of spaces, and the run at a break is taken
// up by it, so runs of spaces stand in for line breaks; a run inside a line keeps its full width, and the
// text's own leading spaces count. A word wider than the box is broken where it no longer fits, so that
// every character stays visible, and never between the halves of a surrogate pair. Lines fill greedily and
// are measured whole, as they are drawn. The front end supplies the measure; this knows no toolkit.

#include <functional>
#include <string_view>
#include <vector>

namespace kravi {

// The width of a piece of text as the front end would draw it, in the box's units (pixels). The breaker
// hands it only pieces of the text it breaks, views into that text, so a front end may measure them from
// the text shaped whole. The widths of pieces need not add up to the width of their whole.
using MeasureText = std::function<int(std::u16string_view)>;

struct TextLine {
    std::u16string_view text;  // a piece of the laid-out text
    int width = 0;             // its measured width, the line measured whole
};

// The lines of text in a box width wide.
[[nodiscard]] std::vector<TextLine> BreakLines(std::u16string_view text, int width, const MeasureText& measure);

struct PlacedLine {
    std::u16string_view text;
    int x = 0;  // left edge, from the box's left edge
    int y = 0;  // top edge, from the box's top edge
};

enum class VerticalPlacement {
    Top,     // the first line at the box's top edge; what passes the lower edge is cut
    Centre,  // the lines as one block, centred; a block taller than the box starts at its top edge, as in Top
};

struct Box {
    int width = 0;
    int height = 0;
};

// The lines of text, each centred horizontally in box, lineHeight apart; every line begins inside the box.
// Lines that would begin at or below the box's lower edge are left out; the one that crosses it is the
// painter's to clip.
[[nodiscard]] std::vector<PlacedLine> LayOutCentred(std::u16string_view text, Box box, int lineHeight,
                                                    VerticalPlacement placement, const MeasureText& measure);

}  // namespace kravi
