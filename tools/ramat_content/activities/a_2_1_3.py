"""Activity 2.1.3, ordering four animation clips: its atlas, the clips' frames and the music loop.

The activity reads no data. Its scene shows six clip buttons ("buttons/sheep_01" to "06", each the
clip's first picture with a badge of what happens in it), the copies' card and the empty frame slot
from the activity's atlas, and loads from the language folders the frames of the six clips of Quelvina
(she jumps, spins, eats grass, sleeps, dances, rolls: "clips/<n>/<NN>.png", 12 to 15 frames) and the
eight-bar music loop ("music"). The frames are her picture scaled, lifted and turned as the level
sheep's frame tables are, with grass and sleep marks drawn in from the emoji.
"""

import math

from PIL import Image, ImageDraw

from .. import audio, common, sheep
from .. import draw as D
from ..activity import Activity, Clip, Picture, Sprite
from ..midi import DRUM_CHANNEL, Song

FRAME = 300
BUTTON = 190
CARD = (150, 110)
SLOT = (170, 130)
GRASS = "\U0001F33F"
ZZZ = "\U0001F4A4"
# (name, frames, badge)
CLIPS = [("jump", 14, "\u2B06\uFE0F"), ("spin", 14, "\U0001F504"), ("eat", 12, GRASS), ("sleep", 12, ZZZ),
         ("dance", 14, "\U0001F3B5"), ("roll", 15, "\U0001F300")]


def _pose(kind, i, n):
    """Scale x, scale y, lift and angle of frame i of n; each clip starts in a pose of its own."""
    t = i / n
    if kind == "jump":
        lift = max(0.0, math.sin(math.pi * (t - 0.15) / 0.7)) * 0.3 if 0.15 <= t <= 0.85 else 0
        squash = 0.12 if t < 0.15 or t > 0.85 else 0
        return 1 + squash, 1 - squash, lift, 0
    if kind == "spin":
        return math.cos(2 * math.pi * t) * 0.999 + (0.001 if math.cos(2 * math.pi * t) >= 0 else -0.001), 1, 0, 0
    if kind == "eat":
        return 1, 1, 0, 14 + 6 * math.sin(2 * math.pi * t * 3)
    if kind == "sleep":
        return 1.06, 0.88 + 0.03 * math.sin(2 * math.pi * t), 0, 0
    if kind == "dance":
        return 1, 1, 0.08 * abs(math.sin(2 * math.pi * t * 2)), 14 * math.sin(2 * math.pi * t * 2 + math.pi / 2)
    if kind == "roll":
        return 1, 1, 0.12, -360 * t - 20
    raise ValueError(kind)


def clip_frame(kind, i, n):
    """Frame i of n of Quelvina's clip."""
    out = sheep.frame(sheep.by_level(1), FRAME, *_pose(kind, i, n))
    t = i / n
    if kind == "eat":
        grass = D.emoji(GRASS, int(FRAME * 0.32))
        out.alpha_composite(grass, (int(FRAME * 0.02), int(FRAME * 0.64)))
    if kind == "sleep":
        size = int(FRAME * (0.2 + 0.1 * t))
        out.alpha_composite(D.emoji(ZZZ, size), (int(FRAME * 0.62), max(0, int(FRAME * (0.3 - 0.25 * t)))))
    return out


