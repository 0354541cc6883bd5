"""Instrument clips of a fixed length, for the music activities: a MIDI song played by fluidsynth,
cut to an exact length with a short fade so that a ringing note (a piano, a bell) ends where the
scene expects it rather than where its decay falls under the noise floor.

Only the silence before the first sound is cut; the peak is brought to -1 dBFS as for every effect.
The key holds the MIDI bytes and every setting, as `audio.sound_key` does.
"""

from pathlib import Path

from . import audio, common, midi

# General MIDI programs (0-based) the activities use.
PIANO = 0
GLOCKENSPIEL = 9
TUBULAR_BELLS = 14
NYLON_GUITAR = 24
CLEAN_GUITAR = 27
VIOLIN = 40
CELLO = 42
TRUMPET = 56
FLUTE = 73
RECORDER = 74
CLARINET = 71
BIRD_TWEET = 123
TELEPHONE_RING = 124
HELICOPTER = 125

# General MIDI drum keys (channel 10).
KICK = 36
SNARE = 38
CLOSED_HAT = 42
CRASH = 49


def _fixed_sox(seconds, fade):
    return ["channels", "1", "silence", "1", "0.01", "-55d", "pad", "0.02", "0", "trim", "0", f"{seconds:.3f}",
            "fade", "t", "0.005", f"{seconds:.3f}", f"{fade:.3f}", "gain", "-n", "-1"]


def fixed_key(song, seconds, fade):
    return common.digest("fixed-v1", midi.to_bytes(song), audio.FLUID_ARGS, audio.SOX_GLOBAL,
                         _fixed_sox(seconds, fade), audio.SOUND_LAME, common.SOUNDFONT.name)


def make_fixed(song, seconds, fade, out_path):
    """Writes the song as an MP3 of exactly `seconds` (the last `fade` seconds fading out)."""
    for tool in ("fluidsynth", "sox", "lame"):
        common.require_tool(tool)
    common.require_file(common.SOUNDFONT, "fluid-soundfont-gm")
    with common.TempDir() as tmp:
        mid, raw, cut = tmp / "song.mid", tmp / "raw.wav", tmp / "cut.wav"
        mid.write_bytes(midi.to_bytes(song))
        common.run(["fluidsynth", *audio.FLUID_ARGS, "-F", str(raw), "-T", "wav", str(common.SOUNDFONT), str(mid)])
        common.run(["sox", *audio.SOX_GLOBAL, str(raw), str(cut), *_fixed_sox(seconds, fade)])
        Path(out_path).parent.mkdir(parents=True, exist_ok=True)
        audio._encode(cut, out_path, audio.SOUND_LAME)


def note_name(pitch):
    """"c4", "cs4" (C sharp) ... for a MIDI note number (60 = c4): a file name that reads as music."""
    names = ["c", "cs", "d", "ds", "e", "f", "fs", "g", "gs", "a", "as", "b"]
    return f"{names[pitch % 12]}{pitch // 12 - 1}"
