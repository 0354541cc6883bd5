"""Activity 3.2.2, the band composer: five instruments (flute, guitar, oboe, tuba and violin) that play
one theme together, the child choosing which of them is heard in each of the fourteen slots.

    data/a_3_2_2/xmls/config.xml                      var "itemCount" 5, textures "1"-"5", audios "i_k"
    data/a_3_2_2/textures/<es|ca>/instruments/<name>.png
    data/a_3_2_2/audios/<es|ca>/tracks/<name>.mp3     the scene's five tracks, 14 s each
    data/a_3_2_2/audios/<es|ca>/windows/<name>_<k>.mp3  audios "i_k": the window a slot plays
    data/a_3_2_2/atlas/Score/*, Palette/*

The theme is the "Ode to Joy" of Beethoven's ninth symphony (public domain), seven bars of 4/4 at 120
beats a minute: seven phrases of exactly 2 s. Every track plays all of it, each in its instrument's
register and manner, so that whichever instrument a slot lets through the tune goes on. The tracks are
cut to exactly 14 s and share one gain, with no silence cut and no peak gain of their own: they must
stay in step and keep their balance. Clip "i_k" is, for k 0 to 6 and 8 to 14, the 2 s window of track
i that a slot playing it lets through (window k, or k - 8 in the second bar), and for k 7 the whole
track. The flute, guitar and violin pictures come from the emoji font; it has none for the oboe and the
tuba, which are drawn here.
"""

import atexit
import functools
import shutil
import tempfile
from pathlib import Path

from PIL import Image, ImageDraw

from .. import audio, common, midi, music
from .. import draw as D
from ..activity import Activity, Clip, Picture, Resource, Sprite

TEMPO = 120
BAR_SECONDS = 2.0
BARS = 7
SECONDS = BAR_SECONDS * BARS
NOTES = 15  # clips per instrument
TILE = 170
PICTURE = 150
SLOT = 180
OBOE = 68
TUBA = 58
# The one gain of every track, so that their balance is fluidsynth's.
TRACK_GAIN_DB = 4.0
LOOP_FADE = 0.05

E4, F4, G4, C4, D4 = 64, 65, 67, 60, 62

# The theme: (pitch, beats) per bar.
THEME = [
    [(E4, 1), (E4, 1), (F4, 1), (G4, 1)],
    [(G4, 1), (F4, 1), (E4, 1), (D4, 1)],
    [(C4, 1), (C4, 1), (D4, 1), (E4, 1)],
    [(E4, 1.5), (D4, 0.5), (D4, 2)],
    [(G4, 1), (F4, 1), (E4, 1), (D4, 1)],
    [(C4, 1), (C4, 1), (D4, 1), (E4, 1)],
    [(D4, 1.5), (C4, 0.5), (C4, 2)],
]
# The chord under each bar, as three pitches around middle C.
CHORDS = [[48, 55, 64], [43, 55, 62], [48, 55, 64], [43, 55, 62], [43, 55, 62], [48, 55, 64], [43, 55, 60]]


def _tune(shift):
    return [(p + shift, length) for bar in THEME for p, length in bar]


def _flute():
    s = midi.Song(tempo_bpm=TEMPO, programs={0: music.FLUTE}, volumes={0: 112})
    s.melody(0, 0, _tune(12), velocity=100, gap=0.04)
    return s


def _guitar():
    """The tune over the chord of each bar, plucked on every beat."""
    s = midi.Song(tempo_bpm=TEMPO, programs={0: music.NYLON_GUITAR, 1: music.NYLON_GUITAR},
                  volumes={0: 120, 1: 90})
    s.melody(0, 0, _tune(0), velocity=112, gap=0.02)
    for bar, chord in enumerate(CHORDS):
        for beat in range(4):
            for i, p in enumerate(chord if beat % 2 == 0 else chord[1:]):
                s.add(bar * 4 + beat + 0.02 * i, 0.9, p - 12 if i == 0 else p - 12, 70, 1)
    return s


def _oboe():
    s = midi.Song(tempo_bpm=TEMPO, programs={0: OBOE}, volumes={0: 105})
    s.melody(0, 0, _tune(0), velocity=100, gap=0.06)
    return s


def _tuba():
    s = midi.Song(tempo_bpm=TEMPO, programs={0: TUBA}, volumes={0: 120})
    s.melody(0, 0, _tune(-24), velocity=110, gap=0.08)
    return s


