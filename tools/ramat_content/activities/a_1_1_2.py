"""Activity 1.1.2, the initial vowel projector: its config.xml (ten pictures whose words begin with a
vowel in both languages, the vowel of each), the pictures, the words and the five vowels' names spoken,
the vowel letters and the case button in Andika, the projector and its screen, its whirr and click,
small Quelvinas and the answer sounds.

    data/a_1_1_2/xmls/config.xml     var "vowels", textures and audios by word id, audios "1".."5"
                                     (the vowels' names), <film_images><images><image .../></images>
    data/a_1_1_2/textures/<es|ca>/pictures/<id>.png, screen.png, projector.png, sheep/still.png
    data/a_1_1_2/audios/<es|ca>/words/<word>.mp3, vowels/<n>.mp3, projector.mp3, slide.mp3, ok.mp3, wrong.mp3
    data/a_1_1_2/atlas/<n>_may.png, <n>_min.png, abc_may.png, abc_min.png, marks/wrong.png
"""

from PIL import Image, ImageDraw

from .. import activity_parts as parts
from .. import audio, common
from .. import draw as D
from ..activity import Activity, Clip, Picture, Resource, Sprite, localized_node, node

LEVEL = 1  # its sheep is Quelvina

VOWELS = ["a", "e", "i", "o", "u"]
# The vowels' colours, as the scene gives them to the words.
COLOURS = [(227, 64, 64), (56, 168, 77), (51, 120, 219), (242, 140, 26), (148, 77, 199)]

# (id, Spanish, Catalan, emoji, vowel 1-5): each word begins with the same vowel in both languages.
WORDS = [
    ("abeja", "abeja", "abella", "\U0001F41D", 1),
    ("avion", "avión", "avió", "\u2708\uFE0F", 1),
    ("elefante", "elefante", "elefant", "\U0001F418", 2),
    ("estrella", "estrella", "estrella", "\u2B50", 2),
    ("isla", "isla", "illa", "\U0001F3DD\uFE0F", 3),
    ("iguana", "iguana", "iguana", "\U0001F98E", 3),
    ("oso", "oso", "ós", "\U0001F43B", 4),
    ("oveja", "oveja", "ovella", "\U0001F411", 4),
    ("unicornio", "unicornio", "unicorn", "\U0001F984", 5),
    ("una", "uña", "ungla", "\U0001F485", 5),
]
PICTURE_SIZE = 330
LETTER_SIZE = 150
CASE_SIZE = 150
SCREEN_SIZE = (860, 520)
SHEEP_SIZE = 120

# The projector's whirr: brown noise fluttering like a film running through its gate, fading in and out.
WHIRR_SOX = ["synth", "2.0", "brownnoise", "band", "-n", "900", "700", "tremolo", "24", "70",
             "fade", "t", "0.3", "2.0", "0.5", "gain", "-n", "-6"]
# The slide's click: a short, bright burst.
CLICK_SOX = ["synth", "0.06", "whitenoise", "band", "-n", "3500", "1500", "fade", "t", "0.002", "0.06", "0.05",
             "gain", "-n", "-3"]


def check_tables():
    for id_, es, ca, _, vowel in WORDS:
        letter = VOWELS[vowel - 1]
        for word in (es, ca):
            first = D_plain(word)[0]
            if first != letter:
                raise common.GeneratorError(f"a_1_1_2: {word!r} does not begin with {letter!r}")


def D_plain(word):
    return parts.slug(word)


def _letter(text, colour):
    s = LETTER_SIZE * D.SS
    layer = D.new(s, s)
    glyph = D.text_mask(s, s, text, int(0.78 * s), (s / 2, s / 2))
    D.fill(layer, D.grow_mask(glyph, int(0.035 * s)), D.WHITE)
    D.fill(layer, glyph, colour)
    return D.down(layer, LETTER_SIZE, LETTER_SIZE)


def _case_button(text):
    s = CASE_SIZE * D.SS
    layer = D.new(s, s)
    disc = D.mask_ellipse(s, s, [0.05 * s, 0.05 * s, 0.95 * s, 0.95 * s])
    D.shadow(layer, disc, offset=(0, int(0.03 * s)), blur=0.03 * s, opacity=0.3)
    D.fill(layer, D.grow_mask(disc, int(0.035 * s)), D.WHITE)
    D.fill(layer, disc, D.gradient(s, s, (255, 190, 80), (240, 140, 30)))
    glyph = D.text_mask(s, s, text, int(0.34 * s), (s / 2, s / 2))
    D.fill(layer, glyph, D.WHITE)
    return D.down(layer, CASE_SIZE, CASE_SIZE)


