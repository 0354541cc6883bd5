"""Activity 5.1.2, posable dummy: its atlas (a wooden dummy seen from the front and from the side,
limb by limb, the ball of its joints, the two view icons and Quelvina with her eyes open and closed).

The activity reads no data: everything is the scene's. Each limb is drawn to the scene's measures
and hangs from the top edge of its picture, the joint the scene turns it about; the head stands on
the bottom edge of its own. The click is the shell's.

    data/a_5_1_2/atlas/dummy/<front|side>/<torso|head|upper_arm|lower_arm|upper_leg|lower_leg>.png
    data/a_5_1_2/atlas/dummy/joint.png, view/<front|side>.png, sheep/<open|closed>.png
"""

from PIL import Image, ImageChops, ImageDraw

from .. import draw as D
from .. import sheep
from ..activity import Activity, Sprite

S = D.SS
WOOD = (232, 186, 128)
WOOD_EDGE = (150, 100, 56)
GRAIN = (214, 160, 100)
JOINT = (206, 150, 90)
# Width and height of each limb's picture; the scene's colliders and joints use the same.
LIMBS = {"upper_arm": (56, 180), "lower_arm": (52, 190), "upper_leg": (70, 210), "lower_leg": (62, 230)}
TORSO = {"front": (200, 300), "side": (124, 300)}
HEAD = (150, 190)
SHEEP_SIZE = 240


def _layer(w, h):
    return D.new(w * S, h * S), Image.new("L", (w * S, h * S), 0)


def _paint(layer, mask, colour=WOOD, edge=WOOD_EDGE, width=4):
    D.fill(layer, D.grow_mask(mask, int(width * S)), edge)
    D.fill(layer, mask, colour)


def _grain(layer, mask, lines):
    g = Image.new("L", layer.size, 0)
    d = ImageDraw.Draw(g)
    for points in lines:
        D.stroke(d, [(x * S, y * S) for x, y in points], 2.5 * S)
    D.fill(layer, ImageChops.multiply(g, mask), GRAIN)


def limb(name, view):
    """A capsule from the top edge down, a mitten at the lower arm's end and a foot at the leg's."""
    w, h = LIMBS[name]
    pad = 6
    layer, m = _layer(w + 2 * pad, h + 2 * pad)
    d = ImageDraw.Draw(m)
    x0, x1 = pad * S, (pad + w) * S
    body_h = h - (34 if name in ("lower_arm", "lower_leg") else 0)
    d.rounded_rectangle([x0 + 4 * S, pad * S, x1 - 4 * S, (pad + body_h) * S], radius=(w / 2 - 4) * S, fill=255)
    if name == "lower_arm":
        cx, cy = (pad + w / 2) * S, (pad + h - 22) * S
        d.ellipse([cx - 24 * S, cy - 24 * S, cx + 24 * S, cy + 22 * S], fill=255)
    if name == "lower_leg":
        cy = (pad + h - 20) * S
        if view == "side":
            d.rounded_rectangle([x0, cy - 18 * S, x1 + 0 * S, cy + 18 * S], radius=16 * S, fill=255)
        else:
            d.ellipse([x0 - 2 * S, cy - 18 * S, x1 + 2 * S, cy + 18 * S], fill=255)
    _paint(layer, m)
    mid = pad + w / 2
    _grain(layer, m, [[(mid - 8, pad + 30), (mid - 6, pad + body_h * 0.5), (mid - 9, pad + body_h - 20)],
                      [(mid + 9, pad + 50), (mid + 7, pad + body_h * 0.7)]])
    # The picture is cropped to the limb's measures so its top edge is the joint.
    return D.down(layer, w + 2 * pad, h + 2 * pad).crop((pad, pad, pad + w, pad + h))


