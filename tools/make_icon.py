#!/usr/bin/env python3
"""Draws the program's icon: as a Windows .ico file, or as the icons of a freedesktop icon theme.

The motif: a white sheet drawn in perspective, a cyan band along its top edge and a grey shadow at its lower
right, on a transparent ground.

    tools/make_icon.py OUTPUT.ico
    tools/make_icon.py --theme DIR NAME

The .ico holds three images, each with its transparency mask: 32 x 32 in 2 colours, 32 x 32 in 16 colours
and 16 x 16 in 16 colours. The theme is DIR/NxN/apps/NAME.png at each of THEME_SIZES, in RGBA with smoothed
edges, and DIR/scalable/apps/NAME.svg.

    tools/make_icon.py --pixels OUTPUT.h

writes the .ico's three images as a C++ header of 0xAARRGGBB pixels instead, so that a program can show
the icon without decoding a file.
"""

from __future__ import annotations

import struct
import sys
import zlib
from pathlib import Path

# The standard 16-colour palette, as (red, green, blue).
PALETTE_16 = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
    (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255), (255, 0, 255),
    (0, 255, 255), (255, 255, 255),
]
BLACK, GREY, CYAN, WHITE, SILVER = 0, 8, 14, 15, 7
PALETTE_2 = [(0, 0, 0), (255, 255, 255)]
THEME_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)

TRANSPARENT = None


# The sheet in units of the 32 x 32 image: its top-left corner, its top edge and its left edge; the shadow's
# offset; the band's depth and the lines of writing as fractions of the sheet's height and width.
ORIGIN, TOP_EDGE, LEFT_EDGE, SHADOW = (9, 3), (18, 3), (-5, 22), 2
BAND = 0.2
WRITING_ACROSS = (0.15, 0.85)
WRITING_ROWS = [(max(k / 22, 0.35), min((k + 1) / 22, 0.85)) for k in range(9, 19, 3)]


def sheet_point(s: float, t: float, scale: float, offset: float = 0) -> tuple[float, float]:
    """The image point at sheet coordinates (s across, t down, each 0 to 1)."""
    return (scale * (ORIGIN[0] + s * TOP_EDGE[0] + t * LEFT_EDGE[0] + offset),
            scale * (ORIGIN[1] + s * TOP_EDGE[1] + t * LEFT_EDGE[1] + offset))


def motif(size: int):
    """The colour at an image point of the size x size motif: a 16-colour palette index, or None for ground."""
    scale = size / 32
    ux, uy = TOP_EDGE[0] * scale, TOP_EDGE[1] * scale
    vx, vy = LEFT_EDGE[0] * scale, LEFT_EDGE[1] * scale
    det = ux * vy - uy * vx
    outline = 0.9 * max(1.0, size / 64)  # about a pixel; thicker on the big images so it stays visible

    def sheet_coords(px: float, py: float) -> tuple[float, float]:
        dx, dy = px - ORIGIN[0] * scale, py - ORIGIN[1] * scale
        return (dx * vy - dy * vx) / det, (ux * dy - uy * dx) / det

    def inside(s: float, t: float) -> bool:
        return 0 <= s <= 1 and 0 <= t <= 1

    edge_s, edge_t = outline / 18 / scale, outline / 22 / scale

    def colour_at(px: float, py: float) -> int | None:
        s, t = sheet_coords(px, py)
        if inside(s, t):
            if s < edge_s or s > 1 - edge_s or t < edge_t or t > 1 - edge_t:
                return BLACK
            if t < BAND:
                return CYAN
            if (size >= 32 and WRITING_ACROSS[0] < s < WRITING_ACROSS[1]
                    and any(top <= t < bottom for top, bottom in WRITING_ROWS)):
                return SILVER  # lines of writing on the larger sheets
            return WHITE
        if inside(*sheet_coords(px - SHADOW * scale, py - SHADOW * scale)):
            return GREY
        return TRANSPARENT

    return colour_at


def draw(size: int) -> list[list[int | None]]:
    """The motif in the 16-colour palette, one sample a pixel; None where the ground shows through."""
    colour_at = motif(size)
    return [[colour_at(x + 0.5, y + 0.5) for x in range(size)] for y in range(size)]


def draw_smooth(size: int, samples: int = 4) -> list[list[tuple[int, int, int, int]]]:
    """The motif in RGBA with smoothed edges: each pixel averages samples x samples points."""
    colour_at = motif(size)
    image = []
    for y in range(size):
        row = []
        for x in range(size):
            seen = [colour_at(x + (i + 0.5) / samples, y + (j + 0.5) / samples)
                    for j in range(samples) for i in range(samples)]
            opaque = [PALETTE_16[c] for c in seen if c is not None]
            if not opaque:
                row.append((0, 0, 0, 0))
                continue
            red, green, blue = (round(sum(c[k] for c in opaque) / len(opaque)) for k in range(3))
            row.append((red, green, blue, round(255 * len(opaque) / len(seen))))
        image.append(row)
    return image


def to_two_colours(image: list[list[int | None]]) -> list[list[int | None]]:
    """Black for the outline, the band and the shadow; white for the paper."""
    return [[None if c is None else (1 if c in (WHITE, SILVER) else 0) for c in row] for row in image]


