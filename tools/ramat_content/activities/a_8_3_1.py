"""Activity 8.3.1, the photo album with a magnifier: twelve farm photographs, the magnifying glass's rim,
and the var that counts the photos.

    data/a_8_3_1/xmls/config.xml          var "photoCount" 12, textures "1" to "12"
    data/a_8_3_1/textures/<es|ca>/photos/<n>.png
    data/a_8_3_1/atlas/glass/rim.png      the rim and handle around the square lens

The photos are drawn landscapes with farm pieces and emoji (farm_photos); they have no words, so both
languages get the same ones. The sounds are the shell's.
"""

import math

from PIL import Image, ImageDraw

from .. import draw as D
from .. import farm_photos
from ..activity import Activity, Picture, Resource, Sprite

SIZE = (960, 600)
LENS = 300  # the lens's side; the rim sprite is RIM wide with the handle below it
RIM = 380

SKY, GRASS = farm_photos.SKY, farm_photos.GRASS
DUSK = ((255, 200, 150), (255, 232, 196))
CORN = ((200, 196, 96), (156, 150, 60))
SOIL = ((150, 110, 70), (120, 84, 52))

PHOTOS = [
    ("barn", SKY, GRASS, 0.58, [("barn", 0.5, 0.4, 0.5), ("fence", 0.5, 0.64, 0.12), ("hay", 0.84, 0.72, 0.16)], [
        ("\u2600\uFE0F", 0.1, 0.14, 0.16), ("\U0001F408", 0.26, 0.82, 0.16), ("\U0001F415", 0.7, 0.84, 0.2)]),
    ("hen house", SKY, GRASS, 0.55, [("henhouse", 0.3, 0.46, 0.42), ("fence", 0.5, 0.6, 0.1)], [
        ("\U0001F414", 0.62, 0.76, 0.2), ("\U0001F413", 0.82, 0.7, 0.22), ("\U0001F423", 0.46, 0.86, 0.1),
        ("\U0001F95A", 0.56, 0.92, 0.07), ("\U0001F95A", 0.6, 0.93, 0.07), ("\u2601\uFE0F", 0.7, 0.16, 0.18)]),
    ("orchard", SKY, GRASS, 0.5, [], [
        ("\U0001F333", 0.16, 0.42, 0.42), ("\U0001F333", 0.5, 0.38, 0.46), ("\U0001F333", 0.84, 0.42, 0.42),
        ("\U0001F34E", 0.44, 0.36, 0.07), ("\U0001F34E", 0.56, 0.3, 0.07), ("\U0001F350", 0.18, 0.4, 0.07),
        ("\U0001F9FA", 0.3, 0.84, 0.16), ("\U0001F34F", 0.72, 0.88, 0.08)]),
    ("duck pond", SKY, GRASS, 0.45, [("pond", 0.5, 0.72, 0.34)], [
        ("\U0001F986", 0.42, 0.68, 0.14), ("\U0001F986", 0.6, 0.74, 0.12), ("\U0001F425", 0.5, 0.8, 0.07),
        ("\U0001F33F", 0.12, 0.7, 0.16), ("\U0001F333", 0.86, 0.36, 0.3), ("\U0001F438", 0.76, 0.9, 0.08)]),
    ("sheepfold", SKY, GRASS, 0.5, [("fence", 0.5, 0.56, 0.12)], [
        ("\U0001F411", 0.24, 0.7, 0.22), ("\U0001F411", 0.5, 0.78, 0.2), ("\U0001F411", 0.76, 0.68, 0.18),
        ("\U0001F415", 0.12, 0.88, 0.14), ("\u26F0\uFE0F", 0.72, 0.3, 0.3), ("\u2601\uFE0F", 0.3, 0.16, 0.16)]),
    ("vegetable patch", SKY, SOIL, 0.45, [("furrows", 0.5, 0.74, 0.46)], [
        ("\U0001F955", 0.2, 0.62, 0.12), ("\U0001F96C", 0.4, 0.62, 0.12), ("\U0001F345", 0.6, 0.72, 0.11),
        ("\U0001F33D", 0.8, 0.6, 0.16), ("\U0001F954", 0.3, 0.86, 0.09), ("\U0001F9D1\u200D\U0001F33E", 0.9, 0.36, 0.24),
        ("\u2600\uFE0F", 0.1, 0.14, 0.16)]),
    ("goats", SKY, GRASS, 0.52, [], [
        ("\u26F0\uFE0F", 0.3, 0.36, 0.44), ("\U0001F410", 0.56, 0.7, 0.24), ("\U0001F410", 0.78, 0.8, 0.16),
        ("\U0001FAA8", 0.2, 0.84, 0.14), ("\U0001F33C", 0.9, 0.9, 0.07)]),
    ("rabbit hutch", SKY, GRASS, 0.56, [("henhouse", 0.7, 0.52, 0.36)], [
        ("\U0001F407", 0.24, 0.78, 0.18), ("\U0001F430", 0.44, 0.86, 0.12), ("\U0001F955", 0.34, 0.9, 0.08),
        ("\U0001F33B", 0.1, 0.6, 0.2), ("\u2600\uFE0F", 0.86, 0.14, 0.14)]),
    ("cornfield", DUSK, CORN, 0.5, [], [
        ("\U0001F33D", 0.14, 0.7, 0.22), ("\U0001F33D", 0.32, 0.74, 0.22), ("\U0001F33D", 0.5, 0.7, 0.22),
        ("\U0001F33D", 0.68, 0.74, 0.22), ("\U0001F426\u200D\u2B1B", 0.4, 0.24, 0.1), ("\U0001F69C", 0.86, 0.62, 0.2)]),
    ("cows", SKY, GRASS, 0.5, [("fence", 0.5, 0.54, 0.1), ("hay", 0.18, 0.66, 0.16)], [
        ("\U0001F404", 0.5, 0.72, 0.28), ("\U0001F402", 0.82, 0.66, 0.2), ("\U0001F95B", 0.3, 0.88, 0.1),
        ("\U0001F308", 0.5, 0.18, 0.22)]),
    ("stable", DUSK, ((200, 170, 110), (170, 130, 80)), 0.58, [("barn", 0.76, 0.42, 0.4), ("hay", 0.46, 0.74, 0.16)], [
        ("\U0001F434", 0.22, 0.62, 0.22), ("\U0001F40E", 0.3, 0.82, 0.24), ("\U0001FAA3", 0.6, 0.88, 0.1)]),
    ("sunflowers", SKY, GRASS, 0.6, [], [
        ("\U0001F33B", 0.12, 0.62, 0.28), ("\U0001F33B", 0.32, 0.66, 0.3), ("\U0001F33B", 0.54, 0.62, 0.28),
        ("\U0001F33B", 0.76, 0.66, 0.3), ("\U0001F41D", 0.44, 0.3, 0.08), ("\U0001F3E1", 0.9, 0.44, 0.2),
        ("\u2600\uFE0F", 0.12, 0.14, 0.16)]),
]


