"""Activity 1.3.2, the spelling walk: its config.xml (the alphabets, the five words with their pictures
and spoken clips, the sheep's speed), its text, Drusela's run and stand frames, the slots, tiles and
picture frame, the bleat and the footsteps.

    data/a_1_3_2/xmls/config.xml       "data" (es A-N, Ñ, O-Z; ca A-Z; the words), var "sheep_speed"
    data/a_1_3_2/textures/<es|ca>/words/<n>.png, sheep/<run|stand>_NN.png
    data/a_1_3_2/atlas/Header/Slot.png, Floor/Tile.png, Word/Frame.png
    data/a_1_3_2/audios/<es|ca>/words/<n>.mp3 (the word spoken), bleat.mp3, steps.mp3

A word's locution names the audio "<n>" in both languages, each language's clip its own word. The
pick-up, chime and counter sounds are the shell's.
"""

from PIL import Image, ImageDraw

from .. import activity_parts as parts
from .. import audio, common, sheep
from .. import draw as D
from ..activity import Activity, Clip, Picture, Resource, Sprite, localized_node, node, text_node

LEVEL = 3  # Drusela
WORDS = [("sol", "sol", "\u2600\uFE0F"), ("pan", "pa", "\U0001F35E"), ("luna", "lluna", "\U0001F319"),
         ("gato", "gat", "\U0001F431"), ("pez", "peix", "\U0001F41F")]
ES = [chr(c) for c in range(ord("A"), ord("N") + 1)] + ["Ñ"] + [chr(c) for c in range(ord("O"), ord("Z") + 1)]
CA = [chr(c) for c in range(ord("A"), ord("Z") + 1)]
PICTURE = 240
SHEEP_SIZE = 150

# A sheep's "baa": a warbling sawtooth through a vowel-like band, fading out.
BLEAT_SOX = ["synth", "0.8", "sawtooth", "390", "tremolo", "17", "60", "bandpass", "1000", "700",
             "fade", "0.04", "0.8", "0.3", "gain", "-n", "-4"]
BLEAT_KEY = audio.sox_effect_key("bleat-v1", BLEAT_SOX)
# Hooves on the floor: soft thumps, six a second; the scene loops it.
STEPS_SOX = ["synth", "1.0", "brownnoise", "lowpass", "900", "tremolo", "6", "100", "gain", "-n", "-8"]
STEPS_KEY = audio.sox_effect_key("walk-steps-v1", STEPS_SOX)


def _maker(effects):
    def make(out_path):
        audio.make_sox_effect(effects, out_path)
    return make


def rounded(w, h, color, border, radius=0.22):
    S = D.SS
    W, H = w * S, h * S
    layer = D.new(W, H)
    box = Image.new("L", (W, H), 0)
    r = radius * min(W, H)
    ImageDraw.Draw(box).rounded_rectangle([0.04 * W, 0.04 * H, 0.96 * W, 0.96 * H], radius=r, fill=255)
    D.shadow(layer, box, offset=(0, int(0.03 * H)), blur=0.03 * H, color=(40, 30, 60), opacity=0.25)
    D.fill(layer, box, border)
    inner = Image.new("L", (W, H), 0)
    ImageDraw.Draw(inner).rounded_rectangle([0.1 * W, 0.1 * H, 0.9 * W, 0.9 * H], radius=r * 0.8, fill=255)
    D.fill(layer, inner, color)
    return D.down(layer, w, h)


def stone(size):
    """A round paving stone of the floor, lit from above."""
    S = D.SS
    W = size * S
    layer = D.new(W, W)
    disc = D.mask_ellipse(W, W, [0.05 * W, 0.08 * W, 0.95 * W, 0.95 * W])
    D.shadow(layer, disc, offset=(0, int(0.03 * W)), blur=0.03 * W, color=(50, 40, 30), opacity=0.35)
    D.fill(layer, disc, D.gradient(W, W, (236, 226, 206), (200, 186, 160)))
    top = D.mask_ellipse(W, W, [0.14 * W, 0.14 * W, 0.86 * W, 0.84 * W])
    D.fill(layer, top, D.gradient(W, W, (252, 248, 236), (226, 214, 190)))
    return D.down(layer, size, size)


def sticker(emoji):
    return parts.sticker(emoji, PICTURE)


def data():
    words = [node("word", text_node("id", n), localized_node("locution", {"es": str(n), "ca": str(n)}),
                  localized_node("text", {"es": es, "ca": ca}))
             for n, (es, ca, _) in enumerate(WORDS)]
    return node("data", localized_node("alphabet", {"es": ",".join(ES), "ca": ",".join(CA)}), node("words", *words))


def pictures():
    s = sheep.by_level(LEVEL)
    out = [Picture(f"words/{n}.png", sticker, (emoji,), fields={"word": es, "emoji": emoji})
           for n, (es, _, emoji) in enumerate(WORDS)]
    for animation in ("run", "stand"):
        for i, f in enumerate(sheep.table(animation), start=1):
            out.append(Picture(f"sheep/{animation}_{i:02d}.png", sheep.frame, (s, SHEEP_SIZE, *f),
                               fields={"sheep": s.name, "animation": animation, "frame": i}))
    return out


def clips():
    out = []
    for culture in common.CULTURES:
        for n, word in enumerate(WORDS):
            text = word[0] if culture == "es" else word[1]
            out.append(parts.speech_clip(f"words/{n}", culture, text, word=n))
        out.append(Clip("bleat", culture, "sounds", BLEAT_KEY, _maker(BLEAT_SOX),
                        fields={"sound": "bleat", "description": "a sheep's baa: a warbling sawtooth, band-passed"}))
        out.append(Clip("steps", culture, "sounds", STEPS_KEY, _maker(STEPS_SOX),
                        fields={"sound": "steps", "description": "hooves on the floor: thumps of low noise"}))
    return out


def describe():
    return Activity(
        folder="a_1_3_2",
        vars=[("sheep_speed", 420)],
        textures=[Resource.same(str(n), f"words/{n}.png") for n in range(len(WORDS))],
        audios=[Resource.same(str(n), f"words/{n}") for n in range(len(WORDS))]
        + [Resource.same("bleat", "bleat"), Resource.same("steps", "steps")],
        texts=[{"id": "ui", "texts": [{"id": "animated_text", "es": "¡Lo has conseguido!",
                                       "ca": "Ho has aconseguit!"}]}],
        custom=[data()],
        pictures=pictures(),
        sprites=[Sprite("Header/Slot", rounded, (120, 120, (255, 255, 255), (66, 146, 222)),
                        fields={"what": "a letter slot of the word"}),
                 Sprite("Floor/Tile", stone, (130,), fields={"what": "a paving stone of the floor"}),
                 Sprite("Word/Frame", rounded, (280, 280, (255, 255, 255), (250, 200, 90), 0.12),
                        fields={"what": "the picture frame"})],
        clips=clips(),
    )
