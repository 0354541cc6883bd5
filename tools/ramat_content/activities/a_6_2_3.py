"""Activity 6.2.3, feeling words and faces: its config.xml (ten feelings, each with its word and the
id of its spoken clip in both languages), its texts.xml (the pop-up at the end), the ten faces, the
spoken words, the walkers' frames, and its atlas (the speaker and the face on the cards' backs).

    data/a_6_2_3/xmls/config.xml, data/a_6_2_3/xmls/texts.xml
    data/a_6_2_3/textures/<es|ca>/faces/<n>.png          1 to 10, the face of pair n
    data/a_6_2_3/textures/<es|ca>/animals/<name>_<k>.png the walkers' four frames
    data/a_6_2_3/audios/<es|ca>/words/<feeling>.mp3      the feeling's name, spoken
    data/a_6_2_3/atlas/Cards/speaker.png, Cards/face.png
"""

from PIL import Image, ImageOps

from .. import audio, common
from .. import draw as D
from ..activity import Activity, Clip, Picture, Resource, Sprite, localized_node, node

# (feeling, emoji of the face, Spanish word, Catalan word), pair n the n-th.
FEELINGS = [
    ("joy", "\U0001F604", "alegría", "alegria"),
    ("sadness", "\U0001F622", "tristeza", "tristesa"),
    ("anger", "\U0001F620", "enfado", "enuig"),
    ("fear", "\U0001F628", "miedo", "por"),
    ("surprise", "\U0001F632", "sorpresa", "sorpresa"),
    ("calm", "\U0001F60C", "calma", "calma"),
    ("disgust", "\U0001F922", "asco", "fàstic"),
    ("shame", "\U0001F633", "vergüenza", "vergonya"),
    ("love", "\U0001F970", "amor", "amor"),
    ("boredom", "\U0001F971", "aburrimiento", "avorriment"),
]
FACE = 128
ICON = 96
ANIMALS = [("hen", "\U0001F414"), ("rabbit", "\U0001F407"), ("cow", "\U0001F404"), ("goat", "\U0001F410")]
ANIMAL_SIZE = 160
WALK = [(0, -3), (-7, 0), (0, 3), (-7, 0)]  # (lift in pixels, tilt in degrees) per frame


def face(emoji):
    return D.fit(D.emoji(emoji, FACE - 8), FACE, FACE)


def icon(emoji):
    return D.fit(D.emoji(emoji, ICON - 4), ICON, ICON)


def animal_frame(emoji, lift, tilt):
    """One walk frame: the emoji turned to face right, tilted and lifted, its feet on one line."""
    size = ANIMAL_SIZE
    picture = ImageOps.mirror(D.emoji(emoji, int(size * 0.86)))
    picture = picture.rotate(tilt, resample=Image.BICUBIC, expand=False)
    out = D.new(size, size)
    out.alpha_composite(picture, ((size - picture.width) // 2, (size - picture.height) // 2 + 8 + lift))
    return out


def locution(feeling):
    return f"word_{feeling}"


def pictures():
    out = [Picture(f"faces/{n}.png", face, (emoji,), fields={"feeling": name, "emoji": emoji})
           for n, (name, emoji, _, _) in enumerate(FEELINGS, start=1)]
    for name, emoji in ANIMALS:
        for k, (lift, tilt) in enumerate(WALK, start=1):
            out.append(Picture(f"animals/{name}_{k}.png", animal_frame, (emoji, lift, tilt),
                               fields={"animal": name, "frame": k}))
    return out


def clips():
    out = []
    for name, _, es, ca in FEELINGS:
        for culture, word in (("es", es), ("ca", ca)):
            out.append(Clip(f"words/{name}", culture, "speech", audio.speech_key(culture, word),
                            lambda out_path, c=culture, w=word: audio.make_speech(c, w, out_path),
                            fields={"text": word}))
    return out


def describe():
    return Activity(
        folder="a_6_2_3",
        textures=[Resource.same(str(n), f"faces/{n}.png") for n in range(1, len(FEELINGS) + 1)],
        audios=[Resource.same(locution(name), f"words/{name}") for name, *_ in FEELINGS],
        texts=[{"id": "ui", "texts": [{"id": "completed", "es": "¡Muy bien!", "ca": "Molt bé!"}]}],
        custom=[node("feelings", *(node("feeling", localized_node("text", {"es": es, "ca": ca}),
                                        localized_node("locution", {c: locution(name) for c in common.CULTURES}),
                                        id=n)
                                   for n, (name, _, es, ca) in enumerate(FEELINGS, start=1)))],
        pictures=pictures(),
        sprites=[Sprite("Cards/speaker", icon, ("\U0001F50A",), fields={"what": "the word cards' back"}),
                 Sprite("Cards/face", icon, ("\u2753",), fields={"what": "the face cards' back"})],
        clips=clips(),
    )
