"""Activity 4.1.1, eggs and chickens: its config.xml, atlas sprites, pictures and clips.

    data/a_4_1_1/xmls/config.xml      var "levels", the audio "chicken", the "levels" subtree
    data/a_4_1_1/atlas/...            Eggs/1..6, Chickens/1..6 and 1c..6c, the heads, Nest, Instructions
    data/a_4_1_1/textures/<es|ca>/sheep/happy_NN.png, sad_NN.png
    data/a_4_1_1/audios/<es|ca>/chicken.mp3, sheep.mp3, ok.mp3, applause.mp3, drop.mp3

An egg carries as many painted dots as its number, laid out like the face of a die; a hen carries the
numeral on a badge, so the child matches a count to a figure. A hen is white until it is found, then
its feathers take the colour of its number. Each of the four hen places has a head of its own, which
the scene animates through the atlas names "Heads/<place>_turn_NN" and "Heads/<place>_peck_NN"; it
starts at "Heads/<place>_idle" and ends at "Heads/<place>_idle_c" (the red comb of a found hen). No
"_c" name falls under a frame prefix.
"""

import math

from PIL import Image, ImageDraw

from .. import activity_parts as parts
from .. import audio, common
from .. import draw as D
from ..activity import Activity, Clip, Resource, Sprite, node, text_node

LEVEL = 1  # the activity's level: its sheep is Quelvina
SHEEP_SIZE = 240
PLACES = 4
NUMBERS = range(1, 7)

# Levels of four eggs for the four hens; the third has two eggs of one number (two hens of 4).
LEVELS = [[1, 2, 3, 4], [2, 3, 5, 6], [1, 4, 4, 6]]

EGG_SIZE = (130, 160)
HEN_SIZE = (250, 230)
HEAD_SIZE = 120
NEST_SIZE = (190, 90)
PICTURE_SIZE = (560, 380)
HEAD_FRAMES = {"turn": [-12, -26, -12, 8], "peck": [18, 36, 36, 18]}

INK = (70, 52, 60)
SHELL = (250, 240, 222)
FEATHER = (252, 252, 250)
COMB_PALE = (240, 170, 170)
COMB = (222, 40, 40)
BEAK = (245, 170, 40)
# The colour of each number: its egg's dots and its found hen's feathers.
COLOURS = {1: (235, 70, 70), 2: (70, 150, 235), 3: (80, 185, 90), 4: (245, 175, 35), 5: (160, 100, 220),
           6: (240, 120, 180)}

# Dots of a die face on a 3 x 3 grid.
DIE = {1: [(1, 1)], 2: [(0, 0), (2, 2)], 3: [(0, 0), (1, 1), (2, 2)], 4: [(0, 0), (2, 0), (0, 2), (2, 2)],
       5: [(0, 0), (2, 0), (1, 1), (0, 2), (2, 2)], 6: [(0, 0), (2, 0), (0, 1), (2, 1), (0, 2), (2, 2)]}


def _egg_layer(number):
    w, h = EGG_SIZE
    S = D.SS
    W, H = w * S, h * S
    layer = D.new(W, H)
    shape = Image.new("L", (W, H), 0)
    d = ImageDraw.Draw(shape)
    # Narrower at the top than at the bottom.
    cx, cy, rx, ry = W / 2, 0.5 * H, 0.43 * W, 0.48 * H
    d.polygon([(cx + rx * math.cos(t) * (1 + 0.12 * math.sin(t)), cy + ry * math.sin(t))
               for t in (i * 2 * math.pi / 120 for i in range(120))], fill=255)
    D.fill(layer, shape, INK)
    D.fill(layer, D.grow_mask(Image.eval(shape, lambda v: 255 - v), 4 * S).point(lambda v: 255 - v), SHELL)
    d = ImageDraw.Draw(layer)
    r = 0.085 * W
    for cx, cy in DIE[number]:
        x = W * (0.3 + 0.2 * cx)
        y = H * (0.36 + 0.18 * cy)
        d.ellipse((x - r, y - r, x + r, y + r), fill=D.rgba(COLOURS[number]))
    return layer


def draw_egg(number):
    return D.down(_egg_layer(number), *EGG_SIZE)


