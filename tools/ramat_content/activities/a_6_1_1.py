"""Activity 6.1.1, feeling robots: its config.xml (four feelings, each with its code, the numbers of
its two pictures, its word and the id of its spoken clip in both languages), its texts.xml (the end
text), the robots' pictures, the spoken words, the door and steps sounds, the sheep's frames, and its
atlas (the robot, the wall, the two doors, the red button, the four faces and the instructions).

    data/a_6_1_1/xmls/config.xml, data/a_6_1_1/xmls/texts.xml
    data/a_6_1_1/textures/<es|ca>/pictures/<n>.png       1 to 8, two per feeling
    data/a_6_1_1/textures/<es|ca>/sheep/<animation>_NN.png happy, walk (to the left) and cheer
    data/a_6_1_1/audios/<es|ca>/words/<feeling>.mp3      the feeling's name, spoken
    data/a_6_1_1/audios/<es|ca>/door.mp3, steps.mp3
    data/a_6_1_1/atlas/Robot.png, Wall.png, Door/left.png, Door/right.png, RedButton.png,
                       Faces/<code>.png, Instructions.png
"""

from PIL import Image, ImageDraw

from .. import audio, common, sheep
from .. import draw as D
from ..activity import Activity, Clip, Picture, Resource, Sprite, localized_node, node

# (feeling, emoji of its face in the row, its two robot pictures, Spanish word, Catalan word); the
# feeling's code is its place from 1.
FEELINGS = [
    ("joy", "\U0001F604", ("\U0001F601", "\U0001F973"), "alegría", "alegria"),
    ("sadness", "\U0001F622", ("\U0001F62D", "\U0001F61E"), "tristeza", "tristesa"),
    ("anger", "\U0001F620", ("\U0001F621", "\U0001F624"), "enfado", "enuig"),
    ("fear", "\U0001F628", ("\U0001F631", "\U0001F630"), "miedo", "por"),
]
PICTURE = 128
FACE = 150
ROBOT = (190, 215)
WALL = (1010, 460)
DOOR = (505, 460)
BUTTON = 170
PANEL = (600, 320)
SHEEP_SIZE = 300
# The sheep walks off to the left, the way the emoji faces: a trot that rocks and lifts a little.
WALK_LEFT = [(1, 1, 0, 0), (1.02, 0.98, 0.03, -4), (1, 1, 0.05, -2), (1, 1, 0, 0), (1.02, 0.98, 0.03, 4),
             (1, 1, 0.05, 2)]
CHEER = [(1, 1, 0, 0), (1.1, 0.9, 0, 0), (0.96, 1.06, 0.12, -6), (0.98, 1.03, 0.24, -10), (1, 1, 0.28, 0),
         (0.98, 1.03, 0.2, 6), (1.08, 0.92, 0, 0), (1, 1, 0, 0)]
STEEL = (150, 170, 196)
RIVET = (96, 112, 138)

# The doors slide with a low rumble; the sheep's steps are soft thuds. Both made by sox.
DOOR_SOX = ["synth", "1.1", "brownnoise", "band", "-n", "320", "260", "tremolo", "9", "35",
            "fade", "q", "0.15", "1.1", "0.35", "gain", "-n", "-4"]
STEPS_SOX = ["synth", "0.09", "brownnoise", "lowpass", "700", "fade", "t", "0.005", "0.09", "0.07",
             "pad", "0", "0.21", "repeat", "7", "gain", "-n", "-6"]


def sound_key(name, sox):
    return audio.sox_effect_key(f"{name}-v1", sox)


def make_sox(sox, out_path):
    audio.make_sox_effect(sox, out_path)


def make_door(out_path):
    make_sox(DOOR_SOX, out_path)


def make_steps(out_path):
    make_sox(STEPS_SOX, out_path)


def picture(emoji):
    return D.fit(D.emoji(emoji, PICTURE - 8), PICTURE, PICTURE)


def face(emoji):
    return D.fit(D.emoji(emoji, FACE - 6), FACE, FACE)


def _rounded(w, h, box, radius):
    m = Image.new("L", (w, h), 0)
    ImageDraw.Draw(m).rounded_rectangle(box, radius=radius, fill=255)
    return m


