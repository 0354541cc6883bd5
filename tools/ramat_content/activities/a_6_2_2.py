"""Activity 6.2.2, blocks for the path: its texts.xml (the banner), its atlas (grass, earth and water
to build the paths from, the wooden and stone blocks with the dashed outlines of their gaps, the
cage, Rundela standing and walking, Drusela sad in the cage and happy when free) and its sounds (the
walk and the cage). It reads no data of its own.

    data/a_6_2_2/xmls/config.xml, data/a_6_2_2/xmls/texts.xml
    data/a_6_2_2/audios/<es|ca>/walk.mp3, cage.mp3
    data/a_6_2_2/atlas/Ground/<grass|earth|waves|water>.png, Blocks/<kind>.png, Blocks/<kind>_gap.png,
                       Cage/frame.png, Cage/door.png, Rundela/<stand|walk>_NN.png,
                       Drusela/<sad|happy>_NN.png
"""

from PIL import Image, ImageDraw

from .. import audio, common, sheep
from .. import draw as D
from ..activity import Activity, Clip, Sprite

CELL = 100
# The blocks by their kind: (width, height) in cells, and what they are made of.
BLOCKS = {"box": (1, 1, "wood"), "bridge": (3, 1, "plank"), "stairs2": (1, 2, "stone"), "stairs3": (1, 3, "stone")}
WOOD = (196, 132, 70)
STONE = (160, 164, 176)
FRAME = 180
CAGE = (220, 230)
HAPPY = [(-sx, sy, lift, -angle) for sx, sy, lift, angle in sheep.table("happy")]
SAD = sheep.table("sad")
WALK = sheep.table("walk")
STAND = (-1, 1, 0, 0)

WALK_SOX = ["synth", "0.09", "brownnoise", "lowpass", "700", "fade", "t", "0.005", "0.09", "0.07",
            "pad", "0", "0.16", "repeat", "9", "gain", "-n", "-6"]
CAGE_SOX = ["synth", "0.9", "sawtooth", "220-330", "lowpass", "1200", "tremolo", "18", "60",
            "fade", "t", "0.05", "0.9", "0.3", "gain", "-n", "-9"]


def sox_key(name, sox):
    return audio.sox_effect_key(f"{name}-v1", sox)


def make_sox(sox, out_path):
    audio.make_sox_effect(sox, out_path)


def make_walk(out_path):
    make_sox(WALK_SOX, out_path)


def make_cage(out_path):
    make_sox(CAGE_SOX, out_path)


def _rounded(w, h, box, radius):
    m = Image.new("L", (w, h), 0)
    ImageDraw.Draw(m).rounded_rectangle(box, radius=radius, fill=255)
    return m


def ground(kind):
    """A tile stretched along the paths: grass on top, earth below, waves and water for the rivers."""
    w, h = {"grass": (200, 34), "waves": (200, 34), "earth": (200, 200), "water": (200, 200)}[kind]
    out = D.new(w, h)
    d = ImageDraw.Draw(out)
    if kind == "grass":
        d.rectangle([0, 6, w, h], fill=(88, 172, 64, 255))
        d.rectangle([0, 0, w, 10], fill=(124, 204, 84, 255))
    elif kind == "waves":
        d.rectangle([0, 10, w, h], fill=(70, 150, 220, 255))
        for x in range(0, w, 40):
            d.ellipse([x, 2, x + 40, 22], fill=(120, 190, 240, 255))
    elif kind == "earth":
        out.alpha_composite(D.gradient(w, h, (150, 104, 62), (112, 74, 44)))
        for k, (x, y) in enumerate([(30, 40), (120, 90), (60, 150), (160, 30), (170, 170)]):
            d.ellipse([x, y, x + 14 + k % 3 * 4, y + 9], fill=(96, 64, 38, 255))
    else:
        out.alpha_composite(D.gradient(w, h, (70, 150, 220), (40, 100, 180)))
    return out


