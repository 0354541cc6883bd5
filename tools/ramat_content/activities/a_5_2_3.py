"""Activity 5.2.3, building a face: its atlas (a girl's and a boy's face, their six parts each, nine
hair styles each, the gender buttons, the bulb and its icon) and Rundela's hop.

The activity reads no data: everything is the scene's. Every face picture is drawn in the face's own
units, its origin at the middle of the head, so a part dropped at its place lines up with the others
and a hair style sits on the head at the height the game gives it:

    data/a_5_2_3/atlas/face/<girl|boy>.png                  the outline: head, neck and shirt
    data/a_5_2_3/atlas/parts/<girl|boy>/<part>.png          eyes, eyebrows, nose, mouth, ears, cheeks
    data/a_5_2_3/atlas/hair/<girl|boy>/<n>.png              1 to 9
    data/a_5_2_3/atlas/buttons/<girl|boy>.png, bulb.png, icon.png
    data/a_5_2_3/textures/<es|ca>/sheep/happy_NN.png        Rundela's hop, every 4 s
The sounds are the shell's pick, drop, star and select.
"""

import math

from PIL import Image, ImageChops, ImageDraw

from .. import draw as D
from ..activity import Activity, Sprite
from ..activity_parts import sheep_frames

S = D.SS
HEAD_CY, HEAD_RX, HEAD_RY = 10, 170, 210  # face units, y up
SKIN = (248, 214, 186)
SKIN_EDGE = (196, 140, 110)
SHIRT = {"girl": (240, 110, 160), "boy": (70, 140, 220)}
FACE_BOX = (560, 680, -90)  # width, height, centre y

# The height of each style's picture, as the game places it (girl 2, 5, 8 at 120; boy 3, 6, 9 at 70).
GIRL_HEIGHTS = {s: (120 if s % 3 == 2 else 0) for s in range(1, 10)}
BOY_HEIGHTS = {s: (70 if s % 3 == 0 else 90) for s in range(1, 10)}
HAIR_BOX = {("girl", 0): (560, 720), ("girl", 120): (520, 480), ("boy", 90): (460, 420),
            ("boy", 70): (500, 480)}

BROWN, DARK, BLACK, BLONDE = (122, 74, 40), (74, 44, 26), (40, 34, 40), (236, 196, 96)
RED, AUBURN, CHESTNUT = (214, 100, 40), (150, 60, 36), (140, 90, 50)


class Canvas:
    """A supersampled layer w by h whose centre is the face point (0, cy), y up."""

    def __init__(self, w, h, cy):
        self.w, self.h, self.cy = w, h, cy
        self.layer = D.new(w * S, h * S)

    def p(self, x, y):
        return ((x + self.w / 2) * S, (self.cy + self.h / 2 - y) * S)

    def box(self, cx, cy, rx, ry):
        x0, y0 = self.p(cx - rx, cy + ry)
        x1, y1 = self.p(cx + rx, cy - ry)
        return [x0, y0, x1, y1]

    def mask(self):
        return Image.new("L", (self.w * S, self.h * S), 0)

    def ellipse(self, cx, cy, rx, ry, m=None):
        m = m or self.mask()
        ImageDraw.Draw(m).ellipse(self.box(cx, cy, rx, ry), fill=255)
        return m

    def polygon(self, points, m=None):
        m = m or self.mask()
        ImageDraw.Draw(m).polygon([self.p(x, y) for x, y in points], fill=255)
        return m

    def rect(self, x0, y0, x1, y1, radius=0, m=None):
        m = m or self.mask()
        a, b = self.p(x0, y1), self.p(x1, y0)
        ImageDraw.Draw(m).rounded_rectangle([a[0], a[1], b[0], b[1]], radius=radius * S, fill=255)
        return m

    def line(self, points, width, m=None):
        m = m or self.mask()
        D.stroke(ImageDraw.Draw(m), [self.p(x, y) for x, y in points], width * S)
        return m

    def paint(self, m, colour, edge=None, edge_width=5):
        if edge:
            D.fill(self.layer, D.grow_mask(m, int(edge_width * S)), edge)
        D.fill(self.layer, m, colour)

    def done(self):
        return D.down(self.layer, self.w, self.h)


def sub(a, b):
    return ImageChops.subtract(a, b)


def union(*masks):
    out = masks[0]
    for m in masks[1:]:
        out = ImageChops.lighter(out, m)
    return out


