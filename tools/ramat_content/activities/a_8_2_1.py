"""Activity 8.2.1, hidden insects: three drawn places where eight insects hide each, the insects in
colour and as shades, a short sound per insect, Rundela's frames, the fade picture and the
closing text.

    data/a_8_2_1/textures/<es|ca>/panels/garden.png, meadow.png, pond.png
    data/a_8_2_1/textures/<es|ca>/fade.png
    data/a_8_2_1/textures/<es|ca>/sheep/happy_NN.png, sheep/sad_NN.png
    data/a_8_2_1/atlas/insects/<insect>.png, insects/<insect>_shade.png
    data/a_8_2_1/audios/<es|ca>/insects/<insect>.mp3, success.mp3, applause.mp3
    data/a_8_2_1/xmls/texts.xml      "ui_animatedText"

The scene places the insects on the panels; the names here are the scene's. A shade is the insect's own
silhouette in a dark tone, so the child looks for its shape.
"""

import math
import random

from PIL import Image, ImageDraw, ImageFilter

from .. import activity_parts as parts
from .. import applause, audio, common
from .. import draw as D
from ..activity import Activity, Clip, Picture, Sprite

LEVEL = 2  # its sheep is Rundela
INSECT_SIZE = 130
PANEL = (1200, 676)  # drawn size; the scene shows it larger
SHADE = (48, 40, 62)

INSECTS = {
    "ladybird": "\U0001F41E",
    "bee": "\U0001F41D",
    "butterfly": "\U0001F98B",
    "ant": "\U0001F41C",
    "caterpillar": "\U0001F41B",
    "cricket": "\U0001F997",
    "spider": "\U0001F577\uFE0F",
    "snail": "\U0001F40C",
    "beetle": "\U0001FAB2",
    "mosquito": "\U0001F99F",
}

# One short sound per insect, made by sox from a synthesised tone or noise.
SOUNDS = {
    "ladybird": (["synth", "0.35", "sine", "1400-2200", "tremolo", "18", "60", "fade", "t", "0.02", "0.35", "0.12"],
                 "a light rising whirr of wings"),
    "bee": (["synth", "0.7", "sawtooth", "220", "synth", "0.7", "sine", "amod", "9", "lowpass", "1800",
             "fade", "t", "0.05", "0.7", "0.2"], "a bee's buzz"),
    "butterfly": (["synth", "0.5", "pinknoise", "band", "-n", "1200", "900", "tremolo", "12", "90",
                   "fade", "t", "0.08", "0.5", "0.2"], "soft fluttering wings"),
    "ant": (["synth", "0.04", "square", "2600", "pad", "0", "0.06", "repeat", "5", "fade", "t", "0", "0.5", "0.1"],
            "tiny quick ticks of an ant's steps"),
    "caterpillar": (["synth", "0.07", "brownnoise", "lowpass", "900", "pad", "0", "0.09", "repeat", "3",
                     "fade", "t", "0", "0.64", "0.1"], "a caterpillar munching a leaf"),
    "cricket": (["synth", "0.05", "sine", "4400", "tremolo", "60", "100", "pad", "0", "0.05", "repeat", "5",
                 "fade", "t", "0", "0.6", "0.05"], "a cricket's chirps"),
    "spider": (["synth", "0.6", "pluck", "196", "fade", "t", "0", "0.6", "0.4"], "a web's thread plucked"),
    "snail": (["synth", "0.8", "brownnoise", "lowpass", "500", "tremolo", "3", "40", "fade", "t", "0.2", "0.8",
               "0.3"], "a slow wet slide"),
    "beetle": (["synth", "0.5", "sawtooth", "140", "tremolo", "25", "80", "lowpass", "1200",
                "fade", "t", "0.03", "0.5", "0.15"], "a beetle's low rattling wings"),
    "mosquito": (["synth", "0.7", "sawtooth", "620", "synth", "0.7", "sine", "fmod", "6", "lowpass", "3000",
                  "fade", "t", "0.1", "0.7", "0.2"], "a mosquito's thin whine"),
}