def torso(view):
    w, h = TORSO[view]
    pad = 8
    layer, m = _layer(w + 2 * pad, h + 2 * pad)
    d = ImageDraw.Draw(m)
    if view == "front":
        chest = [(pad + 6, pad + 40), (pad + 30, pad + 6), (pad + w - 30, pad + 6), (pad + w - 6, pad + 40),
                 (pad + w - 36, pad + 170), (pad + 36, pad + 170)]
        d.polygon([(x * S, y * S) for x, y in chest], fill=255)
        d.rounded_rectangle([(pad + 26) * S, (pad + 150) * S, (pad + w - 26) * S, (pad + h - 4) * S],
                            radius=40 * S, fill=255)
    else:
        d.rounded_rectangle([(pad + 6) * S, (pad + 4) * S, (pad + w - 6) * S, (pad + 175) * S], radius=50 * S,
                            fill=255)
        d.rounded_rectangle([(pad + 14) * S, (pad + 150) * S, (pad + w - 16) * S, (pad + h - 4) * S],
                            radius=40 * S, fill=255)
    _paint(layer, m)
    mid = pad + w / 2
    _grain(layer, m, [[(mid - 30, pad + 40), (mid - 24, pad + 120), (mid - 30, pad + 200)],
                      [(mid + 26, pad + 70), (mid + 30, pad + 160), (mid + 22, pad + 260)]])
    # A waist line between chest and hips.
    waist = Image.new("L", m.size, 0)
    D.stroke(ImageDraw.Draw(waist), [((pad + 30) * S, (pad + 168) * S), ((pad + w - 30) * S, (pad + 168) * S)],
             3 * S)
    D.fill(layer, ImageChops.multiply(waist, m), WOOD_EDGE)
    return D.down(layer, w + 2 * pad, h + 2 * pad).crop((pad, pad, pad + w, pad + h))


def head(view):
    """A plain wooden head on its neck, no face: a profile with a nose from the side."""
    w, h = HEAD
    pad = 8
    layer, m = _layer(w + 2 * pad, h + 2 * pad)
    d = ImageDraw.Draw(m)
    cx = pad + w / 2
    d.rounded_rectangle([(cx - 20) * S, (pad + 120) * S, (cx + 20) * S, (pad + h) * S], radius=8 * S, fill=255)
    if view == "front":
        d.ellipse([(cx - 62) * S, (pad + 4) * S, (cx + 62) * S, (pad + 150) * S], fill=255)
    else:
        d.ellipse([(cx - 60) * S, (pad + 4) * S, (cx + 56) * S, (pad + 146) * S], fill=255)
        d.polygon([((cx + 48) * S, (pad + 64) * S), ((cx + 70) * S, (pad + 92) * S), ((cx + 44) * S, (pad + 100) * S)],
                  fill=255)
    _paint(layer, m)
    _grain(layer, m, [[(cx - 30, pad + 30), (cx - 36, pad + 80), (cx - 28, pad + 130)]])
    return D.down(layer, w + 2 * pad, h + 2 * pad).crop((pad, pad, pad + w, pad + h))


def joint():
    size = 64
    layer, m = _layer(size, size)
    ImageDraw.Draw(m).ellipse([6 * S, 6 * S, (size - 6) * S, (size - 6) * S], fill=255)
    _paint(layer, m, JOINT, WOOD_EDGE, 3)
    shine = D.mask_ellipse(size * S, size * S, [18 * S, 14 * S, 32 * S, 26 * S])
    D.fill(layer, shine, D.lighter(JOINT, 0.5))
    return D.down(layer, size, size)


def view_icon(view):
    """A round button with the dummy's outline seen from the front or from the side."""
    size = 200
    layer = D.new(size * S, size * S)
    ring = D.mask_ellipse(size * S, size * S, [6 * S, 6 * S, (size - 6) * S, (size - 6) * S])
    D.shadow(layer, ring, offset=(0, 4 * S), blur=5 * S, opacity=0.3)
    D.fill(layer, ring, (255, 250, 236))
    figure = Image.new("L", (size * S, size * S), 0)
    d = ImageDraw.Draw(figure)
    c = size * S / 2

    def line(points, width):
        D.stroke(d, [(c + x * S, c + y * S) for x, y in points], width * S)

    if view == "front":
        d.ellipse([c - 18 * S, c - 78 * S, c + 18 * S, c - 42 * S], fill=255)
        line([(0, -36), (0, 18)], 30)
        line([(-22, -28), (-38, 18)], 11)
        line([(22, -28), (38, 18)], 11)
        line([(-11, 22), (-16, 76)], 13)
        line([(11, 22), (16, 76)], 13)
    else:
        d.ellipse([c - 18 * S, c - 78 * S, c + 18 * S, c - 42 * S], fill=255)
        d.polygon([(c + 14 * S, c - 66 * S), (c + 26 * S, c - 56 * S), (c + 14 * S, c - 52 * S)], fill=255)
        line([(0, -36), (0, 18)], 20)
        line([(0, -28), (8, 18)], 11)
        line([(0, 22), (0, 76), (16, 76)], 13)
    D.fill(layer, D.grow_mask(figure, 3 * S), WOOD_EDGE)
    D.fill(layer, figure, WOOD)
    return D.down(layer, size, size)