def block(kind, gap=False):
    """A block of its cells: wooden boxes with a cross brace, a long plank with nails, stone columns;
    its gap is the same outline dashed over a faint fill."""
    cw, ch, material = BLOCKS[kind]
    w, h = cw * CELL, ch * CELL
    S = D.SS
    W, H = w * S, h * S
    layer = D.new(W, H)
    if gap:
        D.fill(layer, _rounded(W, H, [0, 0, W, H], 8 * S), (255, 255, 255, 70))
        d = ImageDraw.Draw(layer)
        dash, width = 16 * S, 5 * S
        for x in range(0, W, 2 * dash):
            d.rectangle([x, 0, min(W, x + dash), width], fill=(255, 255, 255, 235))
            d.rectangle([x, H - width, min(W, x + dash), H], fill=(255, 255, 255, 235))
        for y in range(0, H, 2 * dash):
            d.rectangle([0, y, width, min(H, y + dash)], fill=(255, 255, 255, 235))
            d.rectangle([W - width, y, W, min(H, y + dash)], fill=(255, 255, 255, 235))
        return D.down(layer, w, h)
    colour = STONE if material == "stone" else WOOD
    edge = D.darker(colour, 0.35)
    for i in range(cw):
        for j in range(ch):
            x0, y0 = i * CELL * S, j * CELL * S
            cell = _rounded(W, H, [x0 + 2 * S, y0 + 2 * S, x0 + (CELL - 2) * S, y0 + (CELL - 2) * S], 8 * S)
            D.fill(layer, cell, edge)
            inner = _rounded(W, H, [x0 + 8 * S, y0 + 8 * S, x0 + (CELL - 8) * S, y0 + (CELL - 8) * S], 5 * S)
            D.fill(layer, inner, D.gradient(W, H, D.lighter(colour, 0.2), colour))
            d = ImageDraw.Draw(layer)
            if material == "wood":
                d.line([(x0 + 12 * S, y0 + 12 * S), (x0 + (CELL - 12) * S, y0 + (CELL - 12) * S)], fill=edge + (255,),
                       width=7 * S)
                d.line([(x0 + 12 * S, y0 + (CELL - 12) * S), (x0 + (CELL - 12) * S, y0 + 12 * S)], fill=edge + (255,),
                       width=7 * S)
            elif material == "plank":
                for yy in (0.33, 0.66):
                    d.line([(x0 + 10 * S, y0 + yy * CELL * S), (x0 + (CELL - 10) * S, y0 + yy * CELL * S)],
                           fill=edge + (255,), width=3 * S)
                for xx in (0.2, 0.8):
                    d.ellipse([x0 + xx * CELL * S - 4 * S, y0 + 0.5 * CELL * S - 4 * S, x0 + xx * CELL * S + 4 * S,
                               y0 + 0.5 * CELL * S + 4 * S], fill=(70, 60, 60, 255))
            else:
                d.line([(x0 + 10 * S, y0 + 0.5 * CELL * S), (x0 + (CELL - 10) * S, y0 + 0.5 * CELL * S)],
                       fill=edge + (255,), width=3 * S)
                d.line([(x0 + 0.5 * CELL * S, y0 + 10 * S), (x0 + 0.5 * CELL * S, y0 + 0.5 * CELL * S)],
                       fill=edge + (255,), width=3 * S)
    return D.down(layer, w, h)


def cage(part):
    """The cage at the end of the path: a wooden frame with a roof, and its door of bars."""
    w, h = CAGE
    S = D.SS
    W, H = w * S, h * S
    layer = D.new(W, H)
    d = ImageDraw.Draw(layer)
    brown = (120, 76, 40, 255)
    if part == "frame":
        d.polygon([(0, 0.16 * H), (W / 2, 0), (W, 0.16 * H)], fill=(170, 60, 50, 255))
        d.rectangle([0, 0.14 * H, W, 0.2 * H], fill=brown)
        d.rectangle([0, H - 0.06 * H, W, H], fill=brown)
        d.rectangle([0, 0.14 * H, 0.06 * W, H], fill=brown)
        d.rectangle([W - 0.06 * W, 0.14 * H, W, H], fill=brown)
    else:
        for k in range(1, 8):
            x = k * W / 8
            d.rectangle([x - 4 * S, 0.2 * H, x + 4 * S, H - 0.06 * H], fill=(90, 96, 110, 255))
        d.rectangle([0.06 * W, 0.55 * H, W - 0.06 * W, 0.6 * H], fill=(90, 96, 110, 255))
    return D.down(layer, w, h)


def _sheep(level, f):
    return sheep.frame(sheep.by_level(level), FRAME, *f)


def sprites():
    out = [Sprite(f"Ground/{kind}", ground, (kind,), fields={"what": kind}) for kind in ("grass", "earth", "waves", "water")]
    for kind, (cw, ch, material) in BLOCKS.items():
        out.append(Sprite(f"Blocks/{kind}", block, (kind,), fields={"what": f"a {material} block", "cells": [cw, ch]}))
        out.append(Sprite(f"Blocks/{kind}_gap", block, (kind, True), fields={"what": f"the gap of a {kind}"}))
    out.append(Sprite("Cage/frame", cage, ("frame",), fields={"what": "the cage"}))
    out.append(Sprite("Cage/door", cage, ("door",), fields={"what": "the cage's door of bars"}))
    out.append(Sprite("Rundela/stand_01", _sheep, (2, STAND), fields={"sheep": "Rundela", "animation": "stand"}))
    for i, f in enumerate(WALK, start=1):
        out.append(Sprite(f"Rundela/walk_{i:02d}", _sheep, (2, f), fields={"sheep": "Rundela", "animation": "walk", "frame": i}))
    for name, table in (("sad", SAD), ("happy", HAPPY)):
        for i, f in enumerate(table, start=1):
            out.append(Sprite(f"Drusela/{name}_{i:02d}", _sheep, (3, f),
                              fields={"sheep": "Drusela", "animation": name, "frame": i}))
    return out


def clips():
    out = []
    for culture in common.CULTURES:
        out.append(Clip("walk", culture, "sounds", sox_key("walk", WALK_SOX), make_walk,
                        fields={"sound": "walk", "description": "the sheep walks: soft steps"}))
        out.append(Clip("cage", culture, "sounds", sox_key("cage", CAGE_SOX), make_cage,
                        fields={"sound": "cage", "description": "the cage's door creaks open"}))
    return out


def describe():
    return Activity(
        folder="a_6_2_2",
        texts=[{"id": "ui", "texts": [{"id": "completed", "es": "¡Muy bien!", "ca": "Molt bé!"}]}],
        sprites=sprites(),
        clips=clips(),
    )
