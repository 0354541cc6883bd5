"""Activity 1.3.1, word cards and sound cards: its config.xml (the eight words with the ids of their
spoken clips, "wordCase"), the cards, the street and its four cars (a body each, a turning wheel, the
driver's swinging scarf and a puff of smoke), Drusela's walk, the words spoken, the bird and the steps.

    data/a_1_3_1/xmls/config.xml       "audios_group" (eight words), var "wordCase" true
    data/a_1_3_1/textures/<es|ca>/sheep/walk_right_NN.png
    data/a_1_3_1/atlas/Cards/Card.png, Speaker.png; Cars/Road, Red, Green, Blue, Yellow, Wheel, Scarf, Smoke
    data/a_1_3_1/audios/<es|ca>/words/<n>.mp3, bird.mp3, steps.mp3

The right and wrong sounds are the shell's.
"""

from PIL import Image, ImageDraw

from .. import activity_parts as parts
from .. import audio, common, sheep
from .. import draw as D
from ..activity import Activity, Clip, Picture, Resource, Sprite, localized_node, node
from ..midi import Song

LEVEL = 3  # Drusela
WORDS = [("sol", "sol"), ("pan", "pa"), ("mar", "mar"), ("flor", "flor"), ("luna", "lluna"), ("tren", "tren"),
         ("oso", "ós"), ("casa", "casa")]
CARS = {"Red": (226, 70, 60), "Green": (80, 176, 90), "Blue": (70, 130, 220), "Yellow": (245, 196, 50)}
CAR_SIZE = (260, 150)
BIRD_TWEET = 123  # General MIDI Bird Tweet, 0-based

STEPS_SOX = ["synth", "1.0", "brownnoise", "lowpass", "900", "tremolo", "5", "100", "gain", "-n", "-8"]
STEPS_KEY = audio.sox_effect_key("street-steps-v1", STEPS_SOX)


def _bird():
    s = Song(tempo_bpm=140, programs={0: BIRD_TWEET})
    s.melody(0, 0, [(84, 0.5), (88, 0.5), (91, 1), (88, 0.5), (91, 1.5)], velocity=100)
    return s


def _make_bird(out_path):
    audio.make_sound(_bird(), out_path)


def _make_steps(out_path):
    audio.make_sox_effect(STEPS_SOX, out_path)


def card():
    """A white card with a soft border, tinted by the scene."""
    w, h = 190, 150
    S = D.SS
    W, H = w * S, h * S
    layer = D.new(W, H)
    box = Image.new("L", (W, H), 0)
    ImageDraw.Draw(box).rounded_rectangle([0.04 * W, 0.05 * H, 0.96 * W, 0.95 * H], radius=0.14 * H, fill=255)
    D.shadow(layer, box, offset=(0, int(0.04 * H)), blur=0.04 * H, color=(40, 30, 60), opacity=0.3)
    D.fill(layer, box, (214, 222, 240))
    inner = Image.new("L", (W, H), 0)
    ImageDraw.Draw(inner).rounded_rectangle([0.09 * W, 0.11 * H, 0.91 * W, 0.89 * H], radius=0.1 * H, fill=255)
    D.fill(layer, inner, D.WHITE)
    return D.down(layer, w, h)


def speaker():
    return D.emoji("\U0001F50A", 84)


def road():
    """Two grey lanes with a dashed white line between them and kerbs at the edges."""
    w, h = 900, 100
    S = 2
    W, H = w * S, h * S
    layer = D.new(W, H)
    D.fill(layer, Image.new("L", (W, H), 255), (96, 100, 110))
    kerb = Image.new("L", (W, H), 0)
    kd = ImageDraw.Draw(kerb)
    kd.rectangle([0, 0, W, 0.06 * H], fill=255)
    kd.rectangle([0, 0.94 * H, W, H], fill=255)
    D.fill(layer, kerb, (210, 210, 200))
    dash = Image.new("L", (W, H), 0)
    dd = ImageDraw.Draw(dash)
    for x in range(0, W, 60 * S):
        dd.rectangle([x, 0.48 * H, x + 32 * S, 0.52 * H], fill=255)
    D.fill(layer, dash, D.WHITE)
    return layer.resize((w, h), Image.LANCZOS)


def car_body(color):
    """A small open car facing left, without its wheels (they turn on their own), and its driver's seat."""
    w, h = CAR_SIZE
    S = D.SS
    W, H = w * S, h * S
    layer = D.new(W, H)
    body = Image.new("L", (W, H), 0)
    bd = ImageDraw.Draw(body)
    bd.rounded_rectangle([0.04 * W, 0.38 * H, 0.96 * W, 0.78 * H], radius=0.12 * H, fill=255)
    bd.rounded_rectangle([0.36 * W, 0.12 * H, 0.8 * W, 0.5 * H], radius=0.12 * H, fill=255)
    D.shadow(layer, body, offset=(0, int(0.03 * H)), blur=0.03 * H, color=(30, 20, 20), opacity=0.3)
    D.fill(layer, D.grow_mask(body, S * 2), D.darker(color, 0.35))
    D.fill(layer, body, D.gradient(W, H, D.lighter(color, 0.2), color))
    window = Image.new("L", (W, H), 0)
    ImageDraw.Draw(window).rounded_rectangle([0.42 * W, 0.18 * H, 0.74 * W, 0.42 * H], radius=0.06 * H, fill=255)
    D.fill(layer, window, (200, 230, 250))
    light = D.mask_ellipse(W, H, [0.04 * W, 0.46 * H, 0.12 * W, 0.58 * H])
    D.fill(layer, light, (255, 240, 150))
    arches = Image.new("L", (W, H), 0)
    ad = ImageDraw.Draw(arches)
    for cx in (0.2, 0.8):
        ad.ellipse([(cx - 0.14) * W, 0.62 * H, (cx + 0.14) * W, 1.1 * H], fill=255)
    D.fill(layer, arches, (50, 45, 50))
    out = D.down(layer, w, h)
    return out


