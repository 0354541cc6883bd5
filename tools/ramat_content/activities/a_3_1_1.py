"""Activity 3.1.1, the robot's piano: thirteen keys from C4 to C5, a robot arm that presses them, and
a stave on which each note is written in its key's colour.

    data/a_3_1_1/xmls/config.xml     the clips "1" to "13", one per key
    data/a_3_1_1/audios/<es|ca>/notes/<note>.mp3   (c4, cs4, d4 ... c5)
    data/a_3_1_1/atlas/piano_music_*, Piano/*, Arm/robot, Stave/lines

Keys 1 to 7 are the white keys C4 to B4 and 13 is C5; 8 to 12 are the black keys C#4, D#4, F#4, G#4
and A#4. Every note is the General MIDI grand piano of the soundfont, cut to NOTE_SECONDS with its
decay: the scene waits each clip's length before the next note of a playback.
"""

from PIL import Image, ImageDraw

from .. import common, midi, music
from .. import draw as D
from ..activity import Activity, Clip, Resource, Sprite

# Key id -> MIDI pitch.
KEYS = {1: 60, 2: 62, 3: 64, 4: 65, 5: 67, 6: 69, 7: 71, 8: 61, 9: 63, 10: 66, 11: 68, 12: 70, 13: 72}
NOTE_SECONDS = 0.7
NOTE_FADE = 0.2

WHITE_KEY = (140, 420)
BLACK_KEY = (88, 260)
NOTE = (120, 200)
STAVE = (1000, 220)
STAVE_SPACE = 30  # between two lines, as the scene places the notes
ARM = (200, 360)
INK = (60, 56, 80)


def _note_song(pitch):
    s = midi.Song(tempo_bpm=120, programs={0: music.PIANO})
    s.add(0, 0.8, pitch, 100)
    return s


def _maker(song):
    return lambda out_path: music.make_fixed(song, NOTE_SECONDS, NOTE_FADE, out_path)


def clips():
    out = []
    for culture in common.CULTURES:
        for key, pitch in sorted(KEYS.items()):
            song = _note_song(pitch)
            name = music.note_name(pitch)
            out.append(Clip(f"notes/{name}", culture, "sounds", music.fixed_key(song, NOTE_SECONDS, NOTE_FADE),
                            _maker(song), fields={"piano_key": key, "note": name, "seconds": NOTE_SECONDS}))
    return out


# --- pictures --------------------------------------------------------------------------------------

def white_key():
    """A white key, lit from the top; the scene tints it with the key's colour while it sounds."""
    w, h = WHITE_KEY
    S = D.SS
    W, H = w * S, h * S
    layer = D.new(W, H)
    body = Image.new("L", (W, H), 0)
    ImageDraw.Draw(body).rounded_rectangle([0.04 * W, -0.1 * H, 0.96 * W, 0.98 * H], radius=0.14 * W, fill=255)
    D.fill(layer, D.grow_mask(body, int(0.025 * W)), (150, 150, 165))
    D.fill(layer, body, D.gradient(W, H, (255, 255, 255), (232, 232, 240)))
    return D.down(layer, w, h)


def black_key():
    """A black key's body."""
    w, h = BLACK_KEY
    S = D.SS
    W, H = w * S, h * S
    layer = D.new(W, H)
    body = Image.new("L", (W, H), 0)
    ImageDraw.Draw(body).rounded_rectangle([0.02 * W, -0.1 * H, 0.98 * W, 0.98 * H], radius=0.16 * W, fill=255)
    D.shadow(layer, body, offset=(0, int(0.02 * H)), blur=0.015 * H, color=(20, 20, 30), opacity=0.4)
    D.fill(layer, body, D.gradient(W, H, (70, 70, 84), (28, 28, 36)))
    shine = Image.new("L", (W, H), 0)
    ImageDraw.Draw(shine).rounded_rectangle([0.2 * W, 0.05 * H, 0.8 * W, 0.85 * H], radius=0.12 * W, fill=60)
    D.fill(layer, shine, D.WHITE)
    return D.down(layer, w, h)


