"""Activity 7.2.1, paint your name: its config.xml (the palette under "patterns"), its texts.xml (the
name field's placeholder), the walking animals' frames, the picture pattern that the palette lists but
never offers, the letters screen's drawn paper and frame, the palette's swatch and its clicks.

    data/a_7_2_1/xmls/config.xml, data/a_7_2_1/xmls/texts.xml
    data/a_7_2_1/textures/<es|ca>/animals/<animal>_<1..4>.png, .../patterns/stars.png
    data/a_7_2_1/atlas/Name/Background.png, Name/Frame.png, Palette/Swatch.png, Palette/Ring.png
    data/a_7_2_1/audios/<es|ca>/case.mp3, check.mp3, pick.mp3, paint.mp3

The palette holds ten colours a child names (red to black) and one picture pattern (type 0), which the
game skips: painting with a picture is not offered. The atlas pictures are white where the scene
tints them (the swatch takes its colour), and are drawn at half the size the scene shows them.
"""

import math

from PIL import Image, ImageDraw, ImageFilter, ImageOps

from .. import activity_parts
from .. import draw as D
from ..activity import Activity, Picture, Resource, Sprite, node, text_node

# (name, red, green, blue): the palette in order.
COLOURS = [
    ("red", 230, 57, 70), ("orange", 247, 140, 30), ("yellow", 255, 206, 40), ("green", 76, 178, 80),
    ("sky blue", 70, 175, 235), ("blue", 45, 85, 200), ("purple", 145, 80, 200), ("pink", 240, 110, 170),
    ("brown", 140, 90, 50), ("black", 40, 40, 52),
]
PICTURE_PATTERN = ("1", "patterns/stars.png")

# The walkers, facing the way they start walking (right), and their four walk frames: a bob and a sway.
ANIMALS = [("dog", "\U0001F415"), ("duck", "\U0001F986"), ("pig", "\U0001F416"), ("cat", "\U0001F408")]
ANIMAL_SIZE = 160
WALK = [(0, -3), (-7, 0), (0, 3), (-7, 0)]  # (lift in pixels, tilt in degrees) per frame

PAPER_SIZE = (700, 210)  # shown at twice this size
SWATCH_SIZE = 128

# Effects shared with the shell's sounds.
SHARED_EFFECTS = {"case": "select", "check": "click", "pick": "pick", "paint": "pop"}