def button(kind, n, badge):
    """A clip button: its first picture on a card, with a badge of what happens in it."""
    S = D.SS
    W = BUTTON * S
    layer = D.new(W, W)
    card = Image.new("L", (W, W), 0)
    ImageDraw.Draw(card).rounded_rectangle([0.04 * W, 0.04 * W, 0.96 * W, 0.96 * W], radius=0.16 * W, fill=255)
    D.shadow(layer, card, offset=(0, int(0.02 * W)), blur=0.02 * W, color=(40, 30, 60), opacity=0.3)
    D.fill(layer, card, D.gradient(W, W, (255, 255, 255), (236, 240, 250)))
    out = D.down(layer, BUTTON, BUTTON)
    picture = D.fit(clip_frame(kind, 0, n), int(BUTTON * 0.86), int(BUTTON * 0.86))
    out.alpha_composite(picture, ((BUTTON - picture.width) // 2, (BUTTON - picture.height) // 2 + 6))
    out.alpha_composite(D.outline_sticker(D.emoji(badge, int(BUTTON * 0.24)), 4), (int(BUTTON * 0.66), 4))
    return out


def rounded(size, dashed):
    """The copies' card, or an empty frame slot with a dashed border."""
    w, h = size
    S = D.SS
    W, H = w * S, h * S
    layer = D.new(W, H)
    box = Image.new("L", (W, H), 0)
    ImageDraw.Draw(box).rounded_rectangle([0.04 * W, 0.05 * H, 0.96 * W, 0.95 * H], radius=0.14 * H, fill=255)
    if dashed:
        D.fill(layer, box, (236, 242, 252, 170))
        dashes = Image.new("L", (W, H), 0)
        dd = ImageDraw.Draw(dashes)
        width = int(0.03 * H)
        for k in range(0, 11, 2):
            x0, x1 = 0.06 * W + k * 0.08 * W, 0.06 * W + (k + 1) * 0.08 * W
            dd.line([(x0, 0.07 * H), (x1, 0.07 * H)], fill=255, width=width)
            dd.line([(x0, 0.93 * H), (x1, 0.93 * H)], fill=255, width=width)
        for k in range(0, 7, 2):
            y0, y1 = 0.1 * H + k * 0.115 * H, 0.1 * H + (k + 1) * 0.115 * H
            dd.line([(0.06 * W, y0), (0.06 * W, y1)], fill=255, width=width)
            dd.line([(0.94 * W, y0), (0.94 * W, y1)], fill=255, width=width)
        D.fill(layer, dashes, (120, 150, 200))
    else:
        D.shadow(layer, box, offset=(0, int(0.03 * H)), blur=0.03 * H, color=(40, 30, 60), opacity=0.3)
        D.fill(layer, box, D.WHITE)
    return D.down(layer, w, h)


def music():
    """An eight-bar loop at a trotting pace: xylophone tune over a plucked bass and a light beat."""
    s = Song(tempo_bpm=120, programs={0: 13, 1: 45, 2: 24}, volumes={0: 105, 1: 90, 2: 65, DRUM_CHANNEL: 55})
    C4, D4, E4, F4, G4, A4 = 60, 62, 64, 65, 67, 69
    C5, D5, E5, F5, G5, A5 = 72, 74, 76, 77, 79, 81
    tune = [(C5, 1), (E5, 1), (G5, 1), (E5, 1), (F5, 1), (A5, 1), (G5, 2),
            (E5, 1), (G5, 1), (C5, 1), (E5, 1), (D5, 1), (F5, 1), (E5, 2),
            (C5, 1), (E5, 1), (G5, 1), (A5, 1), (G5, 1), (F5, 1), (E5, 1), (D5, 1),
            (E5, 1), (D5, 1), (G4, 1), (D5, 1), (C5, 4)]
    s.melody(0, 0, tune, velocity=96)
    chords = [[C4, E4, G4], [F4, A4, C5], [C4, E4, G4], [G4 - 12, D4, G4],
              [C4, E4, G4], [F4, A4, C5], [G4 - 12, D4, G4], [C4, E4, G4]]
    for bar, triad in enumerate(chords):
        t = bar * 4
        s.add(t, 1.5, triad[0] - 12, 88, 1)
        s.add(t + 2, 1.5, triad[0] - 5, 80, 1)
        for beat in (1, 3):
            for p in triad:
                s.add(t + beat, 0.7, p, 55, 2)
        for beat in range(4):
            s.add(t + beat, 0.2, 36 if beat % 2 == 0 else 38, 60 if beat % 2 == 0 else 40, DRUM_CHANNEL)
    return s


def _make_music(out_path):
    audio.make_sound(music(), out_path)


def describe():
    sprites = [Sprite(f"buttons/sheep_0{n}", button, (kind, frames, badge), fields={"clip": kind})
               for n, (kind, frames, badge) in enumerate(CLIPS, start=1)]
    sprites += [Sprite("Slots/Card", rounded, (CARD, False), fields={"what": "the card under a copy"}),
                Sprite("Slots/Frame", rounded, (SLOT, True), fields={"what": "an empty frame slot"})]
    pictures = []
    for n, (kind, frames, _) in enumerate(CLIPS, start=1):
        for i in range(frames):
            pictures.append(Picture(f"clips/{n}/{i + 1:02d}.png", clip_frame, (kind, i, frames),
                                    fields={"clip": kind, "frame": i + 1}))
    song = music()
    clips = [Clip("music", culture, "sounds", audio.sound_key(song), _make_music,
                  fields={"sound": "music", "description": "an eight-bar loop: xylophone, plucked bass, light beat",
                          "seconds": round(song.length_seconds(), 2)})
             for culture in common.CULTURES]
    return Activity(folder="a_2_1_3", pictures=pictures, sprites=sprites, clips=clips)