def _wrong_mark():
    size = 110
    s = size * D.SS
    layer = D.new(s, s)
    disc = D.mask_ellipse(s, s, [0.06 * s, 0.06 * s, 0.94 * s, 0.94 * s])
    D.fill(layer, D.grow_mask(disc, int(0.04 * s)), D.WHITE)
    D.fill(layer, disc, (226, 72, 72))
    sign = Image.new("L", (s, s), 0)
    d = ImageDraw.Draw(sign)
    D.stroke(d, [(0.32 * s, 0.32 * s), (0.68 * s, 0.68 * s)], int(0.11 * s))
    D.stroke(d, [(0.68 * s, 0.32 * s), (0.32 * s, 0.68 * s)], int(0.11 * s))
    D.fill(layer, sign, D.WHITE)
    return D.down(layer, size, size)


def _screen():
    """A projection screen: a white cloth with a grey frame, hanging from a bar."""
    w, h = SCREEN_SIZE
    S = D.SS
    W, H = w * S, h * S
    layer = D.new(W, H)
    bar = Image.new("L", (W, H), 0)
    ImageDraw.Draw(bar).rounded_rectangle([0.01 * W, 0.0, 0.99 * W, 0.06 * H], radius=0.02 * H, fill=255)
    cloth = Image.new("L", (W, H), 0)
    ImageDraw.Draw(cloth).rectangle([0.04 * W, 0.04 * H, 0.96 * W, 0.98 * H], fill=255)
    D.shadow(layer, cloth, offset=(0, int(0.02 * H)), blur=0.02 * H, opacity=0.3)
    D.fill(layer, D.grow_mask(cloth, int(0.012 * W)), (150, 150, 165))
    D.fill(layer, cloth, D.gradient(W, H, (255, 255, 250), (238, 240, 246)))
    D.fill(layer, bar, D.gradient(W, H, (120, 120, 140), (70, 70, 90)))
    return D.down(layer, w, h)


def _picture(emoji):
    return parts.sticker(emoji, PICTURE_SIZE)


def _projector():
    return parts.sticker("\U0001F4FD\uFE0F", 300)


def _sox_clip(name, recipe, description):
    key = audio.sox_effect_key(f"a_1_1_2-{name}-v1", recipe)

    def make(out_path):
        audio.make_sox_effect(recipe, out_path)

    return [Clip(name, c, "sounds", key, make, fields={"sound": name, "description": description})
            for c in common.CULTURES]


def _word(culture, entry):
    return entry[1] if culture == "es" else entry[2]


def clips():
    out = [parts.speech_clip(f"words/{parts.slug(_word(c, w))}", c, _word(c, w), id=w[0])
           for c in common.CULTURES for w in WORDS]
    out += [parts.speech_clip(f"vowels/{n}", c, letter, vowel=n)
            for c in common.CULTURES for n, letter in enumerate(VOWELS, start=1)]
    out += _sox_clip("projector", WHIRR_SOX, "the projector's whirr: fluttering brown noise")
    out += _sox_clip("slide", CLICK_SOX, "a slide clicks into place: a short bright burst")
    return out + parts.effect_clips({"ok": "good", "wrong": "wrong"})


def film_images():
    return node("film_images", node("images", *(
        node("image",
             localized_node("text", {"es": es, "ca": ca}),
             localized_node("locution", {c: id_ for c in common.CULTURES}),
             id=id_, vowelid=vowel, completed=0)
        for id_, es, ca, _, vowel in WORDS)))


def sprites():
    out = []
    for n, letter in enumerate(VOWELS, start=1):
        colour = COLOURS[n - 1]
        out.append(Sprite(f"{n}_may", _letter, (letter.upper(), colour), fields={"letter": letter.upper()}))
        out.append(Sprite(f"{n}_min", _letter, (letter, colour), fields={"letter": letter}))
    out.append(Sprite("abc_may", _case_button, ("ABC",)))
    out.append(Sprite("abc_min", _case_button, ("abc",)))
    out.append(Sprite("marks/wrong", _wrong_mark))
    return out


def describe():
    check_tables()
    return Activity(
        folder="a_1_1_2",
        vars=[("vowels", "true")],
        textures=[Resource.same(w[0], f"pictures/{w[0]}.png") for w in WORDS],
        audios=([Resource(w[0], {c: f"words/{parts.slug(_word(c, w))}" for c in common.CULTURES}) for w in WORDS]
                + [Resource.same(str(n), f"vowels/{n}") for n in range(1, len(VOWELS) + 1)]),
        custom=[film_images()],
        pictures=([Picture(f"pictures/{w[0]}.png", _picture, (w[3],), fields={"es": w[1], "ca": w[2], "emoji": w[3]})
                   for w in WORDS]
                  + [Picture("screen.png", _screen, fields={"what": "the projection screen"}),
                     Picture("projector.png", _projector, fields={"what": "the projector"}),
                     parts.sheep_still(LEVEL, "sheep/still.png", SHEEP_SIZE)]),
        sprites=sprites(),
        clips=clips(),
    )
