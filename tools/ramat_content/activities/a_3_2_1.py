"""Activity 3.2.1, instrument sound pairs: its config.xml (six instruments, each with its name in both
languages and its picture), its texts.xml (the pop-up at the end), the six instrument phrases, the
pictures, the conductor's and the audience's frames, the applause, and its atlas (the card boxes,
the frame around a judged card and the backs' circle and icons).

    data/a_3_2_1/xmls/config.xml, data/a_3_2_1/xmls/texts.xml
    data/a_3_2_1/textures/<es|ca>/instruments/<name>.png     textures "1" to "6"
    data/a_3_2_1/textures/<es|ca>/conductor/<conduct|greet>_NN.png, audience/s<k>_NN.png
    data/a_3_2_1/audios/<es|ca>/instruments/<name>.mp3       clips "1" to "6", 3.8 s each
    data/a_3_2_1/audios/<es|ca>/applause.mp3
    data/a_3_2_1/atlas/interfaz_box*.png, Cards/frame.png, Cards/circle.png, Cards/image.png, Cards/sound.png

Each phrase lasts 3.8 s, longer than the 3 s a turned card plays, so that the whole phrase heard on a
match is longer than the cut one.
"""

from PIL import Image, ImageDraw

from .. import applause, common, midi, music, sheep
from .. import draw as D
from ..activity import Activity, Clip, Picture, Resource, Sprite, localized_node, node, text_node

LEVEL = 2  # its conductor is Rundela
PICTURE = 150
BOX = 200
ICON = 90
SHEEP_SIZE = 240
AUDIENCE_SIZE = 170
SECONDS = 3.8
FADE = 0.4
SAXOPHONE = 65  # General MIDI alto sax


def _piano():
    s = midi.Song(tempo_bpm=120, programs={0: music.PIANO})
    s.melody(0, 0, [(60, 0.5), (62, 0.5), (64, 0.5), (65, 0.5), (67, 1), (64, 1), ([60, 64, 67, 72], 3)],
             velocity=105)
    return s


def _guitar():
    s = midi.Song(tempo_bpm=120, programs={0: music.NYLON_GUITAR})
    for bar, chord in enumerate([[43, 47, 50, 55, 59, 67], [48, 52, 55, 60, 64], [43, 47, 50, 55, 59, 67]]):
        for i, p in enumerate(chord):
            s.add(bar * 2.5 + 0.05 * i, 2.4, p, 100)
    return s


def _violin():
    s = midi.Song(tempo_bpm=100, programs={0: music.VIOLIN})
    s.melody(0, 0, [(67, 0.5), (71, 0.5), (74, 1), (72, 0.5), (71, 0.5), (67, 3)], velocity=110, gap=0.02)
    return s


def _trumpet():
    s = midi.Song(tempo_bpm=120, programs={0: music.TRUMPET})
    s.melody(0, 0, [(67, 0.5), (67, 0.5), (67, 0.5), (72, 1.5), (67, 0.5), (72, 0.5), (76, 3)], velocity=115)
    return s


def _drum():
    s = midi.Song(tempo_bpm=120)
    d = midi.DRUM_CHANNEL
    for bar in range(2):
        for beat, key in [(0, music.KICK), (1, music.SNARE), (2, music.KICK), (2.5, music.KICK), (3, music.SNARE)]:
            s.add(bar * 4 + beat, 0.25, key, 115, d)
    s.add(7.5, 0.5, music.CRASH, 115, d)
    return s


def _saxophone():
    s = midi.Song(tempo_bpm=110, programs={0: SAXOPHONE})
    s.melody(0, 0, [(62, 0.5), (65, 0.5), (67, 0.5), (68, 0.5), (67, 1), (65, 0.5), (62, 3)], velocity=110)
    return s


# Pair n the n-th: (name, emoji, Spanish, Catalan, the phrase, what sounds).
INSTRUMENTS = [
    ("piano", "\U0001F3B9", "piano", "piano", _piano, "a piano runs up to G and ends on a C chord"),
    ("guitar", "\U0001F3B8", "guitarra", "guitarra", _guitar, "a nylon guitar strums G, C and G"),
    ("violin", "\U0001F3BB", "violín", "violí", _violin, "a violin plays G, B, D and falls back to G"),
    ("trumpet", "\U0001F3BA", "trompeta", "trompeta", _trumpet, "a trumpet calls G, G, G, C and rises to E"),
    ("drum", "\U0001F941", "tambor", "tambor", _drum, "a drum kit plays two bars and a crash"),
    ("saxophone", "\U0001F3B7", "saxofón", "saxòfon", _saxophone, "an alto sax plays a bluesy phrase"),
]