def robot():
    """A friendly robot: antenna, a head holding a dark screen for the picture, ears, a small body."""
    w, h = ROBOT
    S = D.SS
    W, H = w * S, h * S
    layer = D.new(W, H)
    body = _rounded(W, H, [0.22 * W, 0.74 * H, 0.78 * W, 0.99 * H], 18 * S)
    head = _rounded(W, H, [0.04 * W, 0.1 * H, 0.96 * W, 0.78 * H], 30 * S)
    D.shadow(layer, head, offset=(0, 4 * S), blur=5 * S, opacity=0.3)
    D.fill(layer, body, D.darker(STEEL, 0.12))
    D.fill(layer, D.mask_ellipse(W, H, [0.47 * W, 0.0, 0.53 * W, 0.05 * H]), (236, 84, 84))
    stick = Image.new("L", (W, H), 0)
    ImageDraw.Draw(stick).rectangle([0.49 * W, 0.03 * H, 0.51 * W, 0.12 * H], fill=255)
    D.fill(layer, stick, RIVET)
    for x0 in (0.0, 0.93):
        D.fill(layer, _rounded(W, H, [x0 * W, 0.33 * H, (x0 + 0.07) * W, 0.55 * H], 6 * S), RIVET)
    D.fill(layer, head, D.gradient(W, H, D.lighter(STEEL, 0.3), STEEL))
    # The screen: the picture shows on it, centred 22 units above the robot's middle.
    cx, cy, r = 0.5 * W, (h / 2 - 22) * S, 64 * S
    D.fill(layer, _rounded(W, H, [cx - r, cy - r, cx + r, cy + r], 16 * S), (38, 44, 66))
    D.fill(layer, _rounded(W, H, [cx - r + 5 * S, cy - r + 5 * S, cx + r - 5 * S, cy + r - 5 * S], 12 * S),
           (232, 242, 250))
    for x in (0.36, 0.5, 0.64):
        D.fill(layer, D.mask_ellipse(W, H, [(x - 0.035) * W, 0.83 * H, (x + 0.035) * W, 0.83 * H + 0.07 * W]),
               (250, 200, 70))
    return D.down(layer, w, h)


def wall():
    """The wall behind the robots: a warm panel with a frame."""
    w, h = WALL
    S = D.SS
    layer = D.new(w * S, h * S)
    outer = _rounded(w * S, h * S, [0, 0, w * S, h * S], 28 * S)
    inner = _rounded(w * S, h * S, [14 * S, 14 * S, (w - 14) * S, (h - 14) * S], 20 * S)
    D.fill(layer, outer, (120, 96, 150))
    D.fill(layer, inner, D.gradient(w * S, h * S, (255, 240, 214), (246, 214, 170)))
    return D.down(layer, w, h)


def door(side):
    """One half of the sliding doors: steel with rivets, a handle near the middle line."""
    w, h = DOOR
    S = D.SS
    W, H = w * S, h * S
    layer = D.new(W, H)
    D.fill(layer, _rounded(W, H, [0, 0, W, H], 10 * S), D.darker(STEEL, 0.25))
    D.fill(layer, _rounded(W, H, [8 * S, 8 * S, W - 8 * S, H - 8 * S], 8 * S),
           D.gradient(W, H, D.lighter(STEEL, 0.25), D.darker(STEEL, 0.05)))
    for y in (0.25, 0.5, 0.75):
        band = Image.new("L", (W, H), 0)
        ImageDraw.Draw(band).rectangle([20 * S, y * H - 3 * S, W - 20 * S, y * H + 3 * S], fill=255)
        D.fill(layer, band, D.darker(STEEL, 0.18))
    for x in (26, w - 26):
        for y in range(30, h - 10, 55):
            D.fill(layer, D.mask_ellipse(W, H, [(x - 6) * S, (y - 6) * S, (x + 6) * S, (y + 6) * S]), RIVET)
    hx = w - 60 if side == "left" else 40
    D.fill(layer, _rounded(W, H, [hx * S, (h / 2 - 55) * S, (hx + 20) * S, (h / 2 + 55) * S], 10 * S),
           (70, 76, 96))
    return D.down(layer, w, h)


def red_button():
    """A big round red button on a grey base."""
    size = BUTTON
    S = D.SS
    N = size * S
    layer = D.new(N, N)
    base = D.mask_ellipse(N, N, [0.04 * N, 0.3 * N, 0.96 * N, 0.96 * N])
    D.shadow(layer, base, offset=(0, 4 * S), blur=4 * S, opacity=0.3)
    D.fill(layer, base, (110, 118, 136))
    D.fill(layer, D.mask_ellipse(N, N, [0.14 * N, 0.3 * N, 0.86 * N, 0.82 * N]), (150, 20, 28))
    D.fill(layer, D.mask_ellipse(N, N, [0.14 * N, 0.16 * N, 0.86 * N, 0.7 * N]),
           D.gradient(N, N, (255, 110, 100), (206, 28, 36)))
    D.fill(layer, D.mask_ellipse(N, N, [0.3 * N, 0.22 * N, 0.56 * N, 0.36 * N]), (255, 200, 196, 170))
    return D.down(layer, size, size)


