"""Activity 7.1.3, good or bad: its config.xml (fourteen pictures of good and bad habits, each with its
answer), its texts.xml (the pop-up at the end) and its atlas: the two faces, the progress circle and the
three sheep's happy and unhappy heads.

    data/a_7_1_3/xmls/config.xml, data/a_7_1_3/xmls/texts.xml
    data/a_7_1_3/textures/<es|ca>/icons/<n>.png
    data/a_7_1_3/atlas/Faces/good.png, Faces/bad.png, Progress/circle.png,
    data/a_7_1_3/atlas/animation/Quelvina_head_01.png ... _06.png
    data/a_7_1_3/audios/<es|ca>/applause.mp3          the end of a game (applause.py)

The picture at position i (from 0) is the texture "i + 1". The heads are the three level sheep with a
smile (odd numbers) or a frown (even numbers): 01 and 02 for the first sheep, 03 and 04 for the second,
05 and 06 for the third.
"""

import dataclasses

from PIL import Image, ImageDraw

from .. import applause, common, sheep
from .. import draw as D
from ..activity import Activity, Picture, Resource, Sprite, node

CARD = 520
# (what it shows, good, emoji): one big picture, or two or three that tell the scene together.
ICONS = [
    ("brushing teeth", True, ("\U0001FAA5", "\U0001F9B7")),
    ("washing hands", True, ("\U0001F9FC", "\U0001F64C")),
    ("litter in the bin", True, ("\U0001F6AE",)),
    ("fruit and vegetables", True, ("\U0001F34E", "\U0001F34C", "\U0001F955")),
    ("reading a book", True, ("\U0001F4D6", "\U0001F9D2")),
    ("going to sleep", True, ("\U0001F6CF\uFE0F", "\U0001F634")),
    ("sharing the toys", True, ("\U0001F91D", "\U0001F9F8")),
    ("too many sweets", False, ("\U0001F36D", "\U0001F36C", "\U0001F36B")),
    ("hitting", False, ("\U0001F44A", "\U0001F62D")),
    ("television at night", False, ("\U0001F4FA", "\U0001F319")),
    ("a ball through the window", False, ("\u26BD", "\U0001FA9F", "\U0001F4A5")),
    ("the tap left running", False, ("\U0001F6B0", "\U0001F4A6")),
    ("fast food every day", False, ("\U0001F354", "\U0001F35F", "\U0001F964")),
    ("running across the road", False, ("\U0001F697", "\U0001F3C3")),
]
CARD_COLOURS = [(214, 236, 250), (255, 240, 214), (222, 244, 222), (246, 226, 246)]

FACES = {"good": "\U0001F600", "bad": "\U0001F61E"}
FACE_RINGS = {"good": (84, 190, 96), "bad": (232, 90, 84)}
FACE_SIZE = 300
CIRCLE_SIZE = 84
HEAD_SIZE = 230


def card(emojis, colour):
    """A rounded card with the scene's emoji: one big, or a big one with one or two smaller beside it."""
    S = D.SS
    W = CARD * S
    layer = D.new(W, W)
    box = Image.new("L", (W, W), 0)
    ImageDraw.Draw(box).rounded_rectangle([0.02 * W, 0.02 * W, 0.98 * W, 0.98 * W], radius=0.1 * W, fill=255)
    D.fill(layer, box, D.gradient(W, W, D.lighter(colour, 0.4), colour))
    out = D.down(layer, CARD, CARD)
    places = {1: [(0.5, 0.5, 0.72)],
              2: [(0.4, 0.42, 0.58), (0.7, 0.7, 0.42)],
              3: [(0.3, 0.34, 0.42), (0.7, 0.34, 0.42), (0.5, 0.7, 0.42)]}[len(emojis)]
    for emoji, (x, y, size) in zip(emojis, places):
        pic = D.outline_sticker(D.emoji(emoji, int(CARD * size)), 6)
        out.alpha_composite(pic, (int(CARD * x - pic.width / 2), int(CARD * y - pic.height / 2)))
    return out