def picture(emoji):
    return D.fit(D.emoji(emoji, PICTURE - 8), PICTURE, PICTURE)


def icon(emoji):
    return D.fit(D.emoji(emoji, ICON - 4), ICON, ICON)


def box(top, bottom):
    """A rounded card face with a soft vertical gradient."""
    S = D.SS
    W = BOX * S
    layer = D.new(W, W)
    mask = Image.new("L", (W, W), 0)
    ImageDraw.Draw(mask).rounded_rectangle([0.03 * W, 0.03 * W, 0.97 * W, 0.97 * W], radius=0.14 * W, fill=255)
    D.fill(layer, mask, D.gradient(W, W, top, bottom))
    return D.down(layer, BOX, BOX)


def frame():
    """A white rounded ring around a card, tinted right or wrong by the scene."""
    S = D.SS
    W = (BOX + 24) * S
    mask = Image.new("L", (W, W), 0)
    draw = ImageDraw.Draw(mask)
    draw.rounded_rectangle([0, 0, W - 1, W - 1], radius=0.16 * W, fill=255)
    draw.rounded_rectangle([0.06 * W, 0.06 * W, 0.94 * W, 0.94 * W], radius=0.12 * W, fill=0)
    layer = D.new(W, W)
    D.fill(layer, mask, D.WHITE)
    return D.down(layer, BOX + 24, BOX + 24)


def circle():
    S = D.SS
    W = 130 * S
    mask = Image.new("L", (W, W), 0)
    ImageDraw.Draw(mask).ellipse([0, 0, W - 1, W - 1], fill=255)
    layer = D.new(W, W)
    D.fill(layer, mask, (255, 255, 255))
    return D.down(layer, 130, 130)


def pictures():
    out = [Picture(f"instruments/{name}.png", picture, (emoji,), fields={"instrument": name, "emoji": emoji})
           for name, emoji, *_ in INSTRUMENTS]
    conductor = sheep.by_level(LEVEL)
    for animation, table in (("conduct", "bounce"), ("greet", "happy")):
        for i, f in enumerate(sheep.ANIMATIONS[table], start=1):
            out.append(Picture(f"conductor/{animation}_{i:02d}.png", sheep.frame, (conductor, SHEEP_SIZE, *f),
                               fields={"sheep": conductor.name, "animation": animation, "frame": i}))
    for k, s in enumerate(sheep.SHEEP, start=1):
        for i, f in enumerate(sheep.ANIMATIONS["happy"], start=1):
            out.append(Picture(f"audience/s{k}_{i:02d}.png", sheep.frame, (s, AUDIENCE_SIZE, *f),
                               fields={"sheep": s.name, "animation": "cheer", "frame": i}))
    return out


def _maker(song):
    return lambda out_path: music.make_fixed(song, SECONDS, FADE, out_path)


def clips():
    out = []
    for culture in common.CULTURES:
        for name, _, _, _, make_song, description in INSTRUMENTS:
            song = make_song()
            out.append(Clip(f"instruments/{name}", culture, "sounds", music.fixed_key(song, SECONDS, FADE),
                            _maker(song), fields={"instrument": name, "description": description,
                                                  "seconds": SECONDS}))
        out.append(applause.clip(culture))
    return out


def describe():
    return Activity(
        folder="a_3_2_1",
        textures=[Resource.same(str(n), f"instruments/{name}.png")
                  for n, (name, *_) in enumerate(INSTRUMENTS, start=1)],
        audios=[Resource.same(str(n), f"instruments/{name}") for n, (name, *_) in enumerate(INSTRUMENTS, start=1)],
        texts=[{"id": "ui", "texts": [{"id": "completed", "es": "¡Muy bien!", "ca": "Molt bé!"}]}],
        custom=[node("instruments_group", *(node("instrument", localized_node("text", {"es": es, "ca": ca}),
                                                 text_node("img", n), id=n)
                                            for n, (_, _, es, ca, *_) in enumerate(INSTRUMENTS, start=1)))],
        pictures=pictures(),
        sprites=[Sprite("interfaz_box", box, ((255, 252, 236), (255, 236, 170))),
                 Sprite("interfaz_box_blue", box, ((186, 222, 255), (120, 176, 240))),
                 Sprite("interfaz_box_green", box, ((190, 240, 190), (120, 204, 130))),
                 Sprite("Cards/frame", frame), Sprite("Cards/circle", circle),
                 Sprite("Cards/sound", icon, ("\U0001F3B5",), fields={"what": "the sound cards' face"}),
                 Sprite("Cards/image", icon, ("\u2753",), fields={"what": "the picture cards' back"})],
        clips=clips(),
    )