def colour(emoji):
    return D.fit(D.emoji_raw(emoji), INSECT_SIZE, INSECT_SIZE)


def shade(emoji):
    """The insect's silhouette in a dark tone, a little soft at the edge."""
    pic = colour(emoji)
    alpha = pic.getchannel("A").point(lambda v: 255 if v > 60 else int(v * 4)).filter(ImageFilter.GaussianBlur(0.6))
    out = D.new(INSECT_SIZE, INSECT_SIZE)
    D.fill(out, alpha, (*SHADE, 235))
    return out


def fade():
    return D.new(64, 64, (250, 246, 232))


# --- the panels -----------------------------------------------------------------------------------------


def _sky(layer, W, H, horizon, top=(150, 205, 245), bottom=(220, 240, 252)):
    D.fill(layer, Image.new("L", (W, H), 255), D.gradient(W, H, top, bottom))
    sun = 0.07 * H
    cx, cy = 0.86 * W, 0.14 * H
    D.fill(layer, D.mask_ellipse(W, H, [cx - sun * 1.6, cy - sun * 1.6, cx + sun * 1.6, cy + sun * 1.6]),
           (255, 240, 160, 90))
    D.fill(layer, D.mask_ellipse(W, H, [cx - sun, cy - sun, cx + sun, cy + sun]), (255, 222, 90))
    for x, y, s in [(0.18, 0.12, 1.0), (0.5, 0.08, 0.8)]:
        for dx, dy, r in [(-0.05, 0.01, 0.035), (0, -0.01, 0.05), (0.05, 0.01, 0.035)]:
            cx, cy, rr = (x + dx * s) * W, (y + dy * s) * H, r * s * W
            D.fill(layer, D.mask_ellipse(W, H, [cx - rr, cy - rr * 0.7, cx + rr, cy + rr * 0.7]), (*D.WHITE, 230))


def _hill(layer, W, H, y, amplitude, phase, color, waves=1.5):
    pts = [(0, H)]
    for i in range(61):
        t = i / 60
        pts.append((t * W, y * H - math.sin(t * math.pi * waves + phase) * amplitude * H))
    pts.append((W, H))
    D.fill(layer, D.mask_polygon(W, H, pts), color)


def _grass_tufts(layer, W, H, rng, y0, y1, color, count):
    m = Image.new("L", (W, H), 0)
    d = ImageDraw.Draw(m)
    for _ in range(count):
        x, y = rng.uniform(0, W), rng.uniform(y0 * H, y1 * H)
        for k in (-1, 0, 1):
            d.line([(x, y), (x + k * 0.006 * W, y - 0.025 * H)], fill=255, width=max(2, int(0.003 * W)))
    D.fill(layer, m, color)


def _emoji_at(layer, emoji, cx, cy, size):
    pic = D.emoji(emoji, int(size))
    layer.alpha_composite(pic, (int(cx - size / 2), int(cy - size / 2)))


