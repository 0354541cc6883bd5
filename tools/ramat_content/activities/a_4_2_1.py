"""Activity 4.2.1, shape outlines: its config.xml, atlas sprites, pictures and clips.

config.xml holds the "levels" subtree: per level the shapes the palette offers, each a shape id and a
colour number (1 red, 2 green, 3 blue, 4 yellow, 5 orange, 6 purple), in the order the scene's
places need them. The activity's atlas holds the seven shapes, "form_01" to "form_07", drawn white so
the scene tints them. Beside them: the level sheep's bounce frames and the press, drop, wrong,
click and applause sounds. Both languages get the same files.
"""

from PIL import Image, ImageDraw

from .. import activity_parts, sheep
from .. import draw as D
from ..activity import Activity, Picture, Sprite, node

LEVEL = 2  # the activity's level: its sheep is Rundela
SHEEP_SIZE = 160

# Shape ids: Box_01 0, Box_02 1, Box_03 2, Bridge_01 3, Pyramid_01 5, Triangle_01 6, Triangle_02 7.
BOX_01, BOX_02, BOX_03, BRIDGE, PYRAMID, TRIANGLE_01, TRIANGLE_02 = 0, 1, 2, 3, 5, 6, 7
RED, GREEN, BLUE, YELLOW, ORANGE, PURPLE = 1, 2, 3, 4, 5, 6

# The shapes each level offers, as its places need them (the scene builds the same constructions).
LEVELS = [
    [(BOX_01, RED), (BOX_03, YELLOW), (PYRAMID, GREEN)],
    [(BOX_02, PURPLE), (BOX_02, ORANGE), (BOX_03, GREEN), (PYRAMID, RED)],
    [(BRIDGE, BLUE), (BOX_01, YELLOW), (BOX_01, RED), (BOX_03, PURPLE), (TRIANGLE_01, GREEN),
     (TRIANGLE_02, ORANGE)],
    [(BOX_02, RED), (BOX_02, BLUE), (BOX_01, YELLOW), (BOX_03, ORANGE), (TRIANGLE_01, PURPLE),
     (TRIANGLE_02, PURPLE)],
]

# Sprite, what it is, its size as the scene lays it out.
FORMS = {
    "form_01": ("pyramid", (180, 150)),
    "form_02": ("bridge", (240, 120)),
    "form_03": ("tall box", (80, 160)),
    "form_04": ("plank", (240, 64)),
    "form_05": ("square box", (120, 120)),
    "form_06": ("triangle, upright side on the right", (120, 120)),
    "form_07": ("triangle, upright side on the left", (120, 120)),
}

EDGE = (205, 205, 212)
EFFECTS = {"press": "pick", "drop": "drop", "wrong": "wrong", "click": "click", "applause": "complete"}


def _form(name):
    """A white shape with a soft grey rim, to be tinted: drawn large and scaled down."""
    _, (w, h) = FORMS[name]
    S = D.SS
    W, H = w * S, h * S
    m = Image.new("L", (W, H), 0)
    d = ImageDraw.Draw(m)
    r = int(0.06 * min(W, H))
    if name == "form_01":  # three steps
        step = H / 3
        for i in range(3):
            inset = i * W / 6
            d.rounded_rectangle([inset, H - (i + 1) * step, W - inset, H - i * step + r], radius=r, fill=255)
    elif name == "form_02":  # a block with an arch
        d.rounded_rectangle([0, 0, W - 1, H - 1], radius=r, fill=255)
        d.ellipse([W * 0.27, H * 0.4, W * 0.73, H * 1.55], fill=0)
    elif name == "form_06":
        d.polygon([(0, H - 1), (W - 1, H - 1), (W - 1, 0)], fill=255)
    elif name == "form_07":
        d.polygon([(0, H - 1), (W - 1, H - 1), (0, 0)], fill=255)
    else:
        d.rounded_rectangle([0, 0, W - 1, H - 1], radius=r, fill=255)
    layer = D.new(W, H)
    D.fill(layer, m, EDGE)
    inner = m.copy()
    inner = Image.eval(D.grow_mask(Image.eval(inner, lambda v: 255 - v), int(0.05 * min(W, H))), lambda v: 255 - v)
    D.fill(layer, inner, D.WHITE)
    return D.down(layer, w, h)



def pictures():
    s = sheep.by_level(LEVEL)
    return [Picture(f"sheep/bounce_{i:02d}.png", sheep.frame, (s, SHEEP_SIZE, *f),
                    fields={"sheep": s.name, "animation": "bounce", "frame": i})
            for i, f in enumerate(sheep.ANIMATIONS["bounce"], start=1)]



def describe():
    levels = node("levels", *(node("level", node("available_pieces", *(
        node("available_piece", type=t, color=c) for t, c in level))) for level in LEVELS))
    return Activity(
        folder="a_4_2_1",
        custom=[levels],
        pictures=pictures(),
        sprites=[Sprite(name, _form, (name,), fields={"shape": what, "size": list(size)})
                 for name, (what, size) in FORMS.items()],
        clips=activity_parts.effect_clips(EFFECTS),
    )
