"""Activity 4.1.3, pegs and rubber bands: its config.xml, atlas sprites and clips.

    data/a_4_1_3/xmls/config.xml      the "levels" subtree
    data/a_4_1_3/atlas/Hand.png, Peg.png, Band_1.png, Band_2.png
    data/a_4_1_3/audios/<es|ca>/ok.mp3, wrong.mp3, check.mp3, snap.mp3

Per level: "colors" lists every band of the pattern (size 0 single, 1 double; colour 1 yellow, 2 red,
3 blue, 4 green, 5 purple, 6 orange), which the palette must offer, and "rows" the pattern row by row,
each band on the peg ("col" index) it is anchored on; a double band is given by its left peg, never the
last of a row. The bands are drawn white so the scene tints them; a single band is 95 pixels wide, the
pegs' spacing, a double one 190. The hand is a left hand; the scene mirrors it for the right.
"""

from PIL import Image, ImageDraw

from .. import activity_parts as parts
from .. import draw as D
from ..activity import Activity, Sprite, node

SINGLE, DOUBLE = 0, 1
YELLOW, RED, BLUE, GREEN, PURPLE, ORANGE = 1, 2, 3, 4, 5, 6

# Each level's pattern: per row of the hand, (peg, size, colour); from one band to four over three rows.
LEVELS = [
    [[(1, SINGLE, RED)], [], []],
    [[(0, DOUBLE, BLUE)], [(2, SINGLE, YELLOW)], []],
    [[(3, SINGLE, GREEN)], [(0, DOUBLE, RED)], [(1, SINGLE, GREEN)]],
    [[(0, SINGLE, PURPLE)], [(1, DOUBLE, ORANGE)], [(2, DOUBLE, BLUE)]],
    [[(0, DOUBLE, YELLOW)], [(0, SINGLE, GREEN), (3, SINGLE, GREEN)], [(1, DOUBLE, RED)]],
    [[(0, SINGLE, BLUE), (1, DOUBLE, PURPLE)], [(2, DOUBLE, RED)], [(0, DOUBLE, ORANGE)]],
]
PEGS = 4

HAND_SIZE = (520, 500)
PEG_SIZE = 40
BAND_HEIGHT = 44
SKIN = (246, 204, 170)
INK = (120, 80, 60)
WOOD = (150, 100, 60)


def draw_hand():
    w, h = HAND_SIZE
    S = D.SS
    W, H = w * S, h * S
    shape = Image.new("L", (W, H), 0)
    d = ImageDraw.Draw(shape)
    r = 60 * S
    # The palm holds the three rows of pegs; four fingers above it, the thumb out to the right.
    d.rounded_rectangle((40 * S, 150 * S, 480 * S, 490 * S), radius=r, fill=255)
    for i, (x, top) in enumerate([(48, 20), (155, 0), (262, 8), (369, 40)]):
        d.rounded_rectangle((x * S, top * S, (x + 96) * S, 220 * S), radius=46 * S, fill=255)
    d.polygon([(440 * S, 330 * S), (515 * S, 200 * S), (518 * S, 260 * S), (470 * S, 420 * S)], fill=255)
    d.ellipse((455 * S, 180 * S, 519 * S, 270 * S), fill=255)
    layer = D.new(W, H)
    D.fill(layer, shape, INK)
    inner = Image.eval(D.grow_mask(Image.eval(shape, lambda v: 255 - v), 5 * S), lambda v: 255 - v)
    D.fill(layer, inner, SKIN)
    d = ImageDraw.Draw(layer)
    # Creases where the fingers meet the palm.
    for x in (150, 257, 364):
        d.line([((x - 6) * S, 215 * S), ((x + 6) * S, 175 * S)], fill=D.rgba(D.darker(SKIN, 0.2)), width=4 * S)
    return D.down(layer, w, h)


def draw_peg():
    S = D.SS
    W = PEG_SIZE * S
    layer = D.new(W, W)
    d = ImageDraw.Draw(layer)
    d.ellipse((0, 3 * S, W - 1, W - 1), fill=D.rgba(D.darker(WOOD, 0.35)))
    d.ellipse((2 * S, 0, W - 2 * S, W - 6 * S), fill=D.rgba(WOOD))
    d.ellipse((9 * S, 6 * S, 20 * S, 14 * S), fill=D.rgba(D.lighter(WOOD, 0.45)))
    return D.down(layer, PEG_SIZE, PEG_SIZE)


def draw_band(width):
    """A stretched rubber ring, white with a soft grey edge so a tint keeps its shading."""
    S = D.SS
    W, H = width * S, BAND_HEIGHT * S
    layer = D.new(W, H)
    d = ImageDraw.Draw(layer)
    t = 11 * S
    d.rounded_rectangle((0, 0, W - 1, H - 1), radius=H // 2, fill=D.rgba((205, 205, 210)))
    d.rounded_rectangle((2 * S, 2 * S, W - 2 * S, H - 2 * S), radius=H // 2 - 2 * S, fill=D.rgba(D.WHITE))
    d.rounded_rectangle((t, t, W - t, H - t), radius=(H - 2 * t) // 2, fill=D.rgba((205, 205, 210)))
    d.rounded_rectangle((t + 2 * S, t + 2 * S, W - t - 2 * S, H - t - 2 * S), radius=(H - 2 * t) // 2 - 2 * S,
                        fill=(0, 0, 0, 0))
    return D.down(layer, width, BAND_HEIGHT)


def _level(rows):
    bands = [(size, colour) for row in rows for _, size, colour in row]
    return node("level",
                node("colors", *(node("color", size=s, color=c) for s, c in bands)),
                node("rows", *(node("row", *(node("col", index=i, size=s, color=c) for i, s, c in row))
                               for row in rows)))


def describe():
    for rows in LEVELS:
        for row in rows:
            for peg, size, _ in row:
                if size == DOUBLE and peg >= PEGS - 1:
                    raise ValueError("a double band anchored on a row's last peg could never be copied")
    return Activity(
        folder="a_4_1_3",
        texts=[{"id": "ui", "texts": [{"id": "completed", "es": "¡Muy bien!", "ca": "Molt bé!"}]}],
        custom=[node("levels", *(_level(rows) for rows in LEVELS))],
        sprites=[Sprite("Hand", draw_hand, (), fields={"what": "an open left hand"}),
                 Sprite("Peg", draw_peg, (), fields={"what": "a wooden peg"}),
                 Sprite("Band_1", draw_band, (95,), fields={"band": "single", "width": 95}),
                 Sprite("Band_2", draw_band, (190,), fields={"band": "double", "width": 190})],
        clips=parts.effect_clips({"ok": "good", "wrong": "wrong", "check": "click", "snap": "pop"}),
    )