def _violin():
    s = midi.Song(tempo_bpm=TEMPO, programs={0: music.VIOLIN}, volumes={0: 110})
    s.melody(0, 0, _tune(12), velocity=105, gap=0.02)
    return s


# Instrument i the i-th: (name, emoji or None to draw, the track, what is heard).
INSTRUMENTS = [
    ("flute", "\U0001FA88", _flute, "a flute plays the Ode to Joy an octave up"),
    ("guitar", "\U0001F3B8", _guitar, "a nylon guitar plucks the tune over its chords"),
    ("oboe", None, _oboe, "an oboe plays the tune around middle C"),
    ("tuba", None, _tuba, "a tuba plays the tune two octaves down"),
    ("violin", "\U0001F3BB", _violin, "a violin plays the tune an octave up"),
]


def _track_sox():
    return ["channels", "1", "pad", "0", f"{SECONDS:.3f}", "trim", "0", f"{SECONDS:.3f}",
            "fade", "t", "0", f"{SECONDS:.3f}", f"{LOOP_FADE:.3f}", "gain", f"{TRACK_GAIN_DB:.1f}"]


def _window_sox(k):
    if k == 7:
        return []
    window = k if k < 7 else k - 8
    return ["trim", f"{window * BAR_SECONDS:.3f}", f"{BAR_SECONDS:.3f}"]


def _key(song, k=None):
    return common.digest("band-track-v1", midi.to_bytes(song), audio.FLUID_ARGS, audio.SOX_GLOBAL, _track_sox(),
                         _window_sox(k) if k is not None else "whole", audio.SOUND_LAME, common.SOUNDFONT.name)


@functools.lru_cache(maxsize=None)
def _track_wav(index):
    """The exact 14 s of track `index`, rendered once per run into a folder that lasts the run."""
    for tool in ("fluidsynth", "sox", "lame"):
        common.require_tool(tool)
    common.require_file(common.SOUNDFONT, "fluid-soundfont-gm")
    folder = _run_folder()
    mid, raw, out = folder / f"{index}.mid", folder / f"{index}_raw.wav", folder / f"{index}.wav"
    mid.write_bytes(midi.to_bytes(INSTRUMENTS[index][2]()))
    common.run(["fluidsynth", *audio.FLUID_ARGS, "-F", str(raw), "-T", "wav", str(common.SOUNDFONT), str(mid)])
    common.run(["sox", *audio.SOX_GLOBAL, str(raw), str(out), *_track_sox()])
    return out


@functools.lru_cache(maxsize=None)
def _run_folder():
    folder = Path(tempfile.mkdtemp(prefix="ramat-content-band-"))
    atexit.register(shutil.rmtree, folder, True)
    return folder


def _make(index, k, out_path):
    whole = _track_wav(index)
    Path(out_path).parent.mkdir(parents=True, exist_ok=True)
    with common.TempDir() as tmp:
        cut = Path(tmp) / "cut.wav"
        common.run(["sox", *audio.SOX_GLOBAL, str(whole), str(cut), *_window_sox(k)])
        audio._encode(cut, out_path, audio.SOUND_LAME)


def clips():
    out = []
    for culture in common.CULTURES:
        for i, (name, _, make_song, description) in enumerate(INSTRUMENTS):
            song = make_song()
            out.append(Clip(f"tracks/{name}", culture, "sounds", _key(song),
                            functools.partial(_make, i, 7),
                            fields={"instrument": name, "description": description, "seconds": SECONDS}))
            for k in range(NOTES):
                out.append(Clip(f"windows/{name}_{k}", culture, "sounds", _key(song, k),
                                functools.partial(_make, i, k),
                                fields={"instrument": name, "window": "whole" if k == 7 else k % 8}))
    return out


# --- pictures ---------------------------------------------------------------------------------------


