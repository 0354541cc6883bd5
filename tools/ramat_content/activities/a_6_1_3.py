"""Activity 6.1.3, inviting sheep to the dance: its texts.xml (the end text), its atlas (the stage,
the velvet curtain halves and valance, and four sheep's frames: idle, dance, whistle and walk, all
facing right) and its sounds (a 30 s dance tune, the applause, a whistle, footsteps and the curtain's
swish). It reads no data of its own.

    data/a_6_1_3/xmls/config.xml, data/a_6_1_3/xmls/texts.xml
    data/a_6_1_3/audios/<es|ca>/song.mp3, applause.mp3, whistle.mp3, steps.mp3, curtain.mp3
    data/a_6_1_3/atlas/Stage.png, Curtain/left.png, Curtain/right.png, Curtain/valance.png,
                       Sheep<k>/idle_01.png, dance_NN.png, whistle_01.png, walk_NN.png   k 1 to 4
"""

from PIL import Image, ImageDraw

from .. import applause, audio, common, midi, music, sheep
from .. import draw as D
from ..activity import Activity, Clip, Sprite

# The three sheep of the levels and a fourth, white one with no accessory.
NUVOLA = sheep.Sheep(0, "Nuvola", (250, 250, 248), (150, 150, 168), (238, 206, 192), (120, 120, 200), "none")
SHEEP = [sheep.by_level(1), sheep.by_level(2), sheep.by_level(3), NUVOLA]
FRAME = 240
STAGE = (1400, 760)
HALF = (600, 800)
VALANCE = (1440, 140)
VELVET = (176, 28, 48)
GOLD = (236, 184, 64)
IDLE = (-1, 1, 0, 0)
WHISTLE = (-1.02, 1.02, 0, -4)
# The dance mirrors the shell's happy bounce so the sheep faces right.
DANCE = [(-sx, sy, lift, -angle) for sx, sy, lift, angle in sheep.table("happy")]
WALK = sheep.table("walk")

SONG_SECONDS = 30
WHISTLE_SOX = ["synth", "0.22", "sine", "1700-2600", "synth", "0.22", "sine", "amod", "35", "fade", "t", "0.01",
               "0.22", "0.05", "pad", "0", "0.06", "repeat", "1", "gain", "-n", "-6"]
STEPS_SOX = ["synth", "0.09", "brownnoise", "lowpass", "700", "fade", "t", "0.005", "0.09", "0.07",
             "pad", "0", "0.21", "repeat", "7", "gain", "-n", "-6"]
SWISH_SOX = ["synth", "0.8", "pinknoise", "band", "-n", "1800", "1400", "tremolo", "6", "40",
             "fade", "q", "0.2", "0.8", "0.45", "gain", "-n", "-5"]


def sox_key(name, sox):
    return audio.sox_effect_key(f"{name}-v1", sox)


def make_sox(sox, out_path):
    audio.make_sox_effect(sox, out_path)


def make_whistle(out_path):
    make_sox(WHISTLE_SOX, out_path)


def make_steps(out_path):
    make_sox(STEPS_SOX, out_path)


def make_swish(out_path):
    make_sox(SWISH_SOX, out_path)


