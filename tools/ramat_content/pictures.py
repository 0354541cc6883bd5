"""The UI atlas: every sprite of the menus and shared widgets, one PNG per sprite under data/atlas.

Each picture is a `Picture` entry (its sprite name, how it is drawn, its size and colours); the list is
written to tools/manifests/pictures.json. Sprites that the shell tints (tile borders, title plates,
counters, the background) are drawn white with light grey shading, so the tint shows true.
"""

import concurrent.futures
import math
import os
import random
from dataclasses import dataclass, field

from PIL import Image, ImageChops, ImageDraw, ImageFilter

from . import common, sheep, widgets as W
from . import draw as D

# Bright colours of the interface (buttons and badges).
GREEN = (76, 196, 80)
RED = (238, 82, 83)
BLUE = (64, 160, 240)
ORANGE = (255, 160, 40)
PURPLE = (160, 90, 220)
TEAL = (30, 190, 200)
PINK = (240, 96, 150)
YELLOW = (255, 205, 60)
GREY = (140, 140, 170)


@dataclass
class Picture:
    name: str  # sprite name; the file is data/atlas/<name>.png
    kind: str
    size: tuple
    params: dict = field(default_factory=dict)

    def manifest(self):
        entry = {"name": self.name, "path": f"data/atlas/{self.name}.png", "kind": self.kind,
                 "size": f"{self.size[0]}x{self.size[1]}"}
        for key in sorted(self.params):
            value = self.params[key]
            entry[key] = [_hex(v) for v in value] if isinstance(value, list) else _hex(value)
        return entry


def _hex(value):
    if isinstance(value, tuple) and len(value) == 3 and all(isinstance(c, int) for c in value):
        return "#%02X%02X%02X" % value
    return value


# --- builders -------------------------------------------------------------------------------------------


def _round_button(p):
    return W.round_button(p.size[0], p.params["color"], icon=p.params.get("icon"), emoji=p.params.get("emoji"),
                          icon_size=p.params.get("emoji_size", 0.62))


def _pill_button(p):
    label = (p.params["text"], p.params["text_size"]) if "text" in p.params else None
    return W.pill_button(p.size[0], p.size[1], p.params["color"], icon=p.params.get("icon"), label=label)


def _white_tile(p):
    return W.white_tile(p.size[0], p.size[1], p.params["radius"], ring=p.params.get("ring"))


def _white_circle(p):
    return W.white_circle(p.size[0], ring=p.params.get("ring"))


def _panel(p):
    return W.panel(p.size[0], p.size[1], p.params["radius"], border_width=p.params.get("border", 8))


def _icon_tile(p):
    return W.icon_tile(p.size[0], p.params["color"], p.params["emoji"])


def _badge(p):
    return W.badge_circle(p.size[0], p.params["color"], emoji=p.params["emoji"])


