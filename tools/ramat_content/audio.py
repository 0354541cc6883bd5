"""Speech with espeak-ng, effects and tunes with fluidsynth, all encoded to mono MP3 with lame.

Each clip has a cache key made of its source (text or MIDI bytes) and every setting that shapes it;
a clip whose key and output bytes match the manifest of the previous run is not made again.
"""

from pathlib import Path

from . import common, midi

# espeak-ng: a light female variant, a little slower and higher than the default, for small children.
SPEECH_VOICES = {"es": "es+f3", "ca": "ca+f3"}
SPEECH_ARGS = ["-s", "135", "-p", "58", "-a", "170", "-g", "2", "-b", "1"]
SPEECH_LAME = ["-m", "m", "-b", "48", "--resample", "22.05", "--noreplaygain"]
SOUND_LAME = ["-m", "m", "-b", "64", "--resample", "44.1", "--noreplaygain"]
FLUID_ARGS = ["-ni", "-q", "-r", "44100", "-g", "0.9", "-R", "1", "-C", "0"]
# sox, repeatable and without dither (the same bytes each run): cut the silence at both ends, leave
# a short breath, and bring the peak to -1 dBFS.
SOX_GLOBAL = ["-R", "-D"]
SOX_TIDY = ["silence", "1", "0.02", "-55d", "reverse", "silence", "1", "0.02", "-55d", "reverse",
            "pad", "0.05", "0.1", "gain", "-n", "-1"]


def _encode(wav, mp3, lame_args):
    common.run(["lame", "--quiet", *lame_args, str(wav), str(mp3)])


def _tidy(raw_wav, out_wav, channels_mono=True):
    args = ["sox", *SOX_GLOBAL, str(raw_wav)]
    if channels_mono:
        args += ["-c", "1"]
    args += [str(out_wav), *SOX_TIDY]
    common.run(args)


class ClipCache:
    """The manifest of one kind of clip, doubling as the cache of the previous run."""

    def __init__(self, manifest_path):
        self.path = Path(manifest_path)
        previous = common.read_json(self.path, default=[]) or []
        self.previous = {entry["path"]: entry for entry in previous}
        self.entries = []

    def is_current(self, out_path, key):
        entry = self.previous.get(common.rel(out_path))
        return (entry is not None and entry.get("key") == key and Path(out_path).exists()
                and common.file_digest(out_path) == entry.get("sha256"))

    def record(self, out_path, key, **fields):
        self.entries.append({"path": common.rel(out_path), **fields, "key": key,
                             "sha256": common.file_digest(out_path)})

    def keep(self, out_path):
        """A clip that this run does not look at keeps its entry of the previous run."""
        entry = self.previous.get(common.rel(out_path))
        if entry is not None:
            self.entries.append(entry)

    def save(self):
        self.entries.sort(key=lambda e: e["path"])
        common.write_json(self.path, self.entries)


def speech_key(language, text):
    return common.digest("speech-v2", SPEECH_VOICES[language], SPEECH_ARGS, SOX_GLOBAL, SOX_TIDY, SPEECH_LAME, text)


def make_speech(language, text, out_path):
    for tool in ("espeak-ng", "sox", "lame"):
        common.require_tool(tool)
    with common.TempDir() as tmp:
        raw = tmp / "raw.wav"
        tidy = tmp / "tidy.wav"
        common.run(["espeak-ng", "-v", SPEECH_VOICES[language], *SPEECH_ARGS, "-w", str(raw), text])
        _tidy(raw, tidy)
        Path(out_path).parent.mkdir(parents=True, exist_ok=True)
        _encode(tidy, out_path, SPEECH_LAME)


def sox_effect_key(name, effects):
    return common.digest(name, SOX_GLOBAL, effects, SOX_TIDY, SOUND_LAME)


def make_sox_effect(effects, out_path):
    """A short effect synthesised by sox from silence (`effects`: its synth and effect arguments),
    tidied and encoded as every other sound."""
    for tool in ("sox", "lame"):
        common.require_tool(tool)
    with common.TempDir() as tmp:
        raw = tmp / "raw.wav"
        tidy = tmp / "tidy.wav"
        common.run(["sox", *SOX_GLOBAL, "-n", "-r", "44100", "-c", "1", "-b", "16", str(raw), *effects])
        _tidy(raw, tidy)
        Path(out_path).parent.mkdir(parents=True, exist_ok=True)
        _encode(tidy, out_path, SOUND_LAME)


def sound_key(song):
    return common.digest("sound-v2", midi.to_bytes(song), FLUID_ARGS, SOX_GLOBAL, SOX_TIDY, SOUND_LAME,
                         common.SOUNDFONT.name)


def make_sound(song, out_path):
    for tool in ("fluidsynth", "sox", "lame"):
        common.require_tool(tool)
    common.require_file(common.SOUNDFONT, "fluid-soundfont-gm")
    with common.TempDir() as tmp:
        mid = tmp / "song.mid"
        raw = tmp / "raw.wav"
        tidy = tmp / "tidy.wav"
        mid.write_bytes(midi.to_bytes(song))
        common.run(["fluidsynth", *FLUID_ARGS, "-F", str(raw), "-T", "wav", str(common.SOUNDFONT), str(mid)])
        _tidy(raw, tidy)
        Path(out_path).parent.mkdir(parents=True, exist_ok=True)
        _encode(tidy, out_path, SOUND_LAME)
