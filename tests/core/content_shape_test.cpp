// The shape of the built-in collection: numbering and heads, lengths, totals, characters, runs of spaces,
// trailing spaces, the master patterns and how fillers are cut from them, text set inside fillers, the
// closing phrase, references and repeats, and the rows known word for word. The sayings' words are free
// content: apart from the five quoted rows nothing here depends on them, only on the collection's shape.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <numeric>
#include <optional>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "aphorism_table.h"
#include "content_texts.h"
#include "filler_patterns.h"
#include "text_utf8.h"

namespace kravi {
namespace {

using Indexes = std::set<int>;

Indexes Range(int first, int last) {
    Indexes out;
    for (int i = first; i <= last; ++i) out.insert(i);
    return out;
}

Indexes Join(std::initializer_list<Indexes> parts) {
    Indexes out;
    for (const auto& part : parts) out.insert(part.begin(), part.end());
    return out;
}

Indexes Without(Indexes set, const Indexes& removed) {
    for (int i : removed) set.erase(i);
    return set;
}

// The groups by the form of their texts.
const Indexes NoFiller = Join({{0}, Range(1, 158), {187, 195}});
const Indexes StarAfter = Without(Join({Range(159, 225), {239}}), {187, 195});
const Indexes StarAround = Join({Range(226, 238), Range(240, 292)});
const Indexes Star = Join({StarAfter, StarAround});
const Indexes Hash = Range(293, 400);
const Indexes HashNumbered = Without(Hash, {369});
const Indexes HashSpaced = Join({{294, 297, 299, 302, 303, 306, 309}, Range(314, 317), {319, 324, 325, 329, 332},
                                 {335, 345}, Range(354, 362), {364, 366}});
const Indexes ClosingOnly = Range(392, 398);

// The collection's extremes, each the length of one entry.
constexpr int Shortest = 73;
constexpr std::size_t ShortestLength = 17;
constexpr int Longest = 292;
constexpr std::size_t LongestLength = 833;

std::u16string_view Text(int index) { return ContentTexts.at(static_cast<std::size_t>(index)); }

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Where a saying begins: neither a space nor a character of the filler's symbols.
bool BeginsSaying(char16_t c) { return c != u' ' && c != u'*' && c != u'#'; }

std::u16string Number(int index) {
    std::u16string out;
    for (char c : std::to_string(index)) out.push_back(static_cast<char16_t>(c));
    return out;
}

std::size_t TrailingSpaces(std::u16string_view text) {
    const auto last = text.find_last_not_of(u' ');
    return last == std::u16string_view::npos ? text.size() : text.size() - 1 - last;
}

// Lengths of the runs of two or more spaces, in order.
std::vector<std::size_t> SpaceRuns(std::u16string_view text, std::size_t shortest = 2) {
    std::vector<std::size_t> runs;
    std::size_t run = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] == u' ') {
            ++run;
        } else {
            if (run >= shortest) runs.push_back(run);
            run = 0;
        }
    }
    return runs;
}

// A text split into the stretches of filler it carries (runs of the pattern's characters holding at least
// one of its symbols) and the words between them. A '.' or ',' right after a word is the word's own.
struct Segment {
    bool filler;
    std::u16string_view text;
};

std::vector<Segment> Segments(std::u16string_view text, bool star) {
    const char16_t symbol = star ? u'*' : u'#';
    const char16_t mark = star ? u'.' : u',';
    auto inAlphabet = [&](std::size_t i) {
        const char16_t c = text[i];
        if (c == u' ' || c == symbol) return true;
        return c == mark && i > 0 && (text[i - 1] == u' ' || text[i - 1] == symbol || text[i - 1] == mark);
    };
    std::vector<Segment> out;
    std::size_t wordsStart = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (!inAlphabet(i)) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < text.size() && inAlphabet(j)) ++j;
        const auto run = text.substr(i, j - i);
        if (run.find(symbol) != std::u16string_view::npos) {
            if (i > wordsStart) out.push_back({false, text.substr(wordsStart, i - wordsStart)});
            out.push_back({true, run});
            wordsStart = j;
        }
        i = j;
    }
    if (wordsStart < text.size()) out.push_back({false, text.substr(wordsStart)});
    return out;
}

std::u16string Periodic(std::u16string_view pattern, std::size_t periods) {
    std::u16string out;
    for (std::size_t p = 0; p < periods; ++p) out += pattern;
    return out;
}

