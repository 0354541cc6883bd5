"""Farm pictures made like photographs: a drawn landscape (sky, ground, and farm pieces drawn in shapes:
a red barn, a hen house, a wooden fence, a pond, furrows, mud, hay bales) with Noto emoji stickers set
on it. The album and the farm puzzle show them; each lists its own scenes.

A scene is (name, sky, ground, horizon, pieces, items):
    sky, ground   top and bottom colours of the two gradients
    horizon       where the ground starts, as a share of the height
    pieces        drawn pieces: (kind, centre x, centre y, size), shares of the width, height, height
    items         emoji: (emoji, centre x, centre y, size), the same measures
"""

from PIL import Image, ImageDraw

from . import draw as D

SKY = ((150, 210, 255), (210, 236, 255))
GRASS = ((130, 200, 96), (84, 160, 62))
SS = 2


def _barn(layer, W, H, cx, cy, s):
    w, h = s * 1.1 * H, s * H
    x0, y0 = cx * W - w / 2, cy * H - h / 2
    body = D.mask_polygon(W, H, [(x0, y0 + h * 0.35), (x0 + w / 2, y0), (x0 + w, y0 + h * 0.35), (x0 + w, y0 + h),
                                 (x0, y0 + h)])
    D.shadow(layer, body, offset=(int(0.01 * W), int(0.01 * H)), blur=int(0.006 * W), opacity=0.25)
    D.fill(layer, body, (196, 52, 44))
    roof = Image.new("L", (W, H), 0)
    D.stroke(ImageDraw.Draw(roof), [(x0 - w * 0.04, y0 + h * 0.38), (x0 + w / 2, y0 - h * 0.02),
                                    (x0 + w * 1.04, y0 + h * 0.38)], int(0.06 * h))
    D.fill(layer, roof, (250, 244, 236))
    door = [x0 + w * 0.3, y0 + h * 0.5, x0 + w * 0.7, y0 + h]
    dm = Image.new("L", (W, H), 0)
    ImageDraw.Draw(dm).rectangle(door, fill=255)
    D.fill(layer, dm, (150, 36, 32))
    cross = Image.new("L", (W, H), 0)
    d = ImageDraw.Draw(cross)
    lw = max(2, int(0.025 * h))
    d.rectangle(door, outline=255, width=lw)
    d.line([(door[0], door[1]), (door[2], door[3])], fill=255, width=lw)
    d.line([(door[2], door[1]), (door[0], door[3])], fill=255, width=lw)
    d.rectangle([x0 + w * 0.42, y0 + h * 0.2, x0 + w * 0.58, y0 + h * 0.36], fill=255)
    D.fill(layer, cross, (250, 244, 236))


def _henhouse(layer, W, H, cx, cy, s):
    w, h = s * H, s * 0.8 * H
    x0, y0 = cx * W - w / 2, cy * H - h / 2
    body = Image.new("L", (W, H), 0)
    ImageDraw.Draw(body).rectangle([x0, y0 + h * 0.3, x0 + w, y0 + h], fill=255)
    D.fill(layer, body, (200, 150, 96))
    planks = Image.new("L", (W, H), 0)
    d = ImageDraw.Draw(planks)
    for i in range(1, 6):
        x = x0 + w * i / 6
        d.line([(x, y0 + h * 0.3), (x, y0 + h)], fill=255, width=max(1, int(0.01 * w)))
    D.fill(layer, planks, (160, 110, 66))
    D.fill(layer, D.mask_polygon(W, H, [(x0 - w * 0.08, y0 + h * 0.32), (x0 + w / 2, y0), (x0 + w * 1.08, y0 + h * 0.32)]),
           (120, 70, 50))
    hole = D.mask_ellipse(W, H, [x0 + w * 0.38, y0 + h * 0.5, x0 + w * 0.62, y0 + h * 0.8])
    D.fill(layer, hole, (60, 40, 30))
    ramp = Image.new("L", (W, H), 0)
    D.stroke(ImageDraw.Draw(ramp), [(x0 + w * 0.5, y0 + h * 0.8), (x0 + w * 0.9, y0 + h * 1.12)], int(0.06 * h))
    D.fill(layer, ramp, (170, 120, 70))


