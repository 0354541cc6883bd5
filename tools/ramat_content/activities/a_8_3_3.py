"""Activity 8.3.3, related pictures: its config.xml (six sets, each a main picture and three small
windows of five pictures, one of them related to the main one), its texts.xml (the pop-up at the end),
the question mark, Drusela's frames (a hop at each tap, a cheer at a right check) and its atlas (the
bulb off and its light).

    data/a_8_3_3/xmls/config.xml, data/a_8_3_3/xmls/texts.xml
    data/a_8_3_3/textures/<es|ca>/pictures/<n>.png      set g (from 0): main 16g+1, window k 16g+2+5k on
    data/a_8_3_3/textures/<es|ca>/question.png, sheep/tap_0k.png, sheep/right_0k.png
    data/a_8_3_3/atlas/Bulb/off.png, Bulb/on.png
    data/a_8_3_3/audios/<es|ca>/applause.mp3          the end of a game (applause.py)
"""

from PIL import Image, ImageDraw, ImageFilter

from .. import applause, common, sheep
from .. import draw as D
from ..activity import Activity, Picture, Resource, Sprite, node

# (the main picture, the three related ones): what a farm gives.
GROUPS = [
    ("cow", "\U0001F404", ("\U0001F95B", "\U0001F9C0", "\U0001F9C8")),
    ("hen", "\U0001F414", ("\U0001F95A", "\U0001F423", "\U0001F373")),
    ("bee", "\U0001F41D", ("\U0001F36F", "\U0001F33B", "\U0001F56F\uFE0F")),
    ("sheep", "\U0001F411", ("\U0001F9F6", "\U0001F9E6", "\U0001F9E3")),
    ("apple tree", "\U0001F333", ("\U0001F34E", "\U0001F34F", "\U0001F343")),
    ("wheat", "\U0001F33E", ("\U0001F35E", "\U0001F950", "\U0001F956")),
]
# Pictures that belong with none of the main ones.
OTHERS = ["\U0001F697", "\u26BD", "\U0001F388", "\U0001F9F8", "\u270F\uFE0F", "\U0001F3B8", "\U0001F6B2",
          "\U0001F45F", "\U0001F511", "\u2602\uFE0F", "\U0001FA81", "\U0001F680", "\U0001F9E9", "\U0001F514",
          "\u23F0", "\U0001F3BA", "\U0001F6F4", "\U0001F4FA", "\U0001F3A8", "\U0001F9F2"]
WINDOWS = 3
CANDIDATES = 5
PER_SET = 1 + WINDOWS * CANDIDATES
MAIN_SIZE = 360
SMALL_SIZE = 210
SHEEP_SIZE = 260
LEVEL = 3  # the activity's level: its sheep is Drusela


def sets():
    """[(main id, main emoji, [(first id, related id, [emoji x5])])] in set order."""
    out = []
    o = 0
    for g, (_, main, related) in enumerate(GROUPS):
        base = g * PER_SET
        windows = []
        for k, answer in enumerate(related):
            first = base + 2 + k * CANDIDATES
            at = (g * 2 + k * 3 + 1) % CANDIDATES
            pictures = []
            for i in range(CANDIDATES):
                if i == at:
                    pictures.append(answer)
                else:
                    pictures.append(OTHERS[o % len(OTHERS)])
                    o += 1
            windows.append((first, first + at, pictures))
        out.append((base + 1, main, windows))
    return out


def picture(emoji, size):
    return D.fit(D.emoji(emoji, size - 14), size, size)


def question():
    """A big friendly question mark on a soft disc."""
    w = SMALL_SIZE
    S = D.SS
    W = w * S
    layer = D.new(W, W)
    disc = D.mask_ellipse(W, W, [0.08 * W, 0.08 * W, 0.92 * W, 0.92 * W])
    D.fill(layer, disc, D.gradient(W, W, (186, 214, 246), (120, 170, 230)))
    glyph = D.text_mask(W, W, "?", int(0.62 * W), (0.5 * W, 0.53 * W))
    D.shadow(layer, glyph, offset=(0, int(0.02 * W)), blur=0.01 * W, color=(30, 40, 90), opacity=0.35)
    D.fill(layer, glyph, D.WHITE)
    return D.down(layer, w, w)


