"""Activity 1.2.2, the letter labyrinth: its config.xml (the alphabets and the Vars of the rounds and the
sheep), its text, the hedge maze, Rundela's steered frames and the footsteps.

    data/a_1_2_2/xmls/config.xml       "labyrinth_data" (es A-N, Ñ, O-Z; ca A-Z, Ç), the Vars, audio "steps"
    data/a_1_2_2/textures/<es|ca>/maze.png, sheep/<stand|walk_left|walk_right|walk_up|walk_down>_NN.png
    data/a_1_2_2/atlas/Maze/Slot.png, Box.png, Door.png
    data/a_1_2_2/audios/<es|ca>/steps.mp3

The maze's plan is the scene's (activities/letters/a_1_2_2/logic/maze_layout.h): MAP below is the same
map, drawn here and built there as colliders. The pick-up and door sounds are the shell's.
"""

from PIL import Image, ImageDraw, ImageFilter

from .. import audio, common, sheep
from .. import draw as D
from ..activity import Activity, Clip, Picture, Resource, Sprite, localized_node, node

LEVEL = 2  # Rundela
ES = [chr(c) for c in range(ord("A"), ord("N") + 1)] + ["Ñ"] + [chr(c) for c in range(ord("O"), ord("Z") + 1)]
CA = [chr(c) for c in range(ord("A"), ord("Z") + 1)] + ["Ç"]

MAP = ["###############",
       "......#.......#",
       "#.###.#.###.#.#",
       "#.#.....#...#.#",
       "#.#.###.#.###.#",
       "#...#.....#...#",
       "#.###.#.#.#.#.#",
       "#.....#.#.....D",
       "###############"]
CELL, HEDGE = 190, 30
COLUMNS, ROWS = 7, 4
MAZE_SIZE = (CELL * COLUMNS + HEDGE, CELL * ROWS + HEDGE)
SHEEP_SIZE = 160
STEERED = ("stand", "walk_left", "walk_right", "walk_up", "walk_down")

# Small hooves on a garden path: soft clicks of filtered noise, four a second; the scene loops it.
STEPS_SOX = ["synth", "1.0", "pinknoise", "highpass", "900", "lowpass", "3000", "tremolo", "4", "100",
             "gain", "-n", "-10"]
STEPS_KEY = audio.sox_effect_key("maze-steps-v1", STEPS_SOX)