def quelvina(eyes_open):
    """Quelvina standing; with her eyes closed each eye is painted over and drawn as a lid line."""
    s = sheep.by_level(1)
    pic = sheep.still(s, SHEEP_SIZE, SHEEP_SIZE)
    if eyes_open:
        return pic
    px = pic.load()
    eye = Image.new("L", pic.size, 0)
    ep = eye.load()
    for y in range(pic.height):
        for x in range(pic.width):
            r, g, b, a = px[x, y]
            if a > 200 and abs(r - sheep.EYE[0]) < 30 and abs(g - sheep.EYE[1]) < 30 and abs(b - sheep.EYE[2]) < 30:
                ep[x, y] = 255
    eyes = sorted(_components(eye), key=lambda c: c[1])[:2]  # the two highest: the mouth is lower
    out = pic.copy()
    for x0, y0, x1, y1 in eyes:
        # Each pixel of the eye takes the colour just below it, where the face goes on.
        op = out.load()
        for x in range(x0 - 2, x1 + 3):
            below = op[x, min(pic.height - 1, y1 + 4)]
            for y in range(y0 - 2, y1 + 3):
                op[x, y] = below
        lid = Image.new("L", pic.size, 0)
        cy = (y0 + y1) / 2
        ImageDraw.Draw(lid).arc([x0 - 1, cy - (y1 - y0) / 2, x1 + 1, cy + (y1 - y0) / 2 + 2], 20, 160,
                                fill=255, width=3)
        D.fill(out, lid, sheep.EYE)
    return out


def _components(mask):
    """The bounding boxes of the mask's separate blots."""
    w, h = mask.size
    px = mask.load()
    seen = set()
    boxes = []
    for y in range(h):
        for x in range(w):
            if px[x, y] == 0 or (x, y) in seen:
                continue
            stack, box = [(x, y)], [x, y, x, y]
            seen.add((x, y))
            while stack:
                cx, cy = stack.pop()
                box = [min(box[0], cx), min(box[1], cy), max(box[2], cx), max(box[3], cy)]
                for nx, ny in ((cx + 1, cy), (cx - 1, cy), (cx, cy + 1), (cx, cy - 1)):
                    if 0 <= nx < w and 0 <= ny < h and px[nx, ny] and (nx, ny) not in seen:
                        seen.add((nx, ny))
                        stack.append((nx, ny))
            if (box[2] - box[0]) * (box[3] - box[1]) >= 4:
                boxes.append(box)
    return boxes


def describe():
    sprites = [Sprite("dummy/joint", joint, fields={"what": "the ball of a joint"})]
    for view in ("front", "side"):
        sprites.append(Sprite(f"dummy/{view}/torso", torso, (view,), fields={"part": "torso", "view": view}))
        sprites.append(Sprite(f"dummy/{view}/head", head, (view,), fields={"part": "head", "view": view}))
        for name in LIMBS:
            sprites.append(Sprite(f"dummy/{view}/{name}", limb, (name, view), fields={"part": name, "view": view}))
        sprites.append(Sprite(f"view/{view}", view_icon, (view,), fields={"what": f"the dummy seen from the {view}"}))
    sprites.append(Sprite("sheep/open", quelvina, (True,), fields={"sheep": "Quelvina", "eyes": "open"}))
    sprites.append(Sprite("sheep/closed", quelvina, (False,), fields={"sheep": "Quelvina", "eyes": "closed"}))
    return Activity(folder="a_5_1_2", sprites=sprites)
