"""Activity 2.3.3, a path through the animal cycle: its grid, its pictures, its sounds and its text.

The grid is config.xml's "levels": one level of four rows of five cells, each a "col" with its animal
("type": 0 hen, 1 pig, 2 cow, 3 sheep), its "stage_type" (1 the start, 2 the end) and "first" on the
cell that carries the opening hint. The animals are Noto emoji stickers ("animals/0" to "_3"); a cell is
a pale rounded tile ("cell/tile") with a ring that shows its state ("cell/border", tinted green or red
by the scene) and white connectors between neighbours ("cell/line", tinted along the path). The select
and unselect sounds are the shell's select and back; the end sound its fanfare.
"""

from PIL import Image, ImageDraw

from .. import activity_parts as parts
from .. import draw as D
from ..activity import Activity, Sprite, node

ANIMALS = [("hen", "\U0001F414"), ("pig", "\U0001F437"), ("cow", "\U0001F42E"), ("sheep", "\U0001F411")]
# By animal number, top row first; S the start, E the end, * the cell with the opening hint.
GRID = [
    "0S 1* 3  2  1",
    "2  2  3  0  3",
    "1  0  2  1  2",
    "3  1  0  2  3E",
]
TILE = 160
BORDER = 168
TILE_COLOUR = (255, 250, 240)
TILE_EDGE = (200, 186, 170)


def cells(row):
    out = []
    for token in row.split():
        col = {"type": int(token[0]), "stage_type": 0}
        if "S" in token:
            col["stage_type"] = 1
        if "E" in token:
            col["stage_type"] = 2
        if "*" in token:
            col["first"] = "true"
        out.append(col)
    return out


def levels():
    rows = []
    for row in GRID:
        rows.append(node("row", *(node("col", **col) for col in cells(row))))
    return node("levels", node("level", *rows))


def animal(emoji):
    return parts.sticker(emoji, 120)


def tile():
    S = D.SS
    w = TILE * S
    layer = D.new(w, w)
    m = Image.new("L", (w, w), 0)
    ImageDraw.Draw(m).rounded_rectangle([2 * S, 2 * S, w - 2 * S, w - 2 * S], radius=26 * S, fill=255)
    D.fill(layer, m, TILE_EDGE)
    inner = Image.new("L", (w, w), 0)
    ImageDraw.Draw(inner).rounded_rectangle([6 * S, 6 * S, w - 6 * S, w - 6 * S], radius=22 * S, fill=255)
    D.fill(layer, inner, TILE_COLOUR)
    return D.down(layer, TILE, TILE)


def border():
    """A white ring the scene tints: green on the path, red on a wrong cell."""
    S = D.SS
    w = BORDER * S
    layer = D.new(w, w)
    m = Image.new("L", (w, w), 0)
    ImageDraw.Draw(m).rounded_rectangle([3 * S, 3 * S, w - 3 * S, w - 3 * S], radius=28 * S, outline=255,
                                        width=11 * S)
    D.fill(layer, m, (255, 255, 255))
    return D.down(layer, BORDER, BORDER)


def line():
    """A connector, drawn standing; the scene lays it across for left and right."""
    w, h = 14, 44
    S = D.SS
    layer = D.new(w * S, h * S)
    m = Image.new("L", (w * S, h * S), 0)
    ImageDraw.Draw(m).rounded_rectangle([0, 0, w * S - 1, h * S - 1], radius=6 * S, fill=255)
    D.fill(layer, m, (255, 255, 255))
    return D.down(layer, w, h)


def describe():
    sprites = [Sprite(f"animals/{n}", animal, (emoji,), fields={"animal": name, "emoji": emoji})
               for n, (name, emoji) in enumerate(ANIMALS)]
    sprites += [Sprite("cell/tile", tile, fields={"what": "a cell of the grid"}),
                Sprite("cell/border", border, fields={"what": "the ring of a cell's state, tinted by the scene"}),
                Sprite("cell/line", line, fields={"what": "a connector between two cells, tinted by the scene"})]
    return Activity(
        folder="a_2_3_3",
        texts=[{"id": "ui", "texts": [{"id": "animatedText", "es": "¡Has llegado!", "ca": "Hi has arribat!"}]}],
        custom=[levels()],
        sprites=sprites,
        clips=parts.effect_clips({"select": "select", "unselect": "back", "end": "complete"}),
    )
