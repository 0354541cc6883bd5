"""Activity 5.2.1, memory pairs: its config.xml (eight pictures of children moving, each dealt on two
cards), its texts.xml (the text at the end), the card faces and the card back, the turn, vanish and
mismatch sounds, and its atlas (Rundela dancing, and standing still between dances).

    data/a_5_2_1/xmls/config.xml, data/a_5_2_1/xmls/texts.xml
    data/a_5_2_1/textures/<es|ca>/pictures/<n>.png      1 to 8, the faces
    data/a_5_2_1/textures/<es|ca>/cards/back.png
    data/a_5_2_1/audios/<es|ca>/turn.mp3, vanish.mp3, mismatch.mp3
    data/a_5_2_1/atlas/animation/Rundela_dancing_00_01.png (still), Rundela_dancing_01_0k.png (k 1 to 6)
"""

from PIL import Image, ImageDraw

from .. import audio, common, sheep
from .. import draw as D
from ..activity import Activity, Clip, Picture, Resource, Sprite, node, text_node
from ..midi import DRUM_CHANNEL, Song

# (name, emoji): people moving in eight ways.
IMAGES = [
    ("cartwheel", "\U0001F938"), ("swimmer", "\U0001F3CA"), ("cyclist", "\U0001F6B4"),
    ("climber", "\U0001F9D7"), ("runner", "\U0001F3C3"), ("dancer", "\U0001F483"),
    ("ball player", "\u26F9\uFE0F"), ("rower", "\U0001F6A3"),
]
CARD = 212
SHEEP_SIZE = 240
SHEEP_LEVEL = 2  # Rundela
# (scale x, scale y, lift, angle): a hop from side to side with a sway.
DANCE = [(1, 1, 0, 0), (1.06, 0.94, 0, -6), (0.97, 1.04, 0.12, -10), (-1, 1, 0.16, 0),
         (-0.97, 1.04, 0.12, 10), (-1.06, 0.94, 0, 6)]
CARD_EDGE = (226, 106, 84)  # Rundela's strong colour
CARD_BACK = (255, 204, 222)


def _rounded(w, inset, radius):
    m = Image.new("L", (w, w), 0)
    ImageDraw.Draw(m).rounded_rectangle([inset, inset, w - 1 - inset, w - 1 - inset], radius=radius, fill=255)
    return m


def face(emoji):
    """A white card with a coloured rim and the picture in its middle."""
    S = D.SS
    W = CARD * S
    layer = D.new(W, W)
    D.shadow(layer, _rounded(W, 6 * S, 26 * S), offset=(0, 4 * S), blur=5 * S, opacity=0.3)
    D.fill(layer, _rounded(W, 6 * S, 26 * S), CARD_EDGE)
    D.fill(layer, _rounded(W, 14 * S, 20 * S), D.WHITE)
    out = D.down(layer, CARD, CARD)
    pic = D.emoji(emoji, CARD - 64)
    out.alpha_composite(pic, ((CARD - pic.width) // 2, (CARD - pic.height) // 2))
    return out


def back():
    """The card's back: pink with a rim and a pattern of little hearts and dots."""
    S = D.SS
    W = CARD * S
    layer = D.new(W, W)
    D.shadow(layer, _rounded(W, 6 * S, 26 * S), offset=(0, 4 * S), blur=5 * S, opacity=0.3)
    D.fill(layer, _rounded(W, 6 * S, 26 * S), CARD_EDGE)
    D.fill(layer, _rounded(W, 14 * S, 20 * S), CARD_BACK)
    D.fill(layer, _rounded(W, 26 * S, 12 * S), D.lighter(CARD_BACK, 0.45))
    D.fill(layer, _rounded(W, 32 * S, 10 * S), CARD_BACK)
    dots = Image.new("L", (W, W), 0)
    d = ImageDraw.Draw(dots)
    step = (W - 64 * S) / 4
    for i in range(5):
        for j in range(5):
            if (i + j) % 2:
                continue
            cx, cy = 32 * S + i * step, 32 * S + j * step
            r = 7 * S
            d.ellipse([cx - r, cy - r, cx + r, cy + r], fill=255)
    D.fill(layer, dots, D.lighter(CARD_EDGE, 0.25))
    out = D.down(layer, CARD, CARD)
    mark = D.emoji("\u2753", 84)
    out.alpha_composite(mark, ((CARD - mark.width) // 2, (CARD - mark.height) // 2))
    return out


def dance_frame(sx, sy, lift, angle):
    return sheep.frame(sheep.by_level(SHEEP_LEVEL), SHEEP_SIZE, sx, sy, lift, angle)


def _turn():
    s = Song(tempo_bpm=240, programs={0: 13})  # xylophone
    s.melody(0, 0, [(79, 0.25), (86, 0.5)], velocity=80)
    s.add(0, 0.1, 75, 60, DRUM_CHANNEL)  # claves
    return s


def _vanish():
    s = Song(tempo_bpm=300, programs={0: 9})  # glockenspiel, a run up
    s.melody(0, 0, [(84, 0.25), (88, 0.25), (91, 0.25), (96, 0.25), (100, 1)], velocity=85)
    return s


def _mismatch():
    s = Song(tempo_bpm=150, programs={0: 70})  # bassoon, two notes going down
    s.melody(0, 0, [(55, 0.5), (50, 1)], velocity=95)
    return s


SOUNDS = {
    "turn": (_turn, "a card turns up: xylophone G5 D6 with a click"),
    "vanish": (_vanish, "a matched card spins away: glockenspiel run C6 to E7"),
    "mismatch": (_mismatch, "two cards that differ: bassoon G3 D3"),
}


def _make(fn):
    return lambda out_path: audio.make_sound(fn(), out_path)


def clips():
    out = []
    for culture in common.CULTURES:
        for name, (fn, description) in SOUNDS.items():
            song = fn()
            out.append(Clip(name, culture, "sounds", audio.sound_key(song), _make(fn),
                            fields={"sound": name, "description": description,
                                    "seconds": round(song.length_seconds(), 2)}))
    return out


def pictures():
    out = [Picture(f"pictures/{n}.png", face, (emoji,), fields={"picture": name, "emoji": emoji})
           for n, (name, emoji) in enumerate(IMAGES, start=1)]
    out.append(Picture("cards/back.png", back, (), fields={"what": "the back of every card"}))
    return out


def sprites():
    s = sheep.by_level(SHEEP_LEVEL)
    out = [Sprite("animation/Rundela_dancing_00_01", dance_frame, (1, 1, 0, 0),
                  fields={"sheep": s.name, "animation": "still"})]
    for i, f in enumerate(DANCE, start=1):
        out.append(Sprite(f"animation/Rundela_dancing_01_{i:02d}", dance_frame, tuple(f),
                          fields={"sheep": s.name, "animation": "dancing", "frame": i}))
    return out


def describe():
    ids = range(1, len(IMAGES) + 1)
    return Activity(
        folder="a_5_2_1",
        textures=[Resource.same(str(n), f"pictures/{n}.png") for n in ids],
        texts=[{"id": "ui", "texts": [{"id": "animated_text", "es": "¡Has encontrado todas las parejas!",
                                       "ca": "Has trobat totes les parelles!"}]}],
        custom=[node("data", node("images", *(node("image", text_node("id", n), text_node("name", name))
                                              for n, (name, _) in enumerate(IMAGES, start=1))))],
        pictures=pictures(),
        sprites=sprites(),
        clips=clips(),
    )