def _oboe_picture():
    """A slim black oboe lying on a slant, with silver keys, a flared bell and its reed."""
    S = D.SS
    W = PICTURE * S
    layer = D.new(W, W)
    body = Image.new("L", (W, W), 0)
    d = ImageDraw.Draw(body)
    (x0, y0), (x1, y1) = (0.22 * W, 0.16 * W), (0.74 * W, 0.80 * W)
    d.line([(x0, y0), (x1, y1)], fill=255, width=int(0.075 * W))
    d.polygon([(x1 - 0.06 * W, y1 - 0.03 * W), (x1 + 0.03 * W, y1 - 0.08 * W),
               (x1 + 0.12 * W, y1 + 0.10 * W), (x1 - 0.04 * W, y1 + 0.14 * W)], fill=255)
    D.shadow(layer, body, offset=(0, 2 * S), blur=3 * S)
    D.fill(layer, body, D.gradient(W, W, (70, 58, 66), (30, 24, 32)))
    keys = Image.new("L", (W, W), 0)
    k = ImageDraw.Draw(keys)
    for t in (0.18, 0.3, 0.42, 0.54, 0.66, 0.78):
        cx, cy = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
        k.ellipse([cx - 0.028 * W, cy - 0.028 * W, cx + 0.028 * W, cy + 0.028 * W], fill=255)
    for t in (0.1, 0.48):
        cx, cy = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
        k.line([(cx - 0.05 * W, cy + 0.04 * W), (cx + 0.05 * W, cy - 0.04 * W)], fill=255, width=int(0.02 * W))
    D.fill(layer, keys, (214, 220, 230))
    reed = Image.new("L", (W, W), 0)
    ImageDraw.Draw(reed).polygon([(x0 - 0.015 * W, y0 + 0.01 * W), (x0 + 0.02 * W, y0 - 0.015 * W),
                                  (x0 - 0.06 * W, y0 - 0.12 * W), (x0 - 0.085 * W, y0 - 0.10 * W)], fill=255)
    D.fill(layer, reed, (222, 178, 104))
    return D.down(layer, PICTURE, PICTURE)


def _tuba_picture():
    """A brass tuba standing up: the wide bell on top, the round body, a loop of tubing at its side, the
    mouthpiece and three silver valves, with a shine down the body."""
    S = D.SS
    W = PICTURE * S
    layer = D.new(W, W)
    brass = Image.new("L", (W, W), 0)
    d = ImageDraw.Draw(brass)
    d.rounded_rectangle([0.32 * W, 0.34 * W, 0.64 * W, 0.90 * W], radius=0.15 * W, fill=255)
    d.polygon([(0.38 * W, 0.36 * W), (0.58 * W, 0.36 * W), (0.76 * W, 0.12 * W), (0.20 * W, 0.12 * W)], fill=255)
    d.ellipse([0.18 * W, 0.06 * W, 0.78 * W, 0.18 * W], fill=255)
    d.ellipse([0.52 * W, 0.50 * W, 0.86 * W, 0.84 * W], outline=255, width=int(0.075 * W))
    d.line([(0.34 * W, 0.56 * W), (0.20 * W, 0.48 * W), (0.18 * W, 0.36 * W)], fill=255, width=int(0.04 * W))
    D.shadow(layer, brass, offset=(0, 2 * S), blur=3 * S)
    D.fill(layer, brass, D.gradient(W, W, (255, 222, 120), (206, 146, 40)))
    inner = Image.new("L", (W, W), 0)
    ImageDraw.Draw(inner).ellipse([0.24 * W, 0.08 * W, 0.72 * W, 0.16 * W], fill=255)
    D.fill(layer, inner, (150, 98, 24))
    shine = Image.new("L", (W, W), 0)
    ImageDraw.Draw(shine).rounded_rectangle([0.37 * W, 0.46 * W, 0.41 * W, 0.84 * W], radius=0.02 * W, fill=150)
    D.fill(layer, shine, (255, 246, 210))
    valves = Image.new("L", (W, W), 0)
    v = ImageDraw.Draw(valves)
    for x in (0.43, 0.50, 0.57):
        v.rounded_rectangle([(x - 0.025) * W, 0.40 * W, (x + 0.025) * W, 0.60 * W], radius=0.02 * W, fill=255)
        v.ellipse([(x - 0.035) * W, 0.35 * W, (x + 0.035) * W, 0.41 * W], fill=255)
    D.fill(layer, valves, (196, 200, 210))
    mouth = Image.new("L", (W, W), 0)
    ImageDraw.Draw(mouth).ellipse([0.14 * W, 0.31 * W, 0.22 * W, 0.37 * W], fill=255)
    D.fill(layer, mouth, (196, 200, 210))
    return D.down(layer, PICTURE, PICTURE)


