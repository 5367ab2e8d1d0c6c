#!/usr/bin/python3
"""Merges subsets of one face (each a WOFF covering part of Unicode) into a single TrueType font.

    merge_font_subsets.py OUTPUT.ttf SUBSET.woff [SUBSET.woff ...]

It also mends the advance of a letter whose outline runs well past it (in Comic Relief 5.3.0 the Cyrillic
«ю» advances like «о», so the next word starts inside it and «знакомую яму» reads «знакомуюяму»): such a
letter advances to its outline's right edge plus its own left bearing. Letters that lean out on purpose, as
the accents of «ї» do, start left of the origin and are left alone.
"""
import sys
import tempfile
from pathlib import Path

from fontTools.merge import Merger
from fontTools.ttLib import TTFont


# How far, in font units, an outline may pass its advance before it counts as a fault.
OVERRUN = 60


def mend_advances(font: TTFont) -> None:
    glyphs, metrics = font["glyf"], font["hmtx"]
    for name in font.getGlyphOrder():
        glyph = glyphs[name]
        if glyph.numberOfContours == 0 or not hasattr(glyph, "xMax"):
            continue
        advance, left_bearing = metrics[name]
        if glyph.xMin >= 0 and glyph.xMax > advance + OVERRUN:
            metrics[name] = (glyph.xMax + glyph.xMin, left_bearing)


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
        mend_advances(merged)
        merged.save(output)
    return 0


if __name__ == "__main__":
    sys.exit(main())
