#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Split Wine's bitmap "MS Sans Serif" into one file per strike, plus bold.

Usage: prepare_font.py SOURCE.ttf OUTDIR [--strikes 13,16,20]

Writes OUTDIR/ms_sans_serif_<px>.ttf and OUTDIR/ms_sans_serif_bold_<px>.ttf
for every requested strike (pixel height). Fails if the source lacks one.

Why split: Qt registers only the first strike of a bitmap-only font file,
so every size would be drawn with the 13-pixel strike.
Why a bold copy: Qt synthesises no bold for bitmap fonts. The classic
desktop emboldened bitmap text by OR-ing every glyph with itself shifted
one pixel right, which widens each glyph and its advance by one pixel.

Needs fontTools (Debian: python3-fonttools). The output depends only on
the input: timestamps are copied, never set to the current time.
"""

import argparse
import os
import sys

from fontTools.ttLib import TTFont

# Image formats of the bit-aligned, 1 bit per pixel EBDT bitmaps:
# 2 carries small metrics per glyph, 5 shares the big metrics stored in
# its EBLC index subtable (index format 2 or 5).
_SMALL_METRICS_FORMAT = 2
_SHARED_METRICS_FORMAT = 5
_SUPPORTED_FORMATS = (_SMALL_METRICS_FORMAT, _SHARED_METRICS_FORMAT)

# Tables that describe several strikes and would be wrong for one:
# EBSC maps missing sizes onto strikes by ppem.
_DROPPED_TABLES = ("EBSC",)

# OpenType style bits.
_FS_SELECTION_BOLD = 1 << 5
_FS_SELECTION_REGULAR = 1 << 6
_MAC_STYLE_BOLD = 1 << 0
_WEIGHT_BOLD = 700

# Name IDs: 2 subfamily, 3 unique identifier, 4 full name,
# 6 PostScript name, 17 typographic subfamily.
_NAME_SUBFAMILY = 2
_NAME_UNIQUE_ID = 3
_NAME_FULL = 4
_NAME_POSTSCRIPT = 6
_NAME_TYPO_SUBFAMILY = 17


def _unpack_rows(image_data, width, height):
    """Bit-aligned bitmap -> one int per row, leftmost pixel highest bit."""
    total_bits = len(image_data) * 8
    bits = int.from_bytes(image_data, "big")
    rows = []
    for row in range(height):
        shift = total_bits - (row + 1) * width
        rows.append((bits >> shift) & ((1 << width) - 1))
    return rows


def _pack_rows(rows, width):
    """Inverse of _unpack_rows; the last byte is padded with zero bits."""
    bits = 0
    for row in rows:
        bits = (bits << width) | row
    used = width * len(rows)
    size = (used + 7) // 8
    return (bits << (size * 8 - used)).to_bytes(size, "big")


def embolden_image(image_data, width, height):
    """OR the bitmap with itself shifted one pixel right: width + 1."""
    rows = _unpack_rows(image_data, width, height)
    # Pixel x of the new row is old[x] | old[x - 1]: in width + 1 bits the
    # old row shifted left by one is the original position, the unshifted
    # old row is the copy one pixel to the right.
    return _pack_rows([(row << 1) | row for row in rows], width + 1)


def _image_size(width, height):
    return (width * height + 7) // 8


def _embolden_strike(strike, glyphs):
    """Embolden every glyph of one strike in place."""
    done = set()  # glyph objects shared by several names are edited once
    for sub in strike.indexSubTables:
        if sub.imageFormat not in _SUPPORTED_FORMATS:
            raise SystemExit("unsupported EBDT image format %d" % sub.imageFormat)
        if sub.imageFormat == _SHARED_METRICS_FORMAT:
            shared = sub.metrics
            for name in sub.names:
                glyph = glyphs[name]
                if id(glyph) in done:
                    continue
                done.add(id(glyph))
                glyph.imageData = embolden_image(
                    glyph.imageData, shared.width, shared.height)
            shared.width += 1
            # Zero advance marks a combining or format character: it must
            # stay zero-width so it still lands on its base glyph.
            if shared.horiAdvance > 0:
                shared.horiAdvance += 1
            sub.imageSize = _image_size(shared.width, shared.height)
        else:
            for name in sub.names:
                glyph = glyphs[name]
                if id(glyph) in done:
                    continue
                done.add(id(glyph))
                metrics = glyph.metrics
                glyph.imageData = embolden_image(
                    glyph.imageData, metrics.width, metrics.height)
                metrics.width += 1
                if metrics.Advance > 0:
                    metrics.Advance += 1
    line = strike.bitmapSizeTable.hori
    line.widthMax += 1


def _set_name(font, name_id, text):
    for record in font["name"].names:
        if record.nameID == name_id:
            record.string = text


def _make_bold(font):
    os2 = font["OS/2"]
    os2.usWeightClass = _WEIGHT_BOLD
    os2.fsSelection = (os2.fsSelection & ~_FS_SELECTION_REGULAR) | _FS_SELECTION_BOLD
    font["head"].macStyle |= _MAC_STYLE_BOLD
    family = font["name"].getDebugName(1)
    _set_name(font, _NAME_SUBFAMILY, "Bold")
    _set_name(font, _NAME_TYPO_SUBFAMILY, "Bold")
    _set_name(font, _NAME_FULL, family + " Bold")
    _set_name(font, _NAME_POSTSCRIPT,
              font["name"].getDebugName(_NAME_POSTSCRIPT) + "-Bold")


def _strike_index(font, pixels):
    for index, strike in enumerate(font["EBLC"].strikes):
        if strike.bitmapSizeTable.ppemY == pixels:
            return index
    return None


def _line_height(font, index):
    hori = font["EBLC"].strikes[index].bitmapSizeTable.hori
    return hori.ascender - hori.descender


def write_strike(source, pixels, bold, path):
    """Write the strike whose line height is `pixels` to `path`."""
    font = TTFont(source, recalcTimestamp=False, recalcBBoxes=False)
    if "EBLC" not in font or "EBDT" not in font:
        raise SystemExit("%s has no EBLC/EBDT bitmap tables" % source)
    index = _strike_index(font, pixels)
    if index is None:
        raise SystemExit("%s has no %d-pixel strike" % (source, pixels))
    if _line_height(font, index) != pixels:
        raise SystemExit("strike %d px has line height %d"
                         % (pixels, _line_height(font, index)))
    eblc = font["EBLC"]
    ebdt = font["EBDT"]
    # EBDT decompiles against the EBLC strikes, so read it before cutting.
    strike = eblc.strikes[index]
    glyphs = ebdt.strikeData[index]
    eblc.strikes = [strike]
    ebdt.strikeData = [glyphs]
    for tag in _DROPPED_TABLES:
        if tag in font:
            del font[tag]
    suffix = " %dpx" % pixels
    if bold:
        _embolden_strike(strike, glyphs)
        _make_bold(font)
        suffix += " Bold"
    _set_name(font, _NAME_UNIQUE_ID,
              font["name"].getDebugName(_NAME_UNIQUE_ID) + suffix)
    font.save(path)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("source")
    parser.add_argument("outdir")
    # 13, 16 and 20 px are the line heights of 8, 10 and 12 pt at 96 dpi
    # (16 and 20 px are also 8 and 10 pt at 120 dpi).
    parser.add_argument("--strikes", default="13,16,20",
                        help="comma-separated pixel heights (default 13,16,20)")
    args = parser.parse_args(argv)
    os.makedirs(args.outdir, exist_ok=True)
    for pixels in (int(p) for p in args.strikes.split(",")):
        write_strike(args.source, pixels, False,
                     "%s/ms_sans_serif_%d.ttf" % (args.outdir, pixels))
        write_strike(args.source, pixels, True,
                     "%s/ms_sans_serif_bold_%d.ttf" % (args.outdir, pixels))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
