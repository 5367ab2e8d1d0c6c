#!/usr/bin/python3
"""Merges subsets of one face (each a WOFF covering part of Unicode) into a single TrueType font.

    merge_font_subsets.py OUTPUT.ttf SUBSET.woff [SUBSET.woff ...]
"""
import sys
import tempfile
from pathlib import Path

from fontTools.merge import Merger
from fontTools.ttLib import TTFont


def main() -> int:
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    output, subsets = sys.argv[1], sys.argv[2:]
    with tempfile.TemporaryDirectory() as work:
        plain = []
        for number, subset in enumerate(subsets):
            font = TTFont(subset)
            font.flavor = None  # WOFF to plain TrueType
            path = Path(work) / f"{number}.ttf"
            font.save(path)
            plain.append(str(path))
        merged = Merger().merge(plain)
        merged.save(output)
    return 0


if __name__ == "__main__":
    sys.exit(main())
