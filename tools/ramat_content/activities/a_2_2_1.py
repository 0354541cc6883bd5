"""Activity 2.2.1, domino chains: the dominoes, their slots and turn buttons, Rundela, and the sounds.

The activity reads no data but its text "ui_animatedText"; the scene lays out the three chains. A
domino is two squares of 80 units: "domino/body" is the ivory tile with its middle line, and
"domino/domino_0" to "_6" the pips drawn on each half. An empty slot is a dashed outline
("domino/slot"), a wrong piece flashes a red glow ("domino/flash"), and the round "domino/turn" button
with a curved arrow turns a piece a quarter. Rundela, the sheep of level 2, walks ("Sheep/walk_NN",
facing left; the scene mirrors her), cheers ("Sheep/happy_NN") and droops ("Sheep/sad_NN").
"""

import math

from PIL import Image, ImageDraw, ImageFilter

from .. import activity_parts as parts
from .. import draw as D
from .. import sheep
from ..activity import Activity, Sprite

HALF = 80
SHEEP_SIZE = 230
LEVEL = 2
IVORY = (252, 248, 236)
EDGE = (120, 104, 88)
PIP = (40, 36, 52)
SLOT = (90, 110, 170)
FLASH = (235, 60, 60)
TURN = (70, 150, 230)
# Where the pips of each value sit on a half, in thirds of its side.
PIPS = {
    0: [],
    1: [(1, 1)],
    2: [(0, 0), (2, 2)],
    3: [(0, 0), (1, 1), (2, 2)],
    4: [(0, 0), (2, 0), (0, 2), (2, 2)],
    5: [(0, 0), (2, 0), (1, 1), (0, 2), (2, 2)],
    6: [(0, 0), (2, 0), (0, 1), (2, 1), (0, 2), (2, 2)],
}
# Rundela's trot, facing left: she rocks and lifts a little.
WALK = [(1, 1, 0, 0), (1.02, 0.98, 0.03, -4), (1, 1, 0.05, -2), (1, 1, 0, 0), (1.02, 0.98, 0.03, 4),
        (1, 1, 0.05, 2)]


def body():
    """The ivory tile, two halves tall, with a soft edge and the line between its halves."""
    S = D.SS
    w, h = HALF * S, 2 * HALF * S
    layer = D.new(w, h)
    m = Image.new("L", (w, h), 0)
    ImageDraw.Draw(m).rounded_rectangle([2 * S, 2 * S, w - 2 * S, h - 2 * S], radius=12 * S, fill=255)
    D.fill(layer, m, EDGE)
    inner = Image.new("L", (w, h), 0)
    ImageDraw.Draw(inner).rounded_rectangle([6 * S, 6 * S, w - 6 * S, h - 6 * S], radius=9 * S, fill=255)
    D.fill(layer, inner, IVORY)
    line = Image.new("L", (w, h), 0)
    ImageDraw.Draw(line).line([12 * S, h / 2, w - 12 * S, h / 2], fill=255, width=3 * S)
    D.fill(layer, line, EDGE)
    return D.down(layer, HALF, 2 * HALF)


def half(value):
    """The pips of one half on a clear square, to lie over the tile."""
    S = D.SS
    w = HALF * S
    layer = D.new(w, w)
    m = Image.new("L", (w, w), 0)
    dd = ImageDraw.Draw(m)
    r = 7.5 * S
    for col, row in PIPS[value]:
        cx = (0.24 + 0.26 * col) * w
        cy = (0.24 + 0.26 * row) * w
        dd.ellipse([cx - r, cy - r, cx + r, cy + r], fill=255)
    D.fill(layer, m, PIP)
    return D.down(layer, HALF, HALF)


