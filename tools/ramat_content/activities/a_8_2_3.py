"""Activity 8.2.3, life cycle ordering: the four stages of four life cycles, the numbered slot frame and
the closing text.

    data/a_8_2_3/atlas/frog/1-4.png     spawn, tadpole, froglet, frog
    data/a_8_2_3/atlas/worm/1-4.png     eggs on a leaf, caterpillar, chrysalis, butterfly
    data/a_8_2_3/atlas/hen/1-4.png      egg, hatching chick, chick, hen
    data/a_8_2_3/atlas/tomato/1-4.png   seeds, sprout, flowering plant, tomato
    data/a_8_2_3/atlas/slot.png         the frame of a numbered slot
    data/a_8_2_3/xmls/texts.xml         "ui_animatedText"

Stages with an emoji of their own use it; the others are drawn (spawn, tadpole, the froglet's tail, the
butterfly's eggs, the chrysalis, the seeds and the tomato's yellow flowers). The drop, ok and wrong
sounds are the shell's.
"""

import math

from PIL import Image, ImageDraw

from .. import draw as D
from ..activity import Activity, Sprite

SIZE = 220
SLOT = 250
SLOT_COLOR = (110, 160, 90)

FROG = "\U0001F438"
CATERPILLAR = "\U0001F41B"
BUTTERFLY = "\U0001F98B"
EGG = "\U0001F95A"
HATCHING = "\U0001F423"
CHICK = "\U0001F424"
HEN = "\U0001F414"
SPROUT = "\U0001F331"
TOMATO = "\U0001F345"
HERB = "\U0001F33F"

WATER = (150, 205, 240)
SOIL = (140, 96, 60)


