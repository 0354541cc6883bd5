"""Activity 5.3.3, dance speeds: its config.xml (the click's pitches and the three speeds, the three
pieces of music), the music itself, and its pictures: the dancer's frames, the two Drusela musicians
with a guitar and with drums, the dial, its arrow and the play panel.

    data/a_5_3_3/xmls/config.xml                       vars pitch1-3, vel1-3; audios music_1-3
    data/a_5_3_3/audios/<es|ca>/music/<1|2|3>.mp3      one rock tune at 80, 110 and 140 beats a minute,
                                                       20 s each (overdriven guitar, bass, drums)
    data/a_5_3_3/audios/<es|ca>/applause.mp3
    data/a_5_3_3/atlas/dancer/<dance|idle>_NN.png      a dancer from Noto Color Emoji
    data/a_5_3_3/atlas/dial.png, arrow.png, panel.png
    data/a_5_3_3/textures/<es|ca>/sheep/<guitar|drums>_<play|idle>_NN.png
    data/a_5_3_3/audios/<es|ca>/dial.mp3               the dial's ratchet, longer than its turn
"""

import math

from PIL import Image, ImageDraw

from .. import applause, common, music, sheep
from .. import draw as D
from ..activity import Activity, Clip, Picture, Resource, Sprite
from ..midi import DRUM_CHANNEL, Song

TEMPOS = [80, 110, 140]
SECONDS = 20.0
FADE = 1.0
DANCER = "\U0001F483"
DANCER_SIZE = 360
# (scale x, scale y, lift, angle): a sway from side to side with a little hop.
DANCE = [(1, 1, 0, -4), (1.04, 0.96, 0, -10), (0.98, 1.03, 0.06, -6), (1, 1, 0.08, 0), (-0.98, 1.03, 0.06, 6),
         (-1.04, 0.96, 0, 10), (-1, 1, 0, 4), (-0.98, 1.02, 0.04, 0)]
IDLE = [(1, 1, 0, 0), (1.01, 0.99, 0, 0)]
SHEEP_LEVEL = 3  # Drusela
SHEEP_SIZE = 300
PLAY = sheep.ANIMATIONS["bounce"]
STILL = [(1, 1, 0, 0)]
INSTRUMENTS = {"guitar": "\U0001F3B8", "drums": "\U0001F941"}
DIAL = 360


def _song(tempo):
    s = Song(tempo_bpm=tempo, programs={0: 29, 1: 33}, volumes={0: 96, 1: 110, DRUM_CHANNEL: 110})
    bars = int(SECONDS * tempo / 60 / 4) + 2
    roots = [40, 45, 47, 45]  # E, A, B, A: power chords on the low strings
    for bar in range(bars):
        root = roots[bar % 4]
        t = bar * 4
        for i in range(8):
            chord = [root, root + 7, root + 12]
            s.add(t + i * 0.5, 0.45 if i % 2 == 0 else 0.3, chord[0], 96, 0)
            s.add(t + i * 0.5, 0.45 if i % 2 == 0 else 0.3, chord[1], 90, 0)
            if i in (0, 3, 6):
                s.add(t + i * 0.5, 0.45, chord[2], 84, 0)
        for i, step in enumerate([0, 0, 7, 0, 12, 0, 7, 5]):
            s.add(t + i * 0.5, 0.45, root - 12 + step, 100, 1)
        for beat in range(4):
            s.add(t + beat, 0.2, 36 if beat % 2 == 0 else 38, 110 if beat % 2 == 0 else 100, DRUM_CHANNEL)
            s.add(t + beat, 0.1, 42, 80, DRUM_CHANNEL)
            s.add(t + beat + 0.5, 0.1, 42, 64, DRUM_CHANNEL)
            if beat == 3 and bar % 4 == 3:
                s.add(t + beat + 0.5, 0.2, 38, 90, DRUM_CHANNEL)
        if bar % 4 == 0:
            s.add(t, 0.5, 49, 90, DRUM_CHANNEL)
    return s


def _maker(song, seconds=SECONDS, fade=FADE):
    return lambda out_path: music.make_fixed(song, seconds, fade, out_path)


