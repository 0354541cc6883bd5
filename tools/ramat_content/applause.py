"""Applause for the end of a game: many hands clapping, each clap a short burst of bright noise with
a quick decay, at random moments that thin out at the end. Drawn from a fixed seed, so the same bytes
come every run; tidied and encoded like every effect.

    clip = applause.clip(culture)      # an activity module's Clip "applause" in that culture
"""

import array
import math
import random
import wave

from . import audio, common
from .activity import Clip

RATE = 44100
SECONDS = 2.4
CLAPS = 90
SEED = 7
DECAY = 0.011  # seconds for a clap to fall to 1/e
VERSION = "applause-v1"


def _samples():
    rng = random.Random(SEED)
    out = [0.0] * int(RATE * SECONDS)
    clap_len = int(RATE * DECAY * 6)
    for _ in range(CLAPS):
        # Most claps early, fewer as the applause dies down.
        start = int(RATE * (SECONDS - 0.2) * (1 - math.sqrt(1 - rng.random())))
        loud = 0.35 + 0.65 * rng.random()
        previous = 0.0
        for i in range(clap_len):
            if start + i >= len(out):
                break
            white = rng.uniform(-1, 1)
            bright = white - 0.85 * previous  # a first-order high-pass: the clap's crack
            previous = white
            out[start + i] += loud * bright * math.exp(-i / (RATE * DECAY))
    peak = max(abs(v) for v in out) or 1.0
    fade = int(RATE * 0.4)
    for i in range(fade):
        out[-1 - i] *= i / fade
    return [v / peak for v in out]


def _write_wav(path):
    data = array.array("h", (int(v * 30000) for v in _samples()))
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data.tobytes())


def make(out_path):
    common.require_tool("sox")
    common.require_tool("lame")
    with common.TempDir() as tmp:
        raw, tidy = tmp / "raw.wav", tmp / "tidy.wav"
        _write_wav(raw)
        audio._tidy(raw, tidy)
        audio._encode(tidy, out_path, audio.SOUND_LAME)


def key():
    return common.digest(VERSION, RATE, SECONDS, CLAPS, SEED, DECAY, audio.SOX_GLOBAL, audio.SOX_TIDY,
                         audio.SOUND_LAME)


def clip(culture):
    return Clip("applause", culture, "sounds", key(), make,
                fields={"sound": "applause", "description": "many hands clapping: bursts of bright noise",
                        "seconds": SECONDS})
