#include "line_breaker.h"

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
    auto emit = [&](Size begin, Size end, int measured) { lines.push_back({text.substr(begin, end - begin), measured}); };
    auto piece = [text](Size begin, Size end) { return text.substr(begin, end - begin); };

    // Each word is measured once, and each length of run once: a line's width is the sum of its pieces.
    std::vector<int> runWidths;
    auto runWidth = [&](Size begin, Size end) {
        const Size length = end - begin;
        if (length == 0) return 0;
        if (length >= runWidths.size()) runWidths.resize(length + 1, -1);
        if (runWidths[length] < 0) runWidths[length] = measure(piece(begin, end));
        return runWidths[length];
    };

    Size start = 0;      // where the current line begins; only the first may begin with spaces, the text's own
    Size end = 0;        // the end of its last word
    int lineWidth = 0;
    bool hasWord = false;
    for (Size at = 0;;) {
        const Size wordStart = SkipSpaces(text, at);
        if (wordStart == text.size()) break;  // a run at the end is taken up like one at a break
        const Size wordEnd = WordEnd(text, wordStart);
        const int word = measure(piece(wordStart, wordEnd));
        int gap = runWidth(at, wordStart);
        if (hasWord && lineWidth + gap + word > width) {
            emit(start, end, lineWidth);  // the run at the break is taken up by it
            start = wordStart;
            lineWidth = gap = 0;
            hasWord = false;
        } else if (!hasWord && wordStart > start && gap + word > width) {
            emit(start, start, 0);  // the leading run leaves no room for the first word: it fills the line
            start = wordStart;
            gap = 0;
        }
        if (!hasWord && word > width) {
            // A word wider than the line: as much of it on each line as fits.
            Size pieceStart = wordStart;
            for (Size fits = FittingPrefix(piece(pieceStart, wordEnd), width, measure); pieceStart + fits < wordEnd;
                 fits = FittingPrefix(piece(pieceStart, wordEnd), width, measure)) {
                emit(pieceStart, pieceStart + fits, measure(piece(pieceStart, pieceStart + fits)));
                pieceStart += fits;
            }
            start = pieceStart;
            lineWidth = measure(piece(pieceStart, wordEnd));
        } else {
            lineWidth += gap + word;
        }
        end = at = wordEnd;
        hasWord = true;
    }
    if (hasWord) emit(start, end, lineWidth);
    return lines;
}

std::vector<PlacedLine> LayOutCentred(std::u16string_view text, Box box, int lineHeight,
                                      VerticalPlacement placement, const MeasureText& measure) {
    const std::vector<TextLine> lines = BreakLines(text, box.width, measure);
    const int blockHeight = static_cast<int>(lines.size()) * lineHeight;
    int y = placement == VerticalPlacement::Top ? 0 : (box.height - blockHeight) / 2;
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
