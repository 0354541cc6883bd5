"""Activity 7.1.1, dressing the sheep: its config.xml (the three rows' ranges, the curtain's clip and
twenty-four clothes: eight T-shirts, eight trousers, eight hats), its atlas (the clothes, the stage, the
curtain and its peg), the sheep's dancing frames and the curtain's swish.

    data/a_7_1_1/xmls/config.xml, data/a_7_1_1/xmls/texts.xml
    data/a_7_1_1/atlas/Cloths/shirt_<n>.png, pants_<n>.png, hat_<n>.png, Stage/back.png, curtain.png, peg.png
    data/a_7_1_1/textures/<es|ca>/sheep/dance_0<k>.png
    data/a_7_1_1/audios/<es|ca>/curtain.mp3
"""

import math

from PIL import Image, ImageDraw, ImageFilter

from .. import audio, common, sheep
from .. import draw as D
from ..activity import Activity, Clip, Picture, Resource, Sprite, node, text_node

COLOURS = [(232, 70, 76), (62, 140, 230), (70, 180, 90), (250, 190, 40), (160, 90, 210), (250, 130, 40),
           (40, 190, 200), (240, 110, 170)]
HATS = ["\U0001F3A9", "\U0001F452", "\U0001F9E2", "\U0001F393", "\U0001F451", "\u26D1\uFE0F", "\U0001F380",
        "\U0001F33C"]
PIECE = 200
STAGE = (640, 800)
SHEEP_SIZE = 480
NOTES = ["\U0001F3B5", "\U0001F3B6", "\u2728"]

# The curtain's swish: brown noise swept up through a band, fading in and out.
CURTAIN_SOX = ["synth", "1.0", "brownnoise", "band", "-n", "900", "700", "fade", "q", "0.25", "1.0", "0.45",
               "gain", "-n", "-4"]


def _outlined(layer, mask, colour):
    D.shadow(layer, mask, offset=(0, int(0.02 * layer.height)), blur=0.015 * layer.height, color=(40, 20, 60),
             opacity=0.3)
    D.fill(layer, D.grow_mask(mask, int(0.025 * layer.width)), D.darker(colour, 0.35))
    D.fill(layer, mask, D.gradient(layer.width, layer.height, D.lighter(colour, 0.25), colour))


def shirt(colour):
    W = PIECE * D.SS
    layer = D.new(W, W)
    p = [(0.3, 0.14), (0.42, 0.1), (0.5, 0.17), (0.58, 0.1), (0.7, 0.14), (0.94, 0.32), (0.84, 0.46),
         (0.74, 0.4), (0.74, 0.9), (0.26, 0.9), (0.26, 0.4), (0.16, 0.46), (0.06, 0.32)]
    _outlined(layer, D.mask_polygon(W, W, [(x * W, y * W) for x, y in p]), colour)
    stripe = D.mask_polygon(W, W, [(0.26 * W, 0.56 * W), (0.74 * W, 0.56 * W), (0.74 * W, 0.64 * W),
                                    (0.26 * W, 0.64 * W)])
    D.fill(layer, stripe, D.lighter(colour, 0.55))
    return D.down(layer, PIECE, PIECE)


def pants(colour):
    W = PIECE * D.SS
    layer = D.new(W, W)
    p = [(0.2, 0.14), (0.8, 0.14), (0.86, 0.88), (0.58, 0.88), (0.5, 0.42), (0.42, 0.88), (0.14, 0.88)]
    _outlined(layer, D.mask_polygon(W, W, [(x * W, y * W) for x, y in p]), colour)
    belt = D.mask_polygon(W, W, [(0.2 * W, 0.14 * W), (0.8 * W, 0.14 * W), (0.81 * W, 0.24 * W),
                                  (0.19 * W, 0.24 * W)])
    D.fill(layer, belt, D.darker(colour, 0.3))
    return D.down(layer, PIECE, PIECE)


def hat(emoji):
    return D.fit(D.emoji(emoji, PIECE - 16), PIECE, PIECE)


def stage_back():
    w, h = STAGE
    S = D.SS
    W, H = w * S, h * S
    layer = D.new(W, H)
    box = Image.new("L", (W, H), 0)
    ImageDraw.Draw(box).rounded_rectangle([0, 0, W, H], radius=0.05 * W, fill=255)
    D.fill(layer, box, D.gradient(W, H, (70, 50, 110), (150, 110, 170)))
    spot = D.mask_ellipse(W, H, [0.1 * W, 0.45 * H, 0.9 * W, 1.0 * H]).filter(ImageFilter.GaussianBlur(0.06 * W))
    D.fill(layer, spot.point(lambda v: int(v * 0.55)), (255, 240, 190))
    stars = Image.new("L", (W, H), 0)
    sd = ImageDraw.Draw(stars)
    for i, (x, y) in enumerate([(0.15, 0.12), (0.4, 0.2), (0.8, 0.1), (0.65, 0.3), (0.25, 0.35), (0.88, 0.4)]):
        r = (0.03 + 0.01 * (i % 3)) * W
        sd.polygon(D.star_points(x * W, y * H, r, r * 0.45), fill=255)
    D.fill(layer, stars, (255, 224, 120))
    floor = Image.new("L", (W, H), 0)
    ImageDraw.Draw(floor).rectangle([0, 0.86 * H, W, H], fill=255)
    D.fill(layer, Image.composite(floor, Image.new("L", (W, H), 0), box), (150, 96, 60))
    return D.down(layer, w, h)


