#!/usr/bin/env python3
"""Composes the 401 entries of the collection and writes content/content_texts.h.

The words come from content/sayings.txt, the decoration from the two master patterns of
content/filler_patterns.h. This script adds each entry's number, cuts its filler from the pattern by the
placement rules below, sets the pieces and the closing phrase inside the filler, and tunes the few free
filler lengths so that the collection keeps its fixed totals. The output is reproducible: the same inputs
always give the same file.

    tools/compose_aphorisms.py           write content/content_texts.h
    tools/compose_aphorisms.py --check   exit 1 if content/content_texts.h is not what the inputs give
    tools/compose_aphorisms.py --stats   print the totals the rules are tuned against
"""

from __future__ import annotations

import argparse
import random
import re
import sys
from collections.abc import Callable
from dataclasses import dataclass, field
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SAYINGS = ROOT / "content" / "sayings.txt"
PATTERNS = ROOT / "content" / "filler_patterns.h"
OUTPUT = ROOT / "content" / "content_texts.h"

ENTRY_COUNT = 401
TOTAL_CHARS = 142_233
TOTAL_SPACES = 80_931
CLOSING = "Кравии Вам!"

# Groups by their form.
NO_FILLER = {0, *range(1, 159), 187, 195}
STAR_AFTER = {*range(159, 226), 239} - {187, 195}          # number, space, saying, then the pattern
STAR_AROUND = {*range(226, 239), *range(240, 293)}          # number, k pattern characters, saying, the rest
HASH = set(range(293, 401))
CLOSING_ONLY = set(range(392, 399))                         # number, pattern, closing phrase, pattern
ENDS_ON_LAST_HASH = set(range(379, 401))                    # stop one short of the period's end
CLOSING_IN_FILLER = set(range(390, 401))

# Hash entries whose number stands apart from the filler by one space.
HASH_SPACED = {294, 297, 299, 302, 303, 306, 309, *range(314, 318), 319, 324, 325, 329, 332, 335, 345,
               *range(354, 363), 364, 366}
UNNUMBERED = 369

# Pattern characters before the saying, where the rule below is overridden.
PREFIX_OVERRIDE = {226: 2, 279: 27, 400: 8, UNNUMBERED: 1}
CLOSING_ONLY_SPLIT = 96

# The pattern resumes a few characters after (+) or before (-) the point where the saying broke it.
RESUME_SHIFT = {231: 3, 236: -2, 250: 4, 262: -3, 301: 2, 318: -2, 344: 3, 377: -1}

# A stretch of the pattern left out of the filler after the saying: (start, length) within the filler.
LEFT_OUT = {201: (120, 37), 204: (60, 85), 205: (210, 24), 216: (150, 61)}

# Fillers that repeat a stretch of the pattern after the period, in place of running on into the next one.
REPEATS_STRETCH = {270: 180, 283: 64, 289: 300}

NO_FILLER_AFTER = {279}

# Star entries from 267 on whose filler runs past one period, and how each must end.
STAR_EXTENDED = {
    267: "single", 268: "multi", 269: "single", 270: "symbol", 271: "multi", 272: "single", 273: "multi",
    274: "single", 275: "multi", 277: "single", 278: "multi", 280: "symbol", 281: "single", 282: "multi",
    283: "single", 284: "multi", 285: "single", 286: "multi", 287: "symbol", 288: "single", 289: "multi",
    290: "single", 291: "multi",
}
# Hash entries whose filler runs on into the next period; all of them end inside a run of spaces.
HASH_EXTENDED = {298: "multi", 307: "single", 313: "multi", 322: "multi", 331: "single", 338: "multi",
                 347: "single", 351: "multi", 360: "multi", 368: "single", 372: "multi"}