CLICK_SECONDS = 0.8  # a little longer than the arrow's turn of 0.5 s, so the music comes back at the new speed


def _click():
    """The dial turning: a ratchet of woodblock ticks, rising a little."""
    s = Song(tempo_bpm=240, programs={0: 115})
    s.melody(0, 0, [(76 + i, 0.5) for i in range(6)], velocity=100)
    return s


def clips():
    out = []
    for culture in common.CULTURES:
        for n, tempo in enumerate(TEMPOS, start=1):
            song = _song(tempo)
            out.append(Clip(f"music/{n}", culture, "sounds", music.fixed_key(song, SECONDS, FADE), _maker(song),
                            fields={"music": n, "tempo": tempo, "seconds": SECONDS,
                                    "description": "a rock tune: overdriven guitar, bass and drums"}))
        click = _click()
        out.append(Clip("dial", culture, "sounds", music.fixed_key(click, CLICK_SECONDS, 0.05),
                        _maker(click, CLICK_SECONDS, 0.05),
                        fields={"sound": "dial", "seconds": CLICK_SECONDS,
                                "description": "the dial turning: six woodblock ticks"}))
        out.append(applause.clip(culture))
    return out


def dancer(sx, sy, lift, angle):
    return sheep.transformed(D.emoji_raw(DANCER), DANCER_SIZE, sx, sy, lift, angle)


def musician(instrument, sx, sy, lift, angle):
    """Drusela with her instrument in front of her, both moving together."""
    s = sheep.by_level(SHEEP_LEVEL)
    pic = sheep.frame(s, SHEEP_SIZE, sx, sy, lift, angle)
    size = 130 if instrument == "guitar" else 104
    thing = D.emoji(INSTRUMENTS[instrument], size)
    if angle:
        thing = thing.rotate(angle, resample=Image.BICUBIC, expand=True)
    x = int(SHEEP_SIZE * 0.5 - thing.width / 2 + (18 if instrument == "guitar" else 64))
    y = int(SHEEP_SIZE * (0.9 - lift) - thing.height - 6)
    pic.alpha_composite(thing, (max(0, x), max(0, y)))
    return pic


def dial():
    """A round dial with three marks 60 degrees apart, 1 to 3 clockwise: a tortoise, a walker and a
    hare beside them."""
    S = D.SS
    W = DIAL * S
    layer = D.new(W, W)
    ring = D.mask_ellipse(W, W, [8 * S, 8 * S, W - 8 * S, W - 8 * S])
    D.shadow(layer, ring, offset=(0, 5 * S), blur=6 * S, opacity=0.3)
    D.fill(layer, ring, (70, 60, 96))
    D.fill(layer, D.mask_ellipse(W, W, [24 * S, 24 * S, W - 24 * S, W - 24 * S]), (250, 244, 230))
    marks = Image.new("L", (W, W), 0)
    d = ImageDraw.Draw(marks)
    c = W / 2
    for angle in (150, 90, 30):
        a = math.radians(angle)
        D.stroke(d, [(c + 0.30 * W * math.cos(a), c - 0.30 * W * math.sin(a)),
                     (c + 0.40 * W * math.cos(a), c - 0.40 * W * math.sin(a))], 10 * S)
    D.fill(layer, marks, (70, 60, 96))
    out = D.down(layer, DIAL, DIAL)
    for angle, emoji in ((150, "\U0001F422"), (90, "\U0001F6B6"), (30, "\U0001F407")):
        a = math.radians(angle)
        pic = D.emoji(emoji, 64)
        cx, cy = DIAL / 2 + 0.22 * DIAL * math.cos(a), DIAL / 2 - 0.22 * DIAL * math.sin(a)
        out.alpha_composite(pic, (int(cx - pic.width / 2), int(cy - pic.height / 2)))
    return out


