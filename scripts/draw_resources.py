#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draw the button bitmaps and the application icon into resources/.

Each picture is kept below as pixel art (one character per pixel) so it can
be reviewed and edited as text.  The files are written byte by byte with the
standard library only, so the script runs on any Python 3 without extra
packages, and the output is identical on every run.

Usage: scripts/draw_resources.py [--out DIR]   (default: <repo>/resources)
       scripts/draw_resources.py --check [--out DIR]
                                 compare the files with what would be
                                 drawn, write nothing; exit 1 on a difference
"""

import argparse
import struct
import sys
import zlib
from pathlib import Path

# The classic 16-colour VGA palette in the order Windows uses for 4-bit
# bitmaps; a picture's pixel value is the index into this list.
PALETTE = [
    ("black", 0x000000),
    ("maroon", 0x800000),
    ("green", 0x008000),
    ("olive", 0x808000),
    ("navy", 0x000080),
    ("purple", 0x800080),
    ("teal", 0x008080),
    ("silver", 0xC0C0C0),
    ("grey", 0x808080),
    ("red", 0xFF0000),
    ("lime", 0x00FF00),
    ("yellow", 0xFFFF00),
    ("blue", 0x0000FF),
    ("fuchsia", 0xFF00FF),
    ("aqua", 0x00FFFF),
    ("white", 0xFFFFFF),
]
INDEX = {name: i for i, (name, _) in enumerate(PALETTE)}

# Legend shared by all pictures.  '.' is silver: in the button bitmaps the
# bottom-left pixel's colour is treated as transparent, so '.' is the only
# character allowed for silver there and it always means "button face".
LEGEND = {
    "K": "black",
    "m": "maroon",
    "G": "green",
    "o": "olive",
    "n": "navy",
    "p": "purple",
    "t": "teal",
    ".": "silver",
    "g": "grey",
    "R": "red",
    "L": "lime",
    "Y": "yellow",
    "B": "blue",
    "F": "fuchsia",
    "A": "aqua",
    "W": "white",
}

# In the icon transparency comes from the AND mask instead, so there '.'
# means "masked out" and silver as a visible highlight is written 's'.
ICON_LEGEND = dict(LEGEND)
ICON_LEGEND["."] = None
ICON_LEGEND["s"] = "silver"


# "Rechnen" (forward): two solid triangles pointing right inside a sunken
# frame; everything inside the frame shows the button face.
RECHNE = [
    "....................",
    "....................",
    "gggggggggggggggggggW",
    "g..................W",
    "g..................W",
    "g..................W",
    "g....K.....K.......W",
    "g....KK....KK......W",
    "g....KKK...KKK.....W",
    "g....KKKK..KKKK....W",
    "g....KKKKK.KKKKK...W",
    "g....KKKK..KKKK....W",
    "g....KKK...KKK.....W",
    "g....KK....KK......W",
    "g....K.....K.......W",
    "g..................W",
    "g..................W",
    "g..................W",
    "WWWWWWWWWWWWWWWWWWWW",
    "....................",
]

# "Rechnen" (backward): same frame, triangles pointing left.
RECHNE_BACK = [
    "....................",
    "....................",
    "gggggggggggggggggggW",
    "g..................W",
    "g..................W",
    "g..................W",
    "g.......K.....K....W",
    "g......KK....KK....W",
    "g.....KKK...KKK....W",
    "g....KKKK..KKKK....W",
    "g...KKKKK.KKKKK....W",
    "g....KKKK..KKKK....W",
    "g.....KKK...KKK....W",
    "g......KK....KK....W",
    "g.......K.....K....W",
    "g..................W",
    "g..................W",
    "g..................W",
    "WWWWWWWWWWWWWWWWWWWW",
    "....................",
]

# "Beenden": a red arrow going down from a light panel into a dark box.
# The face-coloured gap around the arrow keeps it readable against both
# dithered panels.
CLOSE = [
    "....................",
    "...gggggggggggggW...",
    "...gYWYW....YWYWW...",
    "...gWYWY.RR.WYWYW...",
    "...gYWYW.RR.YWYWW...",
    "...gWYWY.RR.WYWYW...",
    "...gYWYW.RR.YWYWW...",
    "...gWYWY.RR.WYWYW...",
    "...WWWWW.RR.WWWWW...",
    ".........RR.........",
    ".ggggggg.RR.ggggggW.",
    ".gKnKnKn.RR.KnKnKnW.",
    ".gnKnK...RR...nKnKW.",
    ".gKnKn.RRRRRR.KnKnW.",
    ".gnKnK..RRRR..nKnKW.",
    ".gKnKnK..RR..nKnKnW.",
    ".gnKnKnK....nKnKnKW.",
    ".gKnKnKnKnKnKnKnKnW.",
    ".WWWWWWWWWWWWWWWWWW.",
    "....................",
]

# "Info": a yellow question mark, outlined in black so it stands out on any
# face colour, shaded olive on its right.
INFO = [
    "....KKKKKKK.....",
    "...KYYYYYYYKK...",
    "..KYYYKKKKYYoK..",
    "..KYYK....KYYoK.",
    "..KKKK....KYYoK.",
    ".........KYYooK.",
    "........KYYooK..",
    ".......KYYoKK...",
    "......KYYoK.....",
    "......KYYoK.....",
    "......KKKKK.....",
    "................",
    "......KKKKK.....",
    "......KYYoK.....",
    "......KYooK.....",
    "......KKKKK.....",
]

# Application icon: a stack of gold coins with one coin standing in front
# of it.  Light comes from the upper left, so the left sides carry the
# white/silver highlights and the right sides turn olive.
MAINICON = [
    "................................",
    ".......KKKKKKKK.................",
    "....KKKYWWsYYYYKKK..............",
    "..KKsWYooooooooYYYKK............",
    ".KYYYooYYYYYYYYooYYYK...........",
    ".KYYoYYYYYYYYYYYYoYYK...........",
    ".KYYYooYYYYYYYYooYYYK...........",
    ".KKKYYYooooooooYYYKKK...........",
    ".KYsKKKYYYYYYYYKKKooK...........",
    ".KYYWsYKKKKKKKKoooooK...........",
    ".KYYsYYYYYYYYYYoooooK...........",
    ".KKKsYYYYYYYYoooooKKK...........",
    ".KYsKKKYYYYYYooKKKooK...........",
    ".KYYWsYKKKKKKKKoooooK...........",
    ".KKKsYYYYYYYYYYoooKKKKKKKKK.....",
    ".KYsKKKYYYYYYooKKKKWWYYYYKoK....",
    ".KYYWsYKKKKKKKKooKWYooooYYKoK...",
    ".KKKsYYYYYYYYYYooKsoYYYYoYKoK...",
    ".KYsKKKYYYYYYooKKYoYYYYYYoYKoK..",
    ".KYYWsYKKKKKKKKoKYoYYsYYYoYKoK..",
    ".KKKsYYYYYYYYYYoKYoYsWsYYoYKoK..",
    ".KYsKKKYYYYYYooKYoYYYsYYYYoYKoK.",
    ".KYYWsYKKKKKKKKKYoYYYYYYYYoYKoK.",
    ".KKKsYYYYYYYYYYKYoYYYYYYYYoYKoK.",
    ".KYsKKKYYYYYYooKKYoYYYYYYoYKoK..",
    ".KYYWsYKKKKKKKKoKYoYYYYYYoYKoK..",
    ".KKKsYYYYYYYYYYoKYoYYYYYYoYKoK..",
    ".KYsKKKYYYYYYooKKKYoYYYYoYKoK...",
    "..KKWsYKKKKKKKKooKYYooooYYKoK...",
    "....KKKYYYYYYYYKKKKYYYYYYKoK....",
    ".......KKKKKKKK....KKKKKKKK.....",
    "................................",
]

BITMAPS = [
    ("rechne.bmp", RECHNE, 20),
    ("rechne_back.bmp", RECHNE_BACK, 20),
    ("close.bmp", CLOSE, 20),
    ("info.bmp", INFO, 16),
]


def check_art(name, art, size, legend):
    if len(art) != size or any(len(row) != size for row in art):
        sys.exit(f"{name}: picture must be {size}x{size} pixels")
    for y, row in enumerate(art):
        for x, ch in enumerate(row):
            if ch not in legend:
                sys.exit(f"{name}: unknown character {ch!r} at row {y}, column {x}")


def palette_bytes():
    # RGBQUAD entries are stored blue, green, red, reserved.
    out = bytearray()
    for _, rgb in PALETTE:
        out += bytes(((rgb >> 0) & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF, 0))
    return bytes(out)


def pack_4bpp(indices):
    """One row of palette indices -> bytes, left pixel in the high nibble,
    zero-padded to a multiple of 4 bytes as every BMP row must be."""
    if len(indices) % 2:
        indices = list(indices) + [0]
    row = bytes((indices[i] << 4) | indices[i + 1] for i in range(0, len(indices), 2))
    return row + b"\0" * (-len(row) % 4)


def pack_1bpp(bits):
    row = bytearray()
    for i in range(0, len(bits), 8):
        byte = 0
        for j, bit in enumerate(bits[i:i + 8]):
            byte |= bit << (7 - j)
        row.append(byte)
    return bytes(row) + b"\0" * (-len(row) % 4)


def info_header(width, height, image_size):
    # BITMAPINFOHEADER: uncompressed, 4 bits per pixel, all 16 colours used.
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, 4, 0,
                       image_size, 0, 0, 16, 0)


def bmp_bytes(name, art, size):
    check_art(name, art, size, LEGEND)
    # Windows takes the bottom-left pixel as the transparent colour of a
    # button glyph; it has to be silver so the face shows through.
    if art[-1][0] != ".":
        sys.exit(f"{name}: bottom-left pixel must be silver ('.')")
    pixels = b"".join(pack_4bpp([INDEX[LEGEND[ch]] for ch in row])
                      for row in reversed(art))  # rows are stored bottom-up
    palette = palette_bytes()
    offset = 14 + 40 + len(palette)
    file_header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    return file_header + info_header(size, size, len(pixels)) + palette + pixels


def ico_bytes(name, art, size=32):
    check_art(name, art, size, ICON_LEGEND)
    xor = bytearray()
    mask = bytearray()
    for row in reversed(art):
        # Masked-out pixels are black in the colour image so the icon also
        # looks right where the mask is ignored.
        xor += pack_4bpp([INDEX[ICON_LEGEND[ch]] if ICON_LEGEND[ch] else 0 for ch in row])
        mask += pack_1bpp([1 if ICON_LEGEND[ch] is None else 0 for ch in row])
    palette = palette_bytes()
    # The icon's header counts colour image and mask together, hence twice
    # the height.
    image = info_header(size, size * 2, len(xor) + len(mask)) + palette + bytes(xor) + bytes(mask)
    icondir = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(image), 6 + 16)
    return icondir + entry + image


def icon_rgba(art):
    """The icon as rows of (r, g, b, a), masked pixels fully transparent."""
    rows = []
    for row in art:
        pixels = []
        for ch in row:
            name = ICON_LEGEND[ch]
            if name is None:
                pixels.append((0, 0, 0, 0))
            else:
                rgb = PALETTE[INDEX[name]][1]
                pixels.append((rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF, 255))
        rows.append(pixels)
    return rows


def png_bytes(rows, scale):
    """An RGBA PNG of the pixel art, each pixel a scale x scale square: the
    desktop's larger icon sizes stay as crisp as the 32-pixel original."""
    raw = bytearray()
    for row in rows:
        line = bytearray([0])  # filter type: none
        for r, g, b, a in row:
            line += bytes((r, g, b, a)) * scale
        raw += bytes(line) * scale
    height = len(rows) * scale
    width = len(rows[0]) * scale

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def svg_bytes(rows):
    """The pixel art as one square per run of equal pixels in a row: a
    scalable icon that is exactly the 32-pixel picture at any size."""
    size = len(rows)
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
             f'viewBox="0 0 {size} {size}" shape-rendering="crispEdges">']
    for y, row in enumerate(rows):
        x = 0
        while x < len(row):
            run = 1
            while x + run < len(row) and row[x + run] == row[x]:
                run += 1
            r, g, b, a = row[x]
            if a:
                parts.append(f'<rect x="{x}" y="{y}" width="{run}" height="1" '
                             f'fill="#{r:02x}{g:02x}{b:02x}"/>')
            x += run
    parts.append("</svg>\n")
    return "\n".join(parts).encode("ascii")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=Path,
                        default=Path(__file__).resolve().parent.parent / "resources",
                        help="output directory (default: resources/ of this repository)")
    parser.add_argument("--check", action="store_true",
                        help="compare the files with their drawing, write nothing")
    args = parser.parse_args()

    outputs = [(fname, bmp_bytes(fname, art, size)) for fname, art, size in BITMAPS]
    outputs.append(("mainicon.ico", ico_bytes("mainicon.ico", MAINICON)))
    # The desktop's icon theme sizes, for menus, docks and task switchers.
    rgba = icon_rgba(MAINICON)
    for scale in (1, 2, 4, 8):
        pixels = 32 * scale
        outputs.append((f"icons/hicolor/{pixels}x{pixels}/apps/umrechnungsprogramm.png",
                        png_bytes(rgba, scale)))
    outputs.append(("icons/hicolor/scalable/apps/umrechnungsprogramm.svg", svg_bytes(rgba)))
    if args.check:
        differing = [fname for fname, data in outputs
                     if not (args.out / fname).is_file() or (args.out / fname).read_bytes() != data]
        if differing:
            print(f"not as drawn: {', '.join(differing)}; run {Path(__file__).name} to redraw them")
            return 1
        print(f"all {len(outputs)} pictures in {args.out} are as drawn")
        return 0
    for fname, data in outputs:
        (args.out / fname).parent.mkdir(parents=True, exist_ok=True)
        (args.out / fname).write_bytes(data)
        print(f"wrote {args.out / fname} ({len(data)} bytes)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
