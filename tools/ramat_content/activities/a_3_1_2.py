"""Activity 3.1.2, the cassette player: four songs on a cassette, with play, pause, stop, rewind and
forward buttons, turning reels, pulsing sound waves and a sheep that dances while a song plays.

    data/a_3_1_2/xmls/config.xml     the clips "song_01" to "song_04" and the "songs" subtree
    data/a_3_1_2/audios/<es|ca>/songs/<name>.mp3
    data/a_3_1_2/atlas/Cassette/*, Waves/*, Sheep/*

Every song is a traditional tune in the public domain, arranged here for two or three General MIDI
instruments and played by fluidsynth, 25 to 40 s long, titled as children know it in each language.
The "songs" subtree lists them in playing order: `<song id="...">` with a `<title>` and a `<locution>`
(the title as it would be spoken; the scene reads it and does not use it), one text per culture.
"""

import math

from PIL import Image, ImageDraw

from .. import audio, common, midi, music, sheep
from .. import draw as D
from ..activity import Activity, Clip, Resource, Sprite, localized_node, node

LEVEL = 1
SHEEP_SIZE = 280

# Pitches: C4 = 60.
C3, D3, E3, F3, G3, A3, B3 = 48, 50, 52, 53, 55, 57, 59
C4, D4, E4, F4, G4, A4, B4 = 60, 62, 64, 65, 67, 69, 71
C5, D5, E5, F5, G5 = 72, 74, 76, 77, 79
# Chords as bass roots and the triad above, for the accompaniment.
CHORDS = {"C": (C3, [C4, E4, G4]), "F": (F3, [F4, A4, C5]), "G": (G3, [G4, B4, D5]),
          "G7": (G3, [F4, B4, D5]), "Am": (A3, [A4, C5, E5]), "Dm": (D3, [D4, F4, A4])}


def _accompany(song, channel, chords, beats_per_chord, start=0.0, style="bass", velocity=70):
    """One chord each `beats_per_chord` beats: a bass note, or a bass note and the chord after it."""
    t = start
    for name in chords:
        root, triad = CHORDS[name]
        song.add(t, beats_per_chord * 0.9, root, velocity + 10, channel)
        if style == "waltz":
            for k in (1, 2):
                for p in triad:
                    song.add(t + k, 0.8, p - 12, velocity - 15, channel)
        elif style == "chords":
            for p in triad:
                song.add(t + beats_per_chord / 2, beats_per_chord / 2 * 0.9, p - 12, velocity - 15, channel)
        t += beats_per_chord
    return t


def _twinkle():
    """Twinkle, twinkle, little star (the French air "Ah ! vous dirai-je, maman"): flute and piano."""
    s = midi.Song(tempo_bpm=100, programs={0: music.FLUTE, 1: music.PIANO}, volumes={0: 110, 1: 80})
    a = [(C4, 1), (C4, 1), (G4, 1), (G4, 1), (A4, 1), (A4, 1), (G4, 2),
         (F4, 1), (F4, 1), (E4, 1), (E4, 1), (D4, 1), (D4, 1), (C4, 2)]
    b = [(G4, 1), (G4, 1), (F4, 1), (F4, 1), (E4, 1), (E4, 1), (D4, 2)] * 2
    s.melody(0, 0, a + b + a, velocity=100)
    ca = ["C", "C", "F", "C", "F", "C", "G", "C"]
    cb = ["C", "G", "C", "G", "C", "G", "C", "G"]
    _accompany(s, 1, ca + cb + ca, 2, style="chords")
    return s


def _jacques():
    """Frère Jacques as a round of two voices, recorder and clarinet, over a bass."""
    s = midi.Song(tempo_bpm=120, programs={0: music.RECORDER, 1: music.CLARINET, 2: 32},
                  volumes={0: 110, 1: 95, 2: 85})
    tune = [(C4, 1), (D4, 1), (E4, 1), (C4, 1)] * 2 + [(E4, 1), (F4, 1), (G4, 2)] * 2
    tune += [(G4, 0.5), (A4, 0.5), (G4, 0.5), (F4, 0.5), (E4, 1), (C4, 1)] * 2
    tune += [(C4, 1), (G3, 1), (C4, 2)] * 2
    s.melody(0, 0, tune * 2, velocity=100)
    s.melody(8, 1, [(p + 12, l) for p, l in tune * 2], velocity=85)
    for bar in range(18):
        s.add(bar * 4, 1.8, C3, 90, 2)
        s.add(bar * 4 + 2, 1.8, G3 - 12, 90, 2)
    return s