# Entries without filler that end in spaces: one, or a run of several. One entry is held at the longest
# trailing run of the collection; the others are tuned below five spaces, since a longer run in a text
# without filler would count as one more paragraph break.
TRAILING_SINGLE = {8, 14, 22, 36, 49, 53, 61, 70, 88, 107, 116}
TRAILING_MULTI = {29, 47, 83, 102, 130, 152}
LONGEST_TRAILING = 11
TRAILING_AT_LONGEST = 130
TUNED_TRAILING = range(2, 5)

# Star entries after the saying whose pattern begins further on than its first character.
STAR_LATE_START = {163, 170, 178, 184, 190, 207, 211, 221}

# Fixed lengths: entry -> length, and each group's extremes.
EXACT_LENGTH = {0: 303, 73: 17, 141: 334, 199: 698, 292: 833, UNNUMBERED: 394, **{i: 289 for i in CLOSING_ONLY}}
GROUP_RANGE = {"none": (17, 334), "star-after": (329, 698), "star-around": (342, 833), "hash": (289, 629)}


def parse_patterns() -> tuple[str, str]:
    source = PATTERNS.read_text(encoding="utf-8")

    def literal(name: str) -> str:
        match = re.search(name + r"\s*=\s*((?:\s*u\"[^\"]*\")+)\s*;", source)
        if not match:
            sys.exit(f"{PATTERNS}: no {name}")
        return "".join(re.findall(r'u"([^"]*)"', match.group(1)))

    return literal("StarPattern"), literal("HashPattern")


STAR, HASH_PATTERN = parse_patterns()


def parse_sayings() -> dict[int, list[str]]:
    """Entry -> [saying, piece, piece, ...] with space runs expanded."""
    raw: dict[int, str] = {}
    for number, line in enumerate(SAYINGS.read_text(encoding="utf-8").splitlines(), 1):
        if not line or line.startswith("//"):
            continue
        index, sep, text = line.partition("\t")
        if not sep or not index.isdigit() or int(index) in raw:
            sys.exit(f"{SAYINGS}:{number}: expected a new NUMBER, a tab, then the saying")
        raw[int(index)] = text
    sayings = {}
    for index, text in raw.items():
        if text.startswith("="):
            text = raw[int(text[1:])]
        text = re.sub(r"\{(\d+)\}", lambda m: " " * int(m.group(1)), text)
        sayings[index] = text.split(" | ")
    expected = set(range(ENTRY_COUNT)) - CLOSING_ONLY
    if set(sayings) != expected:
        sys.exit(f"{SAYINGS}: missing {sorted(expected - set(sayings))}, extra {sorted(set(sayings) - expected)}")
    return sayings


def periodic(pattern: str, start: int, length: int) -> str:
    """length characters of the pattern repeated end to end, from position start."""
    period = len(pattern)
    return "".join(pattern[(start + i) % period] for i in range(length))


def insert_pieces(filler: str, pieces: list[str]) -> str:
    """Sets each piece into a run of spaces of the filler, spread evenly along it."""
    if not pieces:
        return filler
    slots = [p for p in range(2, len(filler) - 1) if filler[p - 1] == " " and filler[p] == " "]
    chosen = []
    for j in range(len(pieces)):
        wanted = len(filler) * (j + 1) // (len(pieces) + 1)
        chosen.append(min((p for p in slots if p not in chosen), key=lambda p: abs(p - wanted)))
    out, last = [], 0
    for p, piece in sorted(zip(chosen, pieces)):
        out += [filler[last:p], piece]
        last = p
    return "".join(out) + filler[last:]


def prefix_length(index: int) -> int:
    if index in PREFIX_OVERRIDE:
        return PREFIX_OVERRIDE[index]
    return 1 + (index * 7) % 27 if index in STAR_AROUND else 1 + (index * 5) % 14


