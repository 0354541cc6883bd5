"""Activity 8.1.3, odd one out: its config.xml (ten sets of nine pictures, eight of one kind and one
that does not belong), its texts.xml (the pop-up at the end), the sheep's frames (cheering, a shrug,
closing its eyes) and its atlas (the progress circle).

    data/a_8_1_3/xmls/config.xml, data/a_8_1_3/xmls/texts.xml
    data/a_8_1_3/textures/<es|ca>/pictures/<n>.png        1 to 90, set g holding 9(g-1)+1 to 9g
    data/a_8_1_3/textures/<es|ca>/sheep/right_0k.png, wrong_0k.png, blink_0k.png
    data/a_8_1_3/atlas/Progress/circle.png
    data/a_8_1_3/audios/<es|ca>/applause.mp3          the end of a game (applause.py)
"""

import dataclasses

from PIL import Image, ImageDraw

from .. import applause, common, sheep
from .. import draw as D
from ..activity import Activity, Picture, Resource, Sprite, node

# (the kind, its eight pictures, the odd one, where the odd one stands among the nine).
GROUPS = [
    ("farm animals", "\U0001F404 \U0001F416 \U0001F411 \U0001F414 \U0001F40E \U0001F410 \U0001F986 \U0001F407",
     "\U0001F955", 4),
    ("fruits", "\U0001F34E \U0001F34C \U0001F347 \U0001F353 \U0001F34A \U0001F350 \U0001F352 \U0001F349",
     "\u26BD", 7),
    ("vehicles", "\U0001F697 \U0001F68C \U0001F6B2 \U0001F682 \u2708\uFE0F \U0001F69C \U0001F693 \U0001F692",
     "\U0001F408", 1),
    ("clothes", "\U0001F455 \U0001F456 \U0001F457 \U0001F9E6 \U0001F9E2 \U0001F45F \U0001F9E3 \U0001F9E4",
     "\U0001F41F", 5),
    ("flowers and plants", "\U0001F33B \U0001F337 \U0001F339 \U0001F33C \U0001F338 \U0001F335 \U0001F333 \U0001F340",
     "\U0001F944", 8),
    ("sea animals", "\U0001F41F \U0001F419 \U0001F42C \U0001F433 \U0001F980 \U0001F420 \U0001F988 \U0001F41A",
     "\U0001F413", 2),
    ("instruments", "\U0001F3B8 \U0001F941 \U0001F3BA \U0001F3BB \U0001F3B9 \U0001FA97 \U0001F3B7 \U0001FA98",
     "\U0001F34C", 6),
    ("the sky", "\u2600\uFE0F \U0001F319 \u2B50 \u2601\uFE0F \U0001F308 \u2744\uFE0F \u26A1 \U0001F327\uFE0F",
     "\U0001F9F8", 0),
    ("balls", "\u26BD \U0001F3C0 \U0001F3C8 \u26BE \U0001F3BE \U0001F3D0 \U0001F3C9 \U0001F3B1",
     "\U0001F353", 3),
    ("vegetables", "\U0001F955 \U0001F966 \U0001F33D \U0001F346 \U0001F954 \U0001F345 \U0001F952 \U0001F9C5",
     "\U0001F415", 8),
]
SET_SIZE = 9
PICTURE = 180
SHEEP_SIZE = 300
CIRCLE_SIZE = 76
# Open, shut, shut, open: a slow blink.
BLINK = [False, True, True, False]


def picture(emoji):
    return D.fit(D.emoji(emoji, PICTURE - 12), PICTURE, PICTURE)


def sets():
    """[(first id, odd id, [(id, emoji, odd)])] in set order."""
    out = []
    for g, (_, kind, odd, at) in enumerate(GROUPS):
        first = g * SET_SIZE + 1
        emojis = kind.split(" ")
        emojis.insert(at, odd)
        out.append((first, first + at, [(first + i, e, i == at) for i, e in enumerate(emojis)]))
    return out


def _eyes_shut():
    base = sheep.by_level(1)
    named = dataclasses.replace(base, name=f"{base.name} eyes shut")
    if named.name not in sheep._cache:
        pic = sheep.picture(base).copy()
        k = sheep.K
        patch = Image.new("L", pic.size, 0)
        lids = Image.new("L", pic.size, 0)
        pd, ld = ImageDraw.Draw(patch), ImageDraw.Draw(lids)
        for ex, ey in ((30, 44.5), (53, 47.5)):
            cx, cy = sheep._p(ex, ey)
            pd.ellipse([cx - 5.5 * k, cy - 5.5 * k, cx + 5.5 * k, cy + 5.5 * k], fill=255)
            ld.arc([cx - 4.5 * k, cy - 3.5 * k, cx + 4.5 * k, cy + 3 * k], 10, 170, fill=255, width=int(1.8 * k))
        D.fill(pic, patch, base.face)
        D.fill(pic, lids, sheep.EYE)
        sheep._cache[named.name] = pic
    return named


def blink_frame(shut):
    return sheep.frame(_eyes_shut() if shut else sheep.by_level(1), SHEEP_SIZE, 1, 1, 0, 0)


def level_frame(sx, sy, lift, angle):
    return sheep.frame(sheep.by_level(1), SHEEP_SIZE, sx, sy, lift, angle)


def circle():
    """A white disc with a soft rim, tinted by the scene."""
    S = D.SS
    W = CIRCLE_SIZE * S
    layer = D.new(W, W)
    D.fill(layer, D.mask_ellipse(W, W, [0.04 * W, 0.04 * W, 0.96 * W, 0.96 * W]), (190, 190, 190))
    D.fill(layer, D.mask_ellipse(W, W, [0.14 * W, 0.14 * W, 0.86 * W, 0.86 * W]), D.WHITE)
    return D.down(layer, CIRCLE_SIZE, CIRCLE_SIZE)


def pictures():
    out = []
    for (_, _, items), (kind, *_rest) in zip(sets(), GROUPS):
        for pid, emoji, odd in items:
            out.append(Picture(f"pictures/{pid}.png", picture, (emoji,),
                               fields={"set": kind, "emoji": emoji, "odd": odd}))
    for name, table in (("right", sheep.ANIMATIONS["happy"]), ("wrong", sheep.ANIMATIONS["squash"])):
        for i, f in enumerate(table, start=1):
            out.append(Picture(f"sheep/{name}_{i:02d}.png", level_frame, tuple(f),
                               fields={"sheep": "Quelvina", "animation": name, "frame": i}))
    for i, shut in enumerate(BLINK, start=1):
        out.append(Picture(f"sheep/blink_{i:02d}.png", blink_frame, (shut,),
                           fields={"sheep": "Quelvina", "animation": "blink", "eyes shut": shut}))
    return out


def describe():
    count = len(GROUPS) * SET_SIZE
    return Activity(
        folder="a_8_1_3",
        textures=[Resource.same(str(n), f"pictures/{n}.png") for n in range(1, count + 1)],
        texts=[{"id": "game", "texts": [{"id": "end", "es": "¡Muy bien!", "ca": "Molt bé!"}]}],
        custom=[node("groups", *(node("group", id=g, first=first, different=odd)
                                 for g, (first, odd, _) in enumerate(sets(), start=1)))],
        pictures=pictures(),
        clips=[applause.clip(culture) for culture in common.CULTURES],
        sprites=[Sprite("Progress/circle", circle, (), fields={"tinted": True})],
    )