def _birthday():
    """Happy birthday to you, twice: vibraphone over a piano waltz."""
    s = midi.Song(tempo_bpm=110, programs={0: 11, 1: music.PIANO}, volumes={0: 115, 1: 80})
    tune = [(None, 2), (G4, 0.75), (G4, 0.25),
            (A4, 1), (G4, 1), (C5, 1), (B4, 2), (G4, 0.75), (G4, 0.25),
            (A4, 1), (G4, 1), (D5, 1), (C5, 2), (G4, 0.75), (G4, 0.25),
            (G5, 1), (E5, 1), (C5, 1), (B4, 1), (A4, 1), (F5, 0.75), (F5, 0.25),
            (E5, 1), (C5, 1), (D5, 1)]
    # The last bar of the first time leaves its third beat to the pickup of the second.
    end = s.melody(0, 0, tune + [(C5, 2)], velocity=105)
    s.melody(end, 0, tune[1:] + [(C5, 3)], velocity=105)
    chords = ["C", "G", "G", "C", "C", "F", "G", "C"]
    _accompany(s, 1, chords + chords, 3, start=3, style="waltz")
    return s


def _joy():
    """The Ode to Joy of Beethoven's Ninth: violin, cello and piano."""
    s = midi.Song(tempo_bpm=132, programs={0: music.VIOLIN, 1: music.CELLO, 2: music.PIANO},
                  volumes={0: 110, 1: 85, 2: 70})
    a = [(E4, 1), (E4, 1), (F4, 1), (G4, 1), (G4, 1), (F4, 1), (E4, 1), (D4, 1),
         (C4, 1), (C4, 1), (D4, 1), (E4, 1)]
    a1 = a + [(E4, 1.5), (D4, 0.5), (D4, 2)]
    a2 = a + [(D4, 1.5), (C4, 0.5), (C4, 2)]
    b = [(D4, 1), (D4, 1), (E4, 1), (C4, 1), (D4, 1), (E4, 0.5), (F4, 0.5), (E4, 1), (C4, 1),
         (D4, 1), (E4, 0.5), (F4, 0.5), (E4, 1), (D4, 1), (C4, 1), (D4, 1), (G3, 2)]
    s.melody(0, 0, [(p + 12, l) for p, l in a1 + a2 + b + a2], velocity=105, gap=0.03)
    chords = ["C", "C", "C", "G", "C", "C", "G", "C", "G", "C", "G", "C", "C", "C", "G", "C"]
    _accompany(s, 1, chords, 4, velocity=80)
    _accompany(s, 2, chords, 4, style="chords", velocity=65)
    return s


# Playing order: (clip name, song, title, locution).
SONGS = [
    ("twinkle", _twinkle, {"es": "Estrellita, ¿dónde estás?", "ca": "Estrelleta, on ets?"}),
    ("jacques", _jacques, {"es": "Martinillo", "ca": "Germà Jaume"}),
    ("birthday", _birthday, {"es": "Cumpleaños feliz", "ca": "Per molts anys"}),
    ("joy", _joy, {"es": "Himno de la alegría", "ca": "Himne de l'alegria"}),
]


def clip_id(n):
    return f"song_{n:02d}"


# --- pictures --------------------------------------------------------------------------------------

CASSETTE_SIZE = (760, 480)
REEL_SIZE = 100
WAVE_SIZE = (90, 220)
SHELL = (70, 80, 120)
LABEL = (255, 236, 170)


def cassette():
    """The cassette seen from the front: a dark shell, a label with stripes, two reel windows."""
    w, h = CASSETTE_SIZE
    S = D.SS
    W, H = w * S, h * S
    layer = D.new(W, H)
    body = Image.new("L", (W, H), 0)
    ImageDraw.Draw(body).rounded_rectangle([0.02 * W, 0.03 * H, 0.98 * W, 0.95 * H], radius=0.06 * W, fill=255)
    D.shadow(layer, body, offset=(0, int(0.025 * H)), blur=0.02 * H, color=(30, 20, 50), opacity=0.35)
    D.fill(layer, D.grow_mask(body, int(0.008 * W)), D.WHITE)
    D.fill(layer, body, D.gradient(W, H, D.lighter(SHELL, 0.15), D.darker(SHELL, 0.15)))
    label = Image.new("L", (W, H), 0)
    ImageDraw.Draw(label).rounded_rectangle([0.08 * W, 0.1 * H, 0.92 * W, 0.68 * H], radius=0.03 * W, fill=255)
    D.fill(layer, label, LABEL)
    stripes = Image.new("L", (W, H), 0)
    sd = ImageDraw.Draw(stripes)
    for k, color in enumerate([(240, 110, 110), (250, 170, 70), (110, 180, 230)]):
        m = Image.new("L", (W, H), 0)
        ImageDraw.Draw(m).rectangle([0.08 * W, (0.5 + 0.05 * k) * H, 0.92 * W, (0.54 + 0.05 * k) * H], fill=255)
        D.fill(layer, m, color)
    del sd
    window = Image.new("L", (W, H), 0)
    ImageDraw.Draw(window).rounded_rectangle([0.22 * W, 0.24 * H, 0.78 * W, 0.46 * H], radius=0.1 * H, fill=255)
    D.fill(layer, window, (50, 44, 60))
    for cx in (0.3, 0.7):
        hole = Image.new("L", (W, H), 0)
        r = 0.105 * H
        ImageDraw.Draw(hole).ellipse([cx * W - r, 0.35 * H - r, cx * W + r, 0.35 * H + r], fill=255)
        D.fill(layer, hole, (120, 90, 70))
    foot = Image.new("L", (W, H), 0)
    ImageDraw.Draw(foot).polygon([(0.2 * W, 0.95 * H), (0.26 * W, 0.76 * H), (0.74 * W, 0.76 * H),
                                  (0.8 * W, 0.95 * H)], fill=255)
    D.fill(layer, foot, D.darker(SHELL, 0.3))
    for cx in (0.33, 0.67):
        screw = Image.new("L", (W, H), 0)
        r = 0.025 * H
        ImageDraw.Draw(screw).ellipse([cx * W - r, 0.86 * H - r, cx * W + r, 0.86 * H + r], fill=255)
        D.fill(layer, screw, (200, 200, 215))
    return D.down(layer, w, h)


