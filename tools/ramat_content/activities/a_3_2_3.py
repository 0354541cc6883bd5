"""Activity 3.2.3, the sheep choir: four sheep on a stage sing the four voices of a round; the voices run
together and only those of the tapped sheep are heard.

    data/a_3_2_3/xmls/config.xml      audios "intro", "song_01" to "song_04", the "songsData" subtree
    data/a_3_2_3/xmls/texts.xml       "ui_completed"
    data/a_3_2_3/audios/<es|ca>/intro.mp3, voices/song_0<n>.mp3
    data/a_3_2_3/textures/<es|ca>/singers/s<n>_<closed|sing>_NN.png
    data/a_3_2_3/atlas/Stage/stage.png, Stage/dark.png

The round is "Frère Jacques" (a traditional French tune in the public domain, "Martinet" or
"Campanero" to children here): every voice sings the tune twice, each entering two bars after the one
before, for General MIDI choir aahs and voice oohs. The four voices are cut to exactly one length and
share one gain, with no silence cut and no peak gain of their own, so that they stay in step and keep
their balance. Each voice's `sync` table is written from its own notes: the mouth opens at a note's
start and closes at a rest of 0.15 s or more.
"""

import dataclasses
from pathlib import Path

from PIL import Image, ImageDraw

from .. import audio, common, midi, music, sheep
from .. import draw as D
from ..activity import Activity, Clip, Picture, Resource, Sprite, node, text_node

TEMPO = 120
BEAT = 60.0 / TEMPO
ENTRY_BARS = 2
VOICES = 4
REPEATS = 2
CHOIR_AAHS = 52
VOICE_OOHS = 53
# The one gain of every voice.
VOICE_GAIN_DB = 3.0
END_FADE = 0.4
MIN_REST = 0.15
SINGER_SIZE = 330
SING_FRAMES = 4

C4, D4, E4, F4, G4, A4, G3 = 60, 62, 64, 65, 67, 69, 55

# The tune, in phrases of (pitch, beats); the last note of each phrase is followed by a breath.
PHRASES = [
    [(C4, 1), (D4, 1), (E4, 1), (C4, 1)],
    [(C4, 1), (D4, 1), (E4, 1), (C4, 1)],
    [(E4, 1), (F4, 1), (G4, 2)],
    [(E4, 1), (F4, 1), (G4, 2)],
    [(G4, 0.5), (A4, 0.5), (G4, 0.5), (F4, 0.5), (E4, 1), (C4, 1)],
    [(G4, 0.5), (A4, 0.5), (G4, 0.5), (F4, 0.5), (E4, 1), (C4, 1)],
    [(C4, 1), (G3, 1), (C4, 2)],
    [(C4, 1), (G3, 1), (C4, 2)],
]
TUNE_BEATS = sum(length for phrase in PHRASES for _, length in phrase)
NOTE_GAP = 0.05  # beats between the notes of a phrase
BREATH = 0.5  # beats of the breath closing each phrase
SECONDS = ((VOICES - 1) * ENTRY_BARS * 4 + REPEATS * TUNE_BEATS) * BEAT + 0.6

# Voice n the n-th: (shift in semitones from the tune, General MIDI program).
SINGERS = [
    (12, CHOIR_AAHS),
    (12, VOICE_OOHS),
    (0, CHOIR_AAHS),
    (0, VOICE_OOHS),
]


def voice_notes(n):
    """Voice n's notes as (start s, end s, pitch): the tune `REPEATS` times from its entry."""
    shift = SINGERS[n - 1][0]
    t = (n - 1) * ENTRY_BARS * 4
    out = []
    for _ in range(REPEATS):
        for phrase in PHRASES:
            for i, (pitch, length) in enumerate(phrase):
                gap = BREATH if i == len(phrase) - 1 else NOTE_GAP
                out.append((t * BEAT, (t + length - gap) * BEAT, pitch + shift))
                t += length
    return out


def voice_song(n):
    shift, program = SINGERS[n - 1]
    s = midi.Song(tempo_bpm=TEMPO, programs={0: program}, volumes={0: 120})
    for start, end, pitch in voice_notes(n):
        s.add(start / BEAT, (end - start) / BEAT, pitch, 100)
    return s


def sync_steps(n):
    """The mouth's steps: (time, on), from 0, in time order, a rest of MIN_REST or more closing it."""
    steps = []
    notes = voice_notes(n)
    if notes[0][0] > 0:
        steps.append((0.0, False))
    for i, (start, end, _) in enumerate(notes):
        if not steps or not steps[-1][1]:
            steps.append((start, True))
        following = notes[i + 1][0] if i + 1 < len(notes) else None
        if following is None or following - end >= MIN_REST:
            steps.append((end, False))
    return steps


