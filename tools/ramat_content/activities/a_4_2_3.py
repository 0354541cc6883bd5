"""Activity 4.2.3, the slice puzzle: its config.xml, pictures and clips.

config.xml lists one texture per picture (its id in decimal) and the "puzzles" subtree with one
"puzzle" per picture. Beside them, for the scene: the level sheep's frames (happy when a picture is
finished, squash at a wrong place, bounce while waiting), the white cut line of the activity's atlas,
and the effects of the pieces and buttons. Both languages get the same pictures and sounds: the
puzzles have no words.
"""

from PIL import Image, ImageDraw

from .. import activity_parts, sheep
from .. import draw as D
from ..activity import Activity, Picture, Resource, Sprite, node

LEVEL = 2  # the activity's level: its sheep is Rundela

# The board is 4:3; the pictures are drawn at that aspect.
SIZE = (800, 600)
SHEEP_SIZE = 200
SHEEP_ANIMATIONS = ("happy", "squash", "bounce")

# Each picture: a drawn background (sky, ground and where the ground starts, as a share of the
# height) and emoji placed on it (centre x, centre y as shares of the picture, size as a share of its
# height).
PICTURES = [
    ("garden", ((150, 210, 255), (205, 235, 255)), ((120, 200, 90), (80, 160, 60)), 0.62, [
        ("\u2600\uFE0F", 0.86, 0.16, 0.22), ("\U0001F333", 0.16, 0.42, 0.5), ("\U0001F33B", 0.42, 0.7, 0.3),
        ("\U0001F337", 0.6, 0.76, 0.24), ("\U0001F337", 0.75, 0.8, 0.2), ("\U0001F98B", 0.55, 0.3, 0.16),
        ("\U0001F41D", 0.33, 0.22, 0.12), ("\U0001F40C", 0.86, 0.86, 0.14)]),
    ("sea", ((160, 215, 250), (210, 240, 255)), ((40, 120, 200), (20, 70, 150)), 0.38, [
        ("\u26F5", 0.2, 0.3, 0.24), ("\u2600\uFE0F", 0.85, 0.14, 0.2), ("\U0001F433", 0.62, 0.5, 0.26),
        ("\U0001F420", 0.22, 0.66, 0.16), ("\U0001F419", 0.44, 0.84, 0.22), ("\U0001F980", 0.82, 0.88, 0.16),
        ("\U0001F421", 0.84, 0.66, 0.14)]),
    ("playground", ((170, 220, 255), (220, 240, 255)), ((230, 200, 140), (200, 160, 100)), 0.6, [
        ("\U0001F333", 0.12, 0.4, 0.48), ("\U0001F388", 0.74, 0.2, 0.24), ("\U0001FA81", 0.45, 0.16, 0.2),
        ("\u26BD", 0.38, 0.8, 0.18), ("\U0001F6F4", 0.62, 0.74, 0.24), ("\U0001F9F8", 0.86, 0.78, 0.2),
        ("\U0001F9D2", 0.22, 0.74, 0.26)]),
    ("space", ((20, 24, 70), (50, 40, 110)), ((50, 40, 110), (80, 60, 140)), 1.0, [
        ("\U0001F680", 0.24, 0.56, 0.34), ("\U0001FA90", 0.72, 0.3, 0.3), ("\U0001F319", 0.12, 0.16, 0.18),
        ("\u2B50", 0.48, 0.14, 0.12), ("\u2B50", 0.9, 0.7, 0.1), ("\U0001F6F8", 0.56, 0.7, 0.2),
        ("\U0001F47D", 0.82, 0.88, 0.16), ("\U0001F30D", 0.38, 0.88, 0.16)]),
    ("street", ((170, 215, 250), (225, 240, 255)), ((140, 140, 150), (100, 100, 110)), 0.64, [
        ("\U0001F3E0", 0.2, 0.46, 0.34), ("\U0001F3EB", 0.72, 0.44, 0.34), ("\U0001F6A6", 0.47, 0.5, 0.24),
        ("\U0001F697", 0.26, 0.84, 0.2), ("\U0001F68C", 0.7, 0.84, 0.22), ("\u2601\uFE0F", 0.5, 0.14, 0.18),
        ("\U0001F6B2", 0.9, 0.66, 0.14)]),
    ("forest", ((180, 225, 200), (220, 245, 220)), ((90, 150, 70), (60, 110, 50)), 0.6, [
        ("\U0001F332", 0.12, 0.4, 0.52), ("\U0001F332", 0.88, 0.38, 0.5), ("\U0001F333", 0.5, 0.34, 0.44),
        ("\U0001F98A", 0.32, 0.78, 0.22), ("\U0001F344", 0.56, 0.84, 0.14), ("\U0001F994", 0.74, 0.82, 0.16),
        ("\U0001F989", 0.66, 0.18, 0.14), ("\U0001F43F\uFE0F", 0.9, 0.8, 0.16)]),
    ("kitchen", ((250, 235, 200), (245, 225, 185)), ((190, 130, 80), (160, 100, 60)), 0.62, [
        ("\U0001F373", 0.2, 0.4, 0.24), ("\U0001FAD6", 0.48, 0.38, 0.22), ("\U0001F35E", 0.78, 0.42, 0.2),
        ("\U0001F34E", 0.2, 0.76, 0.18), ("\U0001F955", 0.4, 0.8, 0.2), ("\U0001F9C1", 0.62, 0.76, 0.2),
        ("\U0001F95B", 0.82, 0.76, 0.2)]),
    ("circus", ((255, 220, 230), (255, 240, 220)), ((240, 190, 90), (210, 150, 60)), 0.66, [
        ("\U0001F3AA", 0.5, 0.36, 0.5), ("\U0001F939", 0.16, 0.7, 0.26), ("\U0001F418", 0.8, 0.72, 0.3),
        ("\U0001F981", 0.42, 0.82, 0.2), ("\U0001F388", 0.12, 0.2, 0.2), ("\U0001F388", 0.88, 0.16, 0.18),
        ("\U0001F3A0", 0.64, 0.86, 0.18)]),
]

