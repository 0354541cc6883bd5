"""The symbol font of the code words: one plain shape a letter, so that a word can be written in a
code the child breaks with the key.

It holds 27 distinct shapes: one for each of A-F, H-N and O-Z, and two more under "1" and "2", with
which a word writes its Ñ and its G. Lower-case letters take the shapes of their capitals. The shapes
are polygons on a 1000-unit em, built into a TrueType font with fontTools (Debian python3-fonttools);
the file's bytes depend on nothing but this module.
"""

import io
import math

from . import common

FILE = "RamatSymbols.ttf"
FAMILY = "Ramat Symbols"
EM = 1000
ADVANCE = 1000
ASCENT, DESCENT = 850, -150
# The middle of a shape and its radius, in font units.
CX, CY, R = 500, 350, 380
# A fixed date (2026-01-01) for the head table, so that the file never changes by itself.
TIMESTAMP = 3849984000


def _circle(cx, cy, r, steps=48, start=0.0):
    return [(cx + r * math.cos(start + 2 * math.pi * i / steps), cy + r * math.sin(start + 2 * math.pi * i / steps))
            for i in range(steps)]


def _regular(n, r=R, rotation=90, cx=CX, cy=CY):
    return _circle(cx, cy, r, n, math.radians(rotation))


def _star(points, outer=R, inner=0.45 * R, rotation=90):
    out = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(rotation) + math.pi * i / points
        out.append((CX + r * math.cos(a), CY + r * math.sin(a)))
    return out


def _rect(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def _heart():
    pts = []
    for i in range(64):
        t = 2 * math.pi * i / 64
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        pts.append((CX + x * 23, CY + 40 + y * 23))
    return pts


def _crescent():
    outer = _circle(CX, CY, R, 48)
    pts = [p for p in outer if (p[0] - (CX + 170)) ** 2 + (p[1] - (CY + 60)) ** 2 > (0.8 * R) ** 2]
    inner = [p for p in _circle(CX + 170, CY + 60, 0.8 * R, 48) if (p[0] - CX) ** 2 + (p[1] - CY) ** 2 < R ** 2]
    return pts + list(reversed(inner))


def _drop():
    pts = [(CX, CY + R)]
    for i in range(33):
        a = math.radians(150 + 240 * i / 32)
        pts.append((CX + 0.62 * R * math.cos(a), CY - 0.25 * R + 0.62 * R * math.sin(a)))
    return pts


def _bolt():
    s = R / 380
    return [(CX + x * s, CY + y * s) for x, y in
            [(80, 380), (-220, -20), (-20, -20), (-100, -380), (220, 60), (20, 60)]]


def _arrow(angle):
    base = [(-120, -360), (120, -360), (120, 40), (300, 40), (0, 380), (-300, 40), (-120, 40)]
    c, s = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    return [(CX + x * c - y * s, CY + x * s + y * c) for x, y in base]


def _house():
    return [(CX - 320, CY - 360), (CX + 320, CY - 360), (CX + 320, CY + 60), (CX, CY + 380), (CX - 320, CY + 60)]


def _bowtie():
    return [(CX - 380, CY - 300), (CX, CY), (CX - 380, CY + 300)], [(CX + 380, CY + 300), (CX, CY), (CX + 380, CY - 300)]


def _sun():
    rays = []
    for i in range(8):
        a = 2 * math.pi * i / 8
        c, s = math.cos(a), math.sin(a)
        rays.append([(CX + c * 250 - s * 55, CY + s * 250 + c * 55), (CX + c * 250 + s * 55, CY + s * 250 - c * 55),
                     (CX + c * 390, CY + s * 390)])
    return [_circle(CX, CY, 200)] + rays


# Every shape as a list of contours; a contour listed under "holes" is cut out of the others.
SHAPES = {
    "A": {"fill": [_circle(CX, CY, R)]},
    "B": {"fill": [_rect(CX - 330, CY - 330, CX + 330, CY + 330)]},
    "C": {"fill": [_regular(3, R, 90)]},
    "D": {"fill": [_regular(3, R, -90)]},
    "E": {"fill": [_regular(4, R, 90)]},
    "F": {"fill": [_star(5)]},
    "H": {"fill": [_heart()]},
    "I": {"fill": [_rect(CX - 110, CY - R, CX + 110, CY + R), _rect(CX - R, CY - 110, CX + R, CY + 110)]},
    "J": {"fill": [_circle(CX, CY, R)], "holes": [_circle(CX, CY, 0.55 * R)]},
    "K": {"fill": [_crescent()]},
    "L": {"fill": [_regular(6, R, 0)]},
    "M": {"fill": [_regular(5, R, 90)]},
    "O": {"fill": [_arrow(0)]},
    "P": {"fill": [_arrow(-90)]},
    "Q": {"fill": [_rect(CX - R, CY + 60, CX + R, CY + 240), _rect(CX - R, CY - 240, CX + R, CY - 60)]},
    "R": {"fill": [_circle(CX - 250, CY, 110), _circle(CX, CY, 110), _circle(CX + 250, CY, 110)]},
    "S": {"fill": [_rect(CX - 340, CY - 340, CX + 340, CY + 340)], "holes": [_rect(CX - 180, CY - 180, CX + 180, CY + 180)]},
    "T": {"fill": [_regular(3, R, 90), _regular(3, R, -90)]},
    "U": {"fill": [_drop()]},
    "V": {"fill": [_bolt()]},
    "W": {"fill": [_circle(CX + 190 * math.cos(a), CY + 190 * math.sin(a), 170) for a in
                   (math.radians(90 + 72 * i) for i in range(5))] + [_circle(CX, CY, 150)]},
    "X": {"fill": [_arrow(90)]},
    "Y": {"fill": list(_bowtie())},
    "Z": {"fill": [_house()]},
    "1": {"fill": _sun()},
    "2": {"fill": [_star(4, R, 0.3 * R, 90)]},
}
def _bar(angle):
    c, s = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    base = _rect(-R, -90, R, 90)
    return [(CX + x * c - y * s, CY + x * s + y * c) for x, y in base]


# N: a cross of two bars turned a quarter.
SHAPES["N"] = {"fill": [_bar(45), _bar(-45)]}


def _area(points):
    return sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1])) / 2


