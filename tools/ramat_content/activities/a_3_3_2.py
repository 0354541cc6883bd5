"""Activity 3.3.2, birds' song memory: four birds on a branch sing a sequence and the child sings it
back by tapping them. Its config.xml (the var "complete" and the four calls), the calls, the right
and wrong sounds, and the pictures: each bird's frames for singing, sitting and flying, the cat that
rises on a mistake, and the branch.

    data/a_3_3_2/xmls/config.xml                         var "complete"; clips "0" to "3"
    data/a_3_3_2/audios/<es|ca>/birds/<pitch>.mp3        bird k's call
    data/a_3_3_2/audios/<es|ca>/ok.mp3, wrong.mp3
    data/a_3_3_2/textures/<es|ca>/birds/b<k>_<sing|idle|fly>_NN.png, cat/rise_NN.png, branch.png

Each call is a whistled piccolo figure of 0.6 s, shorter than the second between two birds, and the
four sit on the notes of one major chord (D, F sharp, A, D), low to high from left to right, so a
child can hum a sequence back.
"""

from PIL import Image, ImageDraw

from .. import activity_parts as parts
from .. import common, midi, music, sheep
from .. import draw as D
from ..activity import Activity, Clip, Picture, Resource

COMPLETE = 5
BIRD_SIZE = 220
CAT_SIZE = 320
BRANCH = (1700, 120)
CALL_SECONDS = 0.6
CALL_FADE = 0.12
PICCOLO = 72

# Bird k: (emoji, its call's pitch).
BIRDS = [("\U0001F426", 74), ("\U0001F424", 78), ("\U0001F99C", 81), ("\U0001F989", 86)]
CAT = "\U0001F408"

# Frames as (sx, sy, lift, angle), as the sheep's tables.
SING = [(1, 1, 0, 0), (1.02, 1.0, 0.02, 6), (1.04, 0.98, 0.04, 12), (1.03, 1.0, 0.05, 8),
        (1.02, 1.0, 0.03, 2), (1, 1, 0.01, -4)]
IDLE = [(1, 1, 0, 0), (1.01, 1.02, 0, 0), (1.02, 1.03, 0, 1), (1.01, 1.02, 0, 0)]
FLY = [(1, 0.92, 0.10, -8), (0.96, 1.04, 0.16, 0), (1, 0.92, 0.10, 8), (0.96, 1.04, 0.16, 0)]
RISE = [(1, 1, 0, 0), (1.03, 0.96, 0, -3), (1.05, 0.94, 0, 3), (1.02, 0.98, 0, 0)]

ANIMATIONS = {"sing": SING, "idle": IDLE, "fly": FLY}


def call(pitch):
    """A quick grace note above, the call's pitch, and the pitch again: a bird's two-note chirp."""
    s = midi.Song(tempo_bpm=120, programs={0: PICCOLO}, volumes={0: 120})
    s.add(0, 0.08, pitch + 2, 105)
    s.add(0.08, 0.4, pitch, 115)
    s.add(0.56, 0.5, pitch, 110)
    return s


def _maker(song):
    return lambda out_path: music.make_fixed(song, CALL_SECONDS, CALL_FADE, out_path)


def clips():
    out = []
    for culture in common.CULTURES:
        for k, (_, pitch) in enumerate(BIRDS):
            song = call(pitch)
            out.append(Clip(f"birds/{music.note_name(pitch)}", culture, "sounds",
                            music.fixed_key(song, CALL_SECONDS, CALL_FADE), _maker(song),
                            fields={"bird": k, "description": f"a piccolo chirps {music.note_name(pitch)}",
                                    "seconds": CALL_SECONDS}))
    return out + parts.effect_clips({"ok": "good", "wrong": "wrong"})


def creature(emoji, size, sx, sy, lift, angle):
    pic = D.emoji_raw(emoji)
    return sheep.transformed(pic.crop(pic.getbbox()), size, sx, sy, lift, angle)


def branch():
    """A brown branch across the screen with a few leaves along it."""
    w, h = BRANCH
    S = D.SS
    W, H = w * S, h * S
    layer = D.new(W, H)
    mask = Image.new("L", (W, H), 0)
    draw = ImageDraw.Draw(mask)
    draw.rounded_rectangle([0, 0.35 * H, W - 1, 0.75 * H], radius=0.2 * H, fill=255)
    draw.polygon([(0.18 * W, 0.5 * H), (0.26 * W, 0.05 * H), (0.28 * W, 0.12 * H), (0.22 * W, 0.55 * H)], fill=255)
    draw.polygon([(0.7 * W, 0.5 * H), (0.8 * W, 0.02 * H), (0.82 * W, 0.1 * H), (0.75 * W, 0.55 * H)], fill=255)
    D.shadow(layer, mask, offset=(0, int(0.06 * H)), blur=0.04 * H, color=(40, 25, 10), opacity=0.3)
    D.fill(layer, mask, D.gradient(W, H, (150, 100, 60), (100, 62, 32)))
    out = D.down(layer, w, h)
    leaf = D.fit(D.emoji("\U0001F33F", 60), 60, 60)
    for x in (0.08, 0.27, 0.5, 0.81, 0.95):
        out.alpha_composite(leaf, (int(x * w) - 30, 0))
    return out


def pictures():
    out = []
    for k, (emoji, _) in enumerate(BIRDS):
        for name, table in ANIMATIONS.items():
            for i, f in enumerate(table, start=1):
                out.append(Picture(f"birds/b{k}_{name}_{i:02d}.png", creature, (emoji, BIRD_SIZE, *f),
                                   fields={"bird": k, "emoji": emoji, "animation": name, "frame": i}))
    for i, f in enumerate(RISE, start=1):
        out.append(Picture(f"cat/rise_{i:02d}.png", creature, (CAT, CAT_SIZE, *f),
                           fields={"emoji": CAT, "animation": "rise", "frame": i}))
    out.append(Picture("branch.png", branch, fields={"what": "the branch the birds sit on"}))
    return out


def describe():
    return Activity(
        folder="a_3_3_2",
        vars=[("complete", COMPLETE)],
        audios=[Resource.same(str(k), f"birds/{music.note_name(pitch)}") for k, (_, pitch) in enumerate(BIRDS)],
        pictures=pictures(),
        clips=clips(),
    )