def face(gender):
    w, h, cy = FACE_BOX
    c = Canvas(w, h, cy)
    shirt = c.rect(-250, -420, 250, -250, radius=90)
    c.paint(shirt, SHIRT[gender], D.darker(SHIRT[gender], 0.3))
    neck = c.rect(-52, -280, 52, -150, radius=20)
    c.paint(neck, D.darker(SKIN, 0.06), SKIN_EDGE, 4)
    collar = c.ellipse(0, -262, 70, 30)
    c.paint(collar, D.darker(SKIN, 0.06))
    head = c.ellipse(0, HEAD_CY, HEAD_RX, HEAD_RY)
    c.paint(head, SKIN, SKIN_EDGE, 5)
    return c.done()


def _arc(c, cx, cy, rx, ry, start, end, steps=18):
    return [(cx + rx * math.cos(math.radians(a)), cy + ry * math.sin(math.radians(a)))
            for a in (start + (end - start) * i / steps for i in range(steps + 1))]


def eyes(gender):
    c = Canvas(260, 110, 0)
    iris = (96, 62, 34) if gender == "boy" else (60, 120, 170)
    for x in (-62, 62):
        white = c.ellipse(x, 0, 44, 30)
        c.paint(white, D.WHITE, D.INK, 4)
        c.paint(c.ellipse(x, -2, 22, 22), iris)
        c.paint(c.ellipse(x, -2, 11, 11), D.INK)
        c.paint(c.ellipse(x + 7, 6, 6, 6), D.WHITE)
        if gender == "girl":
            side = 1 if x > 0 else -1
            for i in range(3):
                a = 120 - i * 30 if side < 0 else 60 - i * 30 + 60
                bx, by = x + 44 * math.cos(math.radians(a)), 30 * math.sin(math.radians(a))
                c.paint(c.line([(bx, by), (bx + side * 10 * (i - 1) * 0.6, by + 14)], 4), D.INK)
    return c.done()


def eyebrows(gender):
    c = Canvas(270, 60, 0)
    colour = DARK if gender == "boy" else BROWN
    width = 12 if gender == "boy" else 8
    for x in (-64, 64):
        c.paint(c.line(_arc(c, x, -22, 44, 26, 30, 150), width), colour)
    return c.done()


def nose(gender):
    c = Canvas(80, 90, 0)
    c.paint(c.ellipse(0, -12, 26, 24), D.darker(SKIN, 0.05), SKIN_EDGE, 4)
    c.paint(c.line([(-4, 34), (-8, 6)], 5), D.darker(SKIN, 0.25))
    c.paint(c.ellipse(-11, -20, 6, 5), D.darker(SKIN, 0.45))
    c.paint(c.ellipse(11, -20, 6, 5), D.darker(SKIN, 0.45))
    return c.done()


def mouth(gender):
    c = Canvas(160, 80, 0)
    lips = (220, 70, 100) if gender == "girl" else (200, 80, 80)
    smile = c.polygon(_arc(c, 0, 18, 62, 44, 190, 350))
    c.paint(smile, (140, 30, 50), lips, 6)
    tongue = sub(c.ellipse(0, -28, 26, 14), c.rect(-60, -8, 60, 40))
    c.paint(sub(tongue, sub(c.mask(), smile)), (240, 120, 130))
    teeth = c.rect(-40, 4, 40, 16, radius=4)
    c.paint(sub(teeth, sub(c.mask(), smile)), D.WHITE)
    return c.done()


def ears(gender):
    c = Canvas(420, 130, 0)
    for side in (-1, 1):
        ear = c.ellipse(side * 172, 0, 30, 50)
        c.paint(ear, SKIN, SKIN_EDGE, 5)
        c.paint(c.line(_arc(c, side * 176, 0, 14, 28, 110, 250) if side < 0
                       else _arc(c, side * 176, 0, 14, 28, -70, 70), 5), D.darker(SKIN, 0.2))
        if gender == "girl":
            c.paint(c.ellipse(side * 172, -52, 10, 10), (250, 200, 60), (200, 140, 30), 3)
    return c.done()


def cheeks(gender):
    c = Canvas(300, 70, 0)
    colour = (255, 130, 150, 150) if gender == "girl" else (240, 140, 130, 120)
    for x in (-104, 104):
        m = c.ellipse(x, 0, 34, 22)
        D.fill(c.layer, m, colour)
    return c.done()


PARTS = [("eyes", eyes), ("eyebrows", eyebrows), ("nose", nose), ("mouth", mouth), ("ears", ears),
         ("cheeks", cheeks)]


def _face_window(c, hairline):
    """The part of the head the hair leaves bare: below the hairline."""
    head = c.ellipse(0, HEAD_CY, HEAD_RX - 4, HEAD_RY - 4)
    below = c.polygon([(-300, -400)] + hairline + [(300, -400)])
    return ImageChops.multiply(head, below)


def _fringe(straight=110, sweep=0, wave=0):
    points = []
    for i in range(13):
        x = -200 + i * 400 / 12
        y = straight + sweep * x / 200 + (wave * math.sin(i * math.pi / 2) if wave else 0)
        points.append((x, y))
    return points


