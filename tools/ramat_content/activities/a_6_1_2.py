"""Activity 6.1.2, the picture board for two: its texts.xml (the name fields' placeholder), the ten
pictures the children place with the frames each moves through once the board is full, the board's
drawn squares, sources, undo button and the players' circle, the music loop and the sounds.

    data/a_6_1_2/xmls/config.xml (lists nothing), data/a_6_1_2/xmls/texts.xml
    data/a_6_1_2/textures/<es|ca>/pictures/<name>.png, .../pictures/<name>_move_<1..4>.png
    data/a_6_1_2/atlas/Board/Square.png, Board/Source.png, Board/Undo.png, Players/Circle.png
    data/a_6_1_2/audios/<es|ca>/music.mp3 (a 20 s loop), drop, clear, turn, start, undo, congratulation

Pictures are ids 1 to 10 in the scene's order. Each moves in its own way: the sun turns, the car
drives, the boat rocks, the bird flutters, the cloud drifts, the tree and the flower sway, the house,
the cat and the dog hop.
"""

import math

from PIL import Image, ImageDraw, ImageFilter

from .. import audio, common, sounds
from .. import draw as D
from ..activity import Activity, Clip, Picture, Sprite
from ..midi import DRUM_CHANNEL, Song

PICTURES = [
    ("house", "\U0001F3E0", "hop"), ("tree", "\U0001F333", "sway"), ("sun", "\u2600\uFE0F", "turn"),
    ("flower", "\U0001F337", "sway"), ("cat", "\U0001F408", "hop"), ("dog", "\U0001F415", "hop"),
    ("car", "\U0001F697", "drive"), ("boat", "\u26F5", "rock"), ("cloud", "\u2601\uFE0F", "drift"),
    ("bird", "\U0001F426", "flutter"),
]
SIZE = 160
# Per frame: (dx, dy, degrees, x scale, y scale), dx and dy in pixels of the 160-pixel picture.
MOVES = {
    "hop": [(0, 0, 0, 1.04, 0.94), (0, -10, 0, 0.97, 1.04), (0, -16, 0, 1, 1), (0, -8, 0, 0.98, 1.03)],
    "sway": [(0, 0, 6, 1, 1), (0, 0, 0, 1, 1), (0, 0, -6, 1, 1), (0, 0, 0, 1, 1)],
    "turn": [(0, 0, 0, 1, 1), (0, 0, 22, 1, 1), (0, 0, 45, 1, 1), (0, 0, 67, 1, 1)],
    "drive": [(-6, 0, 0, 1, 1), (-2, -2, 0, 1, 1), (2, 0, 0, 1, 1), (6, -2, 0, 1, 1)],
    "rock": [(0, 0, 8, 1, 1), (0, -3, 0, 1, 1), (0, 0, -8, 1, 1), (0, -3, 0, 1, 1)],
    "drift": [(-8, 0, 0, 1, 1), (-3, -3, 0, 1, 1), (3, 0, 0, 1, 1), (8, -3, 0, 1, 1)],
    "flutter": [(0, 0, 0, 1, 1), (0, -8, -6, 1, 0.95), (0, -12, 0, 1, 1), (0, -6, 6, 1, 0.95)],
}

SHARED_EFFECTS = {"drop": "drop", "clear": "back", "turn": "select", "start": "open", "undo": "pick",
                  "congratulation": "complete"}