def _hen_layer(number, coloured):
    w, h = HEN_SIZE
    S = D.SS
    W, H = w * S, h * S
    layer = D.new(W, H)
    feather = COLOURS[number] if coloured else FEATHER
    d = ImageDraw.Draw(layer)
    # Legs under the body.
    for x in (0.42, 0.58):
        d.line([(x * W, 0.8 * H), (x * W, 0.97 * H)], fill=D.rgba(BEAK), width=5 * S)
        d.line([(x * W - 0.05 * W, 0.97 * H), (x * W + 0.05 * W, 0.97 * H)], fill=D.rgba(BEAK), width=5 * S)
    body = Image.new("L", (W, H), 0)
    b = ImageDraw.Draw(body)
    b.ellipse((0.1 * W, 0.3 * H, 0.9 * W, 0.88 * H), fill=255)
    # The tail fans up on the left, the neck rises on the right to meet the head.
    b.polygon([(0.02 * W, 0.18 * H), (0.3 * W, 0.45 * H), (0.15 * W, 0.62 * H)], fill=255)
    b.polygon([(0.1 * W, 0.08 * H), (0.34 * W, 0.42 * H), (0.2 * W, 0.5 * H)], fill=255)
    b.ellipse((0.62 * W, 0.18 * H, 0.88 * W, 0.58 * H), fill=255)
    D.fill(layer, D.grow_mask(body, 4 * S), INK)
    D.fill(layer, body, feather)
    d = ImageDraw.Draw(layer)
    # The wing.
    d.ellipse((0.2 * W, 0.46 * H, 0.56 * W, 0.74 * H), fill=D.rgba(D.darker(feather, 0.1)),
              outline=D.rgba(INK), width=3 * S)
    # The number's badge on the breast.
    cx, cy, r = 0.6 * W, 0.64 * H, 0.16 * H
    d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=D.rgba(D.WHITE), outline=D.rgba(INK), width=4 * S)
    text = D.text_mask(W, H, str(number), int(0.27 * H), (cx, cy + 0.01 * H))
    D.fill(layer, text, INK)
    return layer


def draw_hen(number, coloured):
    return D.down(_hen_layer(number, coloured), *HEN_SIZE)


def _head_layer(angle, comb, open_beak=False):
    S = D.SS
    W = H = HEAD_SIZE * S
    layer = D.new(W, H)
    d = ImageDraw.Draw(layer)
    cx, cy, r = 0.45 * W, 0.55 * H, 0.26 * W
    # The comb on top, the wattle under the beak.
    for i, x in enumerate((0.33, 0.45, 0.57)):
        rr = 0.08 * W if i != 1 else 0.1 * W
        d.ellipse((x * W - rr, cy - r - rr * 1.2, x * W + rr, cy - r + rr * 0.8), fill=D.rgba(comb))
    d.ellipse((0.62 * W, 0.66 * H, 0.74 * W, 0.84 * H), fill=D.rgba(comb))
    d.ellipse((cx - r - 3 * S, cy - r - 3 * S, cx + r + 3 * S, cy + r + 3 * S), fill=D.rgba(INK))
    d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=D.rgba(FEATHER))
    # The beak points right; open, it shows its two halves apart.
    gap = 0.05 * H if open_beak else 0
    d.polygon([(0.66 * W, 0.5 * H - gap), (0.9 * W, 0.56 * H - gap / 2), (0.66 * W, 0.58 * H)], fill=D.rgba(BEAK))
    if open_beak:
        d.polygon([(0.66 * W, 0.6 * H), (0.86 * W, 0.62 * H), (0.66 * W, 0.66 * H)], fill=D.rgba(D.darker(BEAK, 0.15)))
    er = 0.045 * W
    d.ellipse((0.53 * W - er, 0.47 * H - er, 0.53 * W + er, 0.47 * H + er), fill=D.rgba(INK))
    return layer.rotate(angle, resample=Image.BICUBIC, center=(cx, cy + 0.1 * H))


def draw_head(angle, comb, open_beak=False):
    return D.down(_head_layer(angle, comb, open_beak), HEAD_SIZE, HEAD_SIZE)


def draw_nest():
    w, h = NEST_SIZE
    S = D.SS
    W, H = w * S, h * S
    layer = D.new(W, H)
    d = ImageDraw.Draw(layer)
    straw = (200, 150, 70)
    d.ellipse((0, 0.25 * H, W, H), fill=D.rgba(D.darker(straw, 0.2)))
    d.ellipse((0.04 * W, 0.2 * H, 0.96 * W, 0.8 * H), fill=D.rgba(straw))
    for i in range(14):
        x = 0.06 * W + i * 0.066 * W
        d.line([(x, 0.35 * H), (x + 0.08 * W, 0.85 * H)], fill=D.rgba(D.darker(straw, 0.35)), width=2 * S)
    return D.down(layer, w, h)