def rim():
    """The magnifying glass: a thick wooden rim around a square lens, rounded inside, with a handle at
    its lower right. Everything between the lens's rounded edge and the square is rim, so the lens's
    corners never show."""
    S = D.SS
    W = RIM * S
    H = (RIM + 110) * S
    layer = D.new(W, H)
    pad = (RIM - LENS) / 2 * S
    lens = [pad, pad, W - pad, W - pad]
    inner = Image.new("L", (W, H), 0)
    ImageDraw.Draw(inner).rounded_rectangle(lens, radius=LENS * 0.32 * S, fill=255)
    outer = Image.new("L", (W, H), 0)
    ImageDraw.Draw(outer).rounded_rectangle([pad * 0.15, pad * 0.15, W - pad * 0.15, W - pad * 0.15],
                                            radius=RIM * 0.3 * S, fill=255)
    handle = Image.new("L", (W, H), 0)
    d = ImageDraw.Draw(handle)
    cx, cy = W * 0.84, W * 0.84
    ang = math.radians(60)
    length, width = 150 * S, 40 * S
    ex, ey = cx + math.cos(ang) * length * 0.55, cy + math.sin(ang) * length * 0.7
    d.line([(cx, cy), (ex, ey)], fill=255, width=int(width))
    d.ellipse([ex - width / 2, ey - width / 2, ex + width / 2, ey + width / 2], fill=255)
    ring = outer.copy()
    ring.paste(0, mask=inner)
    D.shadow(layer, ring, offset=(6 * S, 8 * S), blur=8 * S, opacity=0.3)
    D.fill(layer, handle, (110, 70, 44))
    D.fill(layer, ring, D.gradient(W, H, (196, 140, 84), (140, 92, 52)))
    edge = D.grow_mask(inner, 3 * S)
    edge.paste(0, mask=inner)
    D.fill(layer, edge, (240, 230, 210))
    # A soft glint on the glass itself.
    glint = D.mask_ellipse(W, H, [pad * 1.3, pad * 1.3, pad * 1.3 + LENS * 0.3 * S, pad * 1.3 + LENS * 0.12 * S])
    D.fill(layer, glint, (*D.WHITE, 70))
    return D.down(layer, RIM, RIM + 110)


def describe():
    ids = range(1, len(PHOTOS) + 1)
    return Activity(
        folder="a_8_3_1",
        vars=[("photoCount", len(PHOTOS))],
        textures=[Resource.same(str(n), f"photos/{n}.png") for n in ids],
        pictures=[Picture(f"photos/{n}.png", farm_photos.photo, (SIZE, name, sky, ground, horizon, tuple(pieces),
                                                                  tuple(items)),
                          fields={"photo": name, "emoji": "".join(e for e, *_ in items)})
                  for n, (name, sky, ground, horizon, pieces, items) in enumerate(PHOTOS, start=1)],
        sprites=[Sprite("glass/rim", rim, fields={"what": "the magnifier's rim and handle around its lens"})],
    )