def bulb(lit):
    """A round bulb with its screw base: off, grey glass; on, only the glowing glass (drawn over)."""
    w, h = 100, 130
    S = D.SS
    W, H = w * S, h * S
    layer = D.new(W, H)
    glass = D.mask_ellipse(W, H, [0.14 * W, 0.04 * H, 0.86 * W, 0.6 * H])
    if lit:
        glow = D.mask_ellipse(W, H, [0.02 * W, -0.06 * H, 0.98 * W, 0.7 * H]).filter(ImageFilter.GaussianBlur(0.08 * W))
        D.fill(layer, glow.point(lambda v: int(v * 0.55)), (255, 236, 120))
        D.fill(layer, glass, D.gradient(W, H, (255, 250, 200), (255, 200, 40)))
    else:
        base = Image.new("L", (W, H), 0)
        ImageDraw.Draw(base).rounded_rectangle([0.33 * W, 0.56 * H, 0.67 * W, 0.92 * H], radius=0.06 * W, fill=255)
        D.fill(layer, base, D.gradient(W, H, (190, 190, 200), (120, 120, 135)))
        bands = Image.new("L", (W, H), 0)
        bd = ImageDraw.Draw(bands)
        for y in (0.66, 0.75, 0.84):
            bd.line([(0.33 * W, y * H), (0.67 * W, y * H)], fill=255, width=int(0.025 * H))
        D.fill(layer, bands, (95, 95, 110))
        D.fill(layer, glass, D.gradient(W, H, (236, 240, 246), (196, 204, 216)))
    shine = D.mask_ellipse(W, H, [0.28 * W, 0.12 * H, 0.44 * W, 0.3 * H])
    D.fill(layer, shine.point(lambda v: int(v * 0.7)), D.WHITE)
    return D.down(layer, w, h)


def level_frame(sx, sy, lift, angle):
    return sheep.frame(sheep.by_level(LEVEL), SHEEP_SIZE, sx, sy, lift, angle)


def pictures():
    out = [Picture("question.png", question, (), fields={"shows": "a question mark"})]
    for (main_id, main, windows), (what, *_rest) in zip(sets(), GROUPS):
        out.append(Picture(f"pictures/{main_id}.png", picture, (main, MAIN_SIZE), fields={"main": what}))
        for first, related, emojis in windows:
            for i, emoji in enumerate(emojis):
                out.append(Picture(f"pictures/{first + i}.png", picture, (emoji, SMALL_SIZE),
                                   fields={"set": what, "emoji": emoji, "related": first + i == related}))
    for name, table in (("tap", sheep.ANIMATIONS["squash"]), ("right", sheep.ANIMATIONS["happy"])):
        for i, f in enumerate(table, start=1):
            out.append(Picture(f"sheep/{name}_{i:02d}.png", level_frame, tuple(f),
                               fields={"sheep": sheep.by_level(LEVEL).name, "animation": name, "frame": i}))
    return out


def describe():
    count = len(GROUPS) * PER_SET
    return Activity(
        folder="a_8_3_3",
        textures=[Resource.same(str(n), f"pictures/{n}.png") for n in range(1, count + 1)],
        texts=[{"id": "game", "texts": [{"id": "end", "es": "¡Muy bien!", "ca": "Molt bé!"}]}],
        custom=[node("groups", *(
            node("group", *(node("subgroup", id=k + 1, first=first, related=related)
                            for k, (first, related, _) in enumerate(windows)), id=g, main=main_id)
            for g, (main_id, _, windows) in enumerate(sets(), start=1)))],
        pictures=pictures(),
        clips=[applause.clip(culture) for culture in common.CULTURES],
        sprites=[Sprite("Bulb/off", bulb, (False,), fields={"lit": False}),
                 Sprite("Bulb/on", bulb, (True,), fields={"lit": True})],
    )