@dataclass
class Knobs:
    """The free lengths the totals are tuned with."""
    late_start: dict[int, int] = field(default_factory=dict)    # star-after: first pattern character used
    extension: dict[int, int] = field(default_factory=dict)     # characters past the period's end
    trailing: dict[int, int] = field(default_factory=dict)      # spaces after a saying without filler
    left_out: dict[int, tuple[int, int]] = field(default_factory=dict)
    resume: dict[int, int] = field(default_factory=lambda: dict(RESUME_SHIFT))  # see RESUME_SHIFT


def compose(index: int, parts: list[str] | None, knobs: Knobs) -> str:
    if index in CLOSING_ONLY:
        return (str(index) + HASH_PATTERN[:CLOSING_ONLY_SPLIT] + CLOSING
                + HASH_PATTERN[CLOSING_ONLY_SPLIT:len(HASH_PATTERN) - 1])
    assert parts is not None
    saying, pieces = parts[0], parts[1:]
    if index in CLOSING_IN_FILLER:
        pieces = pieces + [CLOSING]
    if index == 0:
        return "0" + " " * 7 + saying
    if index in NO_FILLER:
        return f"{index} {saying}" + " " * knobs.trailing.get(index, 0)

    star = index not in HASH
    pattern = STAR if star else HASH_PATTERN
    period = len(pattern)
    if index in STAR_AFTER:
        head, start = f"{index} ", knobs.late_start.get(index, 0)
        end = period
    else:
        k = prefix_length(index)
        number = "" if index == UNNUMBERED else str(index)
        spaced = " " if index in HASH_SPACED or index == UNNUMBERED else ""
        head = number + spaced + pattern[:k]
        start = k + knobs.resume.get(index, 0)
        end = period - 1 if index in ENDS_ON_LAST_HASH else period
    if index in NO_FILLER_AFTER:
        return head + saying

    after = pattern[start:end]
    extension = knobs.extension.get(index, 0)
    if index in REPEATS_STRETCH:
        after += pattern[REPEATS_STRETCH[index]:REPEATS_STRETCH[index] + extension]
    else:
        after += periodic(pattern, end, extension)
    if index in knobs.left_out:
        cut, length = knobs.left_out[index]
        after = after[:cut] + after[cut + length:]
    return head + saying + insert_pieces(after, pieces)


def trailing_spaces(text: str) -> int:
    return len(text) - len(text.rstrip(" "))


def ending_ok(text: str, kind: str) -> bool:
    spaces = trailing_spaces(text)
    return {"symbol": spaces == 0, "single": spaces == 1, "multi": 2 <= spaces <= LONGEST_TRAILING}[kind]


def group_of(index: int) -> str:
    if index in NO_FILLER:
        return "none"
    if index in STAR_AFTER:
        return "star-after"
    return "star-around" if index in STAR_AROUND else "hash"