// How many stretches of the repeated pattern the run is made of, taking the longest stretch each time;
// nullopt when some part of it is cut from nowhere in the pattern.
std::optional<int> Stretches(std::u16string_view run, std::u16string_view pattern) {
    const std::u16string repeated = Periodic(pattern, 4);
    int count = 0;
    while (!run.empty()) {
        std::size_t take = 0;
        for (std::size_t n = run.size(); n > 0; --n) {
            if (repeated.find(run.substr(0, n)) != std::u16string::npos) {
                take = n;
                break;
            }
        }
        if (take == 0) return std::nullopt;
        run.remove_prefix(take);
        ++count;
    }
    return count;
}

// The entry's text after its number, as the panel would read on from the head.
std::u16string_view AfterNumber(int index) {
    auto text = Text(index);
    std::size_t digits = 0;
    while (digits < text.size() && IsDigit(text[digits])) ++digits;
    return text.substr(digits);
}

std::vector<Segment> EntrySegments(int index) { return Segments(AfterNumber(index), Star.contains(index)); }

// The words of an entry that stand after its first stretch of filler that follows the saying.
std::vector<std::u16string_view> TextInsideFiller(int index) {
    std::vector<std::u16string_view> inner;
    bool sayingSeen = false;
    bool fillerAfterSaying = false;
    for (const auto& segment : EntrySegments(index)) {
        if (segment.filler) {
            fillerAfterSaying = sayingSeen;
        } else if (!sayingSeen) {
            sayingSeen = true;
        } else if (fillerAfterSaying) {
            inner.push_back(segment.text);
        }
    }
    return inner;
}

std::u16string_view Saying(int index) {
    for (const auto& segment : EntrySegments(index)) {
        if (!segment.filler) {
            auto words = segment.text;
            const auto first = words.find_first_not_of(u' ');
            const auto last = words.find_last_not_of(u' ');
            return words.substr(first, last - first + 1);
        }
    }
    return {};
}

std::size_t FillerLength(int index) {
    std::size_t length = 0;
    for (const auto& segment : EntrySegments(index)) {
        if (segment.filler) length += segment.text.size();
    }
    return length;
}

Indexes Matching(const std::function<bool(int)>& predicate, const Indexes& among = Range(0, 400)) {
    Indexes out;
    for (int i : among) {
        if (predicate(i)) out.insert(i);
    }
    return out;
}

TEST(ContentShape, EachTextCarriesItsGroupsFillerSymbol) {
    for (int i = 0; i <= MaxEntryIndex; ++i) {
        const bool star = Text(i).find(u'*') != std::u16string_view::npos;
        const bool hash = Text(i).find(u'#') != std::u16string_view::npos;
        EXPECT_EQ(star, Star.contains(i)) << i;
        EXPECT_EQ(hash, Hash.contains(i)) << i;
        EXPECT_FALSE(star && hash) << i;
    }
}

TEST(ContentShape, EveryNumberButOneHeadsItsOwnText) {
    std::map<int, int> heads;  // number -> how many texts it heads
    for (int i = 0; i <= MaxEntryIndex; ++i) {
        const auto text = Text(i);
        std::size_t digits = 0;
        while (digits < text.size() && IsDigit(text[digits])) ++digits;
        if (digits == 0) {
            EXPECT_EQ(i, 369) << "only 369 has no number";
            continue;
        }
        const auto number = std::stoi(ToUtf8(text.substr(0, digits)));
        EXPECT_EQ(number, i);
        EXPECT_TRUE(digits == 1 || text[0] != u'0') << "no leading zeros in " << i;
        ++heads[number];
    }
    EXPECT_EQ(heads.size(), 400U);
    EXPECT_EQ(heads.count(369), 0U);
}

TEST(ContentShape, HeadsByGroup) {
    EXPECT_EQ(HashSpaced.size(), 29U);
    EXPECT_EQ(Text(0).substr(0, 8), u"0       ");
    EXPECT_TRUE(BeginsSaying(Text(0)[8]));
    for (int i : Join({Without(NoFiller, {0}), StarAfter})) {
        const auto head = Number(i) + u" ";
        EXPECT_EQ(Text(i).substr(0, head.size()), head) << i;
        EXPECT_TRUE(BeginsSaying(Text(i)[head.size()])) << "one space, then the saying, in " << i;
    }
    for (int i : StarAround) {
        const auto head = Number(i) + u"*";
        EXPECT_EQ(Text(i).substr(0, head.size()), head) << i;
    }
    for (int i : HashNumbered) {
        const auto head = Number(i) + (HashSpaced.contains(i) ? u" #" : u"#");
        EXPECT_EQ(Text(i).substr(0, head.size()), head) << i;
    }
    // 369: one space, the pattern's first character, then the saying at once.
    EXPECT_EQ(Text(369).substr(0, 2), u" #");
    EXPECT_TRUE(BeginsSaying(Text(369)[2]));
}