def _extent(i, start, step, scale):
    """Pixels covered along one axis by map index i (a post at even i, the span between posts at odd)."""
    if i % 2 == 0:
        at = start + step * (i // 2)
        return (at - HEDGE / 2) * scale, (at + HEDGE / 2) * scale
    a, b = start + step * ((i - 1) // 2), start + step * ((i + 1) // 2)
    return min(a, b) * scale, max(a, b) * scale


def hedge_boxes(scale=1):
    """The hedges as boxes (x0, y0, x1, y1) in picture pixels, y down, as the scene builds them."""
    boxes = []
    x0, y0 = HEDGE / 2, HEDGE / 2
    for line, text in enumerate(MAP):
        y = _extent(line, y0, CELL, scale)
        if line % 2 == 0:
            c = 0
            while c < len(text):
                if text[c] != "#":
                    c += 1
                    continue
                end = c
                while end + 1 < len(text) and text[end + 1] == "#":
                    end += 1
                boxes.append((_extent(c, x0, CELL, scale)[0], y[0], _extent(end, x0, CELL, scale)[1], y[1]))
                c = end + 1
        else:
            for c in range(0, len(text), 2):
                if text[c] == "#":
                    x = _extent(c, x0, CELL, scale)
                    boxes.append((x[0], y[0], x[1], y[1]))
    return boxes


def maze():
    """Sandy paths between round-topped green hedges, with leaf dots and a soft shadow."""
    w, h = MAZE_SIZE
    S = 2
    W, H = w * S, h * S
    layer = D.new(W, H)
    ground = Image.new("L", (W, H), 0)
    ImageDraw.Draw(ground).rounded_rectangle([HEDGE * S * 0.3, HEDGE * S * 0.3, W - HEDGE * S * 0.3,
                                              H - HEDGE * S * 0.3], radius=HEDGE * S, fill=255)
    D.fill(layer, ground, D.gradient(W, H, (238, 214, 160), (222, 192, 136)))
    hedges = Image.new("L", (W, H), 0)
    hd = ImageDraw.Draw(hedges)
    for x0, y0, x1, y1 in hedge_boxes(S):
        hd.rounded_rectangle([x0 - S * 3, y0 - S * 3, x1 + S * 3, y1 + S * 3], radius=HEDGE * S * 0.55, fill=255)
    D.shadow(layer, hedges, offset=(0, 6 * S), blur=5 * S, color=(60, 50, 20), opacity=0.35)
    D.fill(layer, D.grow_mask(hedges, 2 * S), (40, 110, 50))
    D.fill(layer, hedges, D.gradient(W, H, (92, 178, 82), (70, 150, 64)))
    leaves = Image.new("L", (W, H), 0)
    ld = ImageDraw.Draw(leaves)
    for x0, y0, x1, y1 in hedge_boxes(S):
        step = HEDGE * S * 0.8
        x = x0 + step / 2
        while x < x1:
            y = y0 + step / 2
            while y < y1:
                r = S * 4
                ld.ellipse([x - r, y - r, x + r, y + r], fill=255)
                y += step
            x += step
    leaves = Image.composite(leaves, Image.new("L", (W, H), 0), hedges).filter(ImageFilter.GaussianBlur(S))
    D.fill(layer, leaves, (132, 206, 110))
    return layer.resize((w, h), Image.LANCZOS)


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


def gate():
    """A wooden gate of three planks, standing in the doorway."""
    w, h = 40, 170
    S = D.SS
    W, H = w * S, h * S
    layer = D.new(W, H)
    shape = Image.new("L", (W, H), 0)
    ImageDraw.Draw(shape).rounded_rectangle([0.05 * W, 0, 0.95 * W, H - 1], radius=0.3 * W, fill=255)
    D.fill(layer, D.grow_mask(shape, S * 2), (110, 64, 30))
    D.fill(layer, shape, D.gradient(W, H, (200, 132, 70), (160, 98, 50)))
    bands = Image.new("L", (W, H), 0)
    bd = ImageDraw.Draw(bands)
    for y in (0.2, 0.5, 0.8):
        bd.rectangle([0, y * H - 0.03 * H, W, y * H + 0.03 * H], fill=255)
    D.fill(layer, Image.composite(bands, Image.new("L", (W, H), 0), shape), (90, 90, 100))
    return D.down(layer, w, h)


def _make_steps(out_path):
    audio.make_sox_effect(STEPS_SOX, out_path)


def pictures():
    s = sheep.by_level(LEVEL)
    out = [Picture("maze.png", maze, (), fields={"what": "the hedge maze", "map": "\n".join(MAP)})]
    for animation in STEERED:
        for i, f in enumerate(sheep.table(animation), start=1):
            out.append(Picture(f"sheep/{animation}_{i:02d}.png", sheep.frame, (s, SHEEP_SIZE, *f),
                               fields={"sheep": s.name, "animation": animation, "frame": i}))
    return out


def describe():
    data = node("labyrinth_data", localized_node("alphabet", {"es": ",".join(ES), "ca": ",".join(CA)}))
    return Activity(
        folder="a_1_2_2",
        vars=[("lettersToCompleteRoundMin", 4), ("lettersToCompleteRoundMax", 6), ("roundsToWin", 5),
              ("blinkMaxTime", 15), ("blinkLetter", "true"), ("sheepSpeed", 380)],
        audios=[Resource.same("steps", "steps")],
        texts=[{"id": "ui", "texts": [{"id": "animatedText", "es": "¡Muy bien!", "ca": "Molt bé!"}]}],
        custom=[data],
        pictures=pictures(),
        sprites=[Sprite("Maze/Slot", rounded, (120, 120, (255, 252, 240), (240, 170, 60)),
                        fields={"what": "a letter slot"}),
                 Sprite("Maze/Box", rounded, (200, 200, (255, 255, 255), (226, 106, 84)),
                        fields={"what": "the box of the round's letter"}),
                 Sprite("Maze/Door", gate, fields={"what": "the gate before the finish"})],
        clips=[Clip("steps", culture, "sounds", STEPS_KEY, _make_steps,
                    fields={"sound": "steps", "description": "small hooves on a path: clicks of filtered noise"})
               for culture in common.CULTURES],
    )