def wheel():
    """A tyre with a hub and spokes, so its turning shows."""
    size = 62
    S = D.SS
    W = size * S
    layer = D.new(W, W)
    D.fill(layer, D.mask_ellipse(W, W, [0.02 * W, 0.02 * W, 0.98 * W, 0.98 * W]), (40, 40, 44))
    D.fill(layer, D.mask_ellipse(W, W, [0.24 * W, 0.24 * W, 0.76 * W, 0.76 * W]), (200, 204, 210))
    spokes = Image.new("L", (W, W), 0)
    sd = ImageDraw.Draw(spokes)
    c = W / 2
    for dx, dy in ((1, 0), (0, 1), (0.7, 0.7), (0.7, -0.7)):
        sd.line([(c - dx * W * 0.26, c - dy * W * 0.26), (c + dx * W * 0.26, c + dy * W * 0.26)], fill=255,
                width=int(W * 0.05))
    D.fill(layer, spokes, (110, 114, 120))
    D.fill(layer, D.mask_ellipse(W, W, [0.43 * W, 0.43 * W, 0.57 * W, 0.57 * W]), (80, 80, 86))
    return D.down(layer, size, size)


def scarf():
    """The driver's long striped scarf, fluttering behind."""
    w, h = 60, 22
    S = D.SS
    W, H = w * S, h * S
    layer = D.new(W, H)
    cloth = D.mask_polygon(W, H, [(0, 0.25 * H), (W, 0), (0.85 * W, 0.5 * H), (W, H), (0, 0.75 * H)])
    D.fill(layer, cloth, (240, 80, 120))
    stripes = Image.new("L", (W, H), 0)
    sd = ImageDraw.Draw(stripes)
    for x in (0.3, 0.6):
        sd.rectangle([x * W, 0, x * W + 0.08 * W, H], fill=255)
    D.fill(layer, Image.composite(stripes, Image.new("L", (W, H), 0), cloth), D.WHITE)
    return D.down(layer, w, h)


def smoke():
    """A soft grey puff of three round clouds."""
    w, h = 50, 40
    S = D.SS
    W, H = w * S, h * S
    layer = D.new(W, H)
    puff = Image.new("L", (W, H), 0)
    pd = ImageDraw.Draw(puff)
    for x0, y0, x1, y1 in ((0.05, 0.3, 0.55, 0.9), (0.3, 0.05, 0.8, 0.65), (0.45, 0.35, 0.95, 0.95)):
        pd.ellipse([x0 * W, y0 * H, x1 * W, y1 * H], fill=255)
    D.fill(layer, puff.point(lambda v: int(v * 0.85)), (225, 228, 232))
    return D.down(layer, w, h)


def data():
    entries = [node("audio", localized_node("text", {"es": es, "ca": ca}),
                    localized_node("locution", {"es": str(n), "ca": str(n)}), id=str(n))
               for n, (es, ca) in enumerate(WORDS)]
    return node("audios_group", *entries)


def clips():
    out = []
    bird_key = audio.sound_key(_bird())
    for culture in common.CULTURES:
        for n, word in enumerate(WORDS):
            out.append(parts.speech_clip(f"words/{n}", culture, word[0] if culture == "es" else word[1], word=n))
        out.append(Clip("bird", culture, "sounds", bird_key, _make_bird,
                        fields={"sound": "bird", "description": "a bird sings: General MIDI Bird Tweet"}))
        out.append(Clip("steps", culture, "sounds", STEPS_KEY, _make_steps,
                        fields={"sound": "steps", "description": "hooves on the pavement: thumps of low noise"}))
    return out


def describe():
    s = sheep.by_level(LEVEL)
    pictures = [Picture(f"sheep/walk_right_{i:02d}.png", sheep.frame, (s, 170, *f),
                        fields={"sheep": s.name, "animation": "walk_right", "frame": i})
                for i, f in enumerate(sheep.table("walk_right"), start=1)]
    sprites = [Sprite("Cards/Card", card, fields={"what": "a card, tinted"}),
               Sprite("Cards/Speaker", speaker, fields={"what": "the speaker of a sound card"}),
               Sprite("Cars/Road", road, fields={"what": "the street"}),
               Sprite("Cars/Wheel", wheel, fields={"what": "a turning wheel"}),
               Sprite("Cars/Scarf", scarf, fields={"what": "the driver's scarf"}),
               Sprite("Cars/Smoke", smoke, fields={"what": "a puff of smoke"})]
    sprites += [Sprite(f"Cars/{name}", car_body, (color,), fields={"what": f"the {name.lower()} car"})
                for name, color in CARS.items()]
    return Activity(
        folder="a_1_3_1",
        vars=[("wordCase", "true")],
        audios=[Resource.same(str(n), f"words/{n}") for n in range(len(WORDS))]
        + [Resource.same("bird", "bird"), Resource.same("steps", "steps")],
        custom=[data()],
        pictures=pictures,
        sprites=sprites,
        clips=clips(),
    )