TEST(ContentShape, LengthsOfEachGroupAndOfTheFixedEntries) {
    struct Group {
        const char* name;
        Indexes members;
        std::size_t shortest, longest;
    };
    const std::vector<Group> groups = {
        {"no filler", Without(NoFiller, {0}), ShortestLength, 334},
        {"star, saying first", StarAfter, 329, 698},
        {"star, pattern first", StarAround, 342, LongestLength},
        {"hash", Without(Hash, {369}), 289, 629},
        {"all", Range(0, 400), ShortestLength, LongestLength},
    };
    for (const auto& group : groups) {
        std::size_t low = SIZE_MAX;
        std::size_t high = 0;
        for (int i : group.members) {
            low = std::min(low, Text(i).size());
            high = std::max(high, Text(i).size());
        }
        EXPECT_EQ(low, group.shortest) << group.name;
        EXPECT_EQ(high, group.longest) << group.name;
    }
    std::map<int, std::size_t> fixed = {{0, 303}, {Shortest, ShortestLength}, {Longest, LongestLength}, {369, 394}};
    for (int i : ClosingOnly) fixed[i] = 289;
    for (const auto& [index, length] : fixed) EXPECT_EQ(Text(index).size(), length) << index;
}

TEST(ContentShape, TotalsOfCharactersAndSpaces) {
    std::size_t characters = 0;
    std::size_t spaces = 0;
    for (auto text : ContentTexts) {
        characters += text.size();
        spaces += static_cast<std::size_t>(std::count(text.begin(), text.end(), u' '));
    }
    EXPECT_EQ(characters, 142'233U);
    EXPECT_EQ(spaces, 80'931U);
}

TEST(ContentShape, CharactersAreWindows1251CyrillicOrPrintableAscii) {
    Indexes ellipsis;
    Indexes middleDot;
    for (int i = 0; i <= MaxEntryIndex; ++i) {
        for (char16_t c : Text(i)) {
            const bool ascii = c >= 0x20 && c <= 0x7E;
            const bool cyrillic = (c >= u'А' && c <= u'я') || c == u'Ё' || c == u'ё';
            if (c == u'…') ellipsis.insert(i);
            if (c == u'·') middleDot.insert(i);
            EXPECT_TRUE(ascii || cyrillic || c == u'…' || c == u'·')
                << "entry " << i << " holds U+" << std::hex << static_cast<int>(c);
        }
    }
    EXPECT_EQ(ellipsis, (Indexes{302, 373, 400}));
    EXPECT_EQ(middleDot, (Indexes{353}));
}

TEST(ContentShape, RunsOfSpacesInTextsWithoutFiller) {
    std::size_t withLongRun = 0;
    std::size_t longest = 0;
    for (int i : NoFiller) {
        const auto runs = SpaceRuns(Text(i));
        const auto top = runs.empty() ? 1 : *std::max_element(runs.begin(), runs.end());
        if (top >= 5) ++withLongRun;
        longest = std::max(longest, top);
    }
    EXPECT_EQ(NoFiller.size(), 161U);
    EXPECT_EQ(withLongRun, 24U);
    EXPECT_EQ(longest, 31U);
    // Entry 0: the seven spaces after its number, then two paragraphs split by 23.
    EXPECT_EQ(SpaceRuns(Text(0)), (std::vector<std::size_t>{7, 23}));
    // Entry 26: three numbered conditions split by runs of 8 and 10.
    EXPECT_EQ(SpaceRuns(Text(26)), (std::vector<std::size_t>{8, 10}));
}

TEST(ContentShape, TrailingSpaces) {
    std::size_t endInSpace = 0;
    std::size_t single = 0;
    std::size_t several = 0;
    std::size_t longest = 0;
    std::map<std::string, std::size_t> byGroup;
    for (int i = 0; i <= MaxEntryIndex; ++i) {
        const auto trailing = TrailingSpaces(Text(i));
        if (trailing == 0) continue;
        ++endInSpace;
        if (trailing == 1) ++single;
        if (trailing >= 2) ++several;
        EXPECT_LE(trailing, 11U) << i;
        longest = std::max(longest, trailing);
        byGroup[NoFiller.contains(i) ? "none" : Star.contains(i) ? "star" : "hash"]++;
    }
    struct Fact {
        const char* what;
        std::size_t found, expected;
    };
    const std::vector<Fact> facts = {
        {"texts ending in spaces", endInSpace, 231},     {"ending in one space", single, 208},
        {"ending in 2 to 11 spaces", several, 23},       {"longest trailing run", longest, 11},
        {"without filler, ending in spaces", byGroup["none"], 17},
        {"star, ending in spaces", byGroup["star"], 128}, {"hash, ending in spaces", byGroup["hash"], 86},
    };
    for (const auto& fact : facts) EXPECT_EQ(fact.found, fact.expected) << fact.what;
    for (int i : Range(293, 378)) EXPECT_GE(TrailingSpaces(Text(i)), 1U) << i;
    for (int i : Range(379, 400)) EXPECT_EQ(Text(i).back(), u'#') << i;
}

struct PatternFacts {
    const char* name;
    std::u16string_view pattern;
    std::size_t period;
    char16_t symbol, mark;
    std::size_t symbols, marks, longestRun;
    std::u16string_view opening;
};

// Test names and failure reports show the row by its name.
void PrintTo(const PatternFacts& row, std::ostream* out) { *out << row.name; }

class MasterPattern : public ::testing::TestWithParam<PatternFacts> {};

TEST_P(MasterPattern, PeriodCountsPairsRunsOpeningAndEnd) {
    const auto& facts = GetParam();
    const auto pattern = facts.pattern;
    EXPECT_EQ(pattern.size(), facts.period);
    EXPECT_EQ(static_cast<std::size_t>(std::count(pattern.begin(), pattern.end(), facts.symbol)), facts.symbols);
    EXPECT_EQ(static_cast<std::size_t>(std::count(pattern.begin(), pattern.end(), facts.mark)), facts.marks);
    EXPECT_EQ(pattern.size() - facts.symbols - facts.marks,
              static_cast<std::size_t>(std::count(pattern.begin(), pattern.end(), u' ')));
    EXPECT_EQ(pattern.substr(0, facts.opening.size()), facts.opening);
    EXPECT_EQ(pattern.substr(pattern.size() - 2), (std::u16string{facts.symbol, u' '}));

    // Between the runs of spaces stand single characters or the pairs symbol+mark and mark+symbol;
    // the pattern is read as repeated, so the run across the period's end counts too.
    const std::u16string twice = Periodic(pattern, 2);
    std::size_t i = 0;
    while (i < pattern.size()) {
        std::size_t j = i;
        while (twice[j] != u' ') ++j;
        const auto token = std::u16string_view{twice}.substr(i, j - i);
        const bool allowed = token == std::u16string{facts.symbol} || token == std::u16string{facts.mark} ||
                             token == std::u16string{facts.symbol, facts.mark} ||
                             token == std::u16string{facts.mark, facts.symbol};
        EXPECT_TRUE(allowed) << facts.name << " token at " << i;
        std::size_t k = j;
        while (twice[k] == u' ') ++k;
        EXPECT_GE(k - j, 1U);
        EXPECT_LE(k - j, facts.longestRun) << facts.name << " run at " << j;
        i = k;
    }
    // Some run is as long as allowed.
    const auto runs = SpaceRuns(twice, 1);
    EXPECT_EQ(*std::max_element(runs.begin(), runs.end()), facts.longestRun) << facts.name;
}

INSTANTIATE_TEST_SUITE_P(
    Filler, MasterPattern,
    ::testing::Values(PatternFacts{"star", StarPattern, 434, u'*', u'.', 47, 21, 14, u"*   *   *   .       *"},
                      PatternFacts{"hash", HashPattern, 276, u'#', u',', 32, 16, 11, u"#     #   , #     #      #,"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(FillerForms, EveryStretchOfFillerIsCutFromItsPattern) {
    const Indexes withFiller = Join({Star, Hash});
    std::size_t wholeStretches = 0;
    for (int i : withFiller) {
        const auto pattern = Star.contains(i) ? StarPattern : HashPattern;
        bool single = true;
        for (const auto& segment : EntrySegments(i)) {
            if (!segment.filler) continue;
            const auto stretches = Stretches(segment.text, pattern);
            ASSERT_TRUE(stretches.has_value()) << "entry " << i << ": " << ToUtf8(segment.text);
            // The pattern read on, with at most one joint where it resumes off the break, leaves a stretch out
            // or repeats one.
            EXPECT_LE(*stretches, 2) << i;
            single = single && *stretches == 1;
        }
        if (single) ++wholeStretches;
    }
    // The regular forms are the rule: most fillers are the pattern read on without a joint.
    EXPECT_GT(wholeStretches, withFiller.size() / 2);
    // These leave out a stretch of the pattern.
    for (int i : {201, 204, 205, 216}) {
        const auto segments = EntrySegments(i);
        const bool broken = std::any_of(segments.begin(), segments.end(), [](const Segment& s) {
            return s.filler && Stretches(s.text, StarPattern) == 2;
        });
        EXPECT_TRUE(broken) << i;
    }
}

TEST(FillerForms, SayingFirstMostlyFollowedByOneWholePeriod) {
    std::size_t wholePeriod = 0;
    for (int i : StarAfter) {
        const auto text = Text(i);
        if (text.size() >= StarPeriod && text.substr(text.size() - StarPeriod) == StarPattern) ++wholePeriod;
        // The filler comes after the saying only.
        EXPECT_FALSE(EntrySegments(i).front().filler) << i;
    }
    EXPECT_GT(wholePeriod, StarAfter.size() / 2);
    EXPECT_LT(wholePeriod, StarAfter.size());
}

TEST(FillerForms, PatternFirstOpensWithTheFirstCharactersOfThePattern) {
    for (int i : Join({StarAround, HashNumbered})) {
        const bool star = Star.contains(i);
        const auto pattern = star ? StarPattern : HashPattern;
        auto after = AfterNumber(i);
        if (HashSpaced.contains(i)) after.remove_prefix(1);
        std::size_t k = 0;
        while (k < after.size() && after[k] == pattern[k]) ++k;
        EXPECT_GE(k, 1U) << i;
        if (ClosingOnly.contains(i)) {
            EXPECT_EQ(k, 96U) << i;
        } else {
            EXPECT_LE(k, star ? 27U : 14U) << i;
            EXPECT_TRUE(BeginsSaying(after[k])) << "the saying follows at once in " << i;
        }
    }
    // The known heads: k = 2 in 226, k = 8 in 400.
    EXPECT_EQ(AfterNumber(226).substr(0, 3), u"* К");
    EXPECT_EQ(AfterNumber(400).substr(0, 9), u"#     # Г");
}

// Pattern first, the regular form: the pattern resumes where the saying broke it and runs to the end of the
// period (one short of it from 379 on). From 267 on the star fillers stop at no fixed point.
TEST(FillerForms, PatternFirstMostlyResumesWhereTheSayingBrokeIt) {
    const Indexes regular = Without(Join({Range(226, 238), Range(240, 266), Hash}), ClosingOnly);
    std::size_t resumedExactly = 0;
    for (int i : regular) {
        const bool star = Star.contains(i);
        const auto period = star ? StarPattern : HashPattern.substr(0, i >= 379 ? HashPeriod - 1 : HashPeriod);
        auto after = AfterNumber(i);
        if (HashSpaced.contains(i) || i == 369) after.remove_prefix(1);
        std::size_t k = 0;
        while (k < after.size() && after[k] == period[k]) ++k;
        const auto rest = period.substr(k);
        if (after.size() >= rest.size() && after.substr(after.size() - rest.size()) == rest) ++resumedExactly;
    }
    EXPECT_GT(resumedExactly, regular.size() / 2);
}

TEST(FillerForms, IrregularFillers) {
    // 279 has no filler after its saying.
    EXPECT_FALSE(EntrySegments(279).back().filler);
    // From 267 on most star fillers run past one period.
    std::size_t longer = 0;
    for (int i : Range(267, 292)) longer += FillerLength(i) > StarPeriod ? 1U : 0U;
    EXPECT_GT(longer, 13U);
    EXPECT_GT(FillerLength(292), StarPeriod);
    // 379..400 stop on the period's last '#', one character short of its end.
    for (int i : Range(379, 400)) {
        const auto segments = EntrySegments(i);
        const auto last = segments.back().text;
        const auto period = HashPattern.substr(0, HashPeriod - 1);
        ASSERT_TRUE(segments.back().filler) << i;
        const auto tail = last.substr(last.find(u'#'));
        EXPECT_EQ(period.substr(period.size() - tail.size()), tail) << i;
    }
}

TEST(TextInFiller, TheTwentyFourEntriesAndWhatTheyCarry) {
    const Indexes expected = {160, 172, 174, 181, 215, 223, 240, 243, 258, 268, 281, 290,
                              297, 310, 324, 330, 333, 341, 374, 378, 390, 391, 399, 400};
    Indexes found;
    for (int i : Join({Star, Hash})) {
        if (!ClosingOnly.contains(i) && !TextInsideFiller(i).empty()) found.insert(i);
    }
    EXPECT_EQ(found, expected);
    const std::regex reference(R"((С|с)м\. ?(начало )?[0-9]+)");
    for (int i : {181, 215, 223, 243, 258, 281, 310}) {
        const auto inner = TextInsideFiller(i);
        const bool referring = std::any_of(inner.begin(), inner.end(), [&](std::u16string_view words) {
            return std::regex_search(ToUtf8(words), reference);
        });
        EXPECT_TRUE(referring) << i;
    }
}

TEST(TextInFiller, ClosingPhrase) {
    const std::u16string_view closing = u"Кравии Вам!";
    EXPECT_EQ(Matching([&](int i) { return Text(i).find(closing) != std::u16string_view::npos; }), Range(390, 400));
    for (int i : {390, 391, 399, 400}) {
        const auto inner = TextInsideFiller(i);
        EXPECT_TRUE(std::any_of(inner.begin(), inner.end(), [&](auto words) {
            return words.find(closing) != std::u16string_view::npos;
        })) << i;
    }
    // 392..398: the number, the pattern's first 96 characters, the phrase, the pattern's characters 97..275.
    const std::u16string body = std::u16string{HashPattern.substr(0, 96)} + std::u16string{closing} +
                                std::u16string{HashPattern.substr(96, 179)};
    for (int i : ClosingOnly) EXPECT_EQ(Text(i), Number(i) + body) << i;
}

TEST(References, EighteenTextsReferToOthersByNumber) {
    const std::regex reference(R"((С|с)м\. ?(начало )?[0-9]+)");
    const auto referring = Matching([&](int i) { return std::regex_search(ToUtf8(Text(i)), reference); });
    EXPECT_EQ(referring.size(), 18U);
    const Indexes insideFiller = {181, 215, 223, 243, 258, 281, 310};
    EXPECT_TRUE(std::includes(referring.begin(), referring.end(), insideFiller.begin(), insideFiller.end()));
    // "См.начало N" marks a text that continues the one before it.
    const std::regex continuation(R"(См\.начало ([0-9]+))");
    Indexes continuing;
    for (int i = 0; i <= MaxEntryIndex; ++i) {
        const auto text = ToUtf8(Text(i));
        std::smatch match;
        if (std::regex_search(text, match, continuation)) {
            continuing.insert(i);
            EXPECT_EQ(std::stoi(match[1]), i - 1) << i;
        }
    }
    EXPECT_EQ(continuing, (Indexes{202, 213, 310, 389}));
}

TEST(Repeats, TwoSayingsStandTwiceWithOtherFiller) {
    for (const auto& [first, second] : {std::pair{216, 229}, std::pair{230, 244}}) {
        EXPECT_EQ(Saying(first), Saying(second)) << first << " and " << second;
        EXPECT_FALSE(Saying(first).empty()) << first;
        EXPECT_NE(Text(first).substr(3), Text(second).substr(3));
    }
}

TEST(KnownRows, QuotedExactly) {
    EXPECT_EQ(Text(73), u"73 Злое - вражда.");
    EXPECT_EQ(Text(53), u"53 Доброе - дружба. ");
    EXPECT_EQ(Text(67), u"67 Доброе х (-1) = Злое.");
    const std::u16string_view head226 = u"226* Краткая формула Возвышенного: Действительность выше Идеала.  *   *   .       *";
    const std::u16string_view head400 = u"400#     # Грядёт ОХЛОМАТИКА…  , #     #      #,";
    EXPECT_EQ(Text(226).substr(0, head226.size()), head226);
    EXPECT_EQ(Text(400).substr(0, head400.size()), head400);
}

// Text(i) reads every index of the table.
static_assert(ContentTexts.size() == EntryCount);

}  // namespace
}  // namespace kravi
