"""A tiny Standard MIDI File writer (format 0, one track), enough for effects and short tunes.

Times are in beats (quarter notes); the file uses 480 ticks per beat.
"""

from dataclasses import dataclass, field

TICKS_PER_BEAT = 480
DRUM_CHANNEL = 9


@dataclass(frozen=True)
class Note:
    start: float  # beats
    length: float  # beats
    pitch: int  # MIDI note number, 60 = middle C
    velocity: int = 100
    channel: int = 0


@dataclass
class Song:
    tempo_bpm: float = 120.0
    programs: dict = field(default_factory=dict)  # channel -> General MIDI program (0-based)
    volumes: dict = field(default_factory=dict)  # channel -> controller 7 value
    notes: list = field(default_factory=list)

    def add(self, start, length, pitch, velocity=100, channel=0):
        self.notes.append(Note(start, length, pitch, velocity, channel))
        return self

    def melody(self, start, channel, steps, velocity=100, gap=0.05):
        """Adds notes one after another; each step is (pitch or None for a rest, length in beats)."""
        t = start
        for pitch, length in steps:
            if pitch is not None:
                pitches = pitch if isinstance(pitch, (list, tuple)) else [pitch]
                for p in pitches:
                    self.add(t, max(0.05, length - gap), p, velocity, channel)
            t += length
        return t

    def length_beats(self):
        return max((n.start + n.length for n in self.notes), default=0.0)

    def length_seconds(self):
        return self.length_beats() * 60.0 / self.tempo_bpm


def _varlen(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def to_bytes(song):
    """Encodes the song; events at the same tick are ordered so that note-offs come first."""
    events = []  # (tick, order, bytes)
    tempo = int(round(60_000_000 / song.tempo_bpm))
    events.append((0, 0, b"\xff\x51\x03" + tempo.to_bytes(3, "big")))
    for channel in sorted(song.programs):
        events.append((0, 1, bytes([0xC0 | channel, song.programs[channel] & 0x7F])))
    for channel in sorted(song.volumes):
        events.append((0, 1, bytes([0xB0 | channel, 7, song.volumes[channel] & 0x7F])))
    for n in song.notes:
        on = int(round(n.start * TICKS_PER_BEAT))
        off = int(round((n.start + n.length) * TICKS_PER_BEAT))
        events.append((on, 3, bytes([0x90 | n.channel, n.pitch & 0x7F, max(1, min(127, n.velocity))])))
        events.append((max(off, on + 1), 2, bytes([0x80 | n.channel, n.pitch & 0x7F, 0])))
    events.sort(key=lambda e: (e[0], e[1], e[2]))
    track = bytearray()
    last = 0
    for tick, _, data in events:
        track += _varlen(tick - last) + data
        last = tick
    track += _varlen(TICKS_PER_BEAT // 2) + b"\xff\x2f\x00"  # a short tail, then end of track
    header = b"MThd" + (6).to_bytes(4, "big") + (0).to_bytes(2, "big") + (1).to_bytes(2, "big")
    header += TICKS_PER_BEAT.to_bytes(2, "big")
    return header + b"MTrk" + len(track).to_bytes(4, "big") + bytes(track)