def draw_instructions():
    """An egg of three dots, an arrow, the hen of 3: the move the child makes."""
    w, h = PICTURE_SIZE
    out = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    egg = draw_egg(3)
    out.alpha_composite(egg, (20, (h - EGG_SIZE[1]) // 2 + 40))
    S = D.SS
    arrow = D.new(160 * S, 90 * S)
    ImageDraw.Draw(arrow).polygon(D.arrow_points(0, 0, 160 * S, 90 * S), fill=D.rgba((90, 170, 90)))
    out.alpha_composite(D.down(arrow, 160, 90), (165, h // 2 - 20))
    hen = draw_hen(3, False)
    out.alpha_composite(hen, (w - HEN_SIZE[0] - 10, h - HEN_SIZE[1] - 20))
    head = draw_head(0, COMB_PALE)
    out.alpha_composite(head, (w - HEN_SIZE[0] - 10 + HEN_SIZE[0] // 2 + 78 - HEAD_SIZE // 2,
                               h - HEN_SIZE[1] - 20 + HEN_SIZE[1] // 2 - 92 - HEAD_SIZE // 2))
    return out


# --- the cluck ---------------------------------------------------------------------------------------

# Three short bursts falling in pitch, each a square wave swept down with a quick fade.
CLUCKS = [("820", "430"), ("760", "400"), ("900", "460")]


def _cluck_args(high, low):
    return ["synth", "0.075", "square", f"{high}-{low}", "lowpass", "2400", "fade", "q", "0.004", "0.075",
            "0.03", "pad", "0", "0.06", "gain", "-n", "-4"]


CHICKEN_KEY = common.digest("cluck-v1", audio.SOX_GLOBAL, [_cluck_args(*c) for c in CLUCKS], audio.SOX_TIDY,
                            audio.SOUND_LAME)


def make_chicken(out_path):
    for tool in ("sox", "lame"):
        common.require_tool(tool)
    with common.TempDir() as tmp:
        parts_ = []
        for i, (high, low) in enumerate(CLUCKS):
            part = tmp / f"cluck{i}.wav"
            common.run(["sox", *audio.SOX_GLOBAL, "-n", "-r", "44100", "-c", "1", "-b", "16", str(part),
                        *_cluck_args(high, low)])
            parts_.append(str(part))
        raw, tidy = tmp / "raw.wav", tmp / "tidy.wav"
        common.run(["sox", *audio.SOX_GLOBAL, *parts_, str(raw)])
        audio._tidy(raw, tidy)
        audio._encode(tidy, out_path, audio.SOUND_LAME)


def _sprites():
    out = []
    for n in NUMBERS:
        out.append(Sprite(f"Eggs/{n}", draw_egg, (n,), fields={"egg": n, "dots": n}))
        out.append(Sprite(f"Chickens/{n}", draw_hen, (n, False), fields={"hen": n, "coloured": False}))
        out.append(Sprite(f"Chickens/{n}c", draw_hen, (n, True), fields={"hen": n, "coloured": True}))
    for place in range(1, PLACES + 1):
        head = f"Heads/{place}_"
        out.append(Sprite(head + "idle", draw_head, (0, COMB_PALE), fields={"head": place, "frame": "start"}))
        out.append(Sprite(head + "idle_c", draw_head, (0, COMB), fields={"head": place, "frame": "found"}))
        for animation, angles in HEAD_FRAMES.items():
            for i, angle in enumerate(angles, start=1):
                out.append(Sprite(f"{head}{animation}_{i:02d}", draw_head, (angle, COMB, animation == "peck"),
                                  fields={"head": place, "animation": animation, "frame": i}))
    out.append(Sprite("Nest", draw_nest, (), fields={"what": "straw nest"}))
    out.append(Sprite("Instructions", draw_instructions, (), fields={"what": "an egg of three dots goes to hen 3"}))
    return out


def describe():
    levels = node("levels", *(node("level", *(text_node("egg", e) for e in eggs), id=i)
                              for i, eggs in enumerate(LEVELS, start=1)))
    return Activity(
        folder="a_4_1_1",
        vars=[("levels", len(LEVELS))],
        audios=[Resource.same("chicken", "chicken")],
        texts=[{"id": "ui", "texts": [{"id": "completed", "es": "¡Muy bien!", "ca": "Molt bé!"}]}],
        custom=[levels],
        pictures=parts.sheep_frames(LEVEL, SHEEP_SIZE),
        sprites=_sprites(),
        clips=[Clip("chicken", c, "sounds", CHICKEN_KEY, make_chicken,
                    fields={"sound": "chicken", "description": "a hen's cluck: three short falling bursts"})
               for c in common.CULTURES]
        + parts.effect_clips({"sheep": "wrong", "ok": "good", "applause": "complete", "drop": "drop"}),
    )
