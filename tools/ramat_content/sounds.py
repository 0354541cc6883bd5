"""The shell's short effects and its theme tune, written as MIDI here and played by fluidsynth.

Programs are General MIDI numbers counted from 0 (12 marimba, 13 xylophone, 9 glockenspiel, ...).
"""

from . import audio, common
from .midi import DRUM_CHANNEL, Song

C4, D4, E4, F4, G4, A4, B4 = 60, 62, 64, 65, 67, 69, 71
C5, D5, E5, F5, G5, A5, B5 = 72, 74, 76, 77, 79, 81, 83
C6, D6, E6, F6, G6, A6 = 84, 86, 88, 89, 91, 93
MARIMBA, XYLOPHONE, GLOCKENSPIEL, CELESTA, MUSIC_BOX = 12, 13, 9, 8, 10
PIZZICATO, ACOUSTIC_BASS, NYLON_GUITAR, TUBA, FLUTE, TRUMPET = 45, 32, 24, 58, 73, 56


def _click():
    s = Song(tempo_bpm=120)
    s.add(0, 0.2, 76, 110, DRUM_CHANNEL)  # high wood block
    return s


def _pop():
    s = Song(tempo_bpm=200, programs={0: XYLOPHONE})
    s.melody(0, 0, [(G5, 0.5), (D6, 0.5)], velocity=95)
    return s


def _select():
    s = Song(tempo_bpm=200, programs={0: MARIMBA})
    s.melody(0, 0, [(E5, 0.5), (B5, 1)], velocity=105)
    return s


def _open():
    s = Song(tempo_bpm=220, programs={0: GLOCKENSPIEL})
    s.melody(0, 0, [(C5, 0.5), (E5, 0.5), (G5, 0.5), (C6, 1.5)], velocity=95)
    return s


def _back():
    s = Song(tempo_bpm=200, programs={0: MARIMBA})
    s.melody(0, 0, [(G5, 0.5), (C5, 1.2)], velocity=100)
    return s


def _good():
    s = Song(tempo_bpm=180, programs={0: CELESTA, 1: PIZZICATO})
    s.melody(0, 0, [(C5, 0.5), (E5, 0.5), (G5, 0.5), ([C6, E6], 2)], velocity=110)
    s.melody(0, 1, [(C4, 1), (G4, 0.5), (C5, 2)], velocity=80)
    return s


def _wrong():
    s = Song(tempo_bpm=160, programs={0: TUBA})
    s.melody(0, 0, [(E4 - 12, 0.6), (C4 - 12, 1.2)], velocity=100)
    return s


def _complete():
    s = Song(tempo_bpm=150, programs={0: TRUMPET, 1: GLOCKENSPIEL, 2: PIZZICATO})
    s.melody(0, 0, [(G4, 0.33), (G4, 0.33), (G4, 0.34), (C5, 1), (G4, 0.5), (C5, 0.5), ([E5, C5], 2)], velocity=100)
    s.melody(0, 1, [(None, 1), (C6, 0.5), (E6, 0.5), (G6, 0.5), (C6, 0.5), (E6, 0.5), (G6, 2)], velocity=80)
    s.melody(0, 2, [(C4, 1), (G4 - 12, 1), (C4, 1), (G4 - 12, 0.5), (C4, 2)], velocity=85)
    return s


def _pick():
    s = Song(tempo_bpm=240, programs={0: XYLOPHONE})
    s.melody(0, 0, [(C6, 0.4), (G6, 0.6)], velocity=85)
    return s


def _drop():
    s = Song(tempo_bpm=240, programs={0: MARIMBA})
    s.melody(0, 0, [(G5, 0.4), (C5, 0.8)], velocity=95)
    return s


def _star():
    s = Song(tempo_bpm=240, programs={0: MUSIC_BOX})
    s.melody(0, 0, [(E6, 0.5), (G6, 0.5), (C6 + 12, 0.5), (G6, 0.5), (C6 + 12, 1.5)], velocity=90)
    return s


