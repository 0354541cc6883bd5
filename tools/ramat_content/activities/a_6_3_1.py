"""Activity 6.3.1, the sun under the clouds: its texts.xml (the name fields' placeholder), the three
pictures a square of the weather board hides (snow, a cloud, the sun), the square's drawn back and the
players' circle, Drusela's three reactions, the music loop and the sounds.

    data/a_6_3_1/xmls/config.xml (lists nothing), data/a_6_3_1/xmls/texts.xml
    data/a_6_3_1/textures/<es|ca>/pictures/snow.png, cloud.png, sun.png
    data/a_6_3_1/textures/<es|ca>/sheep/shiver_NN.png, stand_NN.png, happy_NN.png
    data/a_6_3_1/atlas/Board/Back.png, Players/Circle.png
    data/a_6_3_1/audios/<es|ca>/music.mp3 (a loop), turn, start, flip, congratulation

Drusela shivers at snow, stands breathing at a cloud and jumps for joy at the sun.
"""

from PIL import Image, ImageDraw, ImageFilter

from .. import audio, common, sheep, sounds
from .. import draw as D
from ..activity import Activity, Clip, Picture, Sprite
from ..midi import DRUM_CHANNEL, Song

LEVEL = 3
SHEEP_SIZE = 300
HIDDEN = [("snow", "\u2744\uFE0F"), ("cloud", "\u2601\uFE0F"), ("sun", "\u2600\uFE0F")]
PICTURE_SIZE = 120
# Per frame: (x scale, y scale, lift, degrees), as the sheep's own tables. Shivering: small quick
# shakes from side to side, a little hunched.
REACTIONS = {
    "shiver": [(1.02, 0.96, 0, 3), (0.99, 0.97, 0, -3), (1.02, 0.96, 0, 3), (0.99, 0.97, 0, -3),
               (1.02, 0.96, 0, 2), (1, 0.97, 0, -2)],
    "stand": [(1, 1, 0, 0), (1.01, 0.99, 0, 0), (1.02, 0.98, 0, 0), (1.01, 0.99, 0, 0)],
    "happy": sheep.table("happy"),
}

SHARED_EFFECTS = {"turn": "select", "start": "open", "flip": "pick", "congratulation": "complete"}


def hidden(emoji):
    """The emoji centred on a square canvas."""
    out = D.new(PICTURE_SIZE, PICTURE_SIZE)
    pic = D.emoji(emoji, int(PICTURE_SIZE * 0.86))
    out.alpha_composite(pic, ((PICTURE_SIZE - pic.width) // 2, (PICTURE_SIZE - pic.height) // 2))
    return out


def back():
    """The back of a square before it is turned: a white tile (tinted in the turn's colour) with a
    soft rim and a pattern of small dots, the same on every square so none tells anything."""
    s = 116
    W = s * D.SS
    layer = D.new(W, W)
    tile = Image.new("L", (W, W), 0)
    ImageDraw.Draw(tile).rounded_rectangle([0.03 * W, 0.03 * W, 0.97 * W, 0.97 * W], radius=0.18 * W, fill=255)
    D.shadow(layer, tile, offset=(0, int(0.03 * W)), blur=0.02 * W, color=(40, 40, 80), opacity=0.3)
    D.fill(layer, D.grow_mask(tile, int(0.015 * W)), (150, 160, 200))
    D.fill(layer, tile, D.gradient(W, W, (255, 255, 255), (226, 230, 242)))
    dots = Image.new("L", (W, W), 0)
    dd = ImageDraw.Draw(dots)
    for i in range(3):
        for j in range(3):
            cx, cy, r = (0.28 + 0.22 * i) * W, (0.28 + 0.22 * j) * W, 0.035 * W
            dd.ellipse([cx - r, cy - r, cx + r, cy + r], fill=255)
    D.fill(layer, dots, (190, 198, 226))
    return D.down(layer, s, s)


def circle():
    """A player's marker: a white disc with a shine, for the scene to tint."""
    s = 96
    W = s * D.SS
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
    """A calm wintry loop in D minor that opens to F: eight bars at 88 beats a minute, music box over
    pizzicato."""
    s = Song(tempo_bpm=88, programs={0: sounds.MUSIC_BOX, 1: sounds.PIZZICATO, 2: sounds.NYLON_GUITAR},
             volumes={0: 90, 1: 85, 2: 70, DRUM_CHANNEL: 35})
    D4, E4, F4, G4, A4, C5, D5 = 62, 64, 65, 67, 69, 72, 74
    melody = [
        (D5, 1), (A4, 1), (F4, 1), (A4, 1), (G4, 1), (E4, 1), (D4, 2),
        (F4, 1), (A4, 1), (C5, 1), (A4, 1), (G4, 1.5), (F4, 0.5), (E4, 2),
        (D4, 1), (F4, 1), (A4, 1), (D5, 1), (C5, 1), (A4, 1), (G4, 2),
        (F4, 1), (G4, 1), (A4, 1), (C5, 1), (A4, 1), (E4, 1), (D4, 2),
    ]
    s.melody(0, 0, melody, velocity=78)
    chords = [[50, 53, 57], [55, 58, 62], [53, 57, 60], [52, 55, 59], [50, 53, 57], [48, 53, 57],
              [55, 58, 62], [50, 53, 57]]
    for bar, triad in enumerate(chords):
        t = bar * 4
        s.add(t, 1.8, triad[0] - 12, 80, 1)
        s.add(t + 2, 1.8, triad[0] - 5, 70, 1)
        for beat in (1, 3):
            for p in triad:
                s.add(t + beat, 0.8, p, 50, 2)
        for beat in (0, 2):
            s.add(t + beat + 0.5, 0.15, 42, 25, DRUM_CHANNEL)
    return s


def pictures():
    out = [Picture(f"pictures/{name}.png", hidden, (emoji,), fields={"picture": name, "emoji": emoji})
           for name, emoji in HIDDEN]
    s = sheep.by_level(LEVEL)
    for name, table in REACTIONS.items():
        for i, f in enumerate(table, start=1):
            out.append(Picture(f"sheep/{name}_{i:02d}.png", sheep.frame, (s, SHEEP_SIZE, *f),
                               fields={"sheep": s.name, "animation": name, "frame": i}))
    return out


def sprites():
    return [
        Sprite("Board/Back", back, (), fields={"what": "the back of a square, white to be tinted"}),
        Sprite("Players/Circle", circle, (), fields={"what": "a player's marker, white to be tinted"}),
    ]


def _make_song(make_song):
    return lambda out_path: audio.make_sound(make_song(), out_path)


def clips():
    out = []
    loop = music()
    for culture in common.CULTURES:
        out.append(Clip("music", culture, "sounds", audio.sound_key(loop), _make_song(music),
                        fields={"sound": "music", "description": "the board's loop: music box and pizzicato in D minor",
                                "seconds": round(loop.length_seconds(), 2)}))
        for name, effect in SHARED_EFFECTS.items():
            song = sounds.EFFECTS[effect]()
            out.append(Clip(name, culture, "sounds", audio.sound_key(song), _make_song(sounds.EFFECTS[effect]),
                            fields={"sound": name, "description": sounds.DESCRIPTIONS[effect],
                                    "seconds": round(song.length_seconds(), 2)}))
    return out


def describe():
    return Activity(
        folder="a_6_3_1",
        texts=[{"id": "ui", "texts": [{"id": "name", "es": "Nombre", "ca": "Nom"}]}],
        pictures=pictures(),
        sprites=sprites(),
        clips=clips(),
    )
