"""Activity 1.1.1, picture bubbles: its config.xml (two groups of six bubbles, ids 11-16 and 21-26, each
bubble's locution its own id in both languages), the words spoken, the bubble and its pictures in the
activity's atlas, the bubbling of a rising group, Quelvina happy and sad, and the answer sounds.

    data/a_1_1_1/xmls/config.xml      audios "11".."26" (the words), <bubble_groups_data>
    data/a_1_1_1/textures/<es|ca>/sheep/happy_NN.png, sheep/sad_NN.png
    data/a_1_1_1/audios/<es|ca>/words/<word>.mp3, bubbles.mp3, ok.mp3, wrong.mp3
    data/a_1_1_1/atlas/bubbles/back.png, bubbles/<what>.png
"""

from PIL import Image

from .. import activity_parts as parts
from .. import audio, common
from .. import draw as D
from ..activity import Activity, Clip, Resource, Sprite, localized_node, node, text_node

LEVEL = 1  # its sheep is Quelvina

# Per group: (id, Spanish, Catalan, emoji, sprite name).
GROUPS = [
    [(11, "gato", "gat", "\U0001F431", "cat"), (12, "perro", "gos", "\U0001F436", "dog"),
     (13, "pato", "ànec", "\U0001F986", "duck"), (14, "vaca", "vaca", "\U0001F42E", "cow"),
     (15, "cerdo", "porc", "\U0001F437", "pig"), (16, "pez", "peix", "\U0001F41F", "fish")],
    [(21, "manzana", "poma", "\U0001F34E", "apple"), (22, "plátano", "plàtan", "\U0001F34C", "banana"),
     (23, "pan", "pa", "\U0001F35E", "bread"), (24, "queso", "formatge", "\U0001F9C0", "cheese"),
     (25, "huevo", "ou", "\U0001F95A", "egg"), (26, "fresa", "maduixa", "\U0001F353", "strawberry")],
]
BUBBLE_SIZE = 300
PICTURE_SIZE = 190
SHEEP_SIZE = 260

# A group rising: a soft gurgle of band-passed noise in a quick tremolo, swelling and fading.
BUBBLES_SOX = ["synth", "1.6", "brownnoise", "band", "-n", "700", "500", "tremolo", "7", "85", "tremolo", "13",
               "60", "fade", "q", "0.3", "1.6", "0.6", "gain", "-n", "-6"]


def _bubble():
    """A soap bubble, white to be tinted: a faint body, a brighter rim and two highlights."""
    s = BUBBLE_SIZE * D.SS
    layer = D.new(s, s)
    body = D.mask_ellipse(s, s, [0.03 * s, 0.03 * s, 0.97 * s, 0.97 * s])
    D.fill(layer, body.point(lambda v: v * 95 // 255), D.WHITE)
    rim = Image.new("L", (s, s), 0)
    inner = D.mask_ellipse(s, s, [0.075 * s, 0.075 * s, 0.925 * s, 0.925 * s])
    rim.paste(body)
    rim.paste(0, mask=inner)
    D.fill(layer, rim.point(lambda v: v * 235 // 255), D.WHITE)
    shine = D.mask_ellipse(s, s, [0.2 * s, 0.14 * s, 0.42 * s, 0.3 * s])
    D.fill(layer, shine.point(lambda v: v * 230 // 255), D.WHITE)
    dot = D.mask_ellipse(s, s, [0.46 * s, 0.12 * s, 0.52 * s, 0.17 * s])
    D.fill(layer, dot, D.WHITE)
    return D.down(layer, BUBBLE_SIZE, BUBBLE_SIZE)


def _picture(emoji):
    return parts.sticker(emoji, PICTURE_SIZE)


def _make_bubbles(out_path):
    audio.make_sox_effect(BUBBLES_SOX, out_path)


def _bubbles():
    return [(bubble, g) for g, group in enumerate(GROUPS, start=1) for bubble in group]


def _word(culture, bubble):
    return bubble[1] if culture == "es" else bubble[2]


def clips():
    out = [parts.speech_clip(f"words/{parts.slug(_word(c, b))}", c, _word(c, b), bubble=b[0])
           for c in common.CULTURES for b, _ in _bubbles()]
    key = audio.sox_effect_key("a_1_1_1-bubbles-v1", BUBBLES_SOX)
    out += [Clip("bubbles", c, "sounds", key, _make_bubbles,
                 fields={"sound": "bubbles", "description": "a group of bubbles rising: a soft gurgle"})
            for c in common.CULTURES]
    return out + parts.effect_clips({"ok": "good", "wrong": "wrong"})


def bubble_groups():
    return node("bubble_groups_data", node("bubble_groups", *(
        node("bubble_group", *(
            node("bubble", text_node("sprite", f"bubbles/{name}"),
                 localized_node("locution", {c: str(id_) for c in common.CULTURES}), id=id_, completed=0)
            for id_, _, _, _, name in group), id=g, completed=0)
        for g, group in enumerate(GROUPS, start=1))))


def describe():
    return Activity(
        folder="a_1_1_1",
        audios=[Resource(str(b[0]), {c: f"words/{parts.slug(_word(c, b))}" for c in common.CULTURES})
                for b, _ in _bubbles()],
        custom=[bubble_groups()],
        pictures=parts.sheep_frames(LEVEL, SHEEP_SIZE),
        sprites=([Sprite("bubbles/back", _bubble)]
                 + [Sprite(f"bubbles/{b[4]}", _picture, (b[3],), fields={"es": b[1], "ca": b[2], "emoji": b[3]})
                    for b, _ in _bubbles()]),
        clips=clips(),
    )
