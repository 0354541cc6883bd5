"""Activity 1.2.3, listen and pick: its config.xml (five rounds of four pictures, the right one first,
each round's question spoken), its captions and closing text, the ok and wrong marks, Rundela happy
and sad, and the answer sounds and the applause.

    data/a_1_2_3/xmls/config.xml     textures "1".."20" (round k: 4k-3 to 4k), audios "1".."5",
                                     <groups> with <group id="k" correct="4k-3">
    data/a_1_2_3/xmls/texts.xml      "groups_1".."groups_5" (the right answer's caption), "ui_animatedText"
    data/a_1_2_3/textures/<es|ca>/pictures/<what>.png, sheep/happy_NN.png, sheep/sad_NN.png
    data/a_1_2_3/audios/<es|ca>/questions/<k>.mp3, ok.mp3, wrong.mp3, applause.mp3
    data/a_1_2_3/atlas/marks/ok.png, marks/wrong.png
"""

from PIL import Image, ImageDraw

from .. import activity_parts as parts
from .. import audio, common
from .. import draw as D
from ..activity import Activity, Clip, Picture, Resource, Sprite, node

LEVEL = 2  # its sheep is Rundela

# Per round: the question, the caption of the right answer, then the pictures, the right one first.
ROUNDS = [
    {"es": "¿Qué animal hace muu?", "ca": "Quin animal fa muu?",
     "caption": {"es": "la vaca", "ca": "la vaca"},
     "pictures": [("\U0001F42E", "cow"), ("\U0001F436", "dog"), ("\U0001F431", "cat"), ("\U0001F986", "duck")]},
    {"es": "¿Con qué nos lavamos los dientes?", "ca": "Amb què ens rentem les dents?",
     "caption": {"es": "el cepillo de dientes", "ca": "el raspall de dents"},
     "pictures": [("\U0001FAA5", "toothbrush"), ("\U0001F944", "spoon"), ("\U0001F9E6", "socks"),
                  ("\U0001F511", "key")]},
    {"es": "¿Qué fruta es amarilla y larga?", "ca": "Quina fruita és groga i llarga?",
     "caption": {"es": "el plátano", "ca": "el plàtan"},
     "pictures": [("\U0001F34C", "banana"), ("\U0001F34E", "apple"), ("\U0001F347", "grapes"),
                  ("\U0001F353", "strawberry")]},
    {"es": "¿Qué usamos cuando llueve?", "ca": "Què fem servir quan plou?",
     "caption": {"es": "el paraguas", "ca": "el paraigua"},
     "pictures": [("\u2602\uFE0F", "umbrella"), ("\U0001F576\uFE0F", "sunglasses"), ("\U0001F9E4", "gloves"),
                  ("\U0001FA74", "flip_flops")]},
    {"es": "¿Qué animal vive en el mar?", "ca": "Quin animal viu al mar?",
     "caption": {"es": "el pulpo", "ca": "el pop"},
     "pictures": [("\U0001F419", "octopus"), ("\U0001F434", "horse"), ("\U0001F437", "pig"),
                  ("\U0001F414", "hen")]},
]
PICTURE_SIZE = 260
MARK_SIZE = 120
SHEEP_SIZE = 260

# Applause: pink noise in a quick, uneven tremolo, like many hands clapping, swelling and fading.
APPLAUSE_SOX = ["synth", "2.4", "pinknoise", "band", "-n", "2200", "1600", "tremolo", "13", "90",
                "tremolo", "21", "60", "fade", "q", "0.25", "2.4", "0.9", "gain", "-n", "-4"]


def _picture(emoji):
    return parts.sticker(emoji, PICTURE_SIZE)


def _mark(right):
    """A round badge: a white tick on green, or a white cross on red."""
    s = MARK_SIZE * D.SS
    layer = D.new(s, s)
    disc = D.mask_ellipse(s, s, [0.06 * s, 0.06 * s, 0.94 * s, 0.94 * s])
    D.shadow(layer, disc, offset=(0, int(0.03 * s)), blur=0.03 * s, opacity=0.3)
    D.fill(layer, D.grow_mask(disc, int(0.04 * s)), D.WHITE)
    D.fill(layer, disc, (76, 185, 80) if right else (226, 72, 72))
    sign = Image.new("L", (s, s), 0)
    d = ImageDraw.Draw(sign)
    if right:
        D.stroke(d, [(0.28 * s, 0.52 * s), (0.44 * s, 0.68 * s), (0.73 * s, 0.34 * s)], int(0.11 * s))
    else:
        D.stroke(d, [(0.32 * s, 0.32 * s), (0.68 * s, 0.68 * s)], int(0.11 * s))
        D.stroke(d, [(0.68 * s, 0.32 * s), (0.32 * s, 0.68 * s)], int(0.11 * s))
    D.fill(layer, sign, D.WHITE)
    return D.down(layer, MARK_SIZE, MARK_SIZE)


def _make_applause(out_path):
    audio.make_sox_effect(APPLAUSE_SOX, out_path)


def _entries():
    """Texture number, emoji and name, round by round."""
    out = []
    for k, round_ in enumerate(ROUNDS, start=1):
        for i, (emoji, name) in enumerate(round_["pictures"]):
            out.append((4 * (k - 1) + 1 + i, emoji, name))
    return out


def picture_path(name):
    return f"pictures/{name}.png"


def clips():
    out = [parts.speech_clip(f"questions/{k}", c, round_[c], round=k)
           for c in common.CULTURES for k, round_ in enumerate(ROUNDS, start=1)]
    key = audio.sox_effect_key("applause-v1", APPLAUSE_SOX)
    out += [Clip("applause", c, "sounds", key, _make_applause,
                 fields={"sound": "applause", "description": "applause: pink noise in a quick tremolo"})
            for c in common.CULTURES]
    return out + parts.effect_clips({"ok": "good", "wrong": "wrong"})


def describe():
    entries = _entries()
    captions = [{"id": str(k), **round_["caption"]} for k, round_ in enumerate(ROUNDS, start=1)]
    return Activity(
        folder="a_1_2_3",
        textures=[Resource.same(str(n), picture_path(name)) for n, _, name in entries],
        audios=[Resource.same(str(k), f"questions/{k}") for k in range(1, len(ROUNDS) + 1)],
        texts=[{"id": "groups", "texts": captions},
               {"id": "ui", "texts": [{"id": "animatedText", "es": "¡Muy bien!", "ca": "Molt bé!"}]}],
        custom=[node("groups", *(node("group", id=k, correct=4 * (k - 1) + 1) for k in range(1, len(ROUNDS) + 1)))],
        pictures=[Picture(picture_path(name), _picture, (emoji,), fields={"emoji": emoji, "what": name})
                  for _, emoji, name in entries] + parts.sheep_frames(LEVEL, SHEEP_SIZE),
        sprites=[Sprite("marks/ok", _mark, (True,)), Sprite("marks/wrong", _mark, (False,))],
        clips=clips(),
    )
