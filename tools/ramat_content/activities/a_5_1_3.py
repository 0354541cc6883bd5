"""Activity 5.1.3, characters and shadows: its atlas and the hop frames.

The activity reads no data: its scene shows nine people in motion from Noto Color Emoji ("Colour/1" to
"Colour/9"), each with its shadow drawn from its own alpha ("Shade/1" to "Shade/9"), and the opening
instructions: a character, an arrow and its shadow on a panel. Each character hops when a set is done,
from the frames "hop/<n>_NN.png". The sounds are the shell's drop, wrong and complete.
"""

from PIL import Image, ImageDraw

from .. import sheep
from .. import draw as D
from ..activity import Activity, Picture, Sprite

PEOPLE = [("cartwheel", "\U0001F938"), ("runner", "\U0001F3C3"), ("yoga", "\U0001F9D8"),
          ("lifter", "\U0001F3CB\uFE0F"), ("ball player", "\u26F9\uFE0F"), ("cyclist", "\U0001F6B4"),
          ("swimmer", "\U0001F3CA"), ("climber", "\U0001F9D7"), ("dancer", "\U0001F483")]
STICKER = 170
HOP = 260
SHADE_COLOR = (58, 52, 78, 235)
HOPS = [(1, 1, 0, 0), (1.08, 0.9, 0, 0), (0.96, 1.05, 0.1, -4), (0.97, 1.04, 0.2, 0), (0.96, 1.05, 0.1, 4),
        (1.07, 0.92, 0, 0)]
PANEL = (560, 300)


def colour(emoji, size=STICKER):
    return D.emoji(emoji, size)


def shade(emoji, size=STICKER):
    """The character's silhouette: its alpha filled with one dark colour."""
    pic = colour(emoji, size)
    alpha = pic.getchannel("A")
    out = Image.new("RGBA", pic.size, SHADE_COLOR[:3] + (0,))
    out.putalpha(alpha.point(lambda v: v * SHADE_COLOR[3] // 255))
    return out


def hop(emoji, sx, sy, lift, angle):
    return sheep.transformed(D.emoji_raw(emoji), HOP, sx, sy, lift, angle)


def instructions():
    """A character, an arrow and its shadow on a light panel: drag each one onto its shadow."""
    w, h = PANEL
    S = D.SS
    layer = D.new(w * S, h * S)
    card = Image.new("L", (w * S, h * S), 0)
    ImageDraw.Draw(card).rounded_rectangle([6 * S, 6 * S, (w - 6) * S, (h - 10) * S], radius=40 * S, fill=255)
    D.shadow(layer, card, offset=(0, 4 * S), blur=6 * S, opacity=0.3)
    D.fill(layer, card, (255, 250, 236))
    arrow = D.mask_polygon(w * S, h * S, D.arrow_points(0.4 * w * S, 0.4 * h * S, 0.6 * w * S, 0.6 * h * S))
    D.fill(layer, arrow, (242, 150, 40))
    out = D.down(layer, w, h)
    emoji = PEOPLE[1][1]
    size = 170
    out.alpha_composite(colour(emoji, size), (int(0.2 * w - size / 2), int(h / 2 - size / 2)))
    out.alpha_composite(shade(emoji, size), (int(0.8 * w - size / 2), int(h / 2 - size / 2)))
    return out


def describe():
    sprites = []
    pictures = []
    for n, (name, emoji) in enumerate(PEOPLE, start=1):
        sprites.append(Sprite(f"Colour/{n}", colour, (emoji,), fields={"person": name, "emoji": emoji}))
        sprites.append(Sprite(f"Shade/{n}", shade, (emoji,), fields={"person": name, "what": "its shadow"}))
        for i, f in enumerate(HOPS, start=1):
            pictures.append(Picture(f"hop/{n}_{i:02d}.png", hop, (emoji, *f),
                                    fields={"person": name, "animation": "hop", "frame": i}))
    sprites.append(Sprite("Instructions", instructions, fields={"what": "a character going to its shadow"}))
    return Activity(folder="a_5_1_3", pictures=pictures, sprites=sprites)
