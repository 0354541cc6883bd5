"""Activity 5.1.1, sing-along: its config.xml (the song), its texts.xml (the pop-up at the end), the song
itself, and its atlas (Quelvina singing and listening, the number buttons 1 to 3 and the stage).

    data/a_5_1_1/xmls/config.xml, data/a_5_1_1/xmls/texts.xml
    data/a_5_1_1/audios/<es|ca>/song.mp3       a sing-along tune of our own, 31 s: flute melody, piano,
                                              bass and drums at 104 beats a minute
    data/a_5_1_1/atlas/sheep/<sing|idle>.png, numbers/<1|2|3>.png, stage.png
The play and pause signs are the shell's "controls/play" and "controls/pause".
"""

from PIL import Image, ImageDraw

from .. import common, music, sheep
from .. import draw as D
from ..activity import Activity, Clip, Resource, Sprite
from ..midi import DRUM_CHANNEL, Song

TEMPO = 104
SECONDS = 31.0
FADE = 1.5
SHEEP_SIZE = 300
FLUTE, PIANO, BASS = 73, 0, 33

# Four-bar phrases in C major, (pitch or None, beats); the tune is A A B A' and a last bar.
A = [(67, 1), (67, 1), (69, 1), (67, 1), (72, 2), (71, 2), (67, 1), (67, 1), (69, 1), (67, 1), (74, 2), (72, 2)]
B = [(76, 1), (76, 1), (74, 1), (72, 1), (71, 1), (69, 1), (67, 2), (65, 1), (65, 1), (64, 1), (62, 1),
     (64, 2), (67, 2)]
A2 = [(67, 1), (67, 1), (69, 1), (67, 1), (72, 2), (71, 2), (67, 1), (69, 1), (71, 1), (74, 1), (72, 4)]
CHORDS = {"C": [48, 52, 55], "F": [53, 57, 60], "G": [55, 59, 62], "Am": [57, 60, 64]}
PROGRESSION = ["C", "C", "G", "C", "C", "C", "G", "C", "Am", "F", "C", "G", "C"]


def song():
    s = Song(tempo_bpm=TEMPO, programs={0: FLUTE, 1: PIANO, 2: BASS},
             volumes={0: 110, 1: 80, 2: 96, DRUM_CHANNEL: 84})
    t = s.melody(0, 0, A, velocity=96)
    t = s.melody(t, 0, A, velocity=96)
    t = s.melody(t, 0, B, velocity=100)
    s.melody(t, 0, A2, velocity=96)
    for bar, name in enumerate(PROGRESSION):
        chord = CHORDS[name]
        start = bar * 4
        for beat in (0, 2):
            for p in chord:
                s.add(start + beat, 1.8, p, 70, 1)
        root = chord[0] - 12
        for beat, step in enumerate([0, 7, 12, 7]):
            s.add(start + beat, 0.9, root + step, 90, 2)
        for beat in range(4):
            s.add(start + beat, 0.2, 36 if beat % 2 == 0 else 38, 90 if beat % 2 == 0 else 70, DRUM_CHANNEL)
            s.add(start + beat + 0.5, 0.1, 42, 50, DRUM_CHANNEL)
    s.add(len(PROGRESSION) * 4 - 4, 2, 49, 80, DRUM_CHANNEL)
    return s


def clips():
    out = []
    tune = song()
    for culture in common.CULTURES:
        out.append(Clip("song", culture, "sounds", music.fixed_key(tune, SECONDS, FADE),
                        lambda out_path: music.make_fixed(tune, SECONDS, FADE, out_path),
                        fields={"song": "a sing-along of our own", "tempo": TEMPO, "seconds": SECONDS,
                                "description": "flute melody, piano chords, bass and drums in C major"}))
    return out


def quelvina(singing):
    """Quelvina standing; singing, her mouth open in a round 'o' and two notes rising beside her."""
    s = sheep.by_level(1)
    pic = sheep.still(s, SHEEP_SIZE, SHEEP_SIZE)
    if not singing:
        return pic
    out = D.new(SHEEP_SIZE, SHEEP_SIZE)
    out.alpha_composite(pic)
    for emoji, size, x, y in (("\U0001F3B5", 70, 196, 8), ("\U0001F3B6", 56, 236, 70)):
        out.alpha_composite(D.emoji(emoji, size), (x, y))
    return out


def number(n):
    """A round number button in white, so the game's tint lights it green."""
    size = 150
    S = D.SS
    layer = D.new(size * S, size * S)
    disc = D.mask_ellipse(size * S, size * S, [8 * S, 8 * S, (size - 8) * S, (size - 8) * S])
    D.shadow(layer, disc, offset=(0, 4 * S), blur=5 * S, opacity=0.3)
    D.fill(layer, disc, (120, 120, 128))
    D.fill(layer, D.mask_ellipse(size * S, size * S, [18 * S, 18 * S, (size - 18) * S, (size - 18) * S]),
           D.WHITE)
    D.fill(layer, D.text_mask(size * S, size * S, str(n), 84 * S, (size * S / 2, size * S / 2)), (60, 60, 70))
    return D.down(layer, size, size)


def stage():
    """The stage the choir stands on: wooden boards with a red curtain's hem above."""
    w, h = 1300, 200
    S = D.SS
    layer = D.new(w * S, h * S)
    boards = Image.new("L", (w * S, h * S), 0)
    ImageDraw.Draw(boards).rounded_rectangle([0, 40 * S, w * S, h * S], radius=30 * S, fill=255)
    D.shadow(layer, boards, offset=(0, 6 * S), blur=8 * S, opacity=0.3)
    D.fill(layer, boards, (196, 132, 74))
    lines = Image.new("L", (w * S, h * S), 0)
    d = ImageDraw.Draw(lines)
    for y in (90, 140):
        d.line([(20 * S, y * S), ((w - 20) * S, y * S)], fill=255, width=4 * S)
    for x in range(120, w, 220):
        d.line([(x * S, 44 * S), (x * S, 90 * S)], fill=255, width=3 * S)
    D.fill(layer, lines, (150, 96, 52))
    top = Image.new("L", (w * S, h * S), 0)
    ImageDraw.Draw(top).rounded_rectangle([0, 30 * S, w * S, 60 * S], radius=14 * S, fill=255)
    D.fill(layer, top, (222, 164, 100))
    return D.down(layer, w, h)


def describe():
    sprites = [Sprite("sheep/sing", quelvina, (True,), fields={"sheep": "Quelvina", "state": "singing"}),
               Sprite("sheep/idle", quelvina, (False,), fields={"sheep": "Quelvina", "state": "listening"}),
               Sprite("stage", stage, fields={"what": "the stage"})]
    for n in (1, 2, 3):
        sprites.append(Sprite(f"numbers/{n}", number, (n,), fields={"number": n}))
    return Activity(
        folder="a_5_1_1",
        audios=[Resource.same("song", "song")],
        texts=[{"id": "ui", "texts": [{"id": "completed", "es": "¡Qué bien cantáis!", "ca": "Que bé que canteu!"}]}],
        sprites=sprites,
        clips=clips(),
    )
