#!/usr/bin/env python3
"""Counts the marks of the collection's voice in content/sayings.txt, for the editor of the texts.

Each measure counts distinct sayings (repeats "=N" left out), case-insensitively unless said otherwise, and
a saying once however often it carries the mark. The pieces set inside the filler (" | ") count as part of
their saying; a run "{N}" counts as N spaces.

    tools/voice_measures.py                 the table of measures
    tools/voice_measures.py --list MEASURE  the entries that carry one mark, with their sayings
    tools/voice_measures.py --range A B     only the entries A..B
"""

from __future__ import annotations

import argparse
import re
import statistics
import sys
from pathlib import Path

SAYINGS = Path(__file__).resolve().parent.parent / "content" / "sayings.txt"

SENTENCE_END = re.compile(r"(?<=[.!?…])\s+|(?<=>>)\s+(?=[А-ЯЁA-Z<])")
PERSON_NAME = re.compile(r"^[А-ЯЁ][а-яё]*(?:ов|ев|ёв|ин|ын|ского|цкого|ич|ко|ло|но|ро|то|ле|ли|ни|ян|ук|юк|ер|ман)(?:а|у|ым|ом)?$")
AUTHOR = re.compile(r"(?:(?<=[^.!?…\s]) +|(?<=[^.!?…\s] <<))(?:Я|Меня|Мне|Мной|Мною|Мой|Моя|Моё|Мое|Мои|Моего|Моей|Моему|Моим|Моих|Моими|Мою)\b")


def first_sentence(text: str) -> str:
    return SENTENCE_END.split(text.strip(), maxsplit=1)[0]


def definition_opener(text: str) -> bool:
    sentence = first_sentence(text)
    at = sentence.find(" - ")
    return at >= 0 and len(sentence[:at].split()) <= 4


def formula_explained(text: str) -> bool | None:
    """None where the saying has no formula; otherwise whether a sentence follows the last one with "="."""
    if "=" not in text:
        return None
    sentences = [s for s in SENTENCE_END.split(text.strip()) if s.strip()]
    last = max(i for i, s in enumerate(sentences) if "=" in s)
    return last < len(sentences) - 1


def law_after_person(text: str) -> bool:
    for match in re.finditer(r"(?i:закон\w*)\s+([А-ЯЁ][а-яё]+)", text):
        if PERSON_NAME.match(match.group(1)):
            return True
    return False


def money(text: str) -> bool:
    lower = text.lower()
    if re.search(r"плат|долг|кредит|бухгалтер|процент", lower):
        return True
    return re.search(r"(?<!за )\bсч[её]т", lower) is not None


MEASURES = {
    "definition": ("definition opener «X - Y»", definition_opener, "<= 110"),
    "ne_a": ("«не X, а Y»", lambda t: re.search(r"(?i)\bне\b[^.;:!?…]*?, а\b", t) is not None, "<= 25"),
    "potomu": ("«поэтому» / «потому»", lambda t: re.search(r"(?i)\bпо(?:э|)тому\b", t) is not None, "<= 12"),
    "money": ("money and bookkeeping", money, "<= 15"),
    "only": ("«единственн-»", lambda t: "единственн" in t.lower(), "<= 5"),
    "formula": ("a formula explained", formula_explained, "<= 5"),
    "exclamation": ("exclamation", lambda t: "!" in t, ">= 40"),
    "law": ("a law named after a person", law_after_person, ">= 10"),
    "pun": ("a pun on stress or capitals",
            lambda t: re.search(r"[а-яё][А-ЯЁ]|\b[А-ЯЁ]{2,}[а-яё]", t) is not None, ">= 25"),
    "author": ("the author as himself", lambda t: AUTHOR.search(t) is not None, ">= 15"),
    "doctrine": ("the doctrine's own words",
                 lambda t: re.search(r"(?i)крави|импредикал|(?:угл|угол|пол)\w* стоимости|извращ|превращ|охломат|возвышенн",
                                     t) is not None, ">= 150"),
}


def read_sayings(first: int, last: int) -> dict[int, str]:
    sayings: dict[int, str] = {}
    for line in SAYINGS.read_text(encoding="utf-8").splitlines():
        if not line or line.startswith("//"):
            continue
        number, _, saying = line.partition("\t")
        index = int(number)
        if saying.startswith("=") or not first <= index <= last:
            continue
        saying = re.sub(r"\{(\d+)\}", lambda m: " " * int(m.group(1)), saying).replace(" | ", " ")
        sayings[index] = saying
    return sayings


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--list", choices=MEASURES)
    parser.add_argument("--range", nargs=2, type=int, default=(0, 400), metavar=("FIRST", "LAST"))
    args = parser.parse_args()
    sayings = read_sayings(*args.range)

    if args.list:
        _, test, _ = MEASURES[args.list]
        for index, saying in sayings.items():
            if test(saying):
                print(f"{index}\t{saying}")
        return 0

    print(f"distinct sayings: {len(sayings)}")
    for name, (title, test, target) in MEASURES.items():
        results = [test(s) for s in sayings.values()]
        count = sum(1 for r in results if r)
        extra = f" of {sum(1 for r in results if r is not None)}" if name == "formula" else ""
        print(f"{title:34} {count:4}{extra:8}  target {target}   (--list {name})")
    median = statistics.median(len(s) for s in sayings.values()) if sayings else 0
    print(f"{'median saying length':34} {median:4}          target <= 140")
    return 0


if __name__ == "__main__":
    sys.exit(main())