def animal_frame(emoji, lift, tilt):
    """One walk frame: the emoji turned to face right, tilted and lifted, its feet on one line."""
    size = ANIMAL_SIZE
    picture = ImageOps.mirror(D.emoji(emoji, int(size * 0.86)))
    picture = picture.rotate(tilt, resample=Image.BICUBIC, expand=False)
    out = D.new(size, size)
    out.alpha_composite(picture, ((size - picture.width) // 2, (size - picture.height) // 2 + 8 + lift))
    return out


def stars_pattern():
    """The picture pattern: yellow stars on deep blue."""
    w = h = 256
    S = D.SS
    W, H = w * S, h * S
    layer = D.new(W, H, (40, 50, 130, 255))
    stars = Image.new("L", (W, H), 0)
    sd = ImageDraw.Draw(stars)
    for row in range(4):
        for col in range(4):
            x = (col + 0.5 + (0.5 if row % 2 else 0)) * W / 4
            y = (row + 0.5) * H / 4
            sd.polygon(D.star_points(x % W, y, 0.09 * W, 0.04 * W), fill=255)
    D.fill(layer, stars, (255, 214, 60))
    return D.down(layer, w, h)


def paper():
    """The letters' paper: a soft cream card with a faint line where the letters stand."""
    w, h = PAPER_SIZE
    S = D.SS
    W, H = w * S, h * S
    layer = D.new(W, H)
    card = Image.new("L", (W, H), 0)
    ImageDraw.Draw(card).rounded_rectangle([0.01 * W, 0.03 * H, 0.99 * W, 0.95 * H], radius=0.05 * W, fill=255)
    D.shadow(layer, card, offset=(0, int(0.015 * H)), blur=0.012 * H, color=(40, 30, 70), opacity=0.25)
    D.fill(layer, card, D.gradient(W, H, (255, 251, 236), (248, 238, 214)))
    dots = Image.new("L", (W, H), 0)
    dd = ImageDraw.Draw(dots)
    r = 0.006 * W
    for i in range(40):
        x = 0.06 * W + i * (0.88 * W / 39)
        dd.ellipse([x - r, 0.75 * H - r, x + r, 0.75 * H + r], fill=120)
    D.fill(layer, dots, (220, 200, 170))
    return D.down(layer, w, h)


def frame():
    """The picture frame of a saved name: a wooden frame with a coloured inner band, empty inside."""
    w, h = PAPER_SIZE
    S = D.SS
    W, H = w * S, h * S
    layer = D.new(W, H)
    outer = Image.new("L", (W, H), 0)
    ImageDraw.Draw(outer).rounded_rectangle([0, 0, W - 1, H - 1], radius=0.03 * W, fill=255)
    inner = Image.new("L", (W, H), 0)
    b = 0.045 * H
    ImageDraw.Draw(inner).rounded_rectangle([b, b, W - 1 - b, H - 1 - b], radius=0.02 * W, fill=255)
    wood = Image.composite(outer, Image.new("L", (W, H), 0), inner.point(lambda v: 255 - v))
    D.fill(layer, wood, D.gradient(W, H, (196, 134, 72), (150, 96, 48)))
    band = Image.new("L", (W, H), 0)
    c = b + 0.02 * H
    ImageDraw.Draw(band).rounded_rectangle([b, b, W - 1 - b, H - 1 - b], radius=0.02 * W, outline=255,
                                           width=int(0.02 * H))
    D.fill(layer, band, (255, 214, 90))
    # a small star in each corner
    stars = Image.new("L", (W, H), 0)
    sd = ImageDraw.Draw(stars)
    for x, y in ((c, c), (W - c, c), (c, H - c), (W - c, H - c)):
        sd.polygon(D.star_points(x, y, 0.035 * H, 0.016 * H), fill=255)
    D.fill(layer, stars, (255, 240, 150))
    return D.down(layer, w, h)


def swatch():
    """A round blob of paint in white and light grey, for the scene to tint."""
    s = SWATCH_SIZE
    S = D.SS
    W = s * S
    layer = D.new(W, W)
    blob = Image.new("L", (W, W), 0)
    points = []
    for i in range(48):
        a = 2 * math.pi * i / 48
        r = 0.4 * W * (1 + 0.05 * math.sin(5 * a) + 0.03 * math.cos(3 * a))
        points.append((W / 2 + r * math.cos(a), W / 2 + r * math.sin(a)))
    ImageDraw.Draw(blob).polygon(points, fill=255)
    blob = blob.filter(ImageFilter.GaussianBlur(0.006 * W))
    D.fill(layer, blob, D.gradient(W, W, (255, 255, 255), (205, 205, 205)))
    shine = Image.new("L", (W, W), 0)
    ImageDraw.Draw(shine).ellipse([0.27 * W, 0.2 * W, 0.47 * W, 0.34 * W], fill=200)
    D.fill(layer, shine.filter(ImageFilter.GaussianBlur(0.02 * W)), (255, 255, 255))
    return D.down(layer, s, s)


def ring():
    """The swatch's outline, drawn under it: a dark rim that shows every colour, white included."""
    s = SWATCH_SIZE
    S = D.SS
    W = s * S
    layer = D.new(W, W)
    rim = Image.new("L", (W, W), 0)
    ImageDraw.Draw(rim).ellipse([0.06 * W, 0.06 * W, 0.94 * W, 0.94 * W], fill=255)
    D.shadow(layer, rim, offset=(0, int(0.03 * W)), blur=0.02 * W, color=(30, 20, 50), opacity=0.3)
    D.fill(layer, rim, (70, 64, 96))
    return D.down(layer, s, s)


def pictures():
    out = []
    for name, emoji in ANIMALS:
        for n, (lift, tilt) in enumerate(WALK, start=1):
            out.append(Picture(f"animals/{name}_{n}.png", animal_frame, (emoji, lift, tilt),
                               fields={"animal": name, "emoji": emoji, "frame": n}))
    out.append(Picture(PICTURE_PATTERN[1], stars_pattern, (), fields={"pattern": "yellow stars on blue"}))
    return out


def sprites():
    return [
        Sprite("Name/Background", paper, (), fields={"what": "the letters' cream paper"}),
        Sprite("Name/Frame", frame, (), fields={"what": "the frame of a saved name"}),
        Sprite("Palette/Swatch", swatch, (), fields={"what": "a paint blob, white to be tinted"}),
        Sprite("Palette/Ring", ring, (), fields={"what": "the swatch's rim"}),
    ]




def patterns():
    entries = [text_node("pattern", f"{r},{g},{b}", type=1) for _, r, g, b in COLOURS]
    entries.insert(5, text_node("pattern", PICTURE_PATTERN[0], type=0))
    return node("patterns", *entries)


def describe():
    return Activity(
        folder="a_7_2_1",
        textures=[Resource.same(*PICTURE_PATTERN)],
        texts=[{"id": "ui", "texts": [{"id": "name", "es": "Escribe tu nombre", "ca": "Escriu el teu nom"}]}],
        custom=[patterns()],
        pictures=pictures(),
        sprites=sprites(),
        clips=activity_parts.effect_clips(SHARED_EFFECTS),
    )