def reel():
    """A white reel hub with six teeth, to turn in its window."""
    S = D.SS
    W = REEL_SIZE * S
    layer = D.new(W, W)
    c = W / 2
    ring = Image.new("L", (W, W), 0)
    ImageDraw.Draw(ring).ellipse([0.08 * W, 0.08 * W, 0.92 * W, 0.92 * W], fill=255)
    D.fill(layer, ring, (245, 245, 250))
    hole = Image.new("L", (W, W), 0)
    hd = ImageDraw.Draw(hole)
    hd.ellipse([0.3 * W, 0.3 * W, 0.7 * W, 0.7 * W], fill=255)
    D.fill(layer, hole, (60, 54, 70))
    teeth = Image.new("L", (W, W), 0)
    td = ImageDraw.Draw(teeth)
    for k in range(6):
        a = math.radians(60 * k)
        x, y = c + math.cos(a) * 0.17 * W, c + math.sin(a) * 0.17 * W
        r = 0.055 * W
        td.ellipse([x - r, y - r, x + r, y + r], fill=255)
    D.fill(layer, teeth, (245, 245, 250))
    # one notch on the rim, so that the turning shows
    notch = Image.new("L", (W, W), 0)
    ImageDraw.Draw(notch).ellipse([c - 0.05 * W, 0.12 * W, c + 0.05 * W, 0.22 * W], fill=255)
    D.fill(layer, notch, (250, 140, 90))
    return D.down(layer, REEL_SIZE, REEL_SIZE)


def wave(k):
    """Sound wave k of three (1 nearest): an arc opening to the right, larger with k."""
    w, h = WAVE_SIZE
    S = D.SS
    W, H = w * S, h * S
    layer = D.new(W, H)
    arc = Image.new("L", (W, H), 0)
    r = (0.22 + 0.08 * k) * H
    cx = 0.75 * W - r
    box = [cx - r, H / 2 - r, cx + r, H / 2 + r]
    ImageDraw.Draw(arc).arc(box, -40, 40, fill=255, width=int(0.11 * W))
    D.fill(layer, D.grow_mask(arc, int(0.03 * W)), D.WHITE)
    D.fill(layer, arc, [(250, 120, 150), (250, 190, 80), (110, 200, 240)][k - 1])
    return D.down(layer, w, h)


def sheep_sprites():
    s = sheep.by_level(LEVEL)
    out = []
    for i, f in enumerate(sheep.ANIMATIONS["stretch"], start=1):
        out.append(Sprite(f"Sheep/idle_{i:02d}", sheep.frame, (s, SHEEP_SIZE, *f),
                          fields={"sheep": s.name, "animation": "stretch", "frame": i}))
    for i, f in enumerate(sheep.ANIMATIONS["bounce"], start=1):
        out.append(Sprite(f"Sheep/play_{i:02d}", sheep.frame, (s, SHEEP_SIZE, *f),
                          fields={"sheep": s.name, "animation": "bounce", "frame": i}))
    return out


def sprites():
    out = [Sprite("Cassette/body", cassette), Sprite("Cassette/reel", reel)]
    out += [Sprite(f"Waves/{k}", wave, (k,), fields={"wave": k}) for k in (1, 2, 3)]
    return out + sheep_sprites()


# --- clips and data ---------------------------------------------------------------------------------

def _maker(song):
    return lambda out_path: audio.make_sound(song, out_path)


def clips():
    out = []
    for culture in common.CULTURES:
        for name, make_song, titles in SONGS:
            song = make_song()
            out.append(Clip(f"songs/{name}", culture, "sounds", audio.sound_key(song), _maker(song),
                            fields={"song": titles["es"], "seconds": round(song.length_seconds(), 2)}))
    return out


def describe():
    songs = node("songs", *(node("song", localized_node("title", titles), localized_node("locution", titles),
                                 id=clip_id(n))
                            for n, (_, _, titles) in enumerate(SONGS, start=1)))
    return Activity(
        folder="a_3_1_2",
        audios=[Resource.same(clip_id(n), f"songs/{name}") for n, (name, *_) in enumerate(SONGS, start=1)],
        custom=[songs],
        sprites=sprites(),
        clips=clips(),
    )