def row_bytes(bits_per_pixel: int, width: int) -> int:
    return ((bits_per_pixel * width + 31) // 32) * 4


def pack_rows(image: list[list[int | None]], bits_per_pixel: int) -> bytes:
    """The colour bitmap, bottom row first; transparent pixels are 0 (black), as the mask expects."""
    width = len(image[0])
    out = bytearray()
    for row in reversed(image):
        bits = 0
        count = 0
        line = bytearray()
        for colour in row:
            bits = (bits << bits_per_pixel) | (colour or 0)
            count += bits_per_pixel
            if count == 8:
                line.append(bits)
                bits, count = 0, 0
        if count:
            line.append(bits << (8 - count))
        line.extend(b"\0" * (row_bytes(bits_per_pixel, width) - len(line)))
        out += line
    return bytes(out)


def pack_mask(image: list[list[int | None]]) -> bytes:
    return pack_rows([[1 if c is None else 0 for c in row] for row in image], 1)


def icon_image(image: list[list[int | None]], palette: list[tuple[int, int, int]], bits_per_pixel: int) -> bytes:
    size = len(image)
    colours = pack_rows(image, bits_per_pixel)
    mask = pack_mask(image)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, bits_per_pixel, 0, len(colours) + len(mask),
                         0, 0, len(palette), 0)
    table = b"".join(struct.pack("BBBB", b, g, r, 0) for r, g, b in palette)
    return header + table + colours + mask


def icon_images() -> list[tuple[list[list[int | None]], list[tuple[int, int, int]], int]]:
    """The icon's images in the order of the .ico file: each with its palette and bits per pixel."""
    return [
        (to_two_colours(draw(32)), PALETTE_2, 1),
        (draw(32), PALETTE_16, 4),
        (draw(16), PALETTE_16, 4),
    ]


def build_icon() -> bytes:
    images = [(len(image), len(palette), bits, icon_image(image, palette, bits))
              for image, palette, bits in icon_images()]
    out = bytearray(struct.pack("<HHH", 0, 1, len(images)))
    offset = 6 + 16 * len(images)
    for size, colours, bits, data in images:
        out += struct.pack("<BBBBHHII", size, size, colours, 0, 1, bits, len(data), offset)
        offset += len(data)
    for *_, data in images:
        out += data
    return bytes(out)


def build_png(image: list[list[tuple[int, int, int, int]]]) -> bytes:
    def chunk(kind: bytes, data: bytes) -> bytes:
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    size = len(image)
    rows = b"".join(b"\0" + b"".join(bytes(pixel) for pixel in row) for row in image)
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


def build_svg() -> str:
    """The motif as vector shapes on the 32 x 32 grid, from the same geometry as the bitmaps."""
    def polygon(corners: list[tuple[float, float]], colour: int, extra: str = "") -> str:
        points = " ".join(f"{x:g},{y:g}" for x, y in corners)
        return f'  <polygon points="{points}" fill="#{bytes(PALETTE_16[colour]).hex()}"{extra}/>\n'

    def area(s0: float, s1: float, t0: float, t1: float, offset: float = 0) -> list[tuple[float, float]]:
        return [sheet_point(s, t, 1, offset) for s, t in ((s0, t0), (s1, t0), (s1, t1), (s0, t1))]

    shapes = polygon(area(0, 1, 0, 1, SHADOW), GREY)
    shapes += polygon(area(0, 1, 0, 1), WHITE)
    shapes += polygon(area(0, 1, 0, BAND), CYAN)
    for top, bottom in WRITING_ROWS:
        shapes += polygon(area(*WRITING_ACROSS, top, bottom), SILVER)
    shapes += polygon(area(0, 1, 0, 1), BLACK, ' fill-opacity="0" stroke="#000000" stroke-width="0.9"'
                                               ' stroke-linejoin="round"')
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">\n'
            + shapes + '</svg>\n')


def write_theme(folder: Path, name: str) -> None:
    for size in THEME_SIZES:
        path = folder / f"{size}x{size}" / "apps" / f"{name}.png"
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(build_png(draw_smooth(size)))
    path = folder / "scalable" / "apps" / f"{name}.svg"
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(build_svg(), encoding="utf-8")


def build_pixels_header() -> str:
    """The icon's images as 0xAARRGGBB pixels, row by row from the top; the ground is transparent black."""
    arrays, entries = [], []
    for number, (image, palette, _) in enumerate(icon_images()):
        pixels = [0 if c is None else 0xFF000000 | palette[c][0] << 16 | palette[c][1] << 8 | palette[c][2]
                  for row in image for c in row]
        lines = (", ".join(f"0x{p:08X}" for p in pixels[i:i + 8]) for i in range(0, len(pixels), 8))
        arrays.append(f"inline constexpr std::uint32_t Image{number}[{len(pixels)}] = {{\n    "
                      + ",\n    ".join(lines) + ",\n};\n")
        entries.append(f"{{{len(image)}, Image{number}}}")
    return ("#pragma once\n"
            "// Generated by tools/make_icon.py --pixels: the program's icon, the three images of its .ico file as\n"
            "// 0xAARRGGBB pixels (QImage::Format_ARGB32), row by row from the top.\n\n"
            "#include <array>\n#include <cstdint>\n\nnamespace kravi::icon_pixels {\n\n"
            "struct Image {\n    int size;  // width and height\n    const std::uint32_t* pixels;\n};\n\n"
            + "".join(arrays)
            + f"\ninline constexpr std::array<Image, {len(entries)}> Images{{{{{', '.join(entries)}}}}};\n\n"
            "}  // namespace kravi::icon_pixels\n")


def main() -> int:
    if len(sys.argv) == 4 and sys.argv[1] == "--theme":
        write_theme(Path(sys.argv[2]), sys.argv[3])
        return 0
    if len(sys.argv) == 3 and sys.argv[1] == "--pixels":
        with open(sys.argv[2], "w", encoding="ascii") as out:
            out.write(build_pixels_header())
        return 0
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    with open(sys.argv[1], "wb") as out:
        out.write(build_icon())
    return 0


if __name__ == "__main__":
    sys.exit(main())