def _fence(layer, W, H, cx, cy, s):
    """A wooden fence right across the picture, its posts `s` high, its foot at `cy`."""
    foot = cy * H
    m = Image.new("L", (W, H), 0)
    d = ImageDraw.Draw(m)
    ph = s * H
    for i in range(13):
        x = i * W / 12
        d.rectangle([x - 0.008 * W, foot - ph, x + 0.008 * W, foot], fill=255)
    d.rectangle([0, foot - ph * 0.8, W, foot - ph * 0.66], fill=255)
    d.rectangle([0, foot - ph * 0.42, W, foot - ph * 0.28], fill=255)
    D.shadow(layer, m, offset=(int(0.004 * W), int(0.006 * H)), blur=3, opacity=0.25)
    D.fill(layer, m, (176, 124, 78))


def _pond(layer, W, H, cx, cy, s):
    w, h = s * 1.8 * H, s * 0.7 * H
    box = [cx * W - w / 2, cy * H - h / 2, cx * W + w / 2, cy * H + h / 2]
    water = D.mask_ellipse(W, H, box)
    D.fill(layer, D.grow_mask(water, int(0.01 * W)), (160, 130, 90))
    D.fill(layer, water, D.gradient(W, H, (110, 180, 230), (60, 130, 200)))
    D.fill(layer, D.mask_ellipse(W, H, [box[0] + w * 0.15, box[1] + h * 0.2, box[0] + w * 0.45, box[1] + h * 0.35]),
           (*D.WHITE, 80))


def _furrows(layer, W, H, cx, cy, s):
    """Rows of dark soil from the horizon down, the vegetable patch's."""
    top, bottom = (cy - s / 2) * H, (cy + s / 2) * H
    for i in range(5):
        y0 = top + (bottom - top) * i / 5
        y1 = y0 + (bottom - top) / 5 * 0.6
        m = Image.new("L", (W, H), 0)
        ImageDraw.Draw(m).rounded_rectangle([cx * W - 0.42 * W, y0, cx * W + 0.42 * W, y1], radius=(y1 - y0) / 2,
                                            fill=255)
        D.fill(layer, m, (126, 86, 56))


def _mud(layer, W, H, cx, cy, s):
    for dx, dy, r in [(0, 0, 1.0), (-0.6, 0.15, 0.6), (0.55, 0.1, 0.7)]:
        w, h = s * r * 1.6 * H, s * r * 0.5 * H
        x, y = cx * W + dx * s * H, cy * H + dy * s * H
        D.fill(layer, D.mask_ellipse(W, H, [x - w / 2, y - h / 2, x + w / 2, y + h / 2]), (128, 92, 62))


def _hay(layer, W, H, cx, cy, s):
    w, h = s * 1.3 * H, s * H
    m = Image.new("L", (W, H), 0)
    ImageDraw.Draw(m).rounded_rectangle([cx * W - w / 2, cy * H - h / 2, cx * W + w / 2, cy * H + h / 2],
                                        radius=h * 0.25, fill=255)
    D.shadow(layer, m, offset=(int(0.006 * W), int(0.008 * H)), blur=4, opacity=0.25)
    D.fill(layer, m, (236, 200, 96))
    lines = Image.new("L", (W, H), 0)
    d = ImageDraw.Draw(lines)
    for i in (1, 2):
        x = cx * W - w / 2 + w * i / 3
        d.line([(x, cy * H - h / 2), (x, cy * H + h / 2)], fill=255, width=max(2, int(0.04 * h)))
    D.fill(layer, lines, (200, 150, 60))


PIECES = {"barn": _barn, "henhouse": _henhouse, "fence": _fence, "pond": _pond, "furrows": _furrows,
          "mud": _mud, "hay": _hay}


def photo(size, name, sky, ground, horizon, pieces, items):
    """The scene as a picture of `size` (w, h)."""
    w, h = size
    W, H = w * SS, h * SS
    layer = D.new(W, H)
    split = int(H * horizon)
    layer.alpha_composite(D.gradient(W, max(1, split), sky[0], sky[1]), (0, 0))
    if split < H:
        layer.alpha_composite(D.gradient(W, H - split, ground[0], ground[1]), (0, split))
    for kind, cx, cy, s in pieces:
        PIECES[kind](layer, W, H, cx, cy, s)
    for emoji, cx, cy, s in items:
        px = int(H * s)
        sticker = D.emoji(emoji, px)
        layer.alpha_composite(sticker, (int(W * cx - sticker.width / 2), int(H * cy - sticker.height / 2)))
    return D.down(layer, w, h).convert("RGBA")
