"""Activity 3.3.1, sound memory: eight face-down cards, two for each of four songs. Its config.xml (the
"songs_group": each song's whole clip, then its two fragments), its texts.xml (the pop-up at the end),
the songs and their fragments, the band of sheep that plays along with the last song, the applause,
and its atlas (the card's two faces).

    data/a_3_3_1/xmls/config.xml, data/a_3_3_1/xmls/texts.xml
    data/a_3_3_1/audios/<es|ca>/songs/<name>.mp3            clip "<k>0": song k whole, 15 to 25 s
    data/a_3_3_1/audios/<es|ca>/songs/<name>_<1|2>.mp3      clips "<k>1", "<k>2": two of its phrases, 3 s
    data/a_3_3_1/audios/<es|ca>/applause.mp3
    data/a_3_3_1/textures/<es|ca>/band/s<n>_NN.png, band/instrument_<n>.png
    data/a_3_3_1/atlas/interfaz_sound.png (face up), interfaz_sound_03.png (face down)

Every song is a traditional tune in the public domain, arranged here for General MIDI instruments and
played by fluidsynth. A fragment is the notes of one phrase, played alone and cut to 3 s, so that it
starts on the phrase's first note; the two fragments of a song come from two different phrases.
"""

from PIL import Image, ImageDraw

from .. import applause, common, midi, music, sheep
from .. import draw as D
from ..activity import Activity, Clip, Picture, Resource, Sprite, node, text_node

CARD = 200
ICON = 110
BAND_SIZE = 200
INSTRUMENT = 96
FRAGMENT_SECONDS = 3.0
FRAGMENT_FADE = 0.3
SONG_TAIL = 1.0
SONG_FADE = 0.8

G3, A3, B3 = 55, 57, 59
C4, D4, E4, F4, G4, A4, B4 = 60, 62, 64, 65, 67, 69, 71
C5, D5, E5 = 72, 74, 76
# A bass root and the triad above it.
CHORDS = {"C": (48, [C4, E4, G4]), "F": (53, [F4, A4, C5]), "G": (43, [G3, B3, D4]), "Am": (45, [A3, C4, E4])}

XYLOPHONE = 13
ACOUSTIC_BASS = 32
PIZZICATO = 45
OBOE = 68
MARIMBA = 12
HARP = 46


def _accompany(song, channel, chords, beats, start=0.0, velocity=72):
    """A bass note on each chord's first beat and the triad on the others."""
    t = start
    for name in chords:
        root, triad = CHORDS[name]
        song.add(t, 0.9, root, velocity + 8, channel)
        for k in range(1, int(beats)):
            for p in triad:
                song.add(t + k, 0.45, p - 12, velocity - 18, channel)
        t += beats
    return t


def _mary():
    """Mary had a little lamb: xylophone over a pizzicato bass."""
    s = midi.Song(tempo_bpm=112, programs={0: XYLOPHONE, 1: PIZZICATO}, volumes={0: 112, 1: 85})
    a = [(E4, 1), (D4, 1), (C4, 1), (D4, 1), (E4, 1), (E4, 1), (E4, 2),
         (D4, 1), (D4, 1), (D4, 2), (E4, 1), (G4, 1), (G4, 2)]
    b = [(E4, 1), (D4, 1), (C4, 1), (D4, 1), (E4, 1), (E4, 1), (E4, 1), (E4, 1),
         (D4, 1), (D4, 1), (E4, 1), (D4, 1), (C4, 4)]
    s.melody(0, 0, [(p + 12, n) for p, n in a + b], velocity=100)
    _accompany(s, 1, ["C", "C", "G", "C", "C", "C", "G", "C"], 4)
    return s


