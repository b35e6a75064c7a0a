#!/usr/bin/python3
"""Makes song-latin.ttf, the Latin letters drawn with the Song faces.

The Song faces stand in for the design's SimSun with AR PL UMing, whose line is one em high at the
sizes the windows use, so captions fit their design boxes; but its Latin letters draw "l" like "1".
This font holds only the half-width Latin characters, drawn from Go Mono (a monospaced serif face
whose l, I and 1 differ), and takes every number the layout measures from UMing: units per em,
line ascent and descent of the outlines and of each embedded bitmap size, and the half-em advance.
Listed before UMing, it gives the line's metrics and the Latin glyphs, and UMing the rest.

Needs python3-fonttools and fonts-go (used only to make the file, not by the programs):
    /usr/bin/python3 platform/forms/fonts/make_song_latin.py [OUT.ttf]
"""

import math
import os
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTCollection, TTFont, newTable
from fontTools import subset
from fontTools.misc.timeTools import timestampFromString

SOURCE = "/usr/share/fonts/fonts-go/Go-Mono.ttf"
LICENSE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "LICENSE-song-latin.txt")
SONG = "/usr/share/fonts/truetype/arphic/uming.ttc"
SONG_FAMILY = "AR PL UMing CN"
FAMILY = "Song Latin"

UNITS_PER_EM = 1024
ADVANCE = 512  # half an em: the width the Song faces give each Latin character
# The source's glyphs at 41 % of its em (0.82 of ours) fill the half-em cell; raised by 7 % of an
# em so that descenders end about where the Song face's own end, inside its one-em line.
SCALE = 0.41
RAISE = 72
# Go Mono's strokes are heavier than UMing's light ones: each outline is moved inward by this many
# units (of 1024), so that a stem loses twice as much.
THIN = 8

# Half-width Latin: printable ASCII, Latin-1 and Latin Extended-A, where both faces have the
# character and the Song face gives it half an em.
RANGES = [range(0x20, 0x7F), range(0xA0, 0x100), range(0x100, 0x180)]

COPYRIGHT = "Copyright (c) 2016 Bigelow & Holmes Inc.. All rights reserved."
NOTICE = ("Derived from Go Mono: glyphs scaled and set into half-em cells, vertical metrics of the "
          "program's Song face. Distributed under the BSD 3-clause license of the Go fonts.")


def song_face():
    collection = TTCollection(SONG)
    for face in collection.fonts:
        if face["name"].getDebugName(1) == SONG_FAMILY:
            return face
    raise SystemExit(f"{SONG_FAMILY} is not in {SONG}")


def thinned(glyph, amount):
    """The glyph with every contour moved `amount` units towards the inside of the ink.

    TrueType draws outer contours clockwise, so the ink lies to the right of the direction of
    travel on every contour; each point moves along the mean of its two edges' right-hand normals,
    lengthened so that both edges move by `amount` (limited at sharp corners)."""
    if amount == 0 or glyph.numberOfContours <= 0:
        return glyph
    coords = glyph.coordinates
    start = 0
    moved = []
    for end in glyph.endPtsOfContours:
        points = [coords[i] for i in range(start, end + 1)]
        count = len(points)
        for i, (x, y) in enumerate(points):
            def neighbour(step):
                j = i
                for _ in range(count):
                    j = (j + step) % count
                    nx, ny = points[j]
                    if (nx, ny) != (x, y):
                        return nx, ny
                return x, y
            px, py = neighbour(-1)
            qx, qy = neighbour(1)
            normals = []
            for dx, dy in ((x - px, y - py), (qx - x, qy - y)):
                length = math.hypot(dx, dy)
                normals.append((dy / length, -dx / length) if length else (0.0, 0.0))
            (ax, ay), (bx, by) = normals
            dot = ax * bx + ay * by
            factor = amount / max(1 + dot, 0.5)
            moved.append((round(x + (ax + bx) * factor), round(y + (ay + by) * factor)))
        start = end + 1
    for i, point in enumerate(moved):
        coords[i] = point
    return glyph