def girl_hair(style):
    height = GIRL_HEIGHTS[style]
    w, h = HAIR_BOX[("girl", height)]
    c = Canvas(w, h, height)
    cap = c.ellipse(0, HEAD_CY + 18, HEAD_RX + 22, HEAD_RY + 14)
    colour, shape, fringe = {
        1: (BROWN, "long", _fringe(120)),
        2: (DARK, "bun", _fringe(140, sweep=-20)),
        3: (BLONDE, "wavy", _fringe(130, wave=10)),
        4: (BLACK, "braids", _fringe(115)),
        5: (RED, "buns", _fringe(135, wave=8)),
        6: (BLACK, "bob", _fringe(105)),
        7: (AUBURN, "curly", _fringe(125, wave=14)),
        8: (BLONDE, "ponytail", _fringe(150, sweep=30)),
        9: (CHESTNUT, "side", _fringe(130, sweep=-50)),
    }[style]
    extra = c.mask()
    if shape in ("long", "wavy", "curly"):
        extra = c.rect(-HEAD_RX - 30, -330, HEAD_RX + 30, HEAD_CY + 40, radius=60)
        if shape != "long":
            for i in range(9):
                y = -310 + i * 38
                c.ellipse(-HEAD_RX - 24, y, 30, 26, extra)
                c.ellipse(HEAD_RX + 24, y, 30, 26, extra)
    elif shape == "bob":
        extra = c.rect(-HEAD_RX - 26, -150, HEAD_RX + 26, HEAD_CY + 40, radius=50)
    elif shape == "side":
        extra = c.rect(-HEAD_RX - 28, -240, HEAD_RX + 28, HEAD_CY + 40, radius=70)
    elif shape == "braids":
        for side in (-1, 1):
            for i in range(6):
                c.ellipse(side * (HEAD_RX + 12), -40 - i * 46, 26, 28, extra)
    elif shape == "bun":
        c.ellipse(0, HEAD_CY + HEAD_RY + 50, 70, 62, extra)
    elif shape == "buns":
        for side in (-1, 1):
            c.ellipse(side * 130, HEAD_CY + HEAD_RY - 10, 62, 58, extra)
    elif shape == "ponytail":
        c.polygon([(40, HEAD_CY + HEAD_RY), (150, HEAD_CY + HEAD_RY + 100), (220, HEAD_CY + HEAD_RY + 40),
                   (200, HEAD_CY + 60), (120, HEAD_CY + HEAD_RY - 20)], extra)
        c.ellipse(60, HEAD_CY + HEAD_RY + 4, 26, 20, extra)
    hair = sub(union(cap, extra), _face_window(c, fringe))
    c.paint(hair, colour, D.darker(colour, 0.35), 5)
    for x in (-80, 0, 80):
        shine = c.line([(x - 30, HEAD_CY + HEAD_RY - 20), (x + 10, HEAD_CY + HEAD_RY - 6)], 6)
        D.fill(c.layer, ImageChops.multiply(shine, hair), D.lighter(colour, 0.35))
    if shape == "ponytail":
        c.paint(c.ellipse(60, HEAD_CY + HEAD_RY + 4, 18, 12), (240, 80, 140))
    if shape == "bun":
        c.paint(c.rect(-60, HEAD_CY + HEAD_RY - 6, 60, HEAD_CY + HEAD_RY + 10, radius=8), (120, 200, 240))
    if shape == "braids":
        for side in (-1, 1):
            c.paint(c.ellipse(side * (HEAD_RX + 12), -290, 16, 12), (240, 200, 60))
    return c.done()


