#!/usr/bin/env python3
"""Draws the program's icon and writes it as a Windows .ico file.

Three images, each with its transparency mask: 32 x 32 in 2 colours, 32 x 32 in 16 colours and 16 x 16 in
16 colours. The motif: a white sheet drawn in perspective, a cyan band along its top edge and a grey shadow
at its lower right, on a transparent ground.

    tools/make_icon.py OUTPUT.ico [OUTPUT.png]

The PNG, when asked for, is the 32 x 32 image in 16 colours, for desktops that look icons up by name.

    tools/make_icon.py --pixels OUTPUT.h

writes the same three images as a C++ header of 0xAARRGGBB pixels instead, so that a program can show the
icon without decoding a file.
"""

from __future__ import annotations

import struct
import sys
import zlib

# The standard 16-colour palette, as (red, green, blue).
PALETTE_16 = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
    (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255), (255, 0, 255),
    (0, 255, 255), (255, 255, 255),
]
BLACK, GREY, CYAN, WHITE, SILVER = 0, 8, 14, 15, 7
PALETTE_2 = [(0, 0, 0), (255, 255, 255)]

TRANSPARENT = None


def draw(size: int) -> list[list[int | None]]:
    """The motif in the 16-colour palette; None where the ground shows through."""
    scale = size / 32
    # The sheet as a parallelogram leaning back: origin, the top edge and the left edge.
    ox, oy = 9 * scale, 3 * scale
    ux, uy = 18 * scale, 3 * scale    # along the top edge
    vx, vy = -5 * scale, 22 * scale   # down the left edge
    shadow = 2 * scale
    det = ux * vy - uy * vx

    def sheet_coords(px: float, py: float) -> tuple[float, float]:
        dx, dy = px - ox, py - oy
        return (dx * vy - dy * vx) / det, (ux * dy - uy * dx) / det

    def inside(s: float, t: float) -> bool:
        return 0 <= s <= 1 and 0 <= t <= 1

    edge_s, edge_t = 0.9 / 18 / scale, 0.9 / 22 / scale  # about one pixel in sheet units
    image: list[list[int | None]] = []
    for y in range(size):
        row: list[int | None] = []
        for x in range(size):
            s, t = sheet_coords(x + 0.5, y + 0.5)
            if inside(s, t):
                on_edge = s < edge_s or s > 1 - edge_s or t < edge_t or t > 1 - edge_t
                if on_edge:
                    row.append(BLACK)
                elif t < 0.2:
                    row.append(CYAN)
                elif size >= 32 and 0.35 < t < 0.85 and int(t * 22 * scale) % 3 == 0 and 0.15 < s < 0.85:
                    row.append(SILVER)  # lines of writing on the larger sheet
                else:
                    row.append(WHITE)
            elif inside(*sheet_coords(x + 0.5 - shadow, y + 0.5 - shadow)):
                row.append(GREY)
            else:
                row.append(TRANSPARENT)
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


def build_png(image: list[list[int | None]]) -> bytes:
    def chunk(kind: bytes, data: bytes) -> bytes:
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    size = len(image)
    rows = b"".join(
        b"\0" + b"".join(bytes((0, 0, 0, 0)) if c is None else bytes((*PALETTE_16[c], 255)) for c in row)
        for row in image)
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")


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
    if len(sys.argv) == 3 and sys.argv[1] == "--pixels":
        with open(sys.argv[2], "w", encoding="ascii") as out:
            out.write(build_pixels_header())
        return 0
    if len(sys.argv) not in (2, 3):
        print(__doc__, file=sys.stderr)
        return 2
    with open(sys.argv[1], "wb") as out:
        out.write(build_icon())
    if len(sys.argv) == 3:
        with open(sys.argv[2], "wb") as out:
            out.write(build_png(draw(32)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
