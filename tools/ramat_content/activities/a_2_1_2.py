"""Activity 2.1.2, rows with a missing character: its atlas, pictures and (empty) data files.

The activity reads no data: its scene shows five farm animals (sheep, cow, pig, hen, horse, by the
identifiers 1 to 5) from the activity's atlas, with the empty slot and the cross of a wrong place, and
loads each animal's zoom picture and dance frames from the language folders. The dance is the frame
table "happy" of the level sheep applied to the animal. The sounds are the shell's pick, drop, good
and wrong.
"""

from PIL import Image, ImageDraw

from .. import sheep
from .. import draw as D
from ..activity import Activity, Picture, Sprite

ANIMALS = [("sheep", "\U0001F411"), ("cow", "\U0001F404"), ("pig", "\U0001F416"), ("hen", "\U0001F414"),
           ("horse", "\U0001F434")]
STICKER = 120
DANCER = 240
DANCE = "happy"
SLOT_COLOR = (120, 150, 200)
CROSS_COLOR = (226, 56, 56)


def animal(emoji):
    """The animal as a sticker with a white outline."""
    return D.fit(D.outline_sticker(D.emoji(emoji, STICKER - 16), 6), STICKER, STICKER)


def dance_frame(emoji, sx, sy, lift, angle):
    return sheep.transformed(D.emoji_raw(emoji), DANCER, sx, sy, lift, angle)


def zoom(emoji):
    return dance_frame(emoji, 1, 1, 0, 0)


def slot():
    """An empty place: a pale rounded square with a dashed border."""
    S = D.SS
    W = STICKER * S
    layer = D.new(W, W)
    inner = Image.new("L", (W, W), 0)
    ImageDraw.Draw(inner).rounded_rectangle([0.08 * W, 0.08 * W, 0.92 * W, 0.92 * W], radius=0.18 * W, fill=255)
    D.fill(layer, inner, (*D.lighter(SLOT_COLOR, 0.8), 150))
    dashes = Image.new("L", (W, W), 0)
    dd = ImageDraw.Draw(dashes)
    a, b, width = 0.1 * W, 0.9 * W, int(0.035 * W)
    step = (b - a) / 7
    for i in range(7):
        if i % 2 == 0:
            for (x0, y0, x1, y1) in [(a + i * step, a, a + (i + 1) * step, a), (a + i * step, b, a + (i + 1) * step, b),
                                     (a, a + i * step, a, a + (i + 1) * step), (b, a + i * step, b, a + (i + 1) * step)]:
                dd.line([(x0, y0), (x1, y1)], fill=255, width=width)
    D.fill(layer, dashes, SLOT_COLOR)
    return D.down(layer, STICKER, STICKER)


def cross():
    """A red cross with a white border, over a wrongly placed animal."""
    size = 90
    S = D.SS
    W = size * S
    layer = D.new(W, W)
    mark = Image.new("L", (W, W), 0)
    md = ImageDraw.Draw(mark)
    D.stroke(md, [(0.2 * W, 0.2 * W), (0.8 * W, 0.8 * W)], int(0.16 * W))
    D.stroke(md, [(0.8 * W, 0.2 * W), (0.2 * W, 0.8 * W)], int(0.16 * W))
    D.shadow(layer, mark, offset=(0, int(0.03 * W)), blur=0.03 * W, color=(60, 20, 20), opacity=0.35)
    D.fill(layer, D.grow_mask(mark, int(0.05 * W)), D.WHITE)
    D.fill(layer, mark, CROSS_COLOR)
    return D.down(layer, size, size)


def describe():
    sprites = [Sprite(f"Characters/{n}", animal, (emoji,), fields={"animal": name, "emoji": emoji})
               for n, (name, emoji) in enumerate(ANIMALS, start=1)]
    sprites += [Sprite("Characters/Slot", slot, fields={"what": "an empty place"}),
                Sprite("Characters/Cross", cross, fields={"what": "the cross of a wrong place"})]
    pictures = []
    for n, (name, emoji) in enumerate(ANIMALS, start=1):
        pictures.append(Picture(f"zoom/{n}.png", zoom, (emoji,), fields={"animal": name}))
        for i, f in enumerate(sheep.ANIMATIONS[DANCE], start=1):
            pictures.append(Picture(f"dance/{n}_{i:02d}.png", dance_frame, (emoji, *f),
                                    fields={"animal": name, "animation": DANCE, "frame": i}))
    return Activity(folder="a_2_1_2", pictures=pictures, sprites=sprites)