def _sticker(img):
    """A drawn or composed stage as the emoji ones are: a white edge, fitted to the picture's size."""
    return D.fit(D.outline_sticker(D.fit(img, SIZE - 24, SIZE - 24), max(4, SIZE // 40)), SIZE, SIZE)


def emoji_stage(emoji):
    return _sticker(D.emoji_raw(emoji))


def _canvas():
    W = SIZE * D.SS
    return D.new(W, W), W


def _pond(layer, W):
    D.fill(layer, D.mask_ellipse(W, W, [0.04 * W, 0.30 * W, 0.96 * W, 0.94 * W]), WATER)
    D.fill(layer, D.mask_ellipse(W, W, [0.14 * W, 0.40 * W, 0.60 * W, 0.52 * W]), (*D.WHITE, 90))


def spawn():
    """Frog spawn: a clump of clear eggs, each with its black dot, floating on water."""
    layer, W = _canvas()
    _pond(layer, W)
    eggs = [(0.5, 0.55), (0.36, 0.5), (0.64, 0.5), (0.29, 0.64), (0.43, 0.68), (0.57, 0.68), (0.71, 0.64),
            (0.5, 0.41), (0.36, 0.78), (0.64, 0.78), (0.5, 0.82), (0.22, 0.52), (0.78, 0.52)]
    r = 0.085 * W
    for x, y in eggs:
        cx, cy = x * W, y * W
        D.fill(layer, D.mask_ellipse(W, W, [cx - r, cy - r, cx + r, cy + r]), (215, 240, 215, 225))
        D.fill(layer, D.mask_ellipse(W, W, [cx - r * 0.92, cy - r * 0.92, cx + r * 0.92, cy + r * 0.92]),
               (235, 250, 235, 200))
        d = r * 0.36
        D.fill(layer, D.mask_ellipse(W, W, [cx - d, cy - d, cx + d, cy + d]), (30, 34, 30))
    return _sticker(D.down(layer, SIZE, SIZE))


def _tadpole(layer, W, cx, cy, scale):
    """A tadpole swimming right: a round dark head and a wavy tail."""
    body = (62, 70, 44)
    hr = 0.17 * W * scale
    tail = []
    for i in range(21):
        t = i / 20
        x = cx - hr * 0.6 - t * 0.42 * W * scale
        y = cy + math.sin(t * math.pi * 2.2) * 0.05 * W * scale
        tail.append((x, y))
    m = Image.new("L", (W, W), 0)
    d = ImageDraw.Draw(m)
    for i, (x, y) in enumerate(tail):
        w = (1 - i / len(tail)) * hr * 0.9 + W * 0.01
        d.ellipse([x - w / 2, y - w / 2, x + w / 2, y + w / 2], fill=255)
    D.fill(layer, m, body)
    D.fill(layer, D.mask_ellipse(W, W, [cx - hr * 1.1, cy - hr, cx + hr * 1.1, cy + hr]), body)
    e = hr * 0.28
    ex, ey = cx + hr * 0.45, cy - hr * 0.3
    D.fill(layer, D.mask_ellipse(W, W, [ex - e, ey - e, ex + e, ey + e]), D.WHITE)
    D.fill(layer, D.mask_ellipse(W, W, [ex - e * 0.5, ey - e * 0.4, ex + e * 0.5, ey + e * 0.6]), (20, 20, 20))


def tadpole():
    layer, W = _canvas()
    _pond(layer, W)
    _tadpole(layer, W, 0.62 * W, 0.6 * W, 1.0)
    return _sticker(D.down(layer, SIZE, SIZE))


def froglet():
    """A young frog that still has its tail: the frog emoji, small, with a tapering tail behind it."""
    layer, W = _canvas()
    _pond(layer, W)
    m = Image.new("L", (W, W), 0)
    d = ImageDraw.Draw(m)
    for i in range(16):
        t = i / 15
        x = 0.42 * W - t * 0.34 * W
        y = 0.72 * W + math.sin(t * math.pi * 1.6) * 0.04 * W
        w = (1 - t) * 0.1 * W + 0.012 * W
        d.ellipse([x - w / 2, y - w / 2, x + w / 2, y + w / 2], fill=255)
    D.fill(layer, m, (92, 150, 60))
    frog = D.fit(D.emoji_raw(FROG), int(0.56 * W), int(0.56 * W))
    layer.alpha_composite(frog, (int(0.36 * W), int(0.30 * W)))
    return _sticker(D.down(layer, SIZE, SIZE))


def leaf_eggs():
    """A butterfly's eggs: a cluster of tiny pale eggs laid on a leaf."""
    layer, W = _canvas()
    outline = []
    for i in range(41):
        t = i / 40
        outline.append((0.08 * W + t * 0.84 * W, 0.5 * W - math.sin(t * math.pi) * 0.3 * W))
    for i in range(39, 0, -1):
        t = i / 40
        outline.append((0.08 * W + t * 0.84 * W, 0.5 * W + math.sin(t * math.pi) * 0.3 * W))
    leaf = D.mask_polygon(W, W, outline).rotate(20, resample=Image.BICUBIC)
    D.fill(layer, leaf, (96, 170, 70))
    vein = Image.new("L", (W, W), 0)
    ImageDraw.Draw(vein).line([(0.1 * W, 0.5 * W), (0.9 * W, 0.5 * W)], fill=255, width=int(0.025 * W))
    D.fill(layer, vein.rotate(20, resample=Image.BICUBIC), (70, 130, 50))
    for x, y in [(0.4, 0.44), (0.52, 0.47), (0.46, 0.58), (0.58, 0.6), (0.34, 0.56), (0.64, 0.49)]:
        cx, cy, rx, ry = x * W, y * W, 0.045 * W, 0.06 * W
        D.shadow(layer, D.mask_ellipse(W, W, [cx - rx, cy - ry, cx + rx, cy + ry]), offset=(6, 10), blur=8,
                 opacity=0.35)
        D.fill(layer, D.mask_ellipse(W, W, [cx - rx, cy - ry, cx + rx, cy + ry]), (250, 240, 200))
        D.fill(layer, D.mask_ellipse(W, W, [cx - rx * 0.5, cy - ry * 0.7, cx, cy - ry * 0.1]), (*D.WHITE, 200))
    return _sticker(D.down(layer, SIZE, SIZE))


def chrysalis():
    """A green chrysalis with golden dots hanging from a twig."""
    layer, W = _canvas()
    twig = Image.new("L", (W, W), 0)
    D.stroke(ImageDraw.Draw(twig), [(0.08 * W, 0.16 * W), (0.5 * W, 0.12 * W), (0.92 * W, 0.18 * W)],
             int(0.05 * W))
    D.fill(layer, twig, (120, 84, 52))
    thread = Image.new("L", (W, W), 0)
    ImageDraw.Draw(thread).line([(0.5 * W, 0.14 * W), (0.5 * W, 0.26 * W)], fill=255, width=int(0.015 * W))
    D.fill(layer, thread, (200, 200, 190))
    body = [(0.5 * W, 0.24 * W)]
    for i in range(1, 40):
        t = i / 40
        r = math.sin(t * math.pi) ** 0.8 * 0.17 * W * (1.15 - 0.4 * t)
        body.append((0.5 * W + r, 0.24 * W + t * 0.66 * W))
    body.append((0.5 * W, 0.9 * W))
    body += [(2 * 0.5 * W - x, y) for x, y in reversed(body[1:-1])]
    mask = D.mask_polygon(W, W, body)
    D.fill(layer, mask, (120, 190, 90))
    D.fill(layer, D.mask_ellipse(W, W, [0.4 * W, 0.34 * W, 0.48 * W, 0.66 * W]), (*D.WHITE, 70))
    for x, y in [(0.44, 0.36), (0.5, 0.34), (0.56, 0.36), (0.47, 0.62), (0.53, 0.62)]:
        r = 0.018 * W
        D.fill(layer, D.mask_ellipse(W, W, [x * W - r, y * W - r, x * W + r, y * W + r]), (230, 190, 60))
    return _sticker(D.down(layer, SIZE, SIZE))


def seeds():
    """Three tomato seeds on a little mound of soil."""
    layer, W = _canvas()
    D.fill(layer, D.mask_ellipse(W, W, [0.06 * W, 0.52 * W, 0.94 * W, 0.96 * W]), SOIL)
    D.fill(layer, D.mask_ellipse(W, W, [0.16 * W, 0.56 * W, 0.84 * W, 0.76 * W]), D.lighter(SOIL, 0.15))
    for x, y, angle in [(0.34, 0.56, -25), (0.52, 0.5, 10), (0.68, 0.58, 35)]:
        seed = D.new(int(0.2 * W), int(0.2 * W))
        sw = seed.width
        D.fill(seed, D.mask_ellipse(sw, sw, [0.18 * sw, 0.02 * sw, 0.82 * sw, 0.98 * sw]), (238, 214, 150))
        D.fill(seed, D.mask_ellipse(sw, sw, [0.34 * sw, 0.14 * sw, 0.56 * sw, 0.5 * sw]), (250, 238, 200))
        seed = seed.rotate(angle, resample=Image.BICUBIC, expand=True)
        layer.alpha_composite(seed, (int(x * W - seed.width / 2), int(y * W - seed.height / 2)))
    return _sticker(D.down(layer, SIZE, SIZE))


def flowering():
    """A young tomato plant in flower: the herb emoji with small yellow five-petalled flowers."""
    layer, W = _canvas()
    plant = D.fit(D.emoji_raw(HERB), int(0.9 * W), int(0.9 * W))
    layer.alpha_composite(plant, (int(0.05 * W), int(0.08 * W)))
    for x, y in [(0.3, 0.24), (0.62, 0.2), (0.76, 0.44), (0.22, 0.5)]:
        cx, cy = x * W, y * W
        D.fill(layer, D.mask_polygon(W, W, D.star_points(cx, cy, 0.085 * W, 0.05 * W)), (250, 210, 40))
        r = 0.025 * W
        D.fill(layer, D.mask_ellipse(W, W, [cx - r, cy - r, cx + r, cy + r]), (230, 140, 20))
    return _sticker(D.down(layer, SIZE, SIZE))


def slot():
    """A slot: a pale rounded square with a dashed border, waiting for a picture."""
    S = D.SS
    W = SLOT * S
    layer = D.new(W, W)
    inner = Image.new("L", (W, W), 0)
    ImageDraw.Draw(inner).rounded_rectangle([0.04 * W, 0.04 * W, 0.96 * W, 0.96 * W], radius=0.16 * W, fill=255)
    D.fill(layer, inner, (*D.lighter(SLOT_COLOR, 0.85), 200))
    dashes = Image.new("L", (W, W), 0)
    dd = ImageDraw.Draw(dashes)
    a, b, width, n = 0.06 * W, 0.94 * W, int(0.025 * W), 11
    step = (b - a) / n
    for i in range(0, n, 2):
        lo, hi = a + i * step, a + (i + 1) * step
        for line in [(lo, a, hi, a), (lo, b, hi, b), (a, lo, a, hi), (b, lo, b, hi)]:
            dd.line(line, fill=255, width=width)
    D.fill(layer, dashes, SLOT_COLOR)
    return D.down(layer, SLOT, SLOT)


CYCLES = {
    "frog": [("spawn", spawn, ()), ("tadpole", tadpole, ()), ("froglet", froglet, ()),
             ("frog", emoji_stage, (FROG,))],
    "worm": [("eggs on a leaf", leaf_eggs, ()), ("caterpillar", emoji_stage, (CATERPILLAR,)),
             ("chrysalis", chrysalis, ()), ("butterfly", emoji_stage, (BUTTERFLY,))],
    "hen": [("egg", emoji_stage, (EGG,)), ("hatching chick", emoji_stage, (HATCHING,)),
            ("chick", emoji_stage, (CHICK,)), ("hen", emoji_stage, (HEN,))],
    "tomato": [("seeds", seeds, ()), ("sprout", emoji_stage, (SPROUT,)), ("flowering plant", flowering, ()),
               ("tomato", emoji_stage, (TOMATO,))],
}


def sprites():
    out = [Sprite("slot", slot, fields={"what": "an empty numbered slot"})]
    for cycle, stages in CYCLES.items():
        for n, (what, draw, args) in enumerate(stages, start=1):
            out.append(Sprite(f"{cycle}/{n}", draw, args, fields={"cycle": cycle, "stage": n, "what": what}))
    return out


def describe():
    return Activity(
        folder="a_8_2_3",
        texts=[{"id": "ui", "texts": [{"id": "animatedText", "es": "¡Así crecen!", "ca": "Així creixen!"}]}],
        sprites=sprites(),
    )