def picture(emoji, name):
    if emoji is not None:
        return D.fit(D.emoji(emoji, PICTURE - 8), PICTURE, PICTURE)
    return _oboe_picture() if name == "oboe" else _tuba_picture()


def pictures():
    return [Picture(f"instruments/{name}.png", picture, (emoji, name),
                    fields={"instrument": name, "emoji": emoji or "drawn"}) for name, emoji, *_ in INSTRUMENTS]


# --- atlas ------------------------------------------------------------------------------------------


def rounded(w, h, top, bottom, radius=0.16, border=None):
    """A rounded box with a soft vertical gradient, and a border when given."""
    S = D.SS
    W, H = w * S, h * S
    layer = D.new(W, H)
    outer = Image.new("L", (W, H), 0)
    ImageDraw.Draw(outer).rounded_rectangle([0, 0, W - 1, H - 1], radius=radius * min(W, H), fill=255)
    if border is not None:
        D.fill(layer, outer, border)
        inset = 4 * S
        inner = Image.new("L", (W, H), 0)
        ImageDraw.Draw(inner).rounded_rectangle([inset, inset, W - 1 - inset, H - 1 - inset],
                                                radius=radius * min(W, H) - inset, fill=255)
        D.fill(layer, inner, D.gradient(W, H, top, bottom))
    else:
        D.fill(layer, outer, D.gradient(W, H, top, bottom))
    return D.down(layer, w, h)


def cursor():
    """A tall translucent band with bright edges that sweeps over the slot being heard."""
    S = D.SS
    W, H = 24 * S, 200 * S
    layer = D.new(W, H)
    mask = Image.new("L", (W, H), 0)
    ImageDraw.Draw(mask).rounded_rectangle([0, 0, W - 1, H - 1], radius=W // 2, fill=255)
    D.fill(layer, mask, (255, 120, 60))
    return D.down(layer, 24, 200)


def note_icon(emoji, size):
    return D.fit(D.emoji(emoji, size - 4), size, size)


def arrow(direction):
    """A round button with a white triangle pointing left (-1) or right (+1)."""
    S = D.SS
    W = 110 * S
    layer = D.new(W, W)
    disc = D.mask_ellipse(W, W, [0, 0, W - 1, W - 1])
    D.shadow(layer, disc, offset=(0, 3 * S), blur=3 * S)
    D.fill(layer, disc, D.gradient(W, W, (120, 190, 255), (50, 120, 220)))
    c = W / 2
    tip = c + direction * 0.26 * W
    back = c - direction * 0.16 * W
    tri = D.mask_polygon(W, W, [(tip, c), (back, c - 0.26 * W), (back, c + 0.26 * W)])
    D.fill(layer, tri, D.WHITE)
    return D.down(layer, 110, 110)


def describe():
    textures = [Resource.same(str(i), f"instruments/{name}.png") for i, (name, *_) in enumerate(INSTRUMENTS, start=1)]
    audios = [Resource.same(f"{i}_{k}", f"windows/{name}_{k}")
              for i, (name, *_) in enumerate(INSTRUMENTS, start=1) for k in range(NOTES)]
    return Activity(
        folder="a_3_2_2",
        vars=[("itemCount", len(INSTRUMENTS))],
        textures=textures,
        audios=audios,
        pictures=pictures(),
        sprites=[Sprite("Palette/tile", rounded, (TILE, TILE, (255, 252, 236), (255, 232, 168), 0.18, (236, 186, 90))),
                 Sprite("Palette/back", rounded, (1000, 220, (120, 92, 160), (92, 68, 130), 0.12)),
                 Sprite("Palette/prev", arrow, (-1,)), Sprite("Palette/next", arrow, (1,)),
                 Sprite("Score/bar", rounded, (1320, 220, (255, 255, 255), (236, 240, 252), 0.08, (120, 130, 190))),
                 Sprite("Score/slot", rounded, (SLOT - 12, SLOT - 12, (236, 240, 255), (214, 222, 248), 0.14)),
                 Sprite("Score/cursor", cursor),
                 Sprite("Score/play", note_icon, ("\u25B6\uFE0F", 150), fields={"what": "the play button"}),
                 Sprite("Score/clear", note_icon, ("\U0001F9F9", 150), fields={"what": "the clear button"}),
                 Sprite("Score/note", note_icon, ("\U0001F3B5", 90), fields={"what": "the score's clef"})],
        clips=clips(),
    )
