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
    auto emit = [&](Size begin, Size end) {
        const std::u16string_view line = text.substr(begin, end - begin);
        lines.push_back({line, line.empty() ? 0 : measure(line)});
    };

    Size start = 0;  // only the first line may begin with spaces: the text's own
    while (true) {
        const Size firstWord = SkipSpaces(text, start);
        if (firstWord == text.size()) break;  // a run at the end is taken up like one at a break
        Size end = WordEnd(text, firstWord);
        if (measure(text.substr(start, end - start)) > width) {
            if (firstWord > start) {
                // The leading run leaves no room for the first word: the run fills the line.
                emit(start, start);
                start = firstWord;
                continue;
            }
            end = firstWord + FittingPrefix(text.substr(firstWord, end - firstWord), width, measure);
            emit(start, end);
            start = end;
            continue;
        }
        for (Size next = SkipSpaces(text, end); next < text.size();) {
            const Size nextEnd = WordEnd(text, next);
            if (measure(text.substr(start, nextEnd - start)) > width) break;
            end = nextEnd;
            next = SkipSpaces(text, end);
        }
        emit(start, end);
        start = SkipSpaces(text, end);
    }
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