def _oriented(points, clockwise):
    """TrueType fills clockwise contours and cuts counter-clockwise ones out of them (y goes up)."""
    points = [(round(x), round(y)) for x, y in points]
    return points if (_area(points) < 0) == clockwise else list(reversed(points))


def glyph_names():
    """The characters the font maps, each to its glyph name."""
    out = {}
    for key in SHAPES:
        name = f"shape_{key}"
        out[key] = name
        if key.isalpha():
            out[key.lower()] = name
    return out


def build():
    """The font's bytes."""
    try:
        from fontTools.fontBuilder import FontBuilder
        from fontTools.pens.ttGlyphPen import TTGlyphPen
    except ImportError as error:
        raise common.GeneratorError("fontTools is missing: apt-get install python3-fonttools") from error

    def draw(contours):
        pen = TTGlyphPen(None)
        for kind, clockwise in (("fill", True), ("holes", False)):
            for contour in contours.get(kind, []):
                points = _oriented(contour, clockwise)
                pen.moveTo(points[0])
                for p in points[1:]:
                    pen.lineTo(p)
                pen.closePath()
        return pen.glyph()

    names = [".notdef", "space"] + [f"shape_{key}" for key in SHAPES]
    glyphs = {".notdef": draw({"fill": [_rect(100, 0, 900, 700)], "holes": [_rect(180, 80, 820, 620)]}),
              "space": TTGlyphPen(None).glyph()}
    for key, contours in SHAPES.items():
        glyphs[f"shape_{key}"] = draw(contours)
    cmap = {ord(" "): "space"}
    cmap.update({ord(c): name for c, name in glyph_names().items()})

    fb = FontBuilder(EM, isTTF=True)
    fb.setupGlyphOrder(names)
    fb.setupCharacterMap(cmap)
    fb.setupGlyf(glyphs)
    metrics = {}
    for name in names:
        glyph = glyphs[name]
        glyph.recalcBounds(fb.font["glyf"])
        metrics[name] = (ADVANCE, getattr(glyph, "xMin", 0))
    fb.setupHorizontalMetrics(metrics)
    fb.setupHorizontalHeader(ascent=ASCENT, descent=DESCENT)
    fb.setupNameTable({"familyName": FAMILY, "styleName": "Regular", "uniqueFontIdentifier": f"{FAMILY} Regular",
                       "fullName": f"{FAMILY} Regular", "psName": "RamatSymbols-Regular", "version": "Version 1.000",
                       "copyright": "Made for ramat by its content generator"})
    fb.setupOS2(sTypoAscender=ASCENT, sTypoDescender=DESCENT, usWinAscent=ASCENT, usWinDescent=-DESCENT,
                achVendID="RAMT")
    fb.setupPost()
    fb.setupHead(unitsPerEm=EM, created=TIMESTAMP, modified=TIMESTAMP)
    out = io.BytesIO()
    # Saving would stamp the time of the run into the head table.
    fb.font.recalcTimestamp = False
    fb.save(out)
    return out.getvalue()


def generate(out_dir):
    changed = common.write_bytes_if_changed(out_dir / FILE, build())
    common.log(f"fonts: the symbol font, {int(changed)} written")
    return changed