def boy_hair(style):
    height = BOY_HEIGHTS[style]
    w, h = HAIR_BOX[("boy", height)]
    c = Canvas(w, h, height)
    colour, shape, fringe = {
        1: (BROWN, "crop", _fringe(140)),
        2: (BLACK, "spiky", _fringe(150, wave=10)),
        3: (BLONDE, "mop", _fringe(105, wave=6)),
        4: (CHESTNUT, "part", _fringe(140, sweep=-40)),
        5: (BLACK, "curls", _fringe(145, wave=10)),
        6: (RED, "shaggy", _fringe(115, wave=12)),
        7: (DARK, "flat", _fringe(150)),
        8: (BROWN, "quiff", _fringe(150, sweep=20)),
        9: (BLACK, "afro", _fringe(140, wave=8)),
    }[style]
    cap = c.ellipse(0, HEAD_CY + 22, HEAD_RX + 14, HEAD_RY + 4)
    extra = c.mask()
    if shape == "spiky":
        points = []
        for i in range(9):
            x = -170 + i * 340 / 8
            points += [(x, HEAD_CY + 150), (x + 20, HEAD_CY + HEAD_RY + 48)]
        c.polygon([(-180, HEAD_CY + 100)] + points + [(180, HEAD_CY + 100)], extra)
    elif shape in ("mop", "shaggy"):
        extra = c.rect(-HEAD_RX - 22, -60 if shape == "mop" else -110, HEAD_RX + 22, HEAD_CY + 60, radius=50)
    elif shape == "curls":
        for i in range(11):
            a = math.radians(10 + i * 16)
            c.ellipse(190 * math.cos(a), HEAD_CY + 30 + 200 * math.sin(a), 34, 34, extra)
    elif shape == "quiff":
        c.ellipse(-30, HEAD_CY + HEAD_RY + 20, 110, 50, extra)
    elif shape == "afro":
        cap = c.ellipse(0, HEAD_CY + 70, HEAD_RX + 60, HEAD_RY + 10)
    elif shape == "flat":
        cap = union(c.rect(-HEAD_RX - 6, HEAD_CY + 60, HEAD_RX + 6, HEAD_CY + HEAD_RY + 30, radius=50), cap)
    hair = sub(union(cap, extra), _face_window(c, fringe))
    c.paint(hair, colour, D.darker(colour, 0.35), 5)
    if shape == "part":
        c.paint(c.line([(-60, HEAD_CY + HEAD_RY - 4), (-40, HEAD_CY + 120)], 4), D.darker(colour, 0.4))
    return c.done()


def child_button(emoji):
    size = 190
    layer = D.new(size * S, size * S)
    ring = D.mask_ellipse(size * S, size * S, [6 * S, 6 * S, (size - 6) * S, (size - 6) * S])
    D.shadow(layer, ring, offset=(0, 4 * S), blur=5 * S, opacity=0.3)
    D.fill(layer, ring, (255, 250, 236))
    out = D.down(layer, size, size)
    pic = D.emoji(emoji, 140)
    out.alpha_composite(pic, ((size - pic.width) // 2, (size - pic.height) // 2))
    return out


def bulb():
    """A light bulb in white and light greys, so the game's tint lights or dims it."""
    c = Canvas(170, 240, 0)
    glass = union(c.ellipse(0, 30, 70, 72), c.polygon([(-44, -20), (44, -20), (30, -70), (-30, -70)]))
    c.paint(glass, D.WHITE, (150, 150, 150), 6)
    c.paint(c.line([(-22, -40), (-14, 20), (0, -4), (14, 20), (22, -40)], 5), (190, 190, 190))
    c.paint(c.line([(-30, 48), (-14, 76)], 9), (255, 255, 255))
    for i, y in enumerate((-80, -96, -112)):
        c.paint(c.rect(-32 + i * 3, y - 8, 32 - i * 3, y + 8, radius=6), (170, 170, 176), (110, 110, 116), 3)
    return c.done()


def icon():
    size = 170
    layer = D.new(size * S, size * S)
    ring = D.mask_ellipse(size * S, size * S, [6 * S, 6 * S, (size - 6) * S, (size - 6) * S])
    D.shadow(layer, ring, offset=(0, 4 * S), blur=5 * S, opacity=0.3)
    D.fill(layer, ring, (255, 236, 150))
    out = D.down(layer, size, size)
    pic = D.emoji("\U0001F504", 116)
    out.alpha_composite(pic, ((size - pic.width) // 2, (size - pic.height) // 2))
    return out


def describe():
    sprites = [Sprite("buttons/girl", child_button, ("\U0001F467",), fields={"what": "a girl", "emoji": "👧"}),
               Sprite("buttons/boy", child_button, ("\U0001F466",), fields={"what": "a boy", "emoji": "👦"}),
               Sprite("bulb", bulb, fields={"what": "a light bulb, tinted when lit"}),
               Sprite("icon", icon, fields={"what": "arrows going round: a new face"})]
    for gender in ("girl", "boy"):
        sprites.append(Sprite(f"face/{gender}", face, (gender,), fields={"what": f"the {gender}'s head and shirt"}))
        for name, fn in PARTS:
            sprites.append(Sprite(f"parts/{gender}/{name}", fn, (gender,), fields={"part": name, "face": gender}))
    for style in range(1, 10):
        sprites.append(Sprite(f"hair/girl/{style}", girl_hair, (style,),
                              fields={"style": style, "height": GIRL_HEIGHTS[style]}))
        sprites.append(Sprite(f"hair/boy/{style}", boy_hair, (style,),
                              fields={"style": style, "height": BOY_HEIGHTS[style]}))
    return Activity(folder="a_5_2_3", sprites=sprites,
                    pictures=sheep_frames(2, size=260, animations=("happy",)))
