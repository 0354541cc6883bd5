"""Activity 7.3.1, filling containers: its config.xml (the pictures "1" to "10" and the two spoken
instructions "1" and "2"), the ten pictures the child sorts, the drawn basket and toy box, the sheep's
standing and happy frames, and the drop sound.

    data/a_7_3_1/xmls/config.xml
    data/a_7_3_1/textures/<es|ca>/pictures/<name>.png, sheep/stand_NN.png, sheep/happy_NN.png
    data/a_7_3_1/atlas/Containers/Basket.png, Containers/Box.png
    data/a_7_3_1/audios/<es|ca>/instructions/drag.mp3, instructions/save.mp3, drop.mp3

Pictures 1 to 5 are fruits, 6 to 10 toys; five of them are dealt in a visit. Each container is drawn
at the size the scene shows it, with room for two rows of five pictures.
"""

from PIL import Image, ImageDraw

from .. import activity_parts as parts
from .. import common
from .. import draw as D
from ..activity import Activity, Picture, Resource, Sprite

PICTURES = [
    ("apple", "\U0001F34E"), ("banana", "\U0001F34C"), ("pear", "\U0001F350"), ("orange", "\U0001F34A"),
    ("strawberry", "\U0001F353"), ("ball", "\u26BD"), ("teddy", "\U0001F9F8"), ("kite", "\U0001FA81"),
    ("yoyo", "\U0001FA80"), ("car", "\U0001F697"),
]
PICTURE = 200
CONTAINER = (640, 420)
INSTRUCTIONS = {
    "drag": {"es": "Arrastra cada dibujo a una caja.", "ca": "Arrossega cada dibuix a una capsa."},
    "save": {"es": "Guarda tu dibujo en la galería.", "ca": "Desa el teu dibuix a la galeria."},
}
LEVEL = 3


def picture_path(n):
    return f"pictures/{PICTURES[n - 1][0]}.png"


def picture(emoji):
    return parts.sticker(emoji, PICTURE)


def basket():
    """A wicker basket seen from the front: a wide brown body woven in rows, with a handle."""
    w, h = CONTAINER
    S = D.SS
    W, H = w * S, h * S
    layer = D.new(W, H)
    handle = Image.new("L", (W, H), 0)
    ImageDraw.Draw(handle).arc([0.22 * W, 0.0 * H, 0.78 * W, 0.5 * H], 180, 360, fill=255, width=int(0.035 * W))
    D.fill(layer, handle, (150, 95, 45))
    body = D.mask_polygon(W, H, [(0.03 * W, 0.2 * H), (0.97 * W, 0.2 * H), (0.9 * W, 0.98 * H),
                                 (0.1 * W, 0.98 * H)])
    D.shadow(layer, body, offset=(0, int(0.02 * H)), blur=0.01 * W, opacity=0.3)
    D.fill(layer, body, D.gradient(W, H, (222, 170, 100), (170, 112, 55)))
    weave = Image.new("L", (W, H), 0)
    wd = ImageDraw.Draw(weave)
    for i in range(1, 8):
        y = (0.2 + 0.78 * i / 8) * H
        wd.line([(0, y), (W, y)], fill=255, width=S * 3)
    for i in range(1, 16):
        x = W * i / 16
        wd.line([(x, 0.2 * H), (x, H)], fill=140, width=S * 2)
    D.fill(layer, Image.composite(weave, Image.new("L", (W, H), 0), body), (130, 80, 35))
    rim = Image.new("L", (W, H), 0)
    ImageDraw.Draw(rim).rounded_rectangle([0.01 * W, 0.16 * H, 0.99 * W, 0.25 * H], radius=0.03 * H, fill=255)
    D.fill(layer, rim, D.gradient(W, H, (190, 130, 65), (150, 95, 45)))
    return D.down(layer, w, h)


def box():
    """An open toy box: a blue wooden chest with a lighter rim and a star on its front."""
    w, h = CONTAINER
    S = D.SS
    W, H = w * S, h * S
    layer = D.new(W, H)
    body = Image.new("L", (W, H), 0)
    ImageDraw.Draw(body).rounded_rectangle([0.03 * W, 0.18 * H, 0.97 * W, 0.98 * H], radius=0.04 * W, fill=255)
    D.shadow(layer, body, offset=(0, int(0.02 * H)), blur=0.01 * W, opacity=0.3)
    D.fill(layer, body, D.gradient(W, H, (90, 160, 235), (40, 95, 190)))
    planks = Image.new("L", (W, H), 0)
    pd = ImageDraw.Draw(planks)
    for i in range(1, 4):
        y = (0.18 + 0.8 * i / 4) * H
        pd.line([(0.04 * W, y), (0.96 * W, y)], fill=255, width=S * 3)
    D.fill(layer, Image.composite(planks, Image.new("L", (W, H), 0), body), (30, 70, 150))
    rim = Image.new("L", (W, H), 0)
    ImageDraw.Draw(rim).rounded_rectangle([0.0 * W, 0.13 * H, 1.0 * W, 0.24 * H], radius=0.03 * H, fill=255)
    D.fill(layer, rim, D.gradient(W, H, (255, 215, 90), (235, 170, 40)))
    star = D.mask_polygon(W, H, D.star_points(0.5 * W, 0.6 * H, 0.09 * H, 0.04 * H))
    D.fill(layer, star, (255, 235, 120))
    return D.down(layer, w, h)


def pictures():
    out = [Picture(picture_path(n), picture, (emoji,), fields={"id": n, "picture": name, "emoji": emoji})
           for n, (name, emoji) in enumerate(PICTURES, start=1)]
    return out + parts.sheep_frames(LEVEL, animations=("stand", "happy"))


def sprites():
    return [
        Sprite("Containers/Basket", basket, (), fields={"what": "a wicker basket with a handle"}),
        Sprite("Containers/Box", box, (), fields={"what": "an open blue toy box"}),
    ]


def clips():
    out = [parts.speech_clip(f"instructions/{name}", culture, texts[culture])
           for name, texts in INSTRUCTIONS.items() for culture in common.CULTURES]
    return out + parts.effect_clips({"drop": "drop"})


def describe():
    return Activity(
        folder="a_7_3_1",
        textures=[Resource.same(str(n), picture_path(n)) for n in range(1, len(PICTURES) + 1)],
        audios=[Resource.same("1", "instructions/drag"), Resource.same("2", "instructions/save")],
        pictures=pictures(),
        sprites=sprites(),
        clips=clips(),
    )