def main(out):
    song = song_face()
    source = TTFont(SOURCE)
    song_cmap = song.getBestCmap()
    song_hmtx = song["hmtx"]
    source_cmap = source.getBestCmap()
    glyph_set = source.getGlyphSet()
    source_advance = source["hmtx"][source_cmap[ord("a")]][0]
    shift_x = round((ADVANCE - source_advance * SCALE) / 2)

    order = [".notdef"]
    cmap = {}
    glyphs = {}
    metrics = {}

    pen = TTGlyphPen(None)
    # An empty .notdef: characters the face lacks come from the next family, never as a box.
    glyphs[".notdef"] = pen.glyph()
    metrics[".notdef"] = (ADVANCE, 0)

    for codes in RANGES:
        for code in codes:
            if code not in song_cmap or code not in source_cmap:
                continue
            if song_hmtx[song_cmap[code]][0] != ADVANCE:
                continue
            name = f"uni{code:04X}"
            pen = TTGlyphPen(None)
            glyph_set[source_cmap[code]].draw(
                TransformPen(pen, (SCALE, 0, 0, SCALE, shift_x, RAISE)))
            glyph = thinned(pen.glyph(), THIN)
            order.append(name)
            cmap[code] = name
            glyphs[name] = glyph
            metrics[name] = (ADVANCE, 0)

    builder = FontBuilder(UNITS_PER_EM, isTTF=True)
    builder.setupGlyphOrder(order)
    builder.setupCharacterMap(cmap)
    builder.setupGlyf(glyphs)
    glyf = builder.font["glyf"]
    for name in order:
        glyph = glyf[name]
        glyph.recalcBounds(glyf)
        metrics[name] = (ADVANCE, getattr(glyph, "xMin", 0))
    builder.setupHorizontalMetrics(metrics)

    song_hhea = song["hhea"]
    song_os2 = song["OS/2"]
    builder.setupHorizontalHeader(ascent=song_hhea.ascent, descent=song_hhea.descent,
                                  lineGap=song_hhea.lineGap)
    builder.setupOS2(
        sTypoAscender=song_os2.sTypoAscender, sTypoDescender=song_os2.sTypoDescender,
        sTypoLineGap=song_os2.sTypoLineGap, usWinAscent=song_os2.usWinAscent,
        usWinDescent=song_os2.usWinDescent, xAvgCharWidth=ADVANCE, usWeightClass=400,
        fsSelection=0x40, sxHeight=round(source["OS/2"].sxHeight * SCALE + RAISE),
        sCapHeight=round(source["OS/2"].sCapHeight * SCALE + RAISE), achVendID="NONE")
    builder.setupNameTable({
        "copyright": COPYRIGHT,
        "familyName": FAMILY,
        "styleName": "Regular",
        "uniqueFontIdentifier": FAMILY + " Regular",
        "fullName": FAMILY,
        "psName": FAMILY.replace(" ", "") + "-Regular",
        "version": "Version 1.000",
        "description": NOTICE,
        "licenseDescription": open(LICENSE, encoding="utf-8").read(),
    })
    builder.setupPost(isFixedPitch=0)
    builder.setupMaxp()
    gasp = newTable("gasp")
    gasp.gaspRange = {0xFFFF: 0x000A}  # smoothed at every size
    builder.font["gasp"] = gasp

    # The Song face's embedded bitmap sizes set its line at those sizes (one em); the same sizes,
    # holding only the empty .notdef, give this face the same line there, and its glyphs are drawn
    # from the outlines.
    options = subset.Options()
    options.notdef_outline = True
    options.glyph_names = True
    options.drop_tables = [t for t in options.drop_tables if t not in ("EBDT", "EBLC")]
    options.drop_tables += ["GSUB", "GPOS", "GDEF", "BDF ", "FFTM", "vhea", "vmtx", "VORG"]
    subsetter = subset.Subsetter(options)
    subsetter.populate(gids=[0])
    subsetter.subset(song)
    for strike in song["EBDT"].strikeData:
        for bitmap in strike.values():
            bitmap.imageData = bytes(len(bitmap.imageData))  # no ink
    builder.font["EBLC"] = song["EBLC"]
    builder.font["EBDT"] = song["EBDT"]

    head = builder.font["head"]
    head.macStyle = 0
    # A fixed date, so that making the file again gives the same bytes.
    head.created = head.modified = timestampFromString("Mon Dec 14 00:00:00 2026")
    builder.font.recalcTimestamp = False
    builder.save(out)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "song-latin.ttf")
