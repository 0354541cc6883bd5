"""Activity 8.3.2, the farm picture puzzle: the slice puzzle of the puzzles category with six farm
pictures.

config.xml lists one texture per picture (its id in decimal) and the "puzzles" subtree with one
"puzzle" per picture. Beside them, for the scene: the level sheep's frames (happy when a picture is
finished, squash at a wrong place, bounce while waiting), the white cut line of the activity's atlas,
and the effects of the pieces and buttons. Both languages get the same pictures and sounds: the
puzzles have no words.
"""

from PIL import Image

from .. import activity_parts, farm_photos, sheep
from ..activity import Activity, Picture, Resource, Sprite, node

LEVEL = 3  # the activity's level: its sheep
SIZE = (800, 600)  # the board is 4:3
SHEEP_SIZE = 200
SHEEP_ANIMATIONS = ("happy", "squash", "bounce")
EFFECTS = {"ok": "complete", "wrong": "wrong", "select": "select", "click": "click", "back": "back",
           "restore": "pick"}

SKY, GRASS = farm_photos.SKY, farm_photos.GRASS
EVENING = ((250, 190, 140), (255, 226, 180))
WHEAT = ((236, 206, 110), (206, 164, 70))

PICTURES = [
    ("farmyard", SKY, GRASS, 0.56, [("barn", 0.26, 0.4, 0.44), ("fence", 0.5, 0.62, 0.12)], [
        ("\u2600\uFE0F", 0.88, 0.14, 0.18), ("\U0001F69C", 0.68, 0.56, 0.26), ("\U0001F413", 0.2, 0.82, 0.2),
        ("\U0001F414", 0.42, 0.86, 0.16), ("\U0001F424", 0.56, 0.9, 0.1), ("\U0001F333", 0.9, 0.44, 0.36)]),
    ("stable", EVENING, ((200, 170, 110), (170, 130, 80)), 0.6, [("hay", 0.2, 0.74, 0.18), ("hay", 0.34, 0.8, 0.16),
                                                                 ("fence", 0.5, 0.64, 0.14)], [
        ("\U0001F40E", 0.64, 0.66, 0.36), ("\U0001F434", 0.86, 0.5, 0.2), ("\u2600\uFE0F", 0.2, 0.3, 0.2),
        ("\U0001FAA3", 0.48, 0.88, 0.12)]),
    ("pigsty", SKY, ((150, 190, 90), (120, 150, 70)), 0.5, [("fence", 0.5, 0.56, 0.14), ("mud", 0.5, 0.78, 0.2)], [
        ("\U0001F416", 0.34, 0.74, 0.26), ("\U0001F437", 0.72, 0.82, 0.18), ("\U0001F416", 0.8, 0.6, 0.16),
        ("\u2601\uFE0F", 0.3, 0.16, 0.2), ("\U0001F33D", 0.1, 0.46, 0.22)]),
    ("harvest", SKY, WHEAT, 0.52, [], [
        ("\U0001F69C", 0.36, 0.6, 0.3), ("\U0001F33E", 0.12, 0.78, 0.26), ("\U0001F33E", 0.6, 0.84, 0.24),
        ("\U0001F33E", 0.86, 0.72, 0.24), ("\U0001F9D1\u200D\U0001F33E", 0.76, 0.5, 0.2),
        ("\u2600\uFE0F", 0.14, 0.16, 0.18), ("\U0001F426", 0.56, 0.2, 0.1)]),
    ("pasture", SKY, GRASS, 0.48, [("fence", 0.5, 0.52, 0.1), ("pond", 0.78, 0.8, 0.16)], [
        ("\U0001F404", 0.3, 0.66, 0.3), ("\U0001F42E", 0.58, 0.6, 0.16), ("\U0001F333", 0.1, 0.36, 0.36),
        ("\U0001F308", 0.66, 0.2, 0.26), ("\U0001F33C", 0.16, 0.88, 0.08), ("\U0001F33C", 0.46, 0.9, 0.08)]),
    ("apiary", SKY, GRASS, 0.58, [("henhouse", 0.72, 0.54, 0.3)], [
        ("\U0001F33B", 0.14, 0.62, 0.3), ("\U0001F33B", 0.3, 0.7, 0.26), ("\U0001F41D", 0.42, 0.4, 0.1),
        ("\U0001F41D", 0.56, 0.28, 0.08), ("\U0001F36F", 0.56, 0.84, 0.16), ("\U0001F33C", 0.86, 0.86, 0.1),
        ("\u2600\uFE0F", 0.88, 0.14, 0.16)]),
]


def _line():
    return Image.new("RGBA", (8, 8), (255, 255, 255, 255))


def pictures():
    out = [Picture(f"pictures/{n}.png", farm_photos.photo, (SIZE, name, sky, ground, horizon, tuple(pieces),
                                                             tuple(items)),
                   fields={"picture": name, "emoji": "".join(e for e, *_ in items)})
           for n, (name, sky, ground, horizon, pieces, items) in enumerate(PICTURES, start=1)]
    s = sheep.by_level(LEVEL)
    for animation in SHEEP_ANIMATIONS:
        for i, f in enumerate(sheep.ANIMATIONS[animation], start=1):
            out.append(Picture(f"sheep/{animation}_{i:02d}.png", sheep.frame, (s, SHEEP_SIZE, *f),
                               fields={"sheep": s.name, "animation": animation, "frame": i}))
    return out


def describe():
    ids = range(1, len(PICTURES) + 1)
    return Activity(
        folder="a_8_3_2",
        textures=[Resource.same(str(n), f"pictures/{n}.png") for n in ids],
        custom=[node("puzzles", *(node("puzzle", id=n) for n in ids))],
        pictures=pictures(),
        sprites=[Sprite("puzzle/line", _line, fields={"what": "a white square, stretched into cut lines"})],
        clips=activity_parts.effect_clips(EFFECTS),
    )
