"""Activity 3.1.3, the sound board: nine cells, each showing one of nine pictures of things that make
a sound; a tap shows another picture and plays its sound.

    data/a_3_1_3/xmls/config.xml        the clips "1" to "9", in picture order
    data/a_3_1_3/audios/<es|ca>/sounds/<name>.mp3
    data/a_3_1_3/atlas/Icons/<1..9>.png, Cell/tile.png
    data/a_3_1_3/textures/<es|ca>/sheep/bounce_NN.png, notes/NN.png   (the decorative animations)

Clip "k" is the sound of picture k; every cell holds the nine pictures in that order. Every sound is a
General MIDI instrument of the soundfont played by fluidsynth, 1 to 1.5 s long.
"""

import math

from PIL import Image

from .. import common, midi, music, sheep
from .. import draw as D
from ..activity import Activity, Clip, Picture, Resource, Sprite

LEVEL = 1  # its sheep is Quelvina
ICON_SIZE = 220
TILE_SIZE = 260
SHEEP_SIZE = 300
NOTES_SIZE = 260
NOTE_FRAMES = 12


def _piano():
    s = midi.Song(tempo_bpm=150, programs={0: music.PIANO})
    s.melody(0, 0, [(60, 0.5), (64, 0.5), (67, 0.5), ([60, 64, 67, 72], 1.5)], velocity=105)
    return s


def _guitar():
    s = midi.Song(tempo_bpm=120, programs={0: music.CLEAN_GUITAR})
    for i, p in enumerate([43, 47, 50, 55, 59, 67]):  # a G chord, strummed down
        s.add(0.06 * i, 2.2, p, 100)
    return s


def _violin():
    s = midi.Song(tempo_bpm=120, programs={0: music.VIOLIN})
    s.melody(0, 0, [(67, 0.5), (71, 0.5), (74, 1.6)], velocity=110, gap=0.02)
    return s


def _trumpet():
    s = midi.Song(tempo_bpm=150, programs={0: music.TRUMPET})
    s.melody(0, 0, [(67, 0.33), (67, 0.33), (67, 0.33), (72, 1.6)], velocity=115)
    return s


def _drums():
    s = midi.Song(tempo_bpm=140)
    d = midi.DRUM_CHANNEL
    for beat, key in [(0, music.KICK), (0.5, music.SNARE), (1, music.KICK), (1.25, music.KICK),
                      (1.5, music.SNARE), (2, music.CRASH), (2, music.KICK)]:
        s.add(beat, 0.25, key, 115, d)
    for i in range(4):
        s.add(i * 0.5, 0.2, music.CLOSED_HAT, 80, d)
    return s


def _bell():
    s = midi.Song(tempo_bpm=100, programs={0: music.TUBULAR_BELLS})
    s.melody(0, 0, [(76, 0.5), (72, 1.5)], velocity=110)
    return s


def _bird():
    s = midi.Song(tempo_bpm=120, programs={0: music.BIRD_TWEET})
    s.add(0, 1.0, 84, 115)
    s.add(1.2, 0.6, 88, 110)
    return s


def _telephone():
    s = midi.Song(tempo_bpm=120, programs={0: music.TELEPHONE_RING})
    s.add(0, 2.5, 72, 110)
    return s


def _helicopter():
    s = midi.Song(tempo_bpm=120, programs={0: music.HELICOPTER})
    s.add(0, 3.0, 60, 120)
    return s


# Clip order: (name, emoji, what sounds, the song, seconds).
SOUNDS = [
    ("piano", "\U0001F3B9", "a piano plays C, E, G and the chord", _piano, 1.3),
    ("guitar", "\U0001F3B8", "an electric guitar, clean, strums a G chord", _guitar, 1.4),
    ("violin", "\U0001F3BB", "a violin plays G, B and a long D", _violin, 1.4),
    ("trumpet", "\U0001F3BA", "a trumpet calls G, G, G, C", _trumpet, 1.3),
    ("drums", "\U0001F941", "a drum kit: kick, snare, hi-hat and a crash", _drums, 1.2),
    ("bell", "\U0001F514", "tubular bells ring E and C", _bell, 1.5),
    ("bird", "\U0001F426", "the soundfont's bird tweet", _bird, 1.3),
    ("telephone", "\u260E\uFE0F", "the soundfont's telephone ring", _telephone, 1.3),
    ("helicopter", "\U0001F681", "the soundfont's helicopter", _helicopter, 1.5),
]
FADE = 0.25