def face(kind):
    S = D.SS
    W = FACE_SIZE * S
    layer = D.new(W, W)
    disc = D.mask_ellipse(W, W, [0.04 * W, 0.04 * W, 0.96 * W, 0.96 * W])
    D.shadow(layer, disc, offset=(0, int(0.02 * W)), blur=0.02 * W, color=(40, 20, 60), opacity=0.3)
    D.fill(layer, disc, FACE_RINGS[kind])
    D.fill(layer, D.mask_ellipse(W, W, [0.1 * W, 0.1 * W, 0.9 * W, 0.9 * W]), D.WHITE)
    out = D.down(layer, FACE_SIZE, FACE_SIZE)
    pic = D.emoji(FACES[kind], int(FACE_SIZE * 0.66))
    out.alpha_composite(pic, ((FACE_SIZE - pic.width) // 2, (FACE_SIZE - pic.height) // 2))
    return out


def circle():
    """A white disc with a soft rim, tinted by the scene."""
    S = D.SS
    W = CIRCLE_SIZE * S
    layer = D.new(W, W)
    D.fill(layer, D.mask_ellipse(W, W, [0.04 * W, 0.04 * W, 0.96 * W, 0.96 * W]), (190, 190, 190))
    D.fill(layer, D.mask_ellipse(W, W, [0.14 * W, 0.14 * W, 0.86 * W, 0.86 * W]), D.WHITE)
    return D.down(layer, CIRCLE_SIZE, CIRCLE_SIZE)


def _with_mouth(level, happy):
    """The level's sheep with a smile or a frown drawn over its mouth, under a name of its own."""
    base = sheep.by_level(level)
    named = dataclasses.replace(base, name=f"{base.name} {'happy' if happy else 'unhappy'}")
    if named.name not in sheep._cache:
        pic = sheep.picture(base).copy()
        k = sheep.K
        cx, cy = sheep._p(41, 59)
        patch = Image.new("L", pic.size, 0)
        ImageDraw.Draw(patch).ellipse([cx - 9 * k, cy - 6 * k, cx + 9 * k, cy + 6 * k], fill=255)
        D.fill(pic, patch, base.face)
        mouth = Image.new("L", pic.size, 0)
        md = ImageDraw.Draw(mouth)
        box = [cx - 7 * k, cy - 7 * k, cx + 7 * k, cy + 5 * k] if happy else [cx - 7 * k, cy - 1 * k, cx + 7 * k, cy + 11 * k]
        md.arc(box, 20 if happy else 200, 160 if happy else 340, fill=255, width=int(2.2 * k))
        D.fill(pic, mouth, sheep.EYE)
        if not happy:
            tear = Image.new("L", pic.size, 0)
            tx, ty = sheep._p(27, 52)
            ImageDraw.Draw(tear).ellipse([tx - 2.2 * k, ty - 2 * k, tx + 2.2 * k, ty + 4 * k], fill=255)
            D.fill(pic, tear, (90, 170, 240))
        sheep._cache[named.name] = pic
    return named


def head(level, happy):
    return sheep.still(_with_mouth(level, happy), HEAD_SIZE, HEAD_SIZE, ground=False)


def sprites():
    out = [Sprite(f"Faces/{kind}", face, (kind,), fields={"emoji": FACES[kind]}) for kind in FACES]
    out.append(Sprite("Progress/circle", circle, (), fields={"tinted": True}))
    for n in range(1, 7):
        level = (n + 1) // 2
        happy = n % 2 == 1
        out.append(Sprite(f"animation/Quelvina_head_{n:02d}", head, (level, happy),
                          fields={"sheep": sheep.by_level(level).name, "happy": happy}))
    return out


def describe():
    return Activity(
        folder="a_7_1_3",
        textures=[Resource.same(str(n), f"icons/{n}.png") for n in range(1, len(ICONS) + 1)],
        texts=[{"id": "game", "texts": [{"id": "end", "es": "¡Muy bien!", "ca": "Molt bé!"}]}],
        custom=[node("icons", *(node("icon", id=n, good="true" if good else "false")
                                for n, (_, good, _) in enumerate(ICONS, start=1)))],
        pictures=[Picture(f"icons/{n}.png", card, (emojis, CARD_COLOURS[n % len(CARD_COLOURS)]),
                          fields={"shows": what, "good": good})
                  for n, (what, good, emojis) in enumerate(ICONS, start=1)],
        clips=[applause.clip(culture) for culture in common.CULTURES],
        sprites=sprites(),
    )