def number(n):
    """A round badge with the speed's number, where the dial takes the tap."""
    size = 110
    S = D.SS
    layer = D.new(size * S, size * S)
    disc = D.mask_ellipse(size * S, size * S, [6 * S, 6 * S, (size - 6) * S, (size - 6) * S])
    D.shadow(layer, disc, offset=(0, 3 * S), blur=4 * S, opacity=0.3)
    D.fill(layer, disc, [(120, 200, 120), (250, 190, 60), (240, 100, 80)][n - 1])
    D.fill(layer, D.text_mask(size * S, size * S, str(n), 70 * S, (size * S / 2, size * S / 2)), D.WHITE)
    return D.down(layer, size, size)


def arrow():
    """The dial's hand pointing up from the dial's middle, which is the picture's bottom edge."""
    w, h = 60, 150
    S = D.SS
    layer = D.new(w * S, h * S)
    points = [(w / 2 * S, 4 * S), (w * S - 6 * S, 48 * S), (w / 2 * S + 9 * S, 44 * S), (w / 2 * S + 9 * S, h * S),
              (w / 2 * S - 9 * S, h * S), (w / 2 * S - 9 * S, 44 * S), (6 * S, 48 * S)]
    m = D.mask_polygon(w * S, h * S, points)
    D.fill(layer, D.grow_mask(m, 4 * S), (60, 40, 50))
    D.fill(layer, m, (230, 70, 70))
    return D.down(layer, w, h)


def panel():
    """The play panel: a big round button with the play and pause signs."""
    size = 240
    S = D.SS
    layer = D.new(size * S, size * S)
    disc = D.mask_ellipse(size * S, size * S, [8 * S, 8 * S, (size - 8) * S, (size - 8) * S])
    D.shadow(layer, disc, offset=(0, 5 * S), blur=6 * S, opacity=0.3)
    D.fill(layer, disc, (66, 146, 222))
    D.fill(layer, D.mask_ellipse(size * S, size * S, [22 * S, 22 * S, (size - 22) * S, (size - 22) * S]),
           (96, 170, 236))
    c = size * S / 2
    tri = D.mask_polygon(size * S, size * S, [(c - 62 * S, c - 52 * S), (c - 62 * S, c + 52 * S), (c + 8 * S, c)])
    D.fill(layer, tri, D.WHITE)
    bars = Image.new("L", (size * S, size * S), 0)
    bd = ImageDraw.Draw(bars)
    bd.rounded_rectangle([c + 20 * S, c - 50 * S, c + 40 * S, c + 50 * S], radius=6 * S, fill=255)
    bd.rounded_rectangle([c + 52 * S, c - 50 * S, c + 72 * S, c + 50 * S], radius=6 * S, fill=255)
    D.fill(layer, bars, D.WHITE)
    return D.down(layer, size, size)


def pictures():
    s = sheep.by_level(SHEEP_LEVEL)
    out = []
    for instrument in INSTRUMENTS:
        for animation, table in (("play", PLAY), ("idle", STILL)):
            for i, f in enumerate(table, start=1):
                out.append(Picture(f"sheep/{instrument}_{animation}_{i:02d}.png", musician, (instrument, *f),
                                   fields={"sheep": s.name, "instrument": instrument, "animation": animation,
                                           "frame": i}))
    return out


def sprites():
    out = [Sprite("dial", dial, fields={"what": "the speed dial"}),
           Sprite("arrow", arrow, fields={"what": "the dial's hand"}),
           Sprite("panel", panel, fields={"what": "the play panel"})]
    for n in (1, 2, 3):
        out.append(Sprite(f"speed/{n}", number, (n,), fields={"speed": n}))
    for name, table in (("dance", DANCE), ("idle", IDLE)):
        for i, f in enumerate(table, start=1):
            out.append(Sprite(f"dancer/{name}_{i:02d}", dancer, tuple(f),
                              fields={"emoji": DANCER, "animation": name, "frame": i}))
    return out


def describe():
    return Activity(
        folder="a_5_3_3",
        vars=[("pitch1", "1"), ("pitch2", "1.1"), ("pitch3", "1.2"), ("vel1", "1"), ("vel2", "1.2"), ("vel3", "1.5")],
        audios=[Resource.same(f"music_{n}", f"music/{n}") for n in (1, 2, 3)],
        pictures=pictures(),
        sprites=sprites(),
        clips=clips(),
    )