def _voice_sox():
    return ["channels", "1", "pad", "0", f"{SECONDS:.3f}", "trim", "0", f"{SECONDS:.3f}",
            "fade", "t", "0", f"{SECONDS:.3f}", f"{END_FADE:.3f}", "gain", f"{VOICE_GAIN_DB:.1f}"]


def voice_key(song):
    return common.digest("choir-voice-v1", midi.to_bytes(song), audio.FLUID_ARGS, audio.SOX_GLOBAL, _voice_sox(),
                         audio.SOUND_LAME, common.SOUNDFONT.name)


def make_voice(song, out_path):
    """The voice, exactly SECONDS long from its first tick, its silence kept."""
    for tool in ("fluidsynth", "sox", "lame"):
        common.require_tool(tool)
    common.require_file(common.SOUNDFONT, "fluid-soundfont-gm")
    with common.TempDir() as tmp:
        mid, raw, cut = tmp / "voice.mid", tmp / "raw.wav", tmp / "cut.wav"
        mid.write_bytes(midi.to_bytes(song))
        common.run(["fluidsynth", *audio.FLUID_ARGS, "-F", str(raw), "-T", "wav", str(common.SOUNDFONT), str(mid)])
        common.run(["sox", *audio.SOX_GLOBAL, str(raw), str(cut), *_voice_sox()])
        Path(out_path).parent.mkdir(parents=True, exist_ok=True)
        audio._encode(cut, out_path, audio.SOUND_LAME)


INTRO_SECONDS = 2.6


def intro_song():
    """A snare roll growing louder, then a bright chord with a crash: the stage lights come up."""
    s = midi.Song(tempo_bpm=120, programs={0: 61}, volumes={0: 110})
    d = midi.DRUM_CHANNEL
    for i in range(16):
        s.add(i * 0.125, 0.1, music.SNARE, 50 + i * 4, d)
    s.add(2, 0.5, music.CRASH, 120, d)
    s.add(2, 0.5, music.KICK, 120, d)
    for p in (60, 64, 67, 72):
        s.add(2, 2.6, p, 110, 0)
    return s


def clips():
    out = []
    intro = intro_song()
    for culture in common.CULTURES:
        out.append(Clip("intro", culture, "sounds", music.fixed_key(intro, INTRO_SECONDS, 0.5),
                        lambda p, s=intro: music.make_fixed(s, INTRO_SECONDS, 0.5, p),
                        fields={"description": "a snare roll and a brass chord with a crash"}))
        for n in range(1, VOICES + 1):
            song = voice_song(n)
            out.append(Clip(f"voices/song_0{n}", culture, "sounds", voice_key(song),
                            lambda p, s=song: make_voice(s, p),
                            fields={"voice": n, "tune": "Frère Jacques", "seconds": round(SECONDS, 3)}))
    return out


# --- pictures ---------------------------------------------------------------------------------------

CHOIR = [
    sheep.SHEEP[0],
    sheep.SHEEP[1],
    sheep.SHEEP[2],
    sheep.Sheep(4, "Menta", (206, 242, 214), (72, 150, 104), (242, 204, 182), (60, 170, 110), "none"),
]


def _singer(n, opening):
    """Singer n with its mouth drawn over the emoji's: a small closed smile, or open by `opening`."""
    base = CHOIR[n - 1]
    named = dataclasses.replace(base, name=f"{base.name} choir {opening:.2f}")
    if named.name not in sheep._cache:
        pic = sheep.picture(base).copy()
        k = sheep.K
        cx, cy = sheep._p(41, 59)
        patch = Image.new("L", pic.size, 0)
        ImageDraw.Draw(patch).ellipse([cx - 9 * k, cy - 4 * k, cx + 9 * k, cy + 9 * k], fill=255)
        D.fill(pic, patch, base.face)
        cy += 2 * k
        mouth = Image.new("L", pic.size, 0)
        md = ImageDraw.Draw(mouth)
        if opening <= 0:
            md.arc([cx - 6 * k, cy - 6 * k, cx + 6 * k, cy + 4 * k], 20, 160, fill=255, width=int(2.2 * k))
            D.fill(pic, mouth, sheep.EYE)
        else:
            w, h = (4.5 + 1.5 * opening) * k, (2 + 5 * opening) * k
            md.ellipse([cx - w, cy - h, cx + w, cy + h], fill=255)
            D.fill(pic, mouth, sheep.EYE)
            tongue = Image.new("L", pic.size, 0)
            ImageDraw.Draw(tongue).ellipse([cx - w * 0.6, cy + h * 0.1, cx + w * 0.6, cy + h * 0.9], fill=255)
            D.fill(pic, tongue, (226, 110, 130))
        sheep._cache[named.name] = pic
    return named