# The sounds of the scene, after the shell's: the same tune means the same thing everywhere.
EFFECTS = {"ok": "complete", "wrong": "wrong", "select": "select", "click": "click", "back": "back",
           "restore": "pick"}


def _scene(name, sky, ground, horizon, items):
    """A picture for the puzzle: sky and ground gradients, a soft horizon, emoji stickers on top."""
    w, h = SIZE
    img = Image.new("RGBA", (w, h), sky[0] + (255,))
    split = int(h * horizon)
    img.alpha_composite(D.gradient(w, max(1, split), sky[0], sky[1]), (0, 0))
    if split < h:
        img.alpha_composite(D.gradient(w, h - split, ground[0], ground[1]), (0, split))
    draw = ImageDraw.Draw(img)
    if name == "space":
        for i in range(60):  # fixed little stars
            x, y = (i * 137) % w, (i * 89) % h
            r = 1 + i % 3
            draw.ellipse([x - r, y - r, x + r, y + r], fill=(255, 255, 230, 220))
    if name == "sea":
        draw.rectangle([0, int(h * 0.93), w, h], fill=(240, 215, 150, 255))
    if name == "street":
        for x in range(0, w, 120):  # lane marks
            draw.rectangle([x + 20, int(h * 0.92), x + 80, int(h * 0.94)], fill=(250, 250, 250, 255))
    if name == "kitchen":
        for x in range(0, w, 80):  # wall tiles
            draw.line([(x, 0), (x, split)], fill=(230, 210, 170, 255), width=2)
        for y in range(0, split, 80):
            draw.line([(0, y), (w, y)], fill=(230, 210, 170, 255), width=2)
    if name == "circus":
        for x in range(0, w, 100):  # bunting
            draw.polygon([(x, 0), (x + 100, 0), (x + 50, 50)],
                         fill=((230, 70, 80, 255) if (x // 100) % 2 == 0 else (70, 140, 230, 255)))
    for emoji, cx, cy, size in items:
        s = int(h * size)
        sticker = D.outline_sticker(D.emoji(emoji, s), max(2, s // 30))
        img.alpha_composite(sticker, (int(w * cx - sticker.width / 2), int(h * cy - sticker.height / 2)))
    return img


def _line():
    return Image.new("RGBA", (8, 8), (255, 255, 255, 255))



def pictures():
    out = [Picture(f"pictures/{n}.png", _scene, (name, sky, ground, horizon, tuple(items)),
                   fields={"picture": name, "emoji": "".join(e for e, *_ in items)})
           for n, (name, sky, ground, horizon, items) in enumerate(PICTURES, start=1)]
    s = sheep.by_level(LEVEL)
    for animation in SHEEP_ANIMATIONS:
        for i, f in enumerate(sheep.ANIMATIONS[animation], start=1):
            out.append(Picture(f"sheep/{animation}_{i:02d}.png", sheep.frame, (s, SHEEP_SIZE, *f),
                               fields={"sheep": s.name, "animation": animation, "frame": i}))
    return out



def describe():
    ids = range(1, len(PICTURES) + 1)
    return Activity(
        folder="a_4_2_3",
        textures=[Resource.same(str(n), f"pictures/{n}.png") for n in ids],
        custom=[node("puzzles", *(node("puzzle", id=n) for n in ids))],
        pictures=pictures(),
        sprites=[Sprite("puzzle/line", _line, fields={"what": "a white square, stretched into cut lines"})],
        clips=activity_parts.effect_clips(EFFECTS),
    )