def instructions():
    """A face, an arrow and a robot on a light panel: drag each face onto its robot."""
    w, h = PANEL
    S = D.SS
    layer = D.new(w * S, h * S)
    card = _rounded(w * S, h * S, [6 * S, 6 * S, (w - 6) * S, (h - 10) * S], 40 * S)
    D.shadow(layer, card, offset=(0, 4 * S), blur=6 * S, opacity=0.3)
    D.fill(layer, card, (255, 250, 236))
    arrow = D.mask_polygon(w * S, h * S, D.arrow_points(0.38 * w * S, 0.38 * h * S, 0.6 * w * S, 0.62 * h * S))
    D.fill(layer, arrow, (242, 150, 40))
    out = D.down(layer, w, h)
    pic = face(FEELINGS[0][1])
    out.alpha_composite(pic, (int(0.2 * w - pic.width / 2), int(h / 2 - pic.height / 2)))
    bot = robot()
    out.alpha_composite(bot, (int(0.78 * w - bot.width / 2), int(h / 2 - bot.height / 2)))
    small = picture(FEELINGS[0][2][0]).resize((104, 104), Image.LANCZOS)
    out.alpha_composite(small, (int(0.78 * w - 52), int(h / 2 - 22 - 52)))
    return out


def sheep_frame(sx, sy, lift, angle):
    return sheep.frame(sheep.by_level(1), SHEEP_SIZE, sx, sy, lift, angle)


def locution(feeling):
    return f"word_{feeling}"


def pictures():
    out = []
    n = 1
    for name, _, shown, _, _ in FEELINGS:
        for emoji in shown:
            out.append(Picture(f"pictures/{n}.png", picture, (emoji,), fields={"feeling": name, "emoji": emoji}))
            n += 1
    for animation, table in (("happy", sheep.table("happy")), ("walk", WALK_LEFT), ("cheer", CHEER)):
        for i, f in enumerate(table, start=1):
            out.append(Picture(f"sheep/{animation}_{i:02d}.png", sheep_frame, tuple(f),
                               fields={"sheep": sheep.by_level(1).name, "animation": animation, "frame": i}))
    return out


def clips():
    out = []
    for name, _, _, es, ca in FEELINGS:
        for culture, word in (("es", es), ("ca", ca)):
            out.append(Clip(f"words/{name}", culture, "speech", audio.speech_key(culture, word),
                            lambda out_path, c=culture, w=word: audio.make_speech(c, w, out_path),
                            fields={"text": word}))
    for culture in common.CULTURES:
        out.append(Clip("door", culture, "sounds", sound_key("door", DOOR_SOX), make_door,
                        fields={"sound": "door", "description": "the doors slide open: a low rumble"}))
        out.append(Clip("steps", culture, "sounds", sound_key("steps", STEPS_SOX), make_steps,
                        fields={"sound": "steps", "description": "the sheep walks off: soft thuds"}))
    return out


def sprites():
    out = [Sprite("Robot", robot, fields={"what": "a robot with a screen"}),
           Sprite("Wall", wall, fields={"what": "the wall behind the robots"}),
           Sprite("Door/left", door, ("left",), fields={"what": "the left sliding door"}),
           Sprite("Door/right", door, ("right",), fields={"what": "the right sliding door"}),
           Sprite("RedButton", red_button, fields={"what": "the red button that opens the doors"}),
           Sprite("Instructions", instructions, fields={"what": "a face going to its robot"})]
    for code, (name, emoji, _, _, _) in enumerate(FEELINGS, start=1):
        out.append(Sprite(f"Faces/{code}", face, (emoji,), fields={"feeling": name, "emoji": emoji}))
    return out


def describe():
    pictures_count = sum(len(shown) for _, _, shown, _, _ in FEELINGS)
    feelings = []
    first = 1
    for code, (name, _, shown, es, ca) in enumerate(FEELINGS, start=1):
        feelings.append(node("feeling", localized_node("text", {"es": es, "ca": ca}),
                             localized_node("locution", {c: locution(name) for c in common.CULTURES}),
                             id=code, first=first, count=len(shown)))
        first += len(shown)
    return Activity(
        folder="a_6_1_1",
        textures=[Resource.same(str(n), f"pictures/{n}.png") for n in range(1, pictures_count + 1)],
        audios=[Resource.same(locution(name), f"words/{name}") for name, *_ in FEELINGS],
        texts=[{"id": "ui", "texts": [{"id": "completed", "es": "¡Muy bien!", "ca": "Molt bé!"}]}],
        custom=[node("feelings", *feelings)],
        pictures=pictures(),
        sprites=sprites(),
        clips=clips(),
    )
