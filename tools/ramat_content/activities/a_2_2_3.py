"""Activity 2.2.3, odd one out: its config.xml (ten groups, each the odd picture 2g - 1 and the common
one 2g), its closing text, the pictures, the small jumping Rundelas and the answer sounds.

    data/a_2_2_3/xmls/config.xml       textures "1".."20", <groups> with ten <group id different>
    data/a_2_2_3/xmls/texts.xml        "ui_animatedText"
    data/a_2_2_3/textures/<es|ca>/pictures/<n>_<what>.png, sheep/still.png
    data/a_2_2_3/audios/<es|ca>/ok.mp3, wrong.mp3, complete.mp3

Each pair is alike enough that the odd one takes a look: a green apple among red ones, a panda among
brown bears.
"""

from .. import activity_parts as parts
from ..activity import Activity, Picture, Resource, node

LEVEL = 2  # its sheep is Rundela

# (odd, common): emoji and a name for the file.
PAIRS = [
    (("\U0001F34F", "green_apple"), ("\U0001F34E", "red_apple")),
    (("\U0001F43C", "panda"), ("\U0001F43B", "bear")),
    (("\U0001F420", "tropical_fish"), ("\U0001F41F", "fish")),
    (("\U0001F695", "taxi"), ("\U0001F697", "car")),
    (("\U0001F3C0", "basketball"), ("\u26BD", "football")),
    (("\U0001F337", "tulip"), ("\U0001F33B", "sunflower")),
    (("\U0001F427", "penguin"), ("\U0001F424", "chick")),
    (("\U0001F352", "cherries"), ("\U0001F353", "strawberry")),
    (("\U0001F6F4", "scooter"), ("\U0001F6B2", "bicycle")),
    (("\U0001F42F", "tiger"), ("\U0001F431", "cat")),
]
PICTURE_SIZE = 250
SHEEP_SIZE = 150


def _picture(emoji):
    return parts.sticker(emoji, PICTURE_SIZE)


def _entries():
    """Picture number, emoji and name, in number order."""
    out = []
    for g, (odd, common) in enumerate(PAIRS, start=1):
        out.append((2 * g - 1, *odd))
        out.append((2 * g, *common))
    return out


def picture_path(n, name):
    return f"pictures/{n}_{name}.png"


def describe():
    entries = _entries()
    return Activity(
        folder="a_2_2_3",
        textures=[Resource.same(str(n), picture_path(n, name)) for n, _, name in entries],
        texts=[{"id": "ui", "texts": [{"id": "animatedText", "es": "¡Muy bien!", "ca": "Molt bé!"}]}],
        custom=[node("groups", *(node("group", id=g, different=2 * g - 1) for g in range(1, len(PAIRS) + 1)))],
        pictures=[Picture(picture_path(n, name), _picture, (emoji,), fields={"emoji": emoji, "what": name})
                  for n, emoji, name in entries] + [parts.sheep_still(LEVEL, "sheep/still.png", SHEEP_SIZE)],
        clips=parts.effect_clips({"ok": "good", "wrong": "wrong", "complete": "complete"}),
    )
