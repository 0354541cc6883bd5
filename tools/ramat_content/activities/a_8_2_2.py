"""Activity 8.2.2, finding the listed objects: its closing text, the atlas pictures of things that do
not belong on a farm ("bad/1" to "bad/12") and of things that do ("good/13" to "good/24"), the small
jumping Rundelas and its sounds.

    data/a_8_2_2/xmls/config.xml, data/a_8_2_2/xmls/texts.xml      "ui_completed"
    data/a_8_2_2/atlas/bad/<n>.png, good/<n>.png
    data/a_8_2_2/textures/<es|ca>/sheep/still.png
    data/a_8_2_2/audios/<es|ca>/camera.mp3, ok.mp3, round.mp3, wrong.mp3, applause.mp3

The scene draws the upper row's bad pictures from 1 to 6 and the lower row's from 7 to 12, the good
ones from 13 to 18 and 19 to 24: the numbers here are the scene's lists.
"""

from .. import activity_parts as parts
from .. import applause, common
from ..activity import Activity, Sprite

LEVEL = 2  # its sheep is Rundela
PICTURE_SIZE = 180
SHEEP_SIZE = 150

# Things that have no place on a farm, 1 to 12.
BAD = [
    ("\U0001F680", "rocket"), ("\U0001F3AE", "game pad"), ("\U0001F4BB", "laptop"),
    ("\U0001F6A2", "ship"), ("\u2708\uFE0F", "plane"), ("\U0001F3B8", "guitar"),
    ("\U0001F4FA", "television"), ("\U0001F6F8", "flying saucer"), ("\U0001F3A1", "ferris wheel"),
    ("\U0001F3B3", "bowling"), ("\U0001F4F1", "mobile phone"), ("\U0001F93F", "diving mask"),
]
# Things of the farm, 13 to 24.
GOOD = [
    ("\U0001F414", "hen"), ("\U0001F404", "cow"), ("\U0001F33E", "wheat"),
    ("\U0001F69C", "tractor"), ("\U0001FAA3", "bucket"), ("\U0001F95A", "egg"),
    ("\U0001F416", "pig"), ("\U0001F33B", "sunflower"), ("\U0001F411", "sheep"),
    ("\U0001F40E", "horse"), ("\U0001F33D", "corn"), ("\U0001F955", "carrot"),
]


def _picture(emoji):
    return parts.sticker(emoji, PICTURE_SIZE)


def sprites():
    out = [Sprite(f"bad/{n}", _picture, (emoji,), fields={"what": name})
           for n, (emoji, name) in enumerate(BAD, start=1)]
    out += [Sprite(f"good/{n}", _picture, (emoji,), fields={"what": name})
            for n, (emoji, name) in enumerate(GOOD, start=len(BAD) + 1)]
    return out


def describe():
    return Activity(
        folder="a_8_2_2",
        texts=[{"id": "ui", "texts": [{"id": "completed", "es": "¡Lo has encontrado todo!",
                                       "ca": "Ho has trobat tot!"}]}],
        pictures=[parts.sheep_still(LEVEL, "sheep/still.png", SHEEP_SIZE)],
        sprites=sprites(),
        clips=parts.effect_clips({"camera": "click", "ok": "good", "round": "star", "wrong": "wrong"})
        + [applause.clip(culture) for culture in common.CULTURES],
    )