def picture(emoji, dx=0, dy=0, degrees=0, sx=1, sy=1):
    """The emoji on a 160-pixel square, moved, turned and squashed about its centre."""
    base = D.emoji(emoji, int(SIZE * 0.8))
    if sx != 1 or sy != 1:
        w, h = int(base.width * sx), int(base.height * sy)
        squashed = base.resize((w, h), Image.LANCZOS)
        base = D.new(SIZE, SIZE)
        base.alpha_composite(squashed, ((SIZE - w) // 2, SIZE - h - (SIZE - int(SIZE * 0.8)) // 2))
    if degrees:
        base = base.rotate(degrees, resample=Image.BICUBIC)
    out = D.new(SIZE, SIZE)
    out.alpha_composite(base, ((SIZE - base.width) // 2 + dx, (SIZE - base.height) // 2 + dy + 6))
    return out


def square():
    """An empty square of the board: a pale tile with a dashed rim."""
    s = 150
    S = D.SS
    W = s * S
    layer = D.new(W, W)
    tile = Image.new("L", (W, W), 0)
    ImageDraw.Draw(tile).rounded_rectangle([0.04 * W, 0.04 * W, 0.96 * W, 0.96 * W], radius=0.16 * W, fill=150)
    D.fill(layer, tile, (255, 255, 255))
    dashes = Image.new("L", (W, W), 0)
    dd = ImageDraw.Draw(dashes)
    r0, r1 = 0.1 * W, 0.9 * W
    n = 6
    for i in range(n):
        a = r0 + (r1 - r0) * (i + 0.2) / n
        b = r0 + (r1 - r0) * (i + 0.8) / n
        w = int(0.03 * W)
        for line in (((a, r0), (b, r0)), ((a, r1), (b, r1)), ((r0, a), (r0, b)), ((r1, a), (r1, b))):
            dd.line(line, fill=255, width=w)
    D.fill(layer, dashes, (170, 160, 200))
    return D.down(layer, s, s)


def source_tile():
    """The round tile under a picture source."""
    s = 124
    S = D.SS
    W = s * S
    layer = D.new(W, W)
    disc = Image.new("L", (W, W), 0)
    ImageDraw.Draw(disc).ellipse([0.05 * W, 0.03 * W, 0.95 * W, 0.93 * W], fill=255)
    D.shadow(layer, disc, offset=(0, int(0.04 * W)), blur=0.02 * W, color=(40, 30, 70), opacity=0.3)
    D.fill(layer, disc, D.gradient(W, W, (255, 255, 255), (232, 228, 244)))
    return D.down(layer, s, s)


def undo_button():
    """A round button with an arrow curling back."""
    s = 120
    S = D.SS
    W = s * S
    layer = D.new(W, W)
    disc = Image.new("L", (W, W), 0)
    ImageDraw.Draw(disc).ellipse([0.04 * W, 0.04 * W, 0.96 * W, 0.96 * W], fill=255)
    D.shadow(layer, disc, offset=(0, int(0.04 * W)), blur=0.02 * W, color=(20, 30, 70), opacity=0.35)
    D.fill(layer, D.grow_mask(disc, int(0.03 * W)), D.WHITE)
    D.fill(layer, disc, D.gradient(W, W, (255, 196, 90), (236, 130, 40)))
    arrow = Image.new("L", (W, W), 0)
    ad = ImageDraw.Draw(arrow)
    box = [0.28 * W, 0.28 * W, 0.72 * W, 0.72 * W]
    ad.arc(box, start=200, end=110, fill=255, width=int(0.09 * W))
    # the head at the arc's start (200 degrees), pointing back along it
    cx, cy, r = 0.5 * W, 0.5 * W, 0.22 * W
    a = math.radians(200)
    hx, hy = cx + r * math.cos(a), cy + r * math.sin(a)
    ad.polygon([(hx - 0.13 * W, hy + 0.02 * W), (hx + 0.1 * W, hy - 0.04 * W), (hx - 0.02 * W, hy + 0.16 * W)],
               fill=255)
    D.fill(layer, arrow, D.WHITE)
    return D.down(layer, s, s)


def circle():
    """A player's marker: a white disc with a shine, for the scene to tint."""
    s = 96
    S = D.SS
    W = s * S
    layer = D.new(W, W)
    disc = Image.new("L", (W, W), 0)
    ImageDraw.Draw(disc).ellipse([0.06 * W, 0.06 * W, 0.94 * W, 0.94 * W], fill=255)
    D.fill(layer, D.grow_mask(disc, int(0.04 * W)), (90, 90, 110))
    D.fill(layer, disc, D.gradient(W, W, (255, 255, 255), (210, 210, 210)))
    shine = Image.new("L", (W, W), 0)
    ImageDraw.Draw(shine).ellipse([0.25 * W, 0.16 * W, 0.5 * W, 0.36 * W], fill=190)
    D.fill(layer, shine.filter(ImageFilter.GaussianBlur(0.03 * W)), D.WHITE)
    return D.down(layer, s, s)


def music():
    """A light 20-second loop in F: eight bars at 96 beats a minute, glockenspiel over pizzicato."""
    s = Song(tempo_bpm=96, programs={0: sounds.GLOCKENSPIEL, 1: sounds.PIZZICATO, 2: sounds.NYLON_GUITAR},
             volumes={0: 90, 1: 90, 2: 70, DRUM_CHANNEL: 45})
    F4, G4, A4, B4b, C5, D5, E5, F5 = 65, 67, 69, 70, 72, 74, 76, 77
    melody = [
        (C5, 1), (A4, 1), (F4, 1), (A4, 1), (B4b, 1), (D5, 1), (C5, 2),
        (A4, 1), (C5, 1), (F5, 1), (E5, 1), (D5, 1.5), (C5, 0.5), (C5, 2),
        (D5, 1), (B4b, 1), (G4, 1), (B4b, 1), (C5, 1), (A4, 1), (F4, 2),
        (G4, 1), (A4, 1), (B4b, 1), (D5, 1), (C5, 1), (E5, 1), (F5, 2),
    ]
    s.melody(0, 0, melody, velocity=80)
    chords = [[53, 57, 60], [58, 62, 65], [53, 57, 60], [48, 55, 64], [58, 62, 65], [53, 57, 60],
              [48, 55, 64], [53, 57, 60]]
    for bar, triad in enumerate(chords):
        t = bar * 4
        s.add(t, 1.8, triad[0] - 12, 85, 1)
        s.add(t + 2, 1.8, triad[0] - 5, 75, 1)
        for beat in (1, 3):
            for p in triad:
                s.add(t + beat, 0.8, p, 55, 2)
        for beat in range(4):
            s.add(t + beat + 0.5, 0.15, 42, 30, DRUM_CHANNEL)
    return s


def pictures():
    out = []
    for name, emoji, move in PICTURES:
        out.append(Picture(f"pictures/{name}.png", picture, (emoji,), fields={"picture": name, "emoji": emoji}))
        for n, frame in enumerate(MOVES[move], start=1):
            out.append(Picture(f"pictures/{name}_move_{n}.png", picture, (emoji, *frame),
                               fields={"picture": name, "emoji": emoji, "move": move, "frame": n}))
    return out


def sprites():
    return [
        Sprite("Board/Square", square, (), fields={"what": "an empty square of the board"}),
        Sprite("Board/Source", source_tile, (), fields={"what": "the tile under a picture source"}),
        Sprite("Board/Undo", undo_button, (), fields={"what": "the undo button"}),
        Sprite("Players/Circle", circle, (), fields={"what": "a player's marker, white to be tinted"}),
    ]


def _make_song(make_song):
    return lambda out_path: audio.make_sound(make_song(), out_path)


def clips():
    out = []
    loop = music()
    for culture in common.CULTURES:
        out.append(Clip("music", culture, "sounds", audio.sound_key(loop), _make_song(music),
                        fields={"sound": "music", "description": "the board's loop: glockenspiel and pizzicato in F",
                                "seconds": round(loop.length_seconds(), 2)}))
        for name, effect in SHARED_EFFECTS.items():
            song = sounds.EFFECTS[effect]()
            out.append(Clip(name, culture, "sounds", audio.sound_key(song), _make_song(sounds.EFFECTS[effect]),
                            fields={"sound": name, "description": sounds.DESCRIPTIONS[effect],
                                    "seconds": round(song.length_seconds(), 2)}))
    return out


def describe():
    return Activity(
        folder="a_6_1_2",
        texts=[{"id": "ui", "texts": [{"id": "name", "es": "Nombre", "ca": "Nom"}]}],
        pictures=pictures(),
        sprites=sprites(),
        clips=clips(),
    )