def tune(sayings: dict[int, list[str]]) -> Knobs:
    """Chooses the free lengths so that every fixed length and both totals come out exactly."""
    knobs = Knobs(left_out=dict(LEFT_OUT))
    for index in TRAILING_SINGLE:
        knobs.trailing[index] = 1
    for index in TRAILING_MULTI:
        knobs.trailing[index] = 2
    knobs.trailing[TRAILING_AT_LONGEST] = LONGEST_TRAILING

    def text(i: int) -> str:
        return compose(i, sayings.get(i), knobs)

    def fit_exact(i: int, target: int) -> None:
        """Runs the filler past the period and shifts where it resumes until the entry has the target length
        and ends in a single space."""
        for e in range(0, 400):
            knobs.extension[i], knobs.resume[i] = e, 0
            shift = len(text(i)) - target
            if abs(shift) <= 4:
                knobs.resume[i] = shift
                if len(text(i)) == target and ending_ok(text(i), "single"):
                    return
        sys.exit(f"entry {i}: cannot reach length {target} (saying of {saying_len[i]})")

    # Fixed lengths first: these entries are not free afterwards.
    fixed: set[int] = set(EXACT_LENGTH)
    saying_len = {i: sum(map(len, p)) for i, p in sayings.items()}

    def shortest(group: set[int]) -> int:
        free = group - fixed - set(LEFT_OUT) - set(STAR_EXTENDED) - set(RESUME_SHIFT) - NO_FILLER_AFTER
        return min(free - set(REPEATS_STRETCH), key=lambda i: (saying_len[i], i))

    low_after = shortest(STAR_AFTER - STAR_LATE_START)
    knobs.late_start[low_after] = len(text(low_after)) - GROUP_RANGE["star-after"][0]
    low_around = shortest(STAR_AROUND)
    knobs.left_out[low_around] = (40, len(text(low_around)) - GROUP_RANGE["star-around"][0])
    high_hash = max(HASH - fixed - ENDS_ON_LAST_HASH - set(HASH_EXTENDED) - set(RESUME_SHIFT),
                    key=lambda i: (saying_len[i], i))
    fixed |= {low_after, low_around, high_hash}
    targets = dict(EXACT_LENGTH)
    targets[high_hash] = GROUP_RANGE["hash"][1]
    for i in (292, UNNUMBERED, high_hash):
        fit_exact(i, targets[i])

    def apply(key: tuple[str, int], value: int) -> None:
        getattr(knobs, key[0])[key[1]] = value

    def allowed(key: tuple[str, int], values: range, fits: Callable[[str], bool]) -> list[int]:
        """The values of one free length with which its entry fits."""
        found = []
        for value in values:
            apply(key, value)
            if fits(text(key[1])):
                found.append(value)
        return found

    # The free lengths: each a list of allowed values, starting from the smallest.
    choices: dict[tuple[str, int], list[int]] = {}
    for i, kind in {**STAR_EXTENDED, **HASH_EXTENDED}.items():
        if i in fixed:
            continue
        longest = GROUP_RANGE[group_of(i)][1]
        # Called at once, so the lambda's kind and longest are this entry's.
        choices[("extension", i)] = allowed(("extension", i), range(1, 260),
                                            lambda t: ending_ok(t, kind) and len(t) <= longest)
    for i in TRAILING_MULTI - {TRAILING_AT_LONGEST}:
        choices[("trailing", i)] = list(TUNED_TRAILING)
    # A late start may lie anywhere in the pattern's first half, as long as the entry keeps its group's least
    # length.
    for i in STAR_LATE_START:
        choices[("late_start", i)] = allowed(("late_start", i), range(1, len(STAR) // 2),
                                             lambda t: len(t) >= GROUP_RANGE["star-after"][0])

    for key, values in choices.items():
        apply(key, values[0])

    def totals() -> tuple[int, int]:
        texts = [text(i) for i in range(ENTRY_COUNT)]
        return sum(map(len, texts)), sum(t.count(" ") for t in texts)

    def error(chars: int, spaces: int) -> int:
        return abs(chars - TOTAL_CHARS) * 3 + abs(spaces - TOTAL_SPACES) * 2

    # A deterministic local search over the free lengths; each step changes one of them.
    rng = random.Random(1)
    keys = sorted(choices)
    current = {key: choices[key][0] for key in keys}
    chars, spaces = totals()
    per_key = {key: (len(text(key[1])), text(key[1]).count(" ")) for key in keys}
    best = error(chars, spaces)
    for _ in range(200_000):
        if best == 0:
            break
        key = rng.choice(keys)
        old = current[key]
        new = rng.choice(choices[key])
        apply(key, new)
        t = text(key[1])
        new_len, new_spaces = len(t), t.count(" ")
        old_len, old_spaces = per_key[key]
        c2, s2 = chars - old_len + new_len, spaces - old_spaces + new_spaces
        if error(c2, s2) <= best:
            current[key], per_key[key] = new, (new_len, new_spaces)
            chars, spaces, best = c2, s2, error(c2, s2)
        else:
            apply(key, old)
    if best != 0:
        # Filler is about 84 % spaces, sayings about 16 %: solve for the change of the sayings that lets the
        # filler make up the rest.
        extra_chars, extra_spaces = chars - TOTAL_CHARS, spaces - TOTAL_SPACES
        sayings_change = round(((extra_chars - extra_spaces) - 0.16 / 0.84 * extra_spaces) / (0.84 - 0.16 * 0.16 / 0.84))
        sys.exit(f"cannot reach the totals: {chars} characters ({extra_chars:+}), {spaces} spaces "
                 f"({extra_spaces:+}); {'shorten' if sayings_change > 0 else 'lengthen'} the sayings by about "
                 f"{abs(sayings_change)} characters of words")
    return knobs


def compose_all() -> list[str]:
    sayings = parse_sayings()
    knobs = tune(sayings)
    texts = [compose(i, sayings.get(i), knobs) for i in range(ENTRY_COUNT)]
    for i, t in enumerate(texts):
        low, high = GROUP_RANGE[group_of(i)]
        if i not in EXACT_LENGTH and not low <= len(t) <= high:
            sys.exit(f"entry {i}: length {len(t)} outside {low}..{high}")
        if i in EXACT_LENGTH and len(t) != EXACT_LENGTH[i]:
            sys.exit(f"entry {i}: length {len(t)}, not {EXACT_LENGTH[i]}")
    return texts


def cpp_literal(text: str) -> str:
    return 'u"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


# The longest literal, in code units, that a part of the block is written as: every C++ compiler takes
# literals of 65,536.
PART_LENGTH = 60_000


def render(texts: list[str]) -> str:
    if any(ord(c) > 0xFFFF for t in texts for c in t):
        sys.exit("a text holds a character beyond the Basic Multilingual Plane: offsets would not count units")
    parts: list[list[int]] = [[]]  # the indexes of the texts in each part
    part_length = 0
    for i, t in enumerate(texts):
        if parts[-1] and part_length + len(t) > PART_LENGTH:
            parts.append([])
            part_length = 0
        parts[-1].append(i)
        part_length += len(t)
    members, literals, views = [], [], []
    for number, part in enumerate(parts):
        members.append(f"    char16_t part{number}[{sum(len(texts[k]) for k in part) + 1}];")
        literals.append("\n".join("    " + cpp_literal(texts[k]) for k in part))
        at = 0
        for k in part:
            views.append(f"    std::u16string_view{{ContentBlock.part{number} + {at}, {len(texts[k])}}}")
            at += len(texts[k])
    return f"""#pragma once
// Generated by tools/compose_aphorisms.py from content/sayings.txt and content/filler_patterns.h.
// Do not edit: change the sayings and run the script again.

#include <array>
#include <cstddef>
#include <string_view>

namespace kravi {{

// The content texts one after another in one block, so that once the table holds its own copies the
// block's memory can be given back whole. Written in parts, each a literal of a length every compiler takes.
struct ContentTextBlock {{
{chr(10).join(members)}
}};
inline constexpr ContentTextBlock ContentBlock = {{
{("," + chr(10)).join(literals)},
}};

// Content text i belongs to index i.
inline constexpr std::array<std::u16string_view, {ENTRY_COUNT}> ContentTexts = {{
{("," + chr(10)).join(views)},
}};

}}  // namespace kravi
"""


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare with the file instead of writing it")
    parser.add_argument("--stats", action="store_true", help="print the totals")
    args = parser.parse_args()
    texts = compose_all()
    if args.stats:
        print(f"{sum(map(len, texts))} characters, {sum(t.count(' ') for t in texts)} spaces")
    output = render(texts)
    if args.check:
        if not OUTPUT.exists() or OUTPUT.read_text(encoding="utf-8") != output:
            print(f"{OUTPUT.relative_to(ROOT)} is out of date: run tools/compose_aphorisms.py", file=sys.stderr)
            return 1
        return 0
    OUTPUT.write_text(output, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