def singer_frame(n, opening, sx, sy, lift, angle):
    return sheep.frame(_singer(n, opening), SINGER_SIZE, sx, sy, lift, angle)


# The singing frames: the mouth opening and closing while the sheep sways a little.
SING = [(0.5, (1, 1, 0, 0)), (1.0, (0.98, 1.03, 0, 2)), (0.7, (1, 1, 0, 0)), (0.3, (0.98, 1.03, 0, -2))]


def pictures():
    out = []
    for n in range(1, VOICES + 1):
        out.append(Picture(f"singers/s{n}_closed_01.png", singer_frame, (n, 0, 1, 1, 0, 0),
                           fields={"sheep": CHOIR[n - 1].name, "mouth": "closed"}))
        for i, (opening, f) in enumerate(SING, start=1):
            out.append(Picture(f"singers/s{n}_sing_{i:02d}.png", singer_frame, (n, opening, *f),
                               fields={"sheep": CHOIR[n - 1].name, "mouth": opening}))
    return out


# --- atlas ------------------------------------------------------------------------------------------

STAGE_W, STAGE_H = 800, 450


def stage():
    """A wooden stage under red curtains, with a warm light on the boards."""
    S = 2
    W, H = STAGE_W * S, STAGE_H * S
    layer = D.new(W, H)
    back = Image.new("L", (W, H), 255)
    D.fill(layer, back, D.gradient(W, H, (70, 40, 70), (40, 24, 46)))
    floor = Image.new("L", (W, H), 0)
    ImageDraw.Draw(floor).polygon([(0, 0.62 * H), (W, 0.62 * H), (W, H), (0, H)], fill=255)
    D.fill(layer, floor, D.gradient(W, H, (196, 138, 82), (120, 76, 40)))
    boards = Image.new("L", (W, H), 0)
    bd = ImageDraw.Draw(boards)
    for i in range(1, 9):
        y = 0.62 * H + (H * 0.38) * (i / 9) ** 1.4
        bd.line([(0, y), (W, y)], fill=255, width=2 * S)
    D.fill(layer, boards, (104, 64, 34))
    light = Image.new("L", (W, H), 0)
    ImageDraw.Draw(light).ellipse([0.15 * W, 0.55 * H, 0.85 * W, 0.95 * H], fill=90)
    D.fill(layer, light, (255, 236, 180))
    curtain = Image.new("L", (W, H), 0)
    cd = ImageDraw.Draw(curtain)
    # Wide enough to show at the sides of a 16:9 screen, which sees the middle 74 % of the stage.
    cd.polygon([(0, 0), (0.21 * W, 0), (0.17 * W, 0.5 * H), (0.11 * W, 0.9 * H), (0, 0.9 * H)], fill=255)
    cd.polygon([(W, 0), (0.79 * W, 0), (0.83 * W, 0.5 * H), (0.89 * W, 0.9 * H), (W, 0.9 * H)], fill=255)
    cd.rectangle([0, 0, W, 0.1 * H], fill=255)
    D.fill(layer, curtain, D.gradient(W, H, (200, 30, 50), (130, 14, 34)))
    folds = Image.new("L", (W, H), 0)
    fd = ImageDraw.Draw(folds)
    for x in (0.04, 0.09, 0.14, 0.86, 0.91, 0.96):
        fd.line([(x * W, 0.1 * H), (x * W, 0.85 * H)], fill=120, width=3 * S)
    for i in range(20):
        fd.arc([i * W / 20, 0.06 * H, (i + 1) * W / 20, 0.14 * H], 0, 180, fill=160, width=2 * S)
    D.fill(layer, folds, (96, 8, 24))
    return D.down(layer, STAGE_W, STAGE_H)


def dark():
    return Image.new("RGBA", (16, 16), (12, 8, 20, 255))


def describe():
    audios = [Resource.same("intro", "intro")] + [Resource.same(f"song_0{n}", f"voices/song_0{n}")
                                                  for n in range(1, VOICES + 1)]
    songs = [node("songData", node("sync", *(text_node("step", f"{t:.3f}", on="true" if on else "false")
                                             for t, on in sync_steps(n))), id=n)
             for n in range(1, VOICES + 1)]
    return Activity(
        folder="a_3_2_3",
        audios=audios,
        texts=[{"id": "ui", "texts": [{"id": "completed", "es": "¡Qué bien cantáis!", "ca": "Que bé que canteu!"}]}],
        custom=[node("songsData", *songs)],
        pictures=pictures(),
        sprites=[Sprite("Stage/stage", stage), Sprite("Stage/dark", dark)],
        clips=clips(),
    )