def _london():
    """London Bridge is falling down: oboe over a harp."""
    s = midi.Song(tempo_bpm=116, programs={0: OBOE, 1: HARP}, volumes={0: 110, 1: 85})
    a = [(G4, 1.5), (A4, 0.5), (G4, 1), (F4, 1), (E4, 1), (F4, 1), (G4, 2),
         (D4, 1), (E4, 1), (F4, 2), (E4, 1), (F4, 1), (G4, 2)]
    b = [(G4, 1.5), (A4, 0.5), (G4, 1), (F4, 1), (E4, 1), (F4, 1), (G4, 2),
         (D4, 2), (G4, 2), (E4, 1), (C4, 3)]
    s.melody(0, 0, a + b, velocity=100)
    _accompany(s, 1, ["C", "C", "G", "C", "C", "C", "G", "C"], 4)
    return s


def _row():
    """Row, row, row your boat, twice: marimba over an acoustic bass, in 6/8 (three beats a bar)."""
    s = midi.Song(tempo_bpm=132, programs={0: MARIMBA, 1: ACOUSTIC_BASS}, volumes={0: 115, 1: 90})
    tune = [(C4, 1.5), (C4, 1.5), (C4, 1), (D4, 0.5), (E4, 1.5),
            (E4, 1), (D4, 0.5), (E4, 1), (F4, 0.5), (G4, 3),
            (C5, 0.5), (C5, 0.5), (C5, 0.5), (G4, 0.5), (G4, 0.5), (G4, 0.5),
            (E4, 0.5), (E4, 0.5), (E4, 0.5), (C4, 0.5), (C4, 0.5), (C4, 0.5),
            (G4, 1), (F4, 0.5), (E4, 1), (D4, 0.5), (C4, 3)]
    s.melody(0, 0, [(p + 12, n) for p, n in tune * 2], velocity=100)
    chords = ["C", "C", "C", "C", "C", "C", "G", "C"]
    t = 0.0
    for name in chords * 2:
        root, _ = CHORDS[name]
        s.add(t, 1.4, root, 95, 1)
        s.add(t + 1.5, 1.4, root + 7, 85, 1)
        t += 3
    return s


def _lune():
    """Au clair de la lune: flute over a piano, the A phrase, the B phrase and A again."""
    s = midi.Song(tempo_bpm=138, programs={0: music.FLUTE, 1: music.PIANO}, volumes={0: 112, 1: 80})
    a1 = [(C4, 1), (C4, 1), (C4, 1), (D4, 1), (E4, 2), (D4, 2), (C4, 1), (E4, 1), (D4, 1), (D4, 1), (C4, 4)]
    b = [(D4, 1), (D4, 1), (D4, 1), (D4, 1), (A3, 2), (A3, 2), (D4, 1), (C4, 1), (B3, 1), (A3, 1), (G3, 4)]
    s.melody(0, 0, [(p + 12, n) for p, n in a1 + b + a1], velocity=100, gap=0.04)
    ca = ["C", "C", "G", "C"]
    _accompany(s, 1, ca + ["G", "G", "G", "G"] + ca, 4)
    return s


# Song k: (clip name, the arrangement, its two fragments' first beats, what is heard).
SONGS = [
    ("mary", _mary, (0, 8), "Mary had a little lamb on a xylophone"),
    ("london", _london, (0, 8), "London Bridge on an oboe"),
    ("row", _row, (0, 12), "Row, row, row your boat on a marimba"),
    ("lune", _lune, (0, 16), "Au clair de la lune on a flute"),
]


def whole_id(k):
    return f"{k}0"


def fragment_id(k, n):
    return f"{k}{n}"


def fragment(song, first_beat, seconds):
    """The notes that start in the window of `seconds` from `first_beat`, moved to the start."""
    beats = seconds * song.tempo_bpm / 60.0
    out = midi.Song(tempo_bpm=song.tempo_bpm, programs=dict(song.programs), volumes=dict(song.volumes))
    for n in song.notes:
        if first_beat - 1e-6 <= n.start < first_beat + beats:
            out.add(n.start - first_beat, n.length, n.pitch, n.velocity, n.channel)
    return out


def _maker(song, seconds, fade):
    return lambda out_path: music.make_fixed(song, seconds, fade, out_path)


