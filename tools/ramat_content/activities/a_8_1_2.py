"""Activity 8.1.2, animal halves: its config.xml (ten farm animals with their names in both languages,
the left and right halves as textures, the names spoken) and the farmer sheep's frames.

    data/a_8_1_2/xmls/config.xml, data/a_8_1_2/xmls/texts.xml
    data/a_8_1_2/textures/<es|ca>/halves/<n>.png     1 to 10 left halves, 11 to 20 right halves
    data/a_8_1_2/textures/<es|ca>/sheep/farmer_0<k>.png
    data/a_8_1_2/audios/<es|ca>/names/<n>.mp3

Each animal is its emoji on a square, cut at the middle: the left half of animal k is texture k, its
right half N + k, so halves of different animals never line up into one picture.
"""

import dataclasses

from .. import audio, common, sheep
from .. import draw as D
from ..activity import Activity, Clip, Picture, Resource, localized_node, node

# (emoji, Spanish, Catalan), in id order.
ANIMALS = [
    ("\U0001F404", "vaca", "vaca"),
    ("\U0001F416", "cerdo", "porc"),
    ("\U0001F411", "oveja", "ovella"),
    ("\U0001F414", "gallina", "gallina"),
    ("\U0001F40E", "caballo", "cavall"),
    ("\U0001F410", "cabra", "cabra"),
    ("\U0001F986", "pato", "ànec"),
    ("\U0001F407", "conejo", "conill"),
    ("\U0001F415", "perro", "gos"),
    ("\U0001F408", "gato", "gat"),
]
N = len(ANIMALS)
SQUARE = 600  # the whole picture; each half is SQUARE / 2 wide
SHEEP_SIZE = 380
STRAW_HAT = "\U0001F452"


def _animal(emoji):
    return D.fit(D.outline_sticker(D.emoji(emoji, SQUARE - 80), 10), SQUARE, SQUARE)


def half(emoji, left):
    """One half of the animal's square picture, cut at the middle."""
    whole = _animal(emoji)
    w = SQUARE // 2
    return whole.crop((0, 0, w, SQUARE) if left else (w, 0, SQUARE, SQUARE))


def _farmer():
    """Quelvina with a straw hat, registered with the sheep pictures under a name of its own."""
    base = sheep.by_level(1)
    farmer = dataclasses.replace(base, name="Quelvina the farmer")
    if farmer.name not in sheep._cache:
        pic = sheep.picture(base).copy()
        k = sheep.K
        hat = D.emoji_raw(STRAW_HAT)
        width = 62 * k
        hat = hat.resize((width, max(1, int(hat.height * width / hat.width))))
        x, y = sheep._p(41, 38)
        pic.alpha_composite(hat, (int(x - width / 2), max(0, int(y - hat.height))))
        sheep._cache[farmer.name] = pic
    return farmer


def farmer_frame(sx, sy, lift, angle):
    return sheep.frame(_farmer(), SHEEP_SIZE, sx, sy, lift, angle)


def pictures():
    out = []
    for k, (emoji, es, _) in enumerate(ANIMALS, start=1):
        out.append(Picture(f"halves/{k}.png", half, (emoji, True), fields={"animal": es, "half": "left"}))
        out.append(Picture(f"halves/{N + k}.png", half, (emoji, False), fields={"animal": es, "half": "right"}))
    for i, f in enumerate(sheep.ANIMATIONS["happy"], start=1):
        out.append(Picture(f"sheep/farmer_{i:02d}.png", farmer_frame, tuple(f),
                           fields={"sheep": "Quelvina", "hat": "straw", "animation": "happy", "frame": i}))
    return out


def clips():
    out = []
    for culture in common.CULTURES:
        for k, (_, es, ca) in enumerate(ANIMALS, start=1):
            word = es if culture == "es" else ca
            out.append(Clip(f"names/{k}", culture, "speech", audio.speech_key(culture, word),
                            lambda out_path, c=culture, w=word: audio.make_speech(c, w, out_path),
                            fields={"text": word}))
    return out


def describe():
    return Activity(
        folder="a_8_1_2",
        textures=[Resource.same(str(n), f"halves/{n}.png") for n in range(1, 2 * N + 1)],
        audios=[Resource.same(str(k), f"names/{k}") for k in range(1, N + 1)],
        custom=[node("data", node("animals", *(
            node("animal", localized_node("name", {"es": es, "ca": ca}), id=k)
            for k, (_, es, ca) in enumerate(ANIMALS, start=1))))],
        pictures=pictures(),
        clips=clips(),
    )
