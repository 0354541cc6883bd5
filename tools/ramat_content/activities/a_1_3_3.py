"""Activity 1.3.3, code words: its config.xml (the alphabet and the five words), its text, the words'
pictures and the scenery.

config.xml's "data" holds the alphabet of the key per language (es A-N, Ñ, O-Z; ca A-Z) and the words
with their numbers 0 to 4; the textures "0" to "4" are the words' pictures. The scene also loads the
"?" picture shown while a word is being solved and Drusela's walk frames (the level sheep's "bounce"
table), and takes from the activity's atlas the slots, key cards and pieces, the picture frame, the
door, the curtain and the treasure scene with its chest. The sounds are the shell's.
"""

from PIL import Image, ImageDraw

from .. import sheep
from .. import draw as D
from ..activity import Activity, Picture, Resource, Sprite, localized_node, node, text_node

LEVEL = 3  # Drusela
WORDS = [("gato", "gat", "\U0001F431"), ("piña", "pinya", "\U0001F34D"), ("luna", "lluna", "\U0001F319"),
         ("sol", "sol", "\u2600\uFE0F"), ("pez", "peix", "\U0001F41F")]
ES = [chr(c) for c in range(ord("A"), ord("N") + 1)] + ["Ñ"] + [chr(c) for c in range(ord("O"), ord("Z") + 1)]
CA = [chr(c) for c in range(ord("A"), ord("Z") + 1)]
PICTURE = 240
WALK = 220


def sticker(emoji):
    return D.fit(D.outline_sticker(D.emoji(emoji, PICTURE - 24), 8), PICTURE, PICTURE)


def question():
    S = D.SS
    W = PICTURE * S
    layer = D.new(W, W)
    glyph = D.text_mask(W, W, "?", int(0.8 * W), (W / 2, W / 2))
    D.shadow(layer, glyph, offset=(0, int(0.02 * W)), blur=0.02 * W, color=(40, 30, 60), opacity=0.3)
    D.fill(layer, D.grow_mask(glyph, int(0.03 * W)), D.WHITE)
    D.fill(layer, glyph, (120, 110, 200))
    return D.down(layer, PICTURE, PICTURE)


def walk_frame(sx, sy, lift, angle):
    return sheep.frame(sheep.by_level(LEVEL), WALK, sx, sy, lift, angle)


def rounded(w, h, color, radius=0.2, border=None):
    S = D.SS
    W, H = w * S, h * S
    layer = D.new(W, H)
    box = Image.new("L", (W, H), 0)
    r = radius * min(W, H)
    ImageDraw.Draw(box).rounded_rectangle([0.03 * W, 0.03 * H, 0.97 * W, 0.97 * H], radius=r, fill=255)
    D.shadow(layer, box, offset=(0, int(0.03 * H)), blur=0.03 * H, color=(40, 30, 60), opacity=0.25)
    if border:
        D.fill(layer, box, border)
        inner = Image.new("L", (W, H), 0)
        ImageDraw.Draw(inner).rounded_rectangle([0.09 * W, 0.09 * H, 0.91 * W, 0.91 * H], radius=r * 0.8, fill=255)
        D.fill(layer, inner, color)
    else:
        D.fill(layer, box, color)
    return D.down(layer, w, h)


def door(opening):
    """The door: a wooden door with a round knob, or the dark doorway behind it."""
    w, h = 200, 290
    S = D.SS
    W, H = w * S, h * S
    layer = D.new(W, H)
    shape = Image.new("L", (W, H), 0)
    ImageDraw.Draw(shape).rounded_rectangle([0.04 * W, 0.02 * H, 0.96 * W, 0.98 * H], radius=0.4 * W, fill=255)
    if opening:
        D.fill(layer, D.grow_mask(shape, int(0.03 * W)), (120, 80, 50))
        D.fill(layer, shape, D.gradient(W, H, (60, 50, 80), (25, 20, 40)))
        return D.down(layer, w, h)
    D.shadow(layer, shape, offset=(0, int(0.015 * H)), blur=0.015 * H, color=(40, 20, 10), opacity=0.35)
    D.fill(layer, shape, D.gradient(W, H, (196, 128, 72), (150, 92, 48)))
    planks = Image.new("L", (W, H), 0)
    pd = ImageDraw.Draw(planks)
    for x in (0.35, 0.65):
        pd.line([(x * W, 0.08 * H), (x * W, 0.95 * H)], fill=255, width=int(0.02 * W))
    D.fill(layer, Image.composite(planks, Image.new("L", (W, H), 0), shape), (120, 72, 36))
    knob = D.mask_ellipse(W, H, [0.72 * W, 0.5 * H, 0.86 * W, 0.5 * H + 0.14 * W])
    D.fill(layer, knob, (250, 210, 90))
    return D.down(layer, w, h)