def song_clips():
    out = []
    for culture in common.CULTURES:
        for name, make_song, starts, description in SONGS:
            song = make_song()
            seconds = round(song.length_seconds() + SONG_TAIL, 2)
            out.append(Clip(f"songs/{name}", culture, "sounds", music.fixed_key(song, seconds, SONG_FADE),
                            _maker(song, seconds, SONG_FADE),
                            fields={"song": name, "description": description, "seconds": seconds}))
            for n, first in enumerate(starts, start=1):
                part = fragment(song, first, FRAGMENT_SECONDS)
                out.append(Clip(f"songs/{name}_{n}", culture, "sounds",
                                music.fixed_key(part, FRAGMENT_SECONDS, FRAGMENT_FADE),
                                _maker(part, FRAGMENT_SECONDS, FRAGMENT_FADE),
                                fields={"song": name, "description": f"{description}, from beat {first}",
                                        "seconds": FRAGMENT_SECONDS}))
        out.append(applause.clip(culture))
    return out


# --- pictures --------------------------------------------------------------------------------------

# The band: (sheep, its instrument's emoji).
BAND = [(1, "\U0001F941"), (2, "\U0001F3B8"), (3, "\U0001F3BA")]


def card(top, bottom, emoji):
    """A rounded card with a soft vertical gradient, a white rim and an emoji in the middle."""
    S = D.SS
    W = CARD * S
    layer = D.new(W, W)
    outer = Image.new("L", (W, W), 0)
    ImageDraw.Draw(outer).rounded_rectangle([0.02 * W, 0.02 * W, 0.98 * W, 0.98 * W], radius=0.15 * W, fill=255)
    inner = Image.new("L", (W, W), 0)
    ImageDraw.Draw(inner).rounded_rectangle([0.07 * W, 0.07 * W, 0.93 * W, 0.93 * W], radius=0.11 * W, fill=255)
    D.fill(layer, outer, D.WHITE)
    D.fill(layer, inner, D.gradient(W, W, top, bottom))
    out = D.down(layer, CARD, CARD)
    icon = D.fit(D.emoji(emoji, ICON - 4), ICON, ICON)
    out.alpha_composite(icon, ((CARD - ICON) // 2, (CARD - ICON) // 2))
    return out


def instrument(emoji):
    return D.fit(D.emoji(emoji, INSTRUMENT - 4), INSTRUMENT, INSTRUMENT)


def pictures():
    out = []
    for n, (level, emoji) in enumerate(BAND, start=1):
        s = sheep.by_level(level)
        for i, f in enumerate(sheep.ANIMATIONS["bounce"], start=1):
            out.append(Picture(f"band/s{n}_{i:02d}.png", sheep.frame, (s, BAND_SIZE, *f),
                               fields={"sheep": s.name, "animation": "play", "frame": i}))
        out.append(Picture(f"band/instrument_{n}.png", instrument, (emoji,), fields={"emoji": emoji}))
    return out


def describe():
    audios = []
    songs = []
    for k, (name, _, starts, _) in enumerate(SONGS, start=1):
        ids = [whole_id(k)] + [fragment_id(k, n) for n in range(1, len(starts) + 1)]
        audios.append(Resource.same(whole_id(k), f"songs/{name}"))
        audios.extend(Resource.same(fragment_id(k, n), f"songs/{name}_{n}") for n in range(1, len(starts) + 1))
        songs.append(node("song", *(text_node("audio", i) for i in ids), id=k, main=0))
    return Activity(
        folder="a_3_3_1",
        audios=audios,
        texts=[{"id": "ui", "texts": [{"id": "completed", "es": "¡Muy bien!", "ca": "Molt bé!"}]}],
        custom=[node("songs_group", *songs)],
        pictures=pictures(),
        sprites=[Sprite("interfaz_sound", card, ((255, 250, 222), (255, 214, 120), "\U0001F3B5"),
                        fields={"what": "a card face up, playing"}),
                 Sprite("interfaz_sound_03", card, ((170, 214, 255), (96, 150, 230), "\U0001F442"),
                        fields={"what": "a card face down, to listen to"})],
        clips=song_clips(),
    )
