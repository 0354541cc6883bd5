"""Activity 2.2.2, continuing picture patterns: its atlas and its closing text.

The activity reads no data but its text "ui_animatedText"; the scene names its sprites. Levels 1 to 4
use the cat ("Characters1/1") and the mouse ("Characters1/2"); level 5 a cat in four coat colours
("Characters2/Cats/1-4"), level 6 Rundela in four wool colours ("Characters2/Sheeps1/1-4") and level 7
Rundela bare, with a bow, a hat and glasses ("Characters2/Sheeps2/1-4"). The places are drawn as frames:
a soft one under the shown pattern, dashed ones where a picture is missing. The sounds are the shell's.
"""

from dataclasses import replace

from PIL import Image, ImageDraw

from .. import sheep
from .. import draw as D
from ..activity import Activity, Sprite

SIZE = 150
CAT = "\U0001F431"
MOUSE = "\U0001F42D"
# Coat colours of the cats of level 5: a hue turn (in 0-255 steps), a saturation and a brightness factor.
COATS = [("ginger", 0, 1.0, 1.0), ("white", 0, 0.0, 0.95), ("chocolate", 250, 0.75, 0.62), ("blue", 140, 0.7, 1.0)]
# Rundela's wools for level 6, and her accessories for level 7.
WOOLS = [("pink", (255, 204, 222)), ("mint", (196, 240, 208)), ("lilac", (222, 206, 255)), ("lemon", (255, 240, 160))]
ACCESSORIES = ["none", "bow", "hat", "glasses"]
FRAME_COLOR = (120, 150, 200)


def picture(emoji):
    return D.fit(D.outline_sticker(D.emoji(emoji, SIZE - 20), 6), SIZE, SIZE)


def cat(hue, saturation, value):
    """The cat emoji in another coat: its colours turned and faded, its outline kept."""
    raw = D.emoji_raw(CAT)
    alpha = raw.getchannel("A")
    h, s, v = raw.convert("RGB").convert("HSV").split()
    h = h.point(lambda x: (x + hue) % 256)
    s = s.point(lambda x: int(min(255, x * saturation)))
    v = v.point(lambda x: int(min(255, x * value)))
    out = Image.merge("HSV", (h, s, v)).convert("RGB")
    out.putalpha(alpha)
    return D.fit(D.outline_sticker(D.fit(out, SIZE - 20, SIZE - 20), 6), SIZE, SIZE)


def rundela(wool, accessory):
    base = sheep.by_level(2)
    variant = replace(base, name=f"{base.name}-{'-'.join(map(str, wool))}-{accessory}", wool=tuple(wool),
                      accessory=accessory)
    return sheep.still(variant, SIZE, SIZE, ground=False)


def frame(dashed):
    """A place: a pale rounded square, with a dashed border where a picture is missing."""
    S = D.SS
    W = SIZE * S
    layer = D.new(W, W)
    inner = Image.new("L", (W, W), 0)
    ImageDraw.Draw(inner).rounded_rectangle([0.06 * W, 0.06 * W, 0.94 * W, 0.94 * W], radius=0.18 * W, fill=255)
    D.fill(layer, inner, (*D.lighter(FRAME_COLOR, 0.82), 160 if dashed else 110))
    if dashed:
        dashes = Image.new("L", (W, W), 0)
        dd = ImageDraw.Draw(dashes)
        a, b, width, n = 0.08 * W, 0.92 * W, int(0.03 * W), 9
        step = (b - a) / n
        for i in range(0, n, 2):
            lo, hi = a + i * step, a + (i + 1) * step
            for line in [(lo, a, hi, a), (lo, b, hi, b), (a, lo, a, hi), (b, lo, b, hi)]:
                dd.line(line, fill=255, width=width)
        D.fill(layer, dashes, FRAME_COLOR)
    return D.down(layer, SIZE, SIZE)


def describe():
    sprites = [Sprite("Characters1/1", picture, (CAT,), fields={"animal": "cat", "emoji": CAT}),
               Sprite("Characters1/2", picture, (MOUSE,), fields={"animal": "mouse", "emoji": MOUSE}),
               Sprite("Characters1/Shown", frame, (False,), fields={"what": "the place of a shown picture"}),
               Sprite("Characters1/Slot", frame, (True,), fields={"what": "an empty place"}),
               Sprite("Characters2/Slot", frame, (True,), fields={"what": "an empty place"})]
    for n, (coat, hue, saturation, value) in enumerate(COATS, start=1):
        sprites.append(Sprite(f"Characters2/Cats/{n}", cat, (hue, saturation, value), fields={"coat": coat}))
    for n, (name, wool) in enumerate(WOOLS, start=1):
        sprites.append(Sprite(f"Characters2/Sheeps1/{n}", rundela, (wool, "hat"), fields={"wool": name}))
    for n, accessory in enumerate(ACCESSORIES, start=1):
        sprites.append(Sprite(f"Characters2/Sheeps2/{n}", rundela, (WOOLS[0][1], accessory),
                              fields={"accessory": accessory}))
    return Activity(
        folder="a_2_2_2",
        texts=[{"id": "ui", "texts": [{"id": "animatedText", "es": "¡Lo has conseguido!", "ca": "Ho has aconseguit!"}]}],
        sprites=sprites,
    )