def _emoji(p):
    pic = D.emoji(p.params["emoji"], min(p.size))
    if p.params.get("sticker"):
        pic = D.fit(D.outline_sticker(pic, max(2, min(p.size) // 24)), *p.size)
    return D.fit(pic, *p.size)


def _sheep_still(p):
    return sheep.still(sheep.by_level(p.params["level"]), *p.size)


def _sheep_badge(p):
    s = sheep.by_level(p.params["level"])
    return W.badge_circle(p.size[0], s.accent, picture=sheep.still(s, p.size[0], p.size[0], ground=False),
                          emoji_size=0.78)


def _sheep_frame(p):
    s = sheep.by_level(p.params["level"])
    table = sheep.ANIMATIONS[p.params["animation"]]
    return sheep.frame(s, p.size[0], *table[p.params["frame"] - 1])


def _hint_arrow(p):
    """A fat white arrow with a dark edge, pointing right, seen on any background."""
    w, h = p.size
    S = D.SS
    layer = D.new(w * S, h * S)
    pts = D.arrow_points(0.1 * w * S, 0.1 * h * S, 0.9 * w * S, 0.8 * h * S, shaft=0.46, head=0.5)
    m = D.mask_polygon(w * S, h * S, pts)
    rounded = D.grow_mask(m, int(0.03 * h * S)).filter(ImageFilter.GaussianBlur(0.02 * h * S))
    rounded = rounded.point(lambda v: 255 if v > 128 else 0)
    D.shadow(layer, rounded, offset=(0, int(0.05 * h * S)), blur=0.03 * h * S, color=(40, 20, 60), opacity=0.3)
    D.fill(layer, D.grow_mask(rounded, int(0.05 * h * S)), p.params["edge"])
    D.fill(layer, rounded, D.WHITE)
    return D.down(layer, w, h)


def _hand_hint(p):
    """A hand emoji with motion marks: dragging (curved trail) or letting go (rings under the hand)."""
    w, h = p.size
    S = D.SS
    layer = D.new(w * S, h * S)
    m = Image.new("L", (w * S, h * S), 0)
    d = ImageDraw.Draw(m)
    color = p.params["mark"]
    if p.params["gesture"] == "drag":
        for i, r in enumerate((0.44, 0.34)):
            d.arc([(0.5 - r) * w * S, (0.62 - r) * h * S, (0.5 + r) * w * S, (0.62 + r) * h * S], 200, 250,
                  fill=255, width=int(0.05 * w * S))
        for x, y, r in ((0.14, 0.72, 0.035), (0.1, 0.84, 0.025)):
            d.ellipse([(x - r) * w * S, (y - r) * h * S, (x + r) * w * S, (y + r) * h * S], fill=255)
    else:
        d.ellipse([0.2 * w * S, 0.74 * h * S, 0.8 * w * S, 0.96 * h * S], outline=255, width=int(0.04 * w * S))
        d.ellipse([0.34 * w * S, 0.8 * h * S, 0.66 * w * S, 0.9 * h * S], fill=255)
    D.fill(layer, D.grow_mask(m, int(0.015 * w * S)), D.WHITE)
    D.fill(layer, m, color)
    out = D.down(layer, w, h)
    hand = D.outline_sticker(D.emoji(p.params["emoji"], int(min(w, h) * 0.72)), max(2, w // 30))
    hand = D.fit(hand, int(w * 0.78), int(h * 0.78))
    out.alpha_composite(hand, ((w - hand.width) // 2 + int(w * 0.06), int(h * 0.03)))
    return out


def _check_mark(p):
    """A tick without a disc, white-edged, for the settings hint button."""
    w, h = p.size
    S = D.SS
    layer = D.new(w * S, h * S)
    m = Image.new("L", (w * S, h * S), 0)
    D.stroke(ImageDraw.Draw(m), [(0.16 * w * S, 0.52 * h * S), (0.4 * w * S, 0.76 * h * S),
                                 (0.84 * w * S, 0.24 * h * S)], 0.16 * w * S)
    D.fill(layer, D.grow_mask(m, int(0.06 * w * S)), D.WHITE)
    D.fill(layer, m, p.params["color"])
    return D.down(layer, w, h)


def _star(p):
    w, h = p.size
    S = D.SS
    layer = D.new(w * S, h * S)
    cx, cy = w * S / 2, h * S * 0.5
    m = D.mask_polygon(w * S, h * S, D.star_points(cx, cy, 0.38 * w * S, 0.18 * w * S))
    m = D.grow_mask(m, int(0.02 * w * S)).filter(ImageFilter.GaussianBlur(0.02 * w * S)).point(
        lambda v: 255 if v > 110 else 0)
    D.shadow(layer, m, offset=(0, int(0.04 * h * S)), blur=0.02 * w * S, color=(40, 20, 60), opacity=0.3)
    D.fill(layer, D.grow_mask(m, int(0.05 * w * S)), D.WHITE)
    D.fill(layer, m, D.gradient(w * S, h * S, (255, 230, 90), (255, 170, 20)))
    shine = D.mask_ellipse(w * S, h * S, [0.36 * w * S, 0.22 * h * S, 0.5 * w * S, 0.42 * h * S])
    D.fill(layer, shine.point(lambda v: int(v * 0.6)), D.WHITE)
    return D.down(layer, w, h)


def _loading(p):
    """Twelve dots in a ring, fading round: turned in 30 degree steps it seems to spin."""
    size = p.size[0]
    S = size * D.SS
    layer = D.new(S, S)
    colors = p.params["colors"]
    for i in range(12):
        a = math.radians(-90 + i * 30)
        r = 0.36 * S
        dr = (0.05 + 0.055 * (i / 11)) * S
        cx, cy = S / 2 + r * math.cos(a), S / 2 + r * math.sin(a)
        m = D.mask_ellipse(S, S, [cx - dr, cy - dr, cx + dr, cy + dr])
        D.fill(layer, D.grow_mask(m, int(0.012 * S)), D.WHITE)
        D.fill(layer, m, colors[i % len(colors)])
    return D.down(layer, size, size)


def _background(p):
    """White meadow with grey hills, clouds and dots, for the shell to tint with the screen colour."""
    w, h = p.size
    S = 2
    layer = D.new(w * S, h * S, D.WHITE)
    d = ImageDraw.Draw(layer)
    rnd = random.Random(7)
    for _ in range(26):  # soft big dots
        x, y, r = rnd.uniform(0, w), rnd.uniform(0, h * 0.7), rnd.uniform(10, 46)
        g = rnd.choice((244, 246, 248))
        d.ellipse([(x - r) * S, (y - r) * S, (x + r) * S, (y + r) * S], fill=(g, g, g, 255))
    for cx, cy, sc in ((0.16, 0.18, 1.0), (0.72, 0.12, 1.3), (0.48, 0.3, 0.8), (0.9, 0.36, 0.7)):
        for dx, dy, r in ((-0.9, 0.2, 0.55), (-0.3, -0.15, 0.75), (0.35, 0.0, 0.65), (0.9, 0.25, 0.45)):
            x, y, rr = (cx * w + dx * 60 * sc), (cy * h + dy * 60 * sc), r * 60 * sc
            d.ellipse([(x - rr) * S, (y - rr) * S, (x + rr) * S, (y + rr) * S], fill=(238, 238, 240, 255))
    d.ellipse([-0.2 * w * S, 0.7 * h * S, 0.7 * w * S, 1.5 * h * S], fill=(232, 232, 232, 255))
    d.ellipse([0.35 * w * S, 0.76 * h * S, 1.3 * w * S, 1.6 * h * S], fill=(224, 224, 224, 255))
    for _ in range(40):  # flowers on the hills
        x, y = rnd.uniform(0, w), rnd.uniform(0.8 * h, 0.98 * h)
        r = rnd.uniform(3, 7)
        d.ellipse([(x - r) * S, (y - r) * S, (x + r) * S, (y + r) * S], fill=(250, 250, 250, 255))
        d.ellipse([(x - r * 0.4) * S, (y - r * 0.4) * S, (x + r * 0.4) * S, (y + r * 0.4) * S],
                  fill=(210, 210, 210, 255))
    return layer.resize((w, h), Image.LANCZOS)


def _logo(p):
    """The game's name in bold letters of many colours, white-edged, with a sheep."""
    w, h = p.size
    S = D.SS
    layer = D.new(w * S, h * S)
    text = p.params["text"]
    colors = p.params["colors"]
    lamb_w = int(h * 0.95)
    room = (w - lamb_w) * S * 0.96  # the letters keep clear of the sheep at the right
    size = int(h * 0.78 * S)
    while True:
        f = D.font(True, size)
        widths = [f.getlength(c) for c in text]
        total = sum(widths) + 0.02 * size * (len(text) - 1)
        if total + 0.1 * h * S <= room:
            break
        size -= S
    x = (room - total) / 2 + 0.04 * h * S
    letters = []
    for i, c in enumerate(text):
        dy = (-0.06 if i % 2 else 0.04) * h * S
        m = Image.new("L", (w * S, h * S), 0)
        ImageDraw.Draw(m).text((x, h * S * 0.4 + dy), c, font=f, fill=255, anchor="lm")
        letters.append((m, colors[i % len(colors)]))
        x += widths[i] + 0.02 * size
    everything = Image.new("L", (w * S, h * S), 0)
    for m, _ in letters:
        everything = ImageChops.lighter(everything, m)
    edge = D.grow_mask(everything, int(0.05 * h * S))
    D.shadow(layer, edge, offset=(0, int(0.05 * h * S)), blur=0.03 * h * S, color=(40, 20, 60), opacity=0.35)
    D.fill(layer, edge, D.WHITE)
    for m, color in letters:
        D.fill(layer, m, D.gradient(w * S, h * S, D.lighter(color, 0.25), color))
    out = D.down(layer, w, h)
    lamb = sheep.still(sheep.by_level(1), lamb_w, lamb_w, ground=False)
    out.alpha_composite(lamb, (w - lamb.width, (h - lamb.height) // 2))
    return out


def _flag(p):
    """A language button: a round flag with a white edge and the language's two letters."""
    size = p.size[0]
    S = size * D.SS
    layer = D.new(S, S)
    box = [0.07 * S, 0.035 * S, 0.93 * S, 0.895 * S]
    disc = D.mask_ellipse(S, S, box)
    D.shadow(layer, disc, offset=(0, int(0.025 * S)), blur=0.015 * S, color=(40, 20, 60), opacity=0.3)
    D.fill(layer, disc, D.WHITE)
    inner_box = [box[0] + 0.055 * S, box[1] + 0.055 * S, box[2] - 0.055 * S, box[3] - 0.055 * S]
    inner = D.mask_ellipse(S, S, inner_box)
    stripes = D.new(S, S, (255, 204, 0))
    sd = ImageDraw.Draw(stripes)
    red = (218, 18, 26)
    y0, y1 = inner_box[1], inner_box[3]
    if p.params["flag"] == "es":
        sd.rectangle([0, 0, S, y0 + (y1 - y0) * 0.25], fill=red + (255,))
        sd.rectangle([0, y0 + (y1 - y0) * 0.75, S, S], fill=red + (255,))
    else:  # four red stripes on gold
        band = (y1 - y0) / 9
        for i in range(4):
            top = y0 + band * (1 + 2 * i)
            sd.rectangle([0, top, S, top + band], fill=red + (255,))
    D.fill(layer, inner, stripes)
    shine = D.mask_ellipse(S, S, [0.22 * S, 0.12 * S, 0.78 * S, 0.42 * S])
    D.fill(layer, ImageChops.multiply(shine, inner).point(lambda v: int(v * 0.25)), D.WHITE)
    out = D.down(layer, size, size)
    label = D.new(size * D.SS, size * D.SS)
    m = D.text_mask(size * D.SS, size * D.SS, p.params["text"], int(0.3 * S), (S / 2, (box[1] + box[3]) / 2))
    D.fill(label, D.grow_mask(m, int(0.035 * S)), (70, 40, 60))
    D.fill(label, m, D.WHITE)
    out.alpha_composite(D.down(label, size, size))
    return out


def _level_button(p):
    """A level badge: a big tile in the level's colour with its number, its sheep and 1 to 3 stars."""
    w, h = p.size
    s = sheep.by_level(p.params["level"])
    S = D.SS
    layer = D.new(w * S, h * S)
    R = 0.16 * w * S
    pad = 0.05 * w * S
    depth = 0.04 * h * S
    bottom_pad = depth * 0.7 + 0.05 * w * S
    x0, y0, x1, y1 = pad, 0.03 * w * S, w * S - pad, h * S - bottom_pad
    outer = Image.new("L", (w * S, h * S), 0)
    ImageDraw.Draw(outer).rounded_rectangle([x0, y0, x1, y1], radius=R, fill=255)
    D.shadow(layer, outer, offset=(0, int(depth * 0.7)), blur=0.015 * w * S, color=(40, 20, 60), opacity=0.3)
    D.fill(layer, outer, D.WHITE)
    e = 0.035 * w * S
    rim = Image.new("L", (w * S, h * S), 0)
    ImageDraw.Draw(rim).rounded_rectangle([x0 + e, y0 + e + depth, x1 - e, y1 - e], radius=R - e, fill=255)
    D.fill(layer, rim, D.darker(s.accent, 0.25))
    body = Image.new("L", (w * S, h * S), 0)
    ImageDraw.Draw(body).rounded_rectangle([x0 + e, y0 + e, x1 - e, y1 - e - depth], radius=R - e, fill=255)
    D.fill(layer, body, D.gradient(w * S, h * S, D.lighter(s.accent, 0.35), s.accent))
    glow = D.mask_ellipse(w * S, h * S, [0.1 * w * S, 0.22 * h * S, 0.9 * w * S, 0.78 * h * S])
    D.fill(layer, ImageChops.multiply(glow.filter(ImageFilter.GaussianBlur(0.08 * w * S)), body).point(
        lambda v: int(v * 0.45)), D.WHITE)
    num = D.text_mask(w * S, h * S, str(s.level), int(0.26 * h * S), (0.5 * w * S, 0.17 * h * S))
    D.fill(layer, D.grow_mask(num, int(0.018 * h * S)), D.darker(s.accent, 0.35))
    D.fill(layer, num, D.WHITE)
    out = D.down(layer, w, h)
    lamb = sheep.still(s, int(w * 0.78), int(h * 0.5))
    out.alpha_composite(lamb, ((w - lamb.width) // 2, int(h * 0.3)))
    star = _star(Picture("star", "star", (int(w * 0.2), int(w * 0.2))))
    n = s.level
    gap = int(w * 0.2)
    left = (w - gap * n) // 2
    for i in range(n):
        out.alpha_composite(star, (left + i * gap, int(h * 0.72)))
    return out


def _header_bar(p):
    """The header's ribbon across the top: a white band with a scalloped lower edge."""
    w, h = p.size
    S = D.SS
    layer = D.new(w * S, h * S)
    m = Image.new("L", (w * S, h * S), 0)
    d = ImageDraw.Draw(m)
    d.rectangle([0, 0, w * S, 0.72 * h * S], fill=255)
    n = 8
    r = w * S / n / 2
    for i in range(n):
        cx = r + i * 2 * r
        d.ellipse([cx - r, 0.72 * h * S - r * 0.45, cx + r, 0.72 * h * S + r * 0.45], fill=255)
    D.shadow(layer, m, offset=(0, int(0.06 * h * S)), blur=0.04 * h * S, color=(40, 20, 60), opacity=0.25)
    D.fill(layer, m, (236, 236, 240))
    D.fill(layer, _shift_up(m, int(0.06 * h * S)), D.WHITE)
    return D.down(layer, w, h)


def _shift_up(m, dy):
    out = Image.new("L", m.size, 0)
    out.paste(m, (0, -dy))
    return out


def _joystick_base(p):
    size = p.size[0]
    S = size * D.SS
    layer = D.new(S, S)
    disc = D.mask_ellipse(S, S, [0.03 * S, 0.03 * S, 0.97 * S, 0.97 * S])
    D.fill(layer, disc, (255, 255, 255, 150))
    ring = D.mask_ellipse(S, S, [0.03 * S, 0.03 * S, 0.97 * S, 0.97 * S])
    hole = D.mask_ellipse(S, S, [0.08 * S, 0.08 * S, 0.92 * S, 0.92 * S])
    D.fill(layer, ImageChops.subtract(ring, hole), p.params["color"])
    tri = Image.new("L", (S, S), 0)
    d = ImageDraw.Draw(tri)
    c = S / 2
    for dx, dy in ((0, -1), (0, 1), (-1, 0), (1, 0)):
        tip = (c + dx * 0.4 * S, c + dy * 0.4 * S)
        b1 = (c + dx * 0.3 * S - dy * 0.07 * S, c + dy * 0.3 * S - dx * 0.07 * S)
        b2 = (c + dx * 0.3 * S + dy * 0.07 * S, c + dy * 0.3 * S + dx * 0.07 * S)
        d.polygon([tip, b1, b2], fill=255)
    D.fill(layer, tri, p.params["color"])
    return D.down(layer, size, size)


def _joystick_pad(p):
    size = p.size[0]
    S = size * D.SS
    layer = D.new(S, S)
    m = Image.new("L", (S, S), 0)
    d = ImageDraw.Draw(m)
    d.rounded_rectangle([0.35 * S, 0.04 * S, 0.65 * S, 0.9 * S], radius=0.08 * S, fill=255)
    d.rounded_rectangle([0.06 * S, 0.32 * S, 0.94 * S, 0.62 * S], radius=0.08 * S, fill=255)
    D.shadow(layer, m, offset=(0, int(0.03 * S)), blur=0.02 * S, color=(40, 20, 60), opacity=0.3)
    D.fill(layer, D.grow_mask(m, int(0.02 * S)), D.WHITE)
    D.fill(layer, m, D.gradient(S, S, D.lighter(p.params["color"], 0.3), p.params["color"]))
    tri = Image.new("L", (S, S), 0)
    td = ImageDraw.Draw(tri)
    c = S / 2
    for dx, dy in ((0, -1), (0, 1), (-1, 0), (1, 0)):
        tip = (c + dx * 0.42 * S, c + dy * 0.42 * S)
        b1 = (c + dx * 0.26 * S - dy * 0.1 * S, c + dy * 0.26 * S - dx * 0.1 * S)
        b2 = (c + dx * 0.26 * S + dy * 0.1 * S, c + dy * 0.26 * S + dx * 0.1 * S)
        td.polygon([tip, b1, b2], fill=255)
    D.fill(layer, tri, D.WHITE)
    return D.down(layer, size, size)


BUILDERS = {
    "round_button": _round_button, "pill_button": _pill_button, "white_tile": _white_tile,
    "white_circle": _white_circle, "panel": _panel, "icon_tile": _icon_tile, "badge": _badge,
    "emoji": _emoji, "sheep_still": _sheep_still, "sheep_badge": _sheep_badge, "sheep_frame": _sheep_frame,
    "hint_arrow": _hint_arrow, "hand_hint": _hand_hint, "check_mark": _check_mark, "star": _star,
    "loading": _loading, "background": _background, "logo": _logo, "flag": _flag,
    "level_button": _level_button, "header_bar": _header_bar, "joystick_base": _joystick_base,
    "joystick_pad": _joystick_pad,
}


def build(picture):
    img = BUILDERS[picture.kind](picture)
    if img.size != tuple(picture.size):
        raise common.GeneratorError(f"{picture.name}: drawn at {img.size}, asked {picture.size}")
    return img


# --- the list ---------------------------------------------------------------------------------------------

CATEGORY_EMOJI = {1: "\U0001F524", 2: "\U0001F522", 3: "\U0001F3B5", 4: "\U0001F9E9", 5: "\U0001F938",
                  6: "\U0001F60A", 7: "\U0001F3A8", 8: "\U0001F404"}


def atlas(activities, category_colors):
    """Every sprite of the UI atlas, sorted by name."""
    P = Picture
    pics = []
    for level in (1, 2, 3):
        s = sheep.by_level(level)
        pics.append(P(f"selector/level/{level}", "sheep_still", (280, 260), {"level": level, "sheep": s.name}))
        pics.append(P(f"header/{level}", "sheep_badge", (128, 128), {"level": level, "sheep": s.name,
                                                                      "color": s.accent}))
        pics.append(P(f"selector/level_button/{level}", "level_button", (260, 300),
                      {"level": level, "sheep": s.name, "color": s.accent}))
        for anim, table in sheep.ANIMATIONS.items():
            for i in range(1, len(table) + 1):
                pics.append(P(f"animation/{s.name}_{anim}_{i:02d}", "sheep_frame", (180, 180),
                              {"level": level, "sheep": s.name, "animation": anim, "frame": i}))
    for a in activities:
        c = a["category"]
        pics.append(P(f"a_{c}_{a['level']}_{a['id']}", "icon_tile", (180, 180),
                      {"emoji": a["icon"], "color": category_colors[c]}))
    for c in range(1, 9):
        pics.append(P(f"categories/{c}", "badge", (120, 120), {"emoji": CATEGORY_EMOJI[c],
                                                                "color": category_colors[c]}))
    buttons = [
        ("menu/button_start", 220, GREEN, "play", None),
        ("menu/button_close", 110, RED, "close", None),
        ("menu/button_back", 110, ORANGE, "arrow_left", None),
        ("menu/button_levels", 110, PURPLE, "home", None),
        ("menu/button_help", 110, BLUE, "question", None),
        ("menu/button_info", 110, TEAL, "info", None),
        ("menu/button_requirements", 110, TEAL, "tablet", None),
        ("menu/button_settings", 96, GREY, "gear", None),
        ("menu/button_sound_on", 96, BLUE, "speaker_on", None),
        ("menu/button_sound_off", 96, GREY, "speaker_off", None),
        ("menu/button_report", 96, ORANGE, None, "\U0001F4CB"),
        ("menu/button_delete", 96, RED, None, "\U0001F5D1\uFE0F"),
        ("menu/button_yes", 130, GREEN, "check", None),
        ("menu/button_no", 130, RED, "close", None),
        ("menu/button_check", 150, GREEN, "check", None),
        ("menu/button_case", 120, BLUE, "case", None),
        ("menu/button_speak", 120, ORANGE, "speaker_on", None),
        ("menu/button_gallery", 110, PURPLE, None, "\U0001F5BC\uFE0F"),
        ("menu/button_save", 110, PINK, None, "\U0001F4F7"),
        ("menu/button_print", 110, TEAL, None, "\U0001F5A8\uFE0F"),
        ("menu/button_teacher", 96, PURPLE, None, "\U0001F9D1\u200D\U0001F3EB"),
        ("menu/arrow_left", 110, BLUE, "arrow_left", None),
        ("menu/arrow_right", 110, BLUE, "arrow_right", None),
        ("controls/play", 110, GREEN, "play", None),
        ("controls/pause", 110, ORANGE, "pause", None),
        ("controls/stop", 110, RED, "stop", None),
        ("controls/rewind", 110, BLUE, "rewind", None),
        ("controls/forward", 110, BLUE, "forward", None),
    ]
    for name, size, color, icon, emo in buttons:
        params = {"color": color}
        if icon:
            params["icon"] = icon
        if emo:
            params["emoji"] = emo
        pics.append(P(name, "round_button", (size, size), params))
    pics += [
        P("menu/button_ok", "pill_button", (220, 96), {"color": GREEN, "text": "OK", "text_size": 46}),
        P("menu/arrow_white", "hint_arrow", (110, 80), {"edge": (90, 60, 140), "points": "right"}),
        P("misc/icono_drag", "hand_hint", (120, 120), {"gesture": "drag", "emoji": "\U0001F446",
                                                       "mark": ORANGE}),
        P("misc/icono_release", "hand_hint", (120, 120), {"gesture": "release", "emoji": "\u270B",
                                                          "mark": BLUE}),
        P("misc/check", "round_button", (90, 90), {"color": GREEN, "icon": "check"}),
        P("misc/tick", "check_mark", (64, 64), {"color": GREEN}),
        P("misc/star", "star", (96, 96), {"color": YELLOW}),
        P("misc/loading", "loading", (128, 128), {"colors": [RED, ORANGE, YELLOW, GREEN, TEAL, BLUE, PURPLE,
                                                             PINK]}),
        P("menu/background", "background", (1024, 576), {"color": D.WHITE, "tinted": True}),
        P("menu/logo", "logo", (640, 220), {"text": "ramat", "colors": [RED, ORANGE, GREEN, BLUE, PURPLE]}),
        P("menu/language_es", "flag", (110, 110), {"flag": "es", "text": "ES"}),
        P("menu/language_ca", "flag", (110, 110), {"flag": "ca", "text": "CA"}),
        P("selector/tile/background", "white_tile", (220, 220), {"radius": 40, "tinted": True}),
        P("selector/tile/border", "white_tile", (220, 220), {"radius": 40, "ring": 14, "tinted": True}),
        P("selector/tile/label", "white_tile", (260, 70), {"radius": 32, "tinted": True}),
        P("selector/tile/completed", "star", (80, 80), {"color": YELLOW}),
        P("settings/selected", "round_button", (72, 72), {"color": GREEN, "icon": "check"}),
        P("settings/toggle_background", "white_tile", (140, 72), {"radius": 34, "tinted": True}),
        P("settings/toggle_on", "round_button", (64, 64), {"color": GREEN, "icon": "check"}),
        P("settings/toggle_off", "white_circle", (64, 64), {}),
        P("dialog/panel", "panel", (640, 480), {"radius": 48, "border": 10, "slice": 64}),
        P("dialog/title", "white_tile", (520, 96), {"radius": 44, "tinted": True}),
        P("header/bar", "header_bar", (512, 120), {"tinted": True}),
        P("counter/background", "white_circle", (150, 150), {"tinted": True}),
        P("counter/border", "white_circle", (150, 150), {"ring": 14, "tinted": True}),
        P("tutorial/background", "panel", (520, 400), {"radius": 48, "border": 0, "slice": 64}),
        P("tutorial/border", "white_tile", (520, 400), {"radius": 48, "ring": 18, "tinted": True, "slice": 64}),
        P("joystick/base", "joystick_base", (240, 240), {"color": BLUE}),
        P("joystick/knob", "round_button", (110, 110), {"color": ORANGE}),
        P("joystick/pad", "joystick_pad", (240, 240), {"color": BLUE}),
    ]
    names = [p.name for p in pics]
    dup = {n for n in names if names.count(n) > 1}
    if dup:
        raise common.GeneratorError(f"sprite names used twice: {sorted(dup)}")
    return sorted(pics, key=lambda p: p.name)


def _png(picture):
    return D.png_bytes(build(picture))


def generate(activities, category_colors, only=None):
    """Writes every sprite (or those whose names start with `only`) and the manifest."""
    pics = atlas(activities, category_colors)
    out_dir = common.DATA / "atlas"
    wanted = {f"{p.name}.png" for p in pics}
    changed = 0
    todo = [p for p in pics if not only or p.name.startswith(only)]
    # Pictures do not depend on each other: draw them on every core, write them in name order.
    with concurrent.futures.ProcessPoolExecutor(max_workers=min(16, os.cpu_count() or 1)) as pool:
        for p, data in zip(todo, pool.map(_png, todo, chunksize=4)):
            if common.write_bytes_if_changed(out_dir / f"{p.name}.png", data):
                changed += 1
    if not only:  # sprites that are no longer listed go
        for f in sorted(out_dir.rglob("*.png")):
            if f.relative_to(out_dir).as_posix() not in wanted:
                f.unlink()
                changed += 1
        for d in sorted(out_dir.rglob("*"), reverse=True):
            if d.is_dir() and not any(d.iterdir()):
                d.rmdir()
    common.write_json(common.MANIFESTS / "pictures.json", [p.manifest() for p in pics])
    common.log(f"pictures: {len(pics)} sprites, {changed} written or removed")
    return pics
