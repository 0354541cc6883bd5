"""Activity 4.1.2, butterfly wings: its config.xml (var "wings" and the wing patterns "1".."6"), the
butterfly's body, the hunter sheep's trot and the sounds.

    data/a_4_1_2/xmls/config.xml                  var "wings", textures "1".."6"
    data/a_4_1_2/textures/<es|ca>/wings/<n>_<pattern>.png, butterfly/body.png, sheep/walk_NN.png
    data/a_4_1_2/audios/<es|ca>/ok.mp3, wrong.mp3, check.mp3, wing.mp3

A wing is drawn as a left wing, its root at its right edge; the scene mirrors the same picture for the
right wing. Each pattern has its own colour, so a child can match by colour as well as by shape.
"""

import math

from PIL import Image, ImageChops, ImageDraw

from .. import activity_parts as parts
from .. import draw as D
from ..activity import Activity, Picture, Resource

LEVEL = 1  # the activity's level: its sheep is Quelvina

WING_SIZE = (340, 420)
BODY_SIZE = (90, 420)
SHEEP_SIZE = 170
INK = (60, 40, 70)

# (pattern, wing colour, pattern colour)
PATTERNS = [
    ("dots", (250, 170, 40), (120, 60, 20)),
    ("stripes", (90, 170, 240), (255, 255, 255)),
    ("hearts", (250, 150, 190), None),
    ("stars", (150, 110, 220), (255, 220, 60)),
    ("flowers", (120, 200, 110), None),
    ("zigzag", (240, 90, 80), (255, 240, 120)),
]
EMOJI = {"hearts": "\u2764\ufe0f", "flowers": "\U0001F338"}


def _wing_mask(W, H):
    """Two lobes joined at the inner (right) edge: a large upper one and a smaller lower one."""
    mask = Image.new("L", (W, H), 0)
    d = ImageDraw.Draw(mask)
    d.ellipse((0.02 * W, 0.02 * H, 1.15 * W, 0.62 * H), fill=255)
    d.ellipse((0.22 * W, 0.48 * H, 1.08 * W, 0.98 * H), fill=255)
    d.rectangle((0.9 * W, 0.1 * H, W, 0.9 * H), fill=255)
    return mask


def _shrink(mask, pixels):
    return ImageChops.invert(D.grow_mask(ImageChops.invert(mask), pixels))


def _pattern_layer(pattern, W, H, color):
    layer = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    d = ImageDraw.Draw(layer)
    if pattern == "dots":
        r = 0.07 * W
        for j, y in enumerate(range(int(0.12 * H), H, int(0.18 * H))):
            for x in range(int(0.15 * W + (j % 2) * 0.14 * W), W, int(0.28 * W)):
                d.ellipse((x - r, y - r, x + r, y + r), fill=D.rgba(color))
    elif pattern == "stripes":
        step = int(0.12 * H)
        for y in range(0, H, step):
            d.rectangle((0, y, W, y + step // 2.6), fill=D.rgba(color))
    elif pattern == "stars":
        for j, y in enumerate(range(int(0.14 * H), H, int(0.2 * H))):
            for x in range(int(0.16 * W + (j % 2) * 0.15 * W), W, int(0.3 * W)):
                d.polygon(D.star_points(x, y, 0.1 * W, 0.045 * W), fill=D.rgba(color))
    elif pattern == "zigzag":
        step_y, step_x = int(0.16 * H), int(0.14 * W)
        for y in range(int(0.08 * H), H, step_y):
            points = [(x, y + (0 if (x // step_x) % 2 == 0 else int(0.07 * H))) for x in range(-step_x, W + 2 * step_x, step_x)]
            d.line(points, fill=D.rgba(color), width=int(0.035 * W), joint="curve")
    else:  # emoji patterns
        size = int(0.2 * W)
        mark = D.emoji(EMOJI[pattern], size)
        for j, y in enumerate(range(int(0.06 * H), H, int(0.2 * H))):
            for x in range(int(0.05 * W + (j % 2) * 0.15 * W), W, int(0.3 * W)):
                layer.alpha_composite(mark, (x, y))
    return layer


def draw_wing(pattern, color, pattern_color):
    w, h = WING_SIZE
    S = D.SS
    W, H = w * S, h * S
    mask = _wing_mask(W, H)
    inner = _shrink(mask, 8 * S)
    out = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    out.paste(Image.new("RGBA", (W, H), D.rgba(INK)), (0, 0), mask)
    out.paste(Image.new("RGBA", (W, H), D.rgba(color)), (0, 0), inner)
    pat = _pattern_layer(pattern, W, H, pattern_color)
    alpha = ImageChops.multiply(pat.getchannel("A"), _shrink(inner, 6 * S))
    pat.putalpha(alpha)
    out.alpha_composite(pat)
    return D.down(out, w, h)


def draw_body():
    w, h = BODY_SIZE
    S = D.SS
    W, H = w * S, h * S
    out = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    d = ImageDraw.Draw(out)
    ink = D.rgba(INK)
    # Antennae curling out from the head.
    for side in (-1, 1):
        points = [(W / 2 + side * (0.05 * W + 0.4 * W * math.sin(t / 10 * math.pi / 2)), 0.2 * H - 0.17 * H * t / 10)
                  for t in range(11)]
        d.line(points, fill=ink, width=3 * S)
        x, y = points[-1]
        d.ellipse((x - 5 * S, y - 5 * S, x + 5 * S, y + 5 * S), fill=ink)
    d.ellipse((0.22 * W, 0.17 * H, 0.78 * W, 0.3 * H), fill=ink)
    d.ellipse((0.3 * W, 0.27 * H, 0.7 * W, 0.92 * H), fill=ink)
    d.ellipse((0.34 * W, 0.21 * H, 0.46 * W, 0.24 * H), fill=(255, 255, 255, 255))
    d.ellipse((0.54 * W, 0.21 * H, 0.66 * W, 0.24 * H), fill=(255, 255, 255, 255))
    return D.down(out, w, h)


def wing_path(n, pattern):
    return f"wings/{n}_{pattern}.png"


def describe():
    return Activity(
        folder="a_4_1_2",
        vars=[("wings", len(PATTERNS))],
        textures=[Resource.same(str(n), wing_path(n, p)) for n, (p, _, _) in enumerate(PATTERNS, start=1)],
        pictures=[Picture(wing_path(n, p), draw_wing, (p, c, pc), fields={"pattern": p})
                  for n, (p, c, pc) in enumerate(PATTERNS, start=1)]
        + [Picture("butterfly/body.png", draw_body, (), fields={"what": "butterfly body"})]
        + parts.sheep_frames(LEVEL, SHEEP_SIZE, animations=("walk",)),
        clips=parts.effect_clips({"ok": "good", "wrong": "wrong", "check": "click", "wing": "pick"}),
    )