def garden():
    """A garden: a fence before a little house, a lawn, flower beds and pots."""
    w, h = PANEL
    S = 2
    W, H = w * S, h * S
    rng = random.Random(821)
    layer = D.new(W, H)
    _sky(layer, W, H, 0.45)
    _emoji_at(layer, "\U0001F3E1", 0.2 * W, 0.33 * H, 0.26 * H)
    _hill(layer, W, H, 0.47, 0.0, 0, (130, 196, 96))
    fence = Image.new("L", (W, H), 0)
    d = ImageDraw.Draw(fence)
    for i in range(28):
        x = i * W / 27
        d.polygon([(x - 0.012 * W, 0.56 * H), (x - 0.012 * W, 0.4 * H), (x, 0.37 * H), (x + 0.012 * W, 0.4 * H),
                   (x + 0.012 * W, 0.56 * H)], fill=255)
    d.rectangle([0, 0.42 * H, W, 0.44 * H], fill=255)
    d.rectangle([0, 0.5 * H, W, 0.52 * H], fill=255)
    D.shadow(layer, fence, offset=(6, 8), blur=6, opacity=0.2)
    D.fill(layer, fence, (250, 244, 230))
    _hill(layer, W, H, 0.58, 0.01, 1, (112, 184, 82), waves=2)
    # Flower beds of soil along the front and a path.
    for x0, x1, y0, y1 in [(0.04, 0.36, 0.62, 0.78), (0.62, 0.96, 0.64, 0.8)]:
        D.fill(layer, D.mask_ellipse(W, H, [x0 * W, y0 * H, x1 * W, y1 * H]), (138, 98, 66))
    D.fill(layer, D.mask_polygon(W, H, [(0.44 * W, H), (0.48 * W, 0.58 * H), (0.54 * W, 0.58 * H), (0.6 * W, H)]),
           (226, 206, 170))
    _grass_tufts(layer, W, H, rng, 0.6, 1.0, (86, 150, 62), 140)
    for x, emo in [(0.08, "\U0001F337"), (0.15, "\U0001F33B"), (0.22, "\U0001F337"), (0.29, "\U0001F339"),
                   (0.67, "\U0001F33C"), (0.74, "\U0001F337"), (0.81, "\U0001F33B"), (0.89, "\U0001F33C")]:
        _emoji_at(layer, emo, x * W, rng.uniform(0.63, 0.67) * H, 0.13 * H)
    _emoji_at(layer, "\U0001FAB4", 0.38 * W, 0.86 * H, 0.16 * H)
    _emoji_at(layer, "\U0001FAB4", 0.66 * W, 0.9 * H, 0.14 * H)
    _emoji_at(layer, "\U0001FAA8", 0.92 * W, 0.92 * H, 0.12 * H)
    return D.down(layer, w, h)


def meadow():
    """A meadow: green hills under the sky, trees, tall grass, flowers and a rock."""
    w, h = PANEL
    S = 2
    W, H = w * S, h * S
    rng = random.Random(822)
    layer = D.new(W, H)
    _sky(layer, W, H, 0.4)
    _hill(layer, W, H, 0.42, 0.06, 0.3, (160, 208, 120), waves=2.2)
    _emoji_at(layer, "\U0001F333", 0.78 * W, 0.3 * H, 0.3 * H)
    _emoji_at(layer, "\U0001F332", 0.88 * W, 0.33 * H, 0.22 * H)
    _hill(layer, W, H, 0.55, 0.05, 2.0, (128, 192, 92), waves=1.6)
    _hill(layer, W, H, 0.72, 0.03, 0.8, (108, 178, 76), waves=2.4)
    _grass_tufts(layer, W, H, rng, 0.5, 1.0, (80, 146, 58), 220)
    for _ in range(26):
        x, y = rng.uniform(0.03, 0.97) * W, rng.uniform(0.55, 0.97) * H
        _emoji_at(layer, rng.choice(["\U0001F33C", "\U0001F338", "\U0001F33A"]), x, y, 0.06 * H)
    _emoji_at(layer, "\U0001F33E", 0.08 * W, 0.78 * H, 0.2 * H)
    _emoji_at(layer, "\U0001F33E", 0.58 * W, 0.86 * H, 0.18 * H)
    _emoji_at(layer, "\U0001FAA8", 0.32 * W, 0.88 * H, 0.16 * H)
    _emoji_at(layer, "\U0001F344", 0.46 * W, 0.7 * H, 0.1 * H)
    return D.down(layer, w, h)