def curtain():
    """A red theatre curtain of folds, drawn small and stretched over the screen."""
    w, h = 520, 280
    S = D.SS
    W, H = w * S, h * S
    layer = D.new(W, H, (0, 0, 0, 0))
    base = Image.new("L", (W, H), 255)
    D.fill(layer, base, (170, 30, 50))
    folds = Image.new("L", (W, H), 0)
    fd = ImageDraw.Draw(folds)
    n = 14
    for i in range(n):
        x = (i + 0.5) * W / n
        fd.rectangle([x - 0.012 * W, 0, x + 0.012 * W, H], fill=140)
    D.fill(layer, folds, (110, 15, 30))
    return D.down(layer, w, h)


def treasure_scene():
    w, h = 520, 210
    S = D.SS
    W, H = w * S, h * S
    layer = D.new(W, H)
    D.fill(layer, Image.new("L", (W, H), 255), D.gradient(W, H, (140, 200, 250), (225, 240, 255)))
    sand = Image.new("L", (W, H), 0)
    ImageDraw.Draw(sand).ellipse([-0.3 * W, 0.55 * H, 1.3 * W, 1.9 * H], fill=255)
    D.fill(layer, sand, D.gradient(W, H, (250, 220, 150), (230, 190, 110)))
    return D.down(layer, w, h)


def chest():
    w, h = 260, 220
    S = D.SS
    W, H = w * S, h * S
    layer = D.new(W, H)
    body = Image.new("L", (W, H), 0)
    bd = ImageDraw.Draw(body)
    bd.rounded_rectangle([0.05 * W, 0.4 * H, 0.95 * W, 0.95 * H], radius=0.05 * W, fill=255)
    bd.pieslice([0.05 * W, 0.05 * H, 0.95 * W, 0.75 * H], 180, 360, fill=255)
    D.shadow(layer, body, offset=(0, int(0.02 * H)), blur=0.02 * H, color=(60, 30, 10), opacity=0.35)
    D.fill(layer, body, D.gradient(W, H, (176, 108, 52), (130, 74, 34)))
    bands = Image.new("L", (W, H), 0)
    nd = ImageDraw.Draw(bands)
    for x in (0.22, 0.78):
        nd.rectangle([x * W - 0.04 * W, 0.08 * H, x * W + 0.04 * W, 0.95 * H], fill=255)
    nd.rectangle([0.05 * W, 0.38 * H, 0.95 * W, 0.45 * H], fill=255)
    D.fill(layer, Image.composite(bands, Image.new("L", (W, H), 0), body), (240, 190, 60))
    lock = D.mask_ellipse(W, H, [0.43 * W, 0.45 * H, 0.57 * W, 0.45 * H + 0.14 * W])
    D.fill(layer, lock, (250, 220, 90))
    out = D.down(layer, w, h)
    gem = D.emoji("\U0001F48E", 70)
    out.alpha_composite(gem, (w // 2 - 35, 0))
    return out


def data():
    words = [node("word", text_node("id", n), localized_node("text", {"es": es, "ca": ca}))
             for n, (es, ca, _) in enumerate(WORDS)]
    return node("data", localized_node("alphabet", {"es": ",".join(ES), "ca": ",".join(CA)}), node("words", *words))


def describe():
    pictures = [Picture(f"words/{n}.png", sticker, (emoji,), fields={"word": es, "emoji": emoji})
                for n, (es, _, emoji) in enumerate(WORDS)]
    pictures.append(Picture("question.png", question, fields={"what": "the picture of a word not yet solved"}))
    for i, f in enumerate(sheep.ANIMATIONS["bounce"], start=1):
        pictures.append(Picture(f"walk/{i:02d}.png", walk_frame, f, fields={"sheep": "Drusela", "frame": i}))
    sprites = [Sprite("Board/Slot", rounded, (130, 130, (255, 255, 255)), fields={"what": "a slot, tinted"}),
               Sprite("Key/Card", rounded, (130, 115, (255, 255, 255), 0.2, (200, 210, 235)), fields={"what": "a key card"}),
               Sprite("Key/Piece", rounded, (110, 110, (20, 120, 160)), fields={"what": "a dragged piece"}),
               Sprite("Picture/Frame", rounded, (290, 290, (255, 255, 255), 0.12, (250, 200, 90)),
                      fields={"what": "the picture frame"}),
               Sprite("Door/Door", door, (False,), fields={"what": "the door"}),
               Sprite("Door/Frame", door, (True,), fields={"what": "the doorway"}),
               Sprite("Curtain", curtain, fields={"what": "the curtain of the ending"}),
               Sprite("Treasure/Scene", treasure_scene, fields={"what": "the beach of the treasure"}),
               Sprite("Treasure/Chest", chest, fields={"what": "the treasure chest"})]
    return Activity(
        folder="a_1_3_3",
        textures=[Resource.same(str(n), f"words/{n}.png") for n in range(len(WORDS))],
        texts=[{"id": "ui", "texts": [{"id": "animatedText", "es": "¡Has encontrado el tesoro!",
                                       "ca": "Has trobat el tresor!"}]}],
        custom=[data()],
        pictures=pictures,
        sprites=sprites,
    )
