"""Pieces several activity modules share: emoji stickers, spoken words, the shell's effects, the page
turn, and the level's sheep as frame pictures (happy and sad) or as a still picture.

Every `draw` here is a top-level function, so the pictures that use it are drawn in worker processes.
"""

import unicodedata

from . import audio, common, sheep, sounds
from . import draw as D
from .activity import Clip, Picture

# The page turn: a short swish of pink noise, a paper's rustle band, with a flutter.
PAGE_SOX = ["synth", "0.3", "pinknoise", "band", "-n", "2600", "1800", "tremolo", "22", "45",
            "fade", "t", "0.14", "0.3", "0.12", "gain", "-n", "-3"]
PAGE_KEY = audio.sox_effect_key("page-v1", PAGE_SOX)


def slug(text):
    """A file name for a word: ASCII letters, accents dropped, spaces as '_'."""
    plain = unicodedata.normalize("NFKD", text.replace("ñ", "ny").replace("Ñ", "ny").replace("l·l", "ll"))
    plain = "".join(c for c in plain if not unicodedata.combining(c)).lower()
    out = "".join(c if c.isalnum() else "_" for c in plain).strip("_")
    if not out or not out.isascii():
        raise common.GeneratorError(f"no file name for {text!r}")
    return out


def sticker(emoji, size):
    """The emoji with a white sticker edge, so it stands out on any background."""
    pic = D.emoji(emoji, size - 24)
    pic = D.outline_sticker(pic, max(4, size // 40))
    return D.fit(pic, size, size)


def make_page(out_path):
    audio.make_sox_effect(PAGE_SOX, out_path)


def page_clips(name="page"):
    return [Clip(name, culture, "sounds", PAGE_KEY, make_page,
                 fields={"sound": "page", "description": "a page turns: a swish of filtered noise"})
            for culture in common.CULTURES]


def _make_effect(effect):
    return lambda out_path: audio.make_sound(sounds.EFFECTS[effect](), out_path)


def effect_clips(names):
    """The shell's effects under the activity's own names ({"ok": "good"}), in each culture."""
    out = []
    for culture in common.CULTURES:
        for name, effect in names.items():
            song = sounds.EFFECTS[effect]()
            out.append(Clip(name, culture, "sounds", audio.sound_key(song), _make_effect(effect),
                            fields={"sound": name, "description": sounds.DESCRIPTIONS[effect],
                                    "seconds": round(song.length_seconds(), 2)}))
    return out


def _make_speech(culture, text):
    return lambda out_path: audio.make_speech(culture, text, out_path)


def speech_clip(name, culture, text, **fields):
    return Clip(name, culture, "speech", audio.speech_key(culture, text), _make_speech(culture, text),
                fields={"text": text, "voice": audio.SPEECH_VOICES[culture], **fields})


def sheep_frames(level, size=260, animations=("happy", "sad"), prefix="sheep/"):
    """The level's sheep, one picture per frame: "<prefix><animation>_NN.png"."""
    s = sheep.by_level(level)
    out = []
    for animation in animations:
        for i, f in enumerate(sheep.table(animation), start=1):
            out.append(Picture(f"{prefix}{animation}_{i:02d}.png", sheep.frame, (s, size, *f),
                               fields={"sheep": s.name, "animation": animation, "frame": i}))
    return out


def _still(level, w, h):
    return sheep.still(sheep.by_level(level), w, h)


def sheep_still(level, path, size):
    """The level's sheep standing, for the small jumping flock."""
    return Picture(path, _still, (level, size, size), fields={"sheep": sheep.by_level(level).name, "still": True})