def black_key_light():
    """The light of a black key: its shape in white, shown in the key's colour while it sounds."""
    w, h = BLACK_KEY
    S = D.SS
    W, H = w * S, h * S
    layer = D.new(W, H)
    body = Image.new("L", (W, H), 0)
    ImageDraw.Draw(body).rounded_rectangle([0.08 * W, 0.0 * H, 0.92 * W, 0.94 * H], radius=0.14 * W, fill=255)
    D.fill(layer, body, D.WHITE)
    return D.down(layer, w, h)


def note(sharp, ledger):
    """A crotchet in white (the scene tints it), its head at the picture's centre, its stem up; with a
    sharp before it and a ledger line through it as asked."""
    w, h = NOTE
    S = D.SS
    W, H = w * S, h * S
    layer = D.new(W, H)
    cx, cy = 0.6 * W, 0.5 * H
    rx, ry = 0.17 * W, STAVE_SPACE * 0.48 * S
    if ledger:
        line = Image.new("L", (W, H), 0)
        ImageDraw.Draw(line).line([(cx - rx * 1.8, cy), (cx + rx * 1.8, cy)], fill=255, width=int(3 * S))
        D.fill(layer, line, (200, 200, 210))
    shape = Image.new("L", (W, H), 0)
    sd = ImageDraw.Draw(shape)
    head = Image.new("L", (W, H), 0)
    ImageDraw.Draw(head).ellipse([cx - rx, cy - ry, cx + rx, cy + ry], fill=255)
    head = head.rotate(20, center=(cx, cy), resample=Image.BICUBIC)
    shape.paste(255, mask=head)
    sd.rectangle([cx + rx * 0.82, cy - 0.42 * H, cx + rx * 0.82 + 4 * S, cy - ry * 0.2], fill=255)
    if sharp:
        x0 = 0.08 * W
        for dx in (0.06, 0.14):
            sd.line([(x0 + dx * W, cy - 0.12 * H), (x0 + dx * W, cy + 0.12 * H)], fill=255, width=int(3 * S))
        for dy in (-0.04, 0.04):
            sd.line([(x0, cy + dy * H + 0.02 * H), (x0 + 0.2 * W, cy + dy * H - 0.02 * H)], fill=255, width=int(6 * S))
    D.fill(layer, D.grow_mask(shape, int(2.5 * S)), (80, 76, 100))
    D.fill(layer, shape, D.WHITE)
    return D.down(layer, w, h)


def stave():
    """Five lines, STAVE_SPACE apart around the picture's middle, with a treble clef at the start."""
    w, h = STAVE
    S = D.SS
    W, H = w * S, h * S
    layer = D.new(W, H)
    paper = Image.new("L", (W, H), 0)
    ImageDraw.Draw(paper).rounded_rectangle([0, 0, W - 1, H - 1], radius=0.12 * H, fill=255)
    D.shadow(layer, paper, offset=(0, int(0.03 * H)), blur=0.03 * H, color=(40, 20, 60), opacity=0.25)
    D.fill(layer, paper, (255, 253, 245))
    lines = Image.new("L", (W, H), 0)
    ld = ImageDraw.Draw(lines)
    for k in range(-2, 3):
        y = H / 2 + k * STAVE_SPACE * S
        ld.line([(0.03 * W, y), (0.97 * W, y)], fill=255, width=int(2.5 * S))
    D.fill(layer, lines, INK)
    clef = Image.new("L", (W, H), 0)
    _treble_clef(ImageDraw.Draw(clef), 0.065 * W, H / 2, STAVE_SPACE * S)
    D.fill(layer, clef, INK)
    return D.down(layer, w, h)