def pond():
    """A pond: a grassy bank, the water with lily pads and a lotus, reeds at its edge."""
    w, h = PANEL
    S = 2
    W, H = w * S, h * S
    rng = random.Random(823)
    layer = D.new(W, H)
    _sky(layer, W, H, 0.36)
    _hill(layer, W, H, 0.38, 0.03, 0.5, (140, 200, 104), waves=1.8)
    _emoji_at(layer, "\U0001F333", 0.12 * W, 0.27 * H, 0.26 * H)
    water = D.mask_ellipse(W, H, [0.08 * W, 0.44 * H, 0.92 * W, 0.98 * H])
    D.fill(layer, D.grow_mask(water, int(0.012 * W)), (170, 140, 96))
    D.fill(layer, water, D.gradient(W, H, (96, 170, 220), (60, 130, 196)))
    for cx, cy, r in [(0.3, 0.64, 0.05), (0.62, 0.58, 0.045), (0.52, 0.8, 0.06), (0.76, 0.74, 0.045),
                      (0.2, 0.8, 0.04)]:
        pad = D.mask_ellipse(W, H, [(cx - r) * W, cy * H - r * W * 0.6, (cx + r) * W, cy * H + r * W * 0.6])
        notch = D.mask_polygon(W, H, [(cx * W, cy * H), ((cx + r) * W, cy * H - r * W * 0.25),
                                      ((cx + r) * W, cy * H + r * W * 0.05)])
        D.fill(layer, pad, (84, 160, 70))
        D.fill(layer, notch, D.gradient(W, H, (96, 170, 220), (60, 130, 196)))
    _emoji_at(layer, "\U0001FAB7", 0.52 * W, 0.76 * H, 0.1 * H)
    reeds = Image.new("L", (W, H), 0)
    d = ImageDraw.Draw(reeds)
    heads = []
    for _ in range(18):
        x = rng.choice([rng.uniform(0.04, 0.18), rng.uniform(0.82, 0.96)]) * W
        y0 = rng.uniform(0.7, 0.95) * H
        top = y0 - rng.uniform(0.2, 0.32) * H
        d.line([(x, y0), (x + rng.uniform(-0.01, 0.01) * W, top)], fill=255, width=int(0.005 * W))
        heads.append((x, top))
    D.fill(layer, reeds, (96, 140, 60))
    for x, y in heads:
        D.fill(layer, D.mask_ellipse(W, H, [x - 0.006 * W, y, x + 0.006 * W, y + 0.06 * H]), (120, 80, 50))
    _grass_tufts(layer, W, H, rng, 0.38, 0.5, (96, 160, 70), 70)
    return D.down(layer, w, h)


PANELS = {"garden": garden, "meadow": meadow, "pond": pond}


def _sox_clip(name, recipe, description):
    key = audio.sox_effect_key(f"a_8_2_1-{name}-v1", recipe)

    def make(out_path):
        audio.make_sox_effect(recipe, out_path)

    return [Clip(name, c, "sounds", key, make, fields={"sound": name, "description": description})
            for c in common.CULTURES]


def describe():
    sprites = []
    for name, emoji in INSECTS.items():
        sprites.append(Sprite(f"insects/{name}", colour, (emoji,), fields={"insect": name}))
        sprites.append(Sprite(f"insects/{name}_shade", shade, (emoji,), fields={"insect": name, "shade": True}))
    pictures = [Picture(f"panels/{name}.png", draw, fields={"place": name}) for name, draw in PANELS.items()]
    pictures.append(Picture("fade.png", fade, fields={"what": "the cover while the places change"}))
    pictures += parts.sheep_frames(LEVEL, 240)
    clips = []
    for name, (recipe, description) in SOUNDS.items():
        clips += _sox_clip(f"insects/{name}", recipe, description)
    clips += parts.effect_clips({"success": "good"})
    clips += [applause.clip(culture) for culture in common.CULTURES]
    return Activity(
        folder="a_8_2_1",
        texts=[{"id": "ui", "texts": [{"id": "animatedText", "es": "¡Los has encontrado todos!",
                                       "ca": "Els has trobat tots!"}]}],
        pictures=pictures,
        sprites=sprites,
        clips=clips,
    )
