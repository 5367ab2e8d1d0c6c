#include "line_breaker.h"

#include <algorithm>

namespace kravi {
namespace {

using Size = std::u16string_view::size_type;

[[nodiscard]] Size SkipSpaces(std::u16string_view text, Size at) {
    while (at < text.size() && text[at] == u' ') ++at;
    return at;
}

[[nodiscard]] Size WordEnd(std::u16string_view text, Size at) {
    while (at < text.size() && text[at] != u' ') ++at;
    return at;
}

[[nodiscard]] bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

[[nodiscard]] Size NextCharacter(std::u16string_view word, Size at) {
    ++at;
    while (at < word.size() && IsLowSurrogate(word[at])) ++at;
    return at;
}

// How many units of word fit in width: at least one character, never half of a surrogate pair.
[[nodiscard]] Size FittingPrefix(std::u16string_view word, int width, const MeasureText& measure) {
    Size fits = NextCharacter(word, 0);
    while (fits < word.size()) {
        const Size candidate = NextCharacter(word, fits);
        if (measure(word.substr(0, candidate)) > width) break;
        fits = candidate;
    }
    return fits;
}

}  // namespace

std::vector<TextLine> BreakLines(std::u16string_view text, int width, const MeasureText& measure) {
    std::vector<TextLine> lines;
    auto piece = [text](Size begin, Size end) { return text.substr(begin, end - begin); };
    auto emit = [&](Size begin, Size end) {
        lines.push_back({piece(begin, end), begin == end ? 0 : measure(piece(begin, end))});
    };

    // A line is measured whole, as it is drawn: a measure's pieces need not add up to their whole (kerning
    // across a joint, rounding of each piece), so the sum of its words would say nothing about the line.
    Size start = 0;  // where the current line begins; only the first may begin with spaces, the text's own
    Size end = 0;    // the end of its last word
    bool hasWord = false;
    for (Size at = 0;;) {
        const Size wordStart = SkipSpaces(text, at);
        if (wordStart == text.size()) break;  // a run at the end is taken up like one at a break
        const Size wordEnd = WordEnd(text, wordStart);
        if (measure(piece(start, wordEnd)) > width) {
            if (hasWord) {
                emit(start, end);  // the run at the break is taken up by it
                start = wordStart;
            } else if (wordStart > start) {
                emit(start, start);  // the leading run leaves no room for the first word: it fills the line
                start = wordStart;
            }
            // A word wider than the line: as much of it on each line as fits.
            while (measure(piece(start, wordEnd)) > width) {
                const Size fits = FittingPrefix(piece(start, wordEnd), width, measure);
                if (start + fits == wordEnd) break;  // one character wider than the line
                emit(start, start + fits);
                start += fits;
            }
        }
        end = at = wordEnd;
        hasWord = true;
    }
    if (hasWord) emit(start, end);
    return lines;
}

std::vector<PlacedLine> LayOutCentred(std::u16string_view text, Box box, int lineHeight,
                                      VerticalPlacement placement, const MeasureText& measure) {
    const std::vector<TextLine> lines = BreakLines(text, box.width, measure);
    const int blockHeight = static_cast<int>(lines.size()) * lineHeight;
    // A block taller than the box starts at its top edge whatever the placement, so the text's beginning shows.
    int y = placement == VerticalPlacement::Top ? 0 : std::max(0, (box.height - blockHeight) / 2);
    std::vector<PlacedLine> placed;
    placed.reserve(lines.size());
    for (const TextLine& line : lines) {
        if (y >= box.height) break;
        placed.push_back({line.text, (box.width - line.width) / 2, y});
        y += lineHeight;
    }
    return placed;
}

}  // namespace kravi
