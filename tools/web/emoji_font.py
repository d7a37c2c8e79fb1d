#!/usr/bin/python3
"""Cuts the colour emoji font down to the code points the game's texts use, as woff2.

    emoji_font.py SOURCE.ttf OUT.woff2 HEX [HEX ...]

The source carries its pictures as PNG strikes (CBDT), which Chromium draws but Firefox drops
from a web font. So each picture is turned into layered outlines (COLR with a CPAL palette),
the colour format both draw, on canvas too: its colours are reduced to a small palette and each
colour's pixels become one outline layer, each layer also covering the area of the layers above
it so no seam of background shows between two colours. U+FE0F gets an empty glyph of no width
when the texts use it and the source maps none, so a shaper keeps the emoji and its selector in
this one font.
"""
import io
import sys
from collections import defaultdict

from fontTools import subset
from fontTools.colorLib.builder import buildCOLR, buildCPAL
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont, newTable
from PIL import Image

BLANK_IF_MISSING = (0xFE0F, 0x200D)
COLOURS = 40  # palette entries per picture
SOLID = 128  # alpha from which a pixel counts as painted
MAXP_ZERO = (
    'maxZones maxTwilightPoints maxStorage maxFunctionDefs maxInstructionDefs '
    'maxStackElements maxSizeOfInstructions maxComponentElements maxPoints maxContours '
    'maxCompositePoints maxCompositeContours maxComponentDepth'
).split()


def cut(source, codepoints):
    opts = subset.Options()
    opts.name_IDs = ['*']
    opts.name_languages = ['*']
    font = TTFont(source)
    sub = subset.Subsetter(opts)
    sub.populate(unicodes=codepoints)
    sub.subset(font)
    return font


def add_glyph(font, name, advance):
    font.setGlyphOrder(font.getGlyphOrder() + [name])
    font['hmtx'].metrics[name] = (advance, 0)
    if 'vmtx' in font:
        font['vmtx'].metrics[name] = (advance, 0)


def add_blanks(font, codepoints):
    cmap = font.getBestCmap()
    for cp in codepoints:
        if cp in cmap or cp not in BLANK_IF_MISSING:
            continue
        name = f'uni{cp:04X}'
        add_glyph(font, name, 0)
        for table in font['cmap'].tables:
            if table.isUnicode() and (cp <= 0xFFFF or table.format == 12):
                table.cmap[cp] = name


def outline(cells):
    """The boundary loops of a set of (x, y) pixel cells (y down), as lists of corners, each
    loop turning so that the nonzero rule fills exactly the cells."""
    edges = set()
    for x, y in cells:
        # Around the cell with the y axis flipped (font space): clockwise, as TrueType fills.
        for a, b in (((x, y), (x + 1, y)), ((x + 1, y), (x + 1, y + 1)),
                     ((x + 1, y + 1), (x, y + 1)), ((x, y + 1), (x, y))):
            if (b, a) in edges:
                edges.discard((b, a))
            else:
                edges.add((a, b))
    nexts = defaultdict(list)
    for a, b in edges:
        nexts[a].append(b)
    loops = []
    while nexts:
        start = next(iter(nexts))
        loop, at = [start], start
        while True:
            b = nexts[at].pop()
            if not nexts[at]:
                del nexts[at]
            if b == start:
                break
            loop.append(b)
            at = b
        # Only the corners: drop points in the middle of a straight run.
        n = len(loop)
        corners = [p for i, p in enumerate(loop)
                   if not (loop[i - 1][0] == p[0] == loop[(i + 1) % n][0]
                           or loop[i - 1][1] == p[1] == loop[(i + 1) % n][1])]
        loops.append(corners)
    return loops


def layers_of(png):
    """The picture as [(palette colour, set of cells)], bottom first: each layer holds its own
    colour's cells and those of every layer above it."""
    img = Image.open(io.BytesIO(png)).convert('RGBA')
    w, h = img.size
    alpha = img.getchannel('A').load()
    pal_img = img.convert('RGB').quantize(colors=COLOURS, method=Image.Quantize.MEDIANCUT)
    idx = pal_img.load()
    pal = pal_img.getpalette()
    cells = defaultdict(set)
    for y in range(h):
        for x in range(w):
            if alpha[x, y] >= SOLID:
                cells[idx[x, y]].add((x, y))
    # Most common colour at the bottom: it becomes the whole silhouette.
    order = sorted(cells, key=lambda i: -len(cells[i]))
    out, above = [], set()
    for i in reversed(order):
        above |= cells[i]
        out.append((tuple(pal[3 * i : 3 * i + 3]), set(above)))
    out.reverse()
    return out


def add_colour(font):
    """COLR layers for every picture of the strike, and the strike removed."""
    upem = font['head'].unitsPerEm
    strike = font['CBDT'].strikeData[0]
    scale = upem / font['CBLC'].strikes[0].bitmapSizeTable.ppemY
    palette, colr, shapes = [], {}, {}
    for name in list(font.getGlyphOrder()):
        bitmap = strike.get(name)
        if bitmap is None:
            continue
        m = bitmap.metrics
        x0, y0 = m.BearingX * scale, m.BearingY * scale
        layers = []
        for n, (rgb, cells) in enumerate(layers_of(bitmap.imageData)):
            pen = TTGlyphPen(None)
            for loop in outline(cells):
                pts = [(round(x0 + x * scale), round(y0 - y * scale)) for x, y in loop]
                pen.moveTo(pts[0])
                for p in pts[1:]:
                    pen.lineTo(p)
                pen.closePath()
            layer = f'{name}.l{n}'
            shapes[layer] = pen.glyph()
            add_glyph(font, layer, font['hmtx'].metrics[name][0])
            colour = tuple(c / 255 for c in rgb) + (1.0,)
            if colour not in palette:
                palette.append(colour)
            layers.append((layer, palette.index(colour)))
        colr[name] = layers
    font['COLR'] = buildCOLR(colr, version=0)
    font['CPAL'] = buildCPAL([palette])
    del font['CBDT']
    del font['CBLC']
    return shapes


def add_outlines(font, shapes):
    """The glyf table: the layers' outlines, and nothing for the rest (.notdef included: an
    engine that cannot show a sequence shows nothing rather than a box)."""
    order = font.getGlyphOrder()
    glyf = newTable('glyf')
    glyf.glyphOrder = order
    glyf.glyphs = {}
    for name in order:
        if name in shapes:
            glyf.glyphs[name] = shapes[name]
            continue
        glyf.glyphs[name] = TTGlyphPen(None).glyph()
    font['glyf'] = glyf
    font['loca'] = newTable('loca')
    maxp = font['maxp']
    maxp.tableVersion = 0x00010000
    for field in MAXP_ZERO:
        setattr(maxp, field, 0)
    maxp.maxZones = 1
    font['head'].indexToLocFormat = 0
    font['head'].glyphDataFormat = 0


def main(argv):
    source, out, *hexes = argv
    codepoints = sorted({int(h, 16) for h in hexes})
    font = cut(source, codepoints)
    add_blanks(font, codepoints)
    shapes = add_colour(font)
    add_outlines(font, shapes)
    font['maxp'].numGlyphs = len(font.getGlyphOrder())
    font.flavor = 'woff2'
    font.save(out)


if __name__ == '__main__':
    main(sys.argv[1:])