def _treble_clef(d, x, middle, space):
    """A G clef drawn as strokes: the curl round the G line, the body up past the stave and the tail."""
    import math
    g = middle + space  # the G line, second from the bottom
    width = max(2, int(space * 0.16))
    points = []
    # the curl: a spiral out from the G line
    for i in range(0, 300):
        t = i / 300 * 2.3 * math.pi
        r = space * (0.25 + 0.32 * t / math.pi)
        points.append((x + r * math.cos(t + math.pi), g - r * math.sin(t + math.pi) * 1.05))
    # up over the top of the stave and back down the spine
    top = middle - 3.2 * space
    last = points[-1]
    for i in range(1, 60):
        t = i / 60
        points.append((last[0] + (x + 0.45 * space - last[0]) * t, last[1] + (top - last[1]) * t))
    for i in range(1, 80):
        t = i / 80
        points.append((x + 0.45 * space - 0.7 * space * math.sin(t * math.pi) * 0.6,
                       top + (middle + 3.0 * space - top) * t))
    d.line(points, fill=255, width=width, joint="curve")
    end = points[-1]
    r = space * 0.35
    d.ellipse([end[0] - r * 1.6, end[1] - r, end[0], end[1] + r * 0.6], fill=255)


def arm():
    """The robot's arm: the robot's head from the emoji font on a jointed rod that ends in a finger,
    the finger's tip at the bottom middle of the picture."""
    w, h = ARM
    S = D.SS
    W, H = w * S, h * S
    layer = D.new(W, H)
    rod = Image.new("L", (W, H), 0)
    rd = ImageDraw.Draw(rod)
    rd.rounded_rectangle([0.43 * W, 0.4 * H, 0.57 * W, 0.9 * H], radius=0.07 * W, fill=255)
    D.fill(layer, D.grow_mask(rod, int(0.015 * W)), (90, 96, 120))
    D.fill(layer, rod, D.gradient(W, H, (200, 206, 220), (150, 156, 176)))
    joint = Image.new("L", (W, H), 0)
    r = 0.11 * W
    ImageDraw.Draw(joint).ellipse([0.5 * W - r, 0.66 * H - r, 0.5 * W + r, 0.66 * H + r], fill=255)
    D.fill(layer, D.grow_mask(joint, int(0.015 * W)), (90, 96, 120))
    D.fill(layer, joint, (250, 170, 60))
    finger = Image.new("L", (W, H), 0)
    ImageDraw.Draw(finger).rounded_rectangle([0.4 * W, 0.86 * H, 0.6 * W, 0.995 * H], radius=0.1 * W, fill=255)
    D.fill(layer, D.grow_mask(finger, int(0.015 * W)), (90, 96, 120))
    D.fill(layer, finger, (255, 120, 110))
    out = D.down(layer, w, h)
    head = D.outline_sticker(D.emoji("\U0001F916", int(0.8 * w)), 6)
    head = D.fit(head, int(0.92 * w), int(0.92 * w))
    out.alpha_composite(head, ((w - head.width) // 2, 0))
    return out


def sprites():
    return [
        Sprite("piano_music_do", note, (False, True), fields={"note": "C with its ledger line"}),
        Sprite("piano_music_do_sharp", note, (True, True), fields={"note": "C sharp with its ledger line"}),
        Sprite("piano_music_01", note, (False, False), fields={"note": "a note"}),
        Sprite("piano_music_01_sharp", note, (True, False), fields={"note": "a sharp note"}),
        Sprite("Piano/white_key", white_key),
        Sprite("Piano/black_key", black_key),
        Sprite("Piano/black_key_light", black_key_light),
        Sprite("Stave/lines", stave),
        Sprite("Arm/robot", arm),
    ]


def describe():
    return Activity(
        folder="a_3_1_1",
        audios=[Resource.same(str(key), f"notes/{music.note_name(pitch)}") for key, pitch in sorted(KEYS.items())],
        sprites=sprites(),
        clips=clips(),
    )