def _theme():
    """A cheerful eight-bar tune in C: marimba melody, pizzicato bass, soft guitar, light drums."""
    s = Song(tempo_bpm=112, programs={0: MARIMBA, 1: ACOUSTIC_BASS, 2: NYLON_GUITAR, 3: FLUTE},
             volumes={0: 110, 1: 95, 2: 70, 3: 60, DRUM_CHANNEL: 60})
    melody = [
        (G5, 1), (E5, 1), (G5, 1), (C6, 1),
        (B5, 1), (A5, 0.5), (G5, 0.5), (D5, 2),
        (C6, 1), (B5, 1), (A5, 1), (E5, 1),
        (F5, 1), (A5, 1), (G5, 2),
        (E5, 0.5), (G5, 0.5), (C6, 1), (E6, 1), (C6, 1),
        (D6, 1), (B5, 1), (G5, 1), (B5, 1),
        (A5, 1), (C6, 1), (A5, 1), (F5, 1),
        (G5, 1), (B5, 1), (C6, 2),
    ]
    s.melody(0, 0, melody, velocity=100)
    chords = [("C", [C4, E4, G4], 48), ("G", [B4 - 12, D4, G4], 43), ("Am", [C4, E4, A4], 45),
              ("F", [C4, F4, A4], 41), ("C", [C4, E4, G4], 48), ("G", [B4 - 12, D4, G4], 43),
              ("F", [C4, F4, A4], 41), ("C", [C4, E4, G4], 48)]
    for bar, (_, triad, root) in enumerate(chords):
        t = bar * 4
        for beat, pitch in ((0, root), (2, root + 7)):
            s.add(t + beat, 1.6, pitch, 90, 1)
        for beat in (1, 3):
            for p in triad:
                s.add(t + beat, 0.8, p, 60, 2)
        # a soft flute holds the chord's top note in every other bar
        if bar % 2 == 1:
            s.add(t, 3.8, triad[-1] + 12, 55, 3)
        for beat in range(4):
            s.add(t + beat, 0.2, 36 if beat in (0, 2) else 38, 70 if beat in (0, 2) else 45, DRUM_CHANNEL)
            s.add(t + beat + 0.5, 0.2, 42, 35, DRUM_CHANNEL)
    return s


EFFECTS = {
    "click": _click, "pop": _pop, "select": _select, "open": _open, "back": _back, "good": _good,
    "wrong": _wrong, "complete": _complete, "pick": _pick, "drop": _drop, "star": _star, "music/theme": _theme,
}

DESCRIPTIONS = {
    "click": "button press: a high wood block", "pop": "a tile pops in: xylophone G5 D6",
    "select": "a tile is selected: marimba E5 B5", "open": "an activity opens: glockenspiel C E G C",
    "back": "going back: marimba G5 C5", "good": "a right answer: celesta arpeggio with pizzicato",
    "wrong": "a wrong answer: a soft tuba E2 C2", "complete": "an activity completed: trumpet fanfare",
    "pick": "a piece is picked up: xylophone C6 G6", "drop": "a piece is dropped: marimba G5 C5",
    "star": "a reward: music box sparkle", "music/theme": "the theme tune, eight bars in C, 112 bpm",
}


def generate(force=False):
    cache = audio.ClipCache(common.MANIFESTS / "sounds.json")
    made = 0
    for name in sorted(EFFECTS):
        song = EFFECTS[name]()
        out = common.DATA / "audios" / f"{name}.mp3"
        key = audio.sound_key(song)
        if force or not cache.is_current(out, key):
            audio.make_sound(song, out)
            made += 1
        cache.record(out, key, sound=name, description=DESCRIPTIONS[name], seconds=round(song.length_seconds(), 2))
    cache.save()
    common.log(f"sounds: {len(EFFECTS)} clips, {made} made")