def song():
    """A bouncy dance in G at 132 bpm: marimba tune, pizzicato bass on the beat, light drums."""
    s = midi.Song(tempo_bpm=132, programs={0: 12, 1: 45}, volumes={0: 112, 1: 90, 9: 80})
    G4, A4, B4, C5, D5, E5, G5 = 67, 69, 71, 72, 74, 76, 79
    a = [(G4, 0.5), (B4, 0.5), (D5, 1), (B4, 0.5), (D5, 0.5), (G5, 1), (E5, 0.5), (D5, 0.5), (C5, 0.5),
         (B4, 0.5), (A4, 2)]
    b = [(A4, 0.5), (C5, 0.5), (E5, 1), (D5, 0.5), (C5, 0.5), (B4, 1), (A4, 0.5), (B4, 0.5), (C5, 0.5),
         (A4, 0.5), (G4, 2)]
    tune = (a + b) * 5
    end = s.melody(0, 0, tune, velocity=105)
    roots = [43, 50, 45, 50, 45, 52, 43, 50]
    for bar in range(int(end // 4) + 1):
        root = roots[bar % len(roots)]
        for beat in range(4):
            t = bar * 4 + beat
            s.add(t, 0.45, root if beat % 2 == 0 else root + 7, 95, 1)
            s.add(t, 0.2, 36 if beat % 2 == 0 else 38, 90, midi.DRUM_CHANNEL)
            s.add(t + 0.5, 0.2, 42, 60, midi.DRUM_CHANNEL)
    return s


def make_song(out_path):
    music.make_fixed(song(), SONG_SECONDS, 1.5, out_path)


def _whistle_frame(s):
    """The idle frame with a yellow whistle at the mouth and two sound lines."""
    out = sheep.frame(s, FRAME, *WHISTLE)
    S = D.SS
    N = FRAME * S
    layer = D.new(N, N)
    # The sheep faces right: its mouth lies toward the right edge, a little above the middle.
    x, y = 0.63 * N, 0.57 * N
    body = Image.new("L", (N, N), 0)
    ImageDraw.Draw(body).rounded_rectangle([x - 0.02 * N, y - 0.035 * N, x + 0.1 * N, y + 0.035 * N],
                                           radius=0.03 * N, fill=255)
    D.fill(layer, body, (250, 200, 40))
    D.fill(layer, D.mask_ellipse(N, N, [x + 0.05 * N, y - 0.01 * N, x + 0.08 * N, y + 0.02 * N]), (120, 80, 20))
    d = ImageDraw.Draw(layer)
    for k in (0, 1):
        r = (0.06 + 0.045 * k) * N
        d.arc([x + 0.1 * N - r, y - r, x + 0.1 * N + r, y + r], start=-40, end=40, fill=(90, 90, 120, 255),
              width=int(0.012 * N))
    out.alpha_composite(D.down(layer, FRAME, FRAME))
    return out


def _frame(index, f):
    return sheep.frame(SHEEP[index], FRAME, *f)


def _whistle(index):
    return _whistle_frame(SHEEP[index])


def stage():
    """The stage: a dark back wall with soft spotlights over warm wooden boards."""
    w, h = STAGE
    S = D.SS
    W, H = w * S, h * S
    layer = D.new(W, H)
    frame = Image.new("L", (W, H), 0)
    ImageDraw.Draw(frame).rounded_rectangle([0, 0, W, H], radius=24 * S, fill=255)
    D.fill(layer, frame, D.gradient(W, H, (58, 40, 84), (94, 64, 120)))
    for cx in (0.25, 0.5, 0.75):
        D.fill(layer, D.mask_ellipse(W, H, [(cx - 0.16) * W, 0.1 * H, (cx + 0.16) * W, 0.78 * H]), (255, 240, 200, 40))
    floor = Image.new("L", (W, H), 0)
    ImageDraw.Draw(floor).rounded_rectangle([0, 0.66 * H, W, H], radius=24 * S, fill=255)
    D.fill(layer, floor, D.gradient(W, H, (200, 140, 84), (150, 96, 52)))
    d = ImageDraw.Draw(layer)
    for k in range(1, 5):
        y = (0.66 + k * 0.068) * H
        d.line([(0, y), (W, y)], fill=(128, 82, 44, 255), width=2 * S)
    return D.down(layer, w, h)


def curtain(side):
    """One velvet half with its folds, tied with a golden edge on the inside."""
    w, h = HALF
    S = D.SS
    W, H = w * S, h * S
    layer = D.new(W, H)
    D.fill(layer, Image.new("L", (W, H), 255), VELVET)
    folds = 7
    for k in range(folds):
        x0 = k * W / folds
        shade = D.mask_ellipse(W, H, [x0 + 0.2 * W / folds, -0.2 * H, x0 + 0.8 * W / folds, 1.2 * H])
        D.fill(layer, shade, D.lighter(VELVET, 0.18) + (200,))
        dark = Image.new("L", (W, H), 0)
        ImageDraw.Draw(dark).rectangle([x0 - 2 * S, 0, x0 + 2 * S, H], fill=255)
        D.fill(layer, dark, D.darker(VELVET, 0.35))
    edge = Image.new("L", (W, H), 0)
    ex = W - 14 * S if side == "left" else 0
    ImageDraw.Draw(edge).rectangle([ex, 0, ex + 14 * S, H], fill=255)
    D.fill(layer, edge, GOLD)
    return D.down(layer, w, h)


def valance():
    """The scalloped drape across the top of the stage, with a golden fringe."""
    w, h = VALANCE
    S = D.SS
    W, H = w * S, h * S
    layer = D.new(W, H)
    m = Image.new("L", (W, H), 0)
    d = ImageDraw.Draw(m)
    d.rectangle([0, 0, W, 0.55 * H], fill=255)
    n = 12
    for k in range(n):
        d.ellipse([k * W / n, 0.1 * H, (k + 1) * W / n, 0.95 * H], fill=255)
    D.fill(layer, m, D.darker(VELVET, 0.1))
    fringe = Image.new("L", (W, H), 0)
    ImageDraw.Draw(fringe).rectangle([0, 0.42 * H, W, 0.5 * H], fill=255)
    D.fill(layer, fringe, GOLD)
    return D.down(layer, w, h)


def sprites():
    out = [Sprite("Stage", stage, fields={"what": "the stage"}),
           Sprite("Curtain/left", curtain, ("left",), fields={"what": "the left velvet curtain"}),
           Sprite("Curtain/right", curtain, ("right",), fields={"what": "the right velvet curtain"}),
           Sprite("Curtain/valance", valance, fields={"what": "the drape across the top"})]
    for index, s in enumerate(SHEEP):
        k = index + 1
        out.append(Sprite(f"Sheep{k}/idle_01", _frame, (index, IDLE), fields={"sheep": s.name, "animation": "idle"}))
        out.append(Sprite(f"Sheep{k}/whistle_01", _whistle, (index,), fields={"sheep": s.name, "animation": "whistle"}))
        for name, table in (("dance", DANCE), ("walk", WALK)):
            for i, f in enumerate(table, start=1):
                out.append(Sprite(f"Sheep{k}/{name}_{i:02d}", _frame, (index, f),
                                  fields={"sheep": s.name, "animation": name, "frame": i}))
    return out


def clips():
    out = []
    for culture in common.CULTURES:
        out.append(Clip("song", culture, "sounds", music.fixed_key(song(), SONG_SECONDS, 1.5), make_song,
                        fields={"sound": "song", "description": "a bouncy dance in G: marimba, bass and drums",
                                "seconds": SONG_SECONDS}))
        out.append(applause.clip(culture))
        for name, sox, make, description in (
                ("whistle", WHISTLE_SOX, make_whistle, "a sheep whistles: two rising sine chirps"),
                ("steps", STEPS_SOX, make_steps, "a sheep walks: soft thuds"),
                ("curtain", SWISH_SOX, make_swish, "the curtains move: a swish of filtered noise")):
            out.append(Clip(name, culture, "sounds", sox_key(name, sox), make,
                            fields={"sound": name, "description": description}))
    return out


def describe():
    return Activity(
        folder="a_6_1_3",
        texts=[{"id": "ui", "texts": [{"id": "completed", "es": "¡Muy bien!", "ca": "Molt bé!"}]}],
        sprites=sprites(),
        clips=clips(),
    )