def slot():
    """An empty place of the chain: a pale tile with a dashed border."""
    S = D.SS
    w, h = HALF * S, 2 * HALF * S
    layer = D.new(w, h)
    inner = Image.new("L", (w, h), 0)
    ImageDraw.Draw(inner).rounded_rectangle([4 * S, 4 * S, w - 4 * S, h - 4 * S], radius=10 * S, fill=255)
    D.fill(layer, inner, (*D.lighter(SLOT, 0.8), 150))
    dashes = Image.new("L", (w, h), 0)
    dd = ImageDraw.Draw(dashes)
    a, width = 5 * S, 4 * S
    for side in ("x", "y"):
        length = (w if side == "x" else h) - 2 * a
        n = 5 if side == "x" else 9
        step = length / n
        for i in range(0, n, 2):
            lo, hi = a + i * step, a + (i + 1) * step
            if side == "x":
                dd.line([lo, a, hi, a], fill=255, width=width)
                dd.line([lo, h - a, hi, h - a], fill=255, width=width)
            else:
                dd.line([a, lo, a, hi], fill=255, width=width)
                dd.line([w - a, lo, w - a, hi], fill=255, width=width)
    D.fill(layer, dashes, SLOT)
    return D.down(layer, HALF, 2 * HALF)


def flash():
    """A red glow around a tile, shown when its slot is wrong."""
    w, h = HALF + 24, 2 * HALF + 24
    S = D.SS
    m = Image.new("L", (w * S, h * S), 0)
    ImageDraw.Draw(m).rounded_rectangle([6 * S, 6 * S, (w - 6) * S, (h - 6) * S], radius=18 * S, outline=255,
                                        width=9 * S)
    m = m.filter(ImageFilter.GaussianBlur(3 * S))
    layer = D.new(w * S, h * S)
    D.fill(layer, m, FLASH)
    return D.down(layer, w, h)


def turn():
    """A round blue button with a white arrow curving clockwise."""
    size = 64
    S = D.SS
    w = size * S
    layer = D.new(w, w)
    disc = Image.new("L", (w, w), 0)
    ImageDraw.Draw(disc).ellipse([2 * S, 2 * S, w - 2 * S, w - 2 * S], fill=255)
    D.fill(layer, disc, D.darker(TURN, 0.25))
    inner = Image.new("L", (w, w), 0)
    ImageDraw.Draw(inner).ellipse([5 * S, 5 * S, w - 5 * S, w - 5 * S], fill=255)
    D.fill(layer, inner, TURN)
    arrow = Image.new("L", (w, w), 0)
    dd = ImageDraw.Draw(arrow)
    c, r = w / 2, 0.27 * w
    dd.arc([c - r, c - r, c + r, c + r], start=200, end=470, fill=255, width=int(0.09 * w))
    # The head at the arc's end, pointing on clockwise.
    end = math.radians(470 - 360)
    ex, ey = c + r * math.cos(end), c + r * math.sin(end)
    tx, ty = -math.sin(end), math.cos(end)
    nx, ny = math.cos(end), math.sin(end)
    k = 0.13 * w
    dd.polygon([(ex + tx * k, ey + ty * k), (ex + nx * k * 0.9, ey + ny * k * 0.9),
                (ex - nx * k * 0.9, ey - ny * k * 0.9)], fill=255)
    D.fill(layer, arrow, (255, 255, 255))
    return D.down(layer, size, size)


def sheep_sprites():
    s = sheep.by_level(LEVEL)
    out = []
    for name, table in (("walk", WALK), ("happy", sheep.table("happy")), ("sad", sheep.table("sad"))):
        for i, f in enumerate(table, start=1):
            out.append(Sprite(f"Sheep/{name}_{i:02d}", sheep.frame, (s, SHEEP_SIZE, *f),
                              fields={"sheep": s.name, "animation": name, "frame": i}))
    return out


def describe():
    sprites = [Sprite("domino/body", body, fields={"what": "an ivory domino tile"}),
               Sprite("domino/slot", slot, fields={"what": "an empty place of the chain"}),
               Sprite("domino/flash", flash, fields={"what": "the red glow of a wrong piece"}),
               Sprite("domino/turn", turn, fields={"what": "the quarter-turn button"})]
    sprites += [Sprite(f"domino/domino_{v}", half, (v,), fields={"pips": v}) for v in range(7)]
    return Activity(
        folder="a_2_2_1",
        texts=[{"id": "ui", "texts": [{"id": "animatedText", "es": "¡Cadenas completas!",
                                       "ca": "Cadenes completes!"}]}],
        sprites=sprites + sheep_sprites(),
        clips=parts.effect_clips({"slide": "pop", "clack": "pick", "turn": "click"}),
    )