def curtain():
    """Red velvet in vertical folds, with a gold fringe at the bottom."""
    w, h = STAGE
    S = D.SS
    W, H = w * S, h * S
    layer = D.new(W, H)
    folds = Image.new("RGB", (W, 1))
    px = folds.load()
    for x in range(W):
        t = 0.5 + 0.5 * math.cos(x / W * math.pi * 12)
        px[x, 0] = D.mix((150, 20, 40), (226, 52, 70), t)
    cloth = folds.resize((W, H))
    mask = Image.new("L", (W, H), 0)
    ImageDraw.Draw(mask).rectangle([0, 0, W, 0.95 * H], fill=255)
    layer.paste(cloth, (0, 0), mask)
    fringe = Image.new("L", (W, H), 0)
    ImageDraw.Draw(fringe).rectangle([0, 0.93 * H, W, H], fill=255)
    D.fill(layer, fringe, (240, 190, 60))
    return D.down(layer, w, h)


def peg():
    """A gold tie-back with a tassel."""
    w, h = 90, 150
    S = D.SS
    W, H = w * S, h * S
    layer = D.new(W, H)
    band = D.mask_ellipse(W, H, [0.1 * W, 0.05 * H, 0.9 * W, 0.35 * H])
    D.fill(layer, D.grow_mask(band, int(0.04 * W)), (150, 100, 20))
    D.fill(layer, band, D.gradient(W, H, (255, 226, 110), (220, 160, 40)))
    tassel = D.mask_polygon(W, H, [(0.5 * W, 0.3 * H), (0.78 * W, 0.95 * H), (0.22 * W, 0.95 * H)])
    D.fill(layer, D.grow_mask(tassel, int(0.04 * W)), (150, 100, 20))
    D.fill(layer, tassel, (240, 190, 60))
    return D.down(layer, w, h)


def dance_frame(n):
    """Quelvina standing still (so her clothes stay on her), with music notes dancing round her."""
    out = sheep.still(sheep.by_level(1), SHEEP_SIZE, SHEEP_SIZE, ground=True)
    if n == 0:
        return out
    for i, note in enumerate(NOTES):
        a = (n * 60 + i * 120) * math.pi / 180
        x = SHEEP_SIZE / 2 + math.cos(a) * SHEEP_SIZE * 0.4
        y = SHEEP_SIZE * 0.38 + math.sin(a) * SHEEP_SIZE * 0.3
        pic = D.emoji(note, 70)
        out.alpha_composite(pic, (int(x - 35), int(max(0, y - 35))))
    return out


def clothes():
    """(sprite name, what) in list order: the T-shirts, the trousers, the hats."""
    out = [(f"Cloths/shirt_{n}", "shirt") for n in range(1, 9)]
    out += [(f"Cloths/pants_{n}", "trousers") for n in range(1, 9)]
    out += [(f"Cloths/hat_{n}", "hat") for n in range(1, 9)]
    return out


def sprites():
    out = []
    for n, colour in enumerate(COLOURS, start=1):
        out.append(Sprite(f"Cloths/shirt_{n}", shirt, (colour,), fields={"colour": colour}))
        out.append(Sprite(f"Cloths/pants_{n}", pants, (colour,), fields={"colour": colour}))
    for n, emoji in enumerate(HATS, start=1):
        out.append(Sprite(f"Cloths/hat_{n}", hat, (emoji,), fields={"emoji": emoji}))
    out += [Sprite("Stage/back", stage_back, (), fields={"what": "the stage behind the curtain"}),
            Sprite("Stage/curtain", curtain, (), fields={"what": "red velvet curtain"}),
            Sprite("Stage/peg", peg, (), fields={"what": "gold tie-back"})]
    return out


def _make_curtain(out_path):
    audio.make_sox_effect(CURTAIN_SOX, out_path)


def clips():
    key = audio.sox_effect_key("curtain-v1", CURTAIN_SOX)
    return [Clip("curtain", culture, "sounds", key, _make_curtain,
                 fields={"sound": "curtain", "description": "a curtain swishes open: filtered brown noise"})
            for culture in common.CULTURES]


def describe():
    return Activity(
        folder="a_7_1_1",
        vars=[("firstClothsRange", 7), ("secondClothsRange", 15), ("thirdClothsRange", 23)],
        audios=[Resource.same("1", "curtain")],
        custom=[node("data", node("clothes", *(node("cloth", text_node("id", n), text_node("texture", name))
                                               for n, (name, _) in enumerate(clothes()))))],
        pictures=[Picture(f"sheep/dance_{k + 1:02d}.png", dance_frame, (k,), fields={"frame": k + 1})
                  for k in range(6)],
        sprites=sprites(),
        clips=clips(),
    )