def icon(emoji):
    return D.fit(D.outline_sticker(D.emoji(emoji, ICON_SIZE - 24), 8), ICON_SIZE, ICON_SIZE)


def tile():
    """A white rounded tile with a soft shadow, tinted by the scene in each cell's colour."""
    from PIL import ImageDraw
    S = D.SS
    W = TILE_SIZE * S
    layer = D.new(W, W)
    box = Image.new("L", (W, W), 0)
    ImageDraw.Draw(box).rounded_rectangle([0.04 * W, 0.03 * W, 0.96 * W, 0.93 * W], radius=0.16 * W, fill=255)
    D.shadow(layer, box, offset=(0, int(0.03 * W)), blur=0.02 * W, color=(40, 20, 60), opacity=0.3)
    D.fill(layer, box, D.gradient(W, W, (255, 255, 255), (226, 226, 232)))
    inner = Image.new("L", (W, W), 0)
    ImageDraw.Draw(inner).rounded_rectangle([0.1 * W, 0.09 * W, 0.9 * W, 0.87 * W], radius=0.12 * W, fill=90)
    D.fill(layer, inner, D.WHITE)
    return D.down(layer, TILE_SIZE, TILE_SIZE)


def notes_frame(i):
    """Two music notes rising and swaying, one frame of a loop of NOTE_FRAMES."""
    out = D.new(NOTES_SIZE, NOTES_SIZE)
    for k, (emoji, phase, x0) in enumerate([("\U0001F3B5", 0.0, 0.3), ("\U0001F3B6", 0.5, 0.66)]):
        t = (i / NOTE_FRAMES + phase) % 1.0
        size = 110
        picture = D.emoji(emoji, size)
        alpha = math.sin(math.pi * t)
        picture.putalpha(picture.getchannel("A").point(lambda v, a=alpha: int(v * a)))
        x = int(x0 * NOTES_SIZE - size / 2 + 14 * math.sin(2 * math.pi * t + k))
        y = int(NOTES_SIZE - size - t * (NOTES_SIZE - size))
        out.alpha_composite(picture, (max(0, min(NOTES_SIZE - size, x)), max(0, y)))
    return out


def pictures():
    out = []
    s = sheep.by_level(LEVEL)
    for i, f in enumerate(sheep.ANIMATIONS["bounce"], start=1):
        out.append(Picture(f"sheep/bounce_{i:02d}.png", sheep.frame, (s, SHEEP_SIZE, *f),
                           fields={"sheep": s.name, "animation": "bounce", "frame": i}))
    for i in range(NOTE_FRAMES):
        out.append(Picture(f"notes/{i + 1:02d}.png", notes_frame, (i,), fields={"notes": "rising", "frame": i + 1}))
    return out


def _maker(song, seconds):
    return lambda out_path: music.make_fixed(song, seconds, FADE, out_path)


def clips():
    out = []
    for culture in common.CULTURES:
        for name, _, description, make_song, seconds in SOUNDS:
            song = make_song()
            out.append(Clip(f"sounds/{name}", culture, "sounds", music.fixed_key(song, seconds, FADE),
                            _maker(song, seconds),
                            fields={"sound": name, "description": description, "seconds": seconds}))
    return out


def describe():
    return Activity(
        folder="a_3_1_3",
        audios=[Resource.same(str(k), f"sounds/{name}") for k, (name, *_) in enumerate(SOUNDS, start=1)],
        pictures=pictures(),
        sprites=[Sprite(f"Icons/{k}", icon, (emoji,), fields={"picture": name})
                 for k, (name, emoji, *_) in enumerate(SOUNDS, start=1)] + [Sprite("Cell/tile", tile)],
        clips=clips(),
    )
