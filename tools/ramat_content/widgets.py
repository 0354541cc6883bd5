"""The shapes of the interface: glossy buttons with drawn or emoji icons, tiles, panels, badges."""

import math

from PIL import Image, ImageChops, ImageDraw, ImageFilter

from . import draw as D

# --- icons: white shapes on an S by S mask, centred ----------------------------------------------------


def _play(d, S):
    pts = [(0.39 * S, 0.29 * S), (0.39 * S, 0.71 * S), (0.73 * S, 0.5 * S)]
    d.polygon(pts, fill=255)
    D.stroke(d, pts + [pts[0]], 0.07 * S)


def _pause(d, S):
    for x in (0.33, 0.56):
        d.rounded_rectangle([x * S, 0.3 * S, (x + 0.12) * S, 0.7 * S], radius=0.04 * S, fill=255)


def _stop(d, S):
    d.rounded_rectangle([0.32 * S, 0.32 * S, 0.68 * S, 0.68 * S], radius=0.06 * S, fill=255)


def _double_triangle(d, S, right):
    for x0 in (0.26, 0.47):
        pts = [(x0, 0.32), (x0, 0.68), (x0 + 0.25, 0.5)]
        if not right:
            pts = [(1 - x, y) for x, y in pts]
        pts = [(x * S, y * S) for x, y in pts]
        d.polygon(pts, fill=255)
        D.stroke(d, pts + [pts[0]], 0.04 * S)


def _forward(d, S):
    _double_triangle(d, S, True)


def _rewind(d, S):
    _double_triangle(d, S, False)


def _close(d, S):
    w = 0.13 * S
    D.stroke(d, [(0.34 * S, 0.34 * S), (0.66 * S, 0.66 * S)], w)
    D.stroke(d, [(0.66 * S, 0.34 * S), (0.34 * S, 0.66 * S)], w)


def _check(d, S):
    D.stroke(d, [(0.29 * S, 0.52 * S), (0.44 * S, 0.67 * S), (0.72 * S, 0.36 * S)], 0.12 * S)


def _arrow(d, S, right=True):
    pts = [(0.28, 0.5), (0.7, 0.5)]
    head = [(0.52, 0.31), (0.72, 0.5), (0.52, 0.69)]
    if not right:
        pts = [(1 - x, y) for x, y in pts]
        head = [(1 - x, y) for x, y in head]
    D.stroke(d, [(x * S, y * S) for x, y in pts], 0.12 * S)
    D.stroke(d, [(x * S, y * S) for x, y in head], 0.12 * S)


def _arrow_right(d, S):
    _arrow(d, S, True)


def _arrow_left(d, S):
    _arrow(d, S, False)


def _glyph(text, size_ratio, dy=0.0):
    def painter(d, S):
        d.text((0.5 * S, (0.5 + dy) * S), text, font=D.font(True, int(size_ratio * S)), fill=255, anchor="mm")
    return painter


def _gear(d, S):
    cx = cy = 0.5 * S
    for i in range(8):
        a = math.radians(i * 45)
        pts = []
        for da, r in ((-11, 0.2), (-8, 0.31), (8, 0.31), (11, 0.2)):
            pts.append((cx + r * S * math.cos(a + math.radians(da)), cy + r * S * math.sin(a + math.radians(da))))
        d.polygon(pts, fill=255)
    d.ellipse([cx - 0.24 * S, cy - 0.24 * S, cx + 0.24 * S, cy + 0.24 * S], fill=255)
    d.ellipse([cx - 0.09 * S, cy - 0.09 * S, cx + 0.09 * S, cy + 0.09 * S], fill=0)


def _speaker_body(d, S, x=0.0):
    pts = [(0.24 + x, 0.42), (0.34 + x, 0.42), (0.5 + x, 0.28), (0.5 + x, 0.72), (0.34 + x, 0.58), (0.24 + x, 0.58)]
    pts = [(px * S, py * S) for px, py in pts]
    d.polygon(pts, fill=255)
    D.stroke(d, pts + [pts[0]], 0.05 * S)


def _speaker_on(d, S):
    _speaker_body(d, S, -0.04)
    for r in (0.14, 0.25):
        d.arc([(0.46 - r) * S, (0.5 - r) * S, (0.46 + r) * S, (0.5 + r) * S], -50, 50, fill=255, width=int(0.06 * S))


def _speaker_off(d, S):
    _speaker_body(d, S, -0.06)
    w = 0.06 * S
    D.stroke(d, [(0.58 * S, 0.4 * S), (0.76 * S, 0.6 * S)], w)
    D.stroke(d, [(0.76 * S, 0.4 * S), (0.58 * S, 0.6 * S)], w)


def _home(d, S):
    roof = [(0.5 * S, 0.22 * S), (0.78 * S, 0.48 * S), (0.22 * S, 0.48 * S)]
    d.polygon(roof, fill=255)
    D.stroke(d, roof + [roof[0]], 0.06 * S)
    d.rounded_rectangle([0.3 * S, 0.44 * S, 0.7 * S, 0.76 * S], radius=0.04 * S, fill=255)
    d.rounded_rectangle([0.44 * S, 0.56 * S, 0.56 * S, 0.77 * S], radius=0.03 * S, fill=0)


def _tablet(d, S):
    d.rounded_rectangle([0.3 * S, 0.22 * S, 0.7 * S, 0.78 * S], radius=0.07 * S, fill=255)
    d.rounded_rectangle([0.35 * S, 0.29 * S, 0.65 * S, 0.66 * S], radius=0.03 * S, fill=0)
    d.ellipse([0.47 * S, 0.69 * S, 0.53 * S, 0.75 * S], fill=0)


ICONS = {
    "play": _play, "pause": _pause, "stop": _stop, "rewind": _rewind, "forward": _forward,
    "close": _close, "check": _check, "arrow_left": _arrow_left, "arrow_right": _arrow_right,
    "question": _glyph("?", 0.66, 0.02), "info": _glyph("i", 0.58, 0.0), "gear": _gear,
    "speaker_on": _speaker_on, "speaker_off": _speaker_off, "home": _home, "case": _glyph("Aa", 0.42, 0.0),
    "tablet": _tablet,
}


def icon_mask(name, S):
    m = Image.new("L", (S, S), 0)
    ICONS[name](ImageDraw.Draw(m), S)
    return m


# --- buttons --------------------------------------------------------------------------------------------


def _shift(mask, dx, dy):
    out = Image.new("L", mask.size, 0)
    out.paste(mask, (int(dx), int(dy)))
    return out


def _button(w, h, color, shape_box, radius, icon=None, emoji=None, icon_size=0.62, label=None):
    """A glossy button: white sticker edge, darker rim below, gradient body, shine, icon or emoji."""
    W, H = w * D.SS, h * D.SS
    layer = D.new(W, H)

    def shape(box):
        if radius is None:
            return D.mask_ellipse(W, H, box)
        m = Image.new("L", (W, H), 0)
        ImageDraw.Draw(m).rounded_rectangle(box, radius=radius * D.SS, fill=255)
        return m

    x0, y0, x1, y1 = shape_box
    unit = min(x1 - x0, y1 - y0)
    edge = unit * 0.05
    depth = unit * 0.06
    outer = shape([x0, y0, x1, y1])
    D.shadow(layer, outer, offset=(0, int(depth * 0.8)), blur=unit * 0.03, color=(40, 20, 60), opacity=0.28)
    D.fill(layer, outer, D.WHITE)
    rim = shape([x0 + edge, y0 + edge + depth, x1 - edge, y1 - edge])
    D.fill(layer, rim, D.darker(color, 0.28))
    body = shape([x0 + edge, y0 + edge, x1 - edge, y1 - edge - depth])
    D.fill(layer, body, D.gradient(W, H, D.lighter(color, 0.3), color))
    bx0, by0, bx1, by1 = x0 + edge, y0 + edge, x1 - edge, y1 - edge - depth
    bw, bh = bx1 - bx0, by1 - by0
    shine = shape([bx0 + bw * 0.12, by0 + bh * 0.05, bx1 - bw * 0.12, by0 + bh * 0.45])
    D.fill(layer, ImageChops.multiply(shine, body).point(lambda v: int(v * 0.3)), D.WHITE)
    cx, cy = (bx0 + bx1) / 2, (by0 + by1) / 2
    if icon is not None:
        S = int(min(bw, bh))
        m = icon_mask(icon, S)
        placed = Image.new("L", (W, H), 0)
        placed.paste(m, (int(cx - S / 2), int(cy - S / 2)))
        D.fill(layer, _shift(placed, 0, S * 0.03), D.darker(color, 0.35))
        D.fill(layer, placed, D.WHITE)
    if emoji is not None:
        size = int(min(bw, bh) * icon_size)
        pic = D.emoji(emoji, size)
        layer.alpha_composite(pic, (int(cx - size / 2), int(cy - size / 2)))
    if label is not None:
        text, size = label
        m = D.text_mask(W, H, text, int(size * D.SS), (cx, cy))
        D.fill(layer, _shift(m, 0, size * D.SS * 0.06), D.darker(color, 0.35))
        D.fill(layer, m, D.WHITE)
    return D.down(layer, w, h)


def round_button(size, color, icon=None, emoji=None, icon_size=0.62):
    S = size * D.SS
    return _button(size, size, color, [S * 0.07, S * 0.035, S * 0.93, S * 0.895], None, icon, emoji, icon_size)


def pill_button(w, h, color, icon=None, emoji=None, label=None):
    W, H = w * D.SS, h * D.SS
    return _button(w, h, color, [H * 0.07, H * 0.035, W - H * 0.07, H * 0.895], h * 0.4, icon, emoji, 0.62, label)


# --- tintable white shapes (the shell tints them with category and level colours) -----------------------


def white_tile(w, h, radius, shade=(226, 226, 232), ring=None):
    """A white rounded tile with a light rim below; with ring, only a ring of that width."""
    W, H = w * D.SS, h * D.SS
    R = radius * D.SS
    layer = D.new(W, H)
    m = min(W, H)
    side, top, depth, blur = 0.05 * m, 0.03 * m, 0.04 * m, 0.015 * m
    bottom = H - depth - 3.2 * blur
    base = Image.new("L", (W, H), 0)
    ImageDraw.Draw(base).rounded_rectangle([side, top, W - side, bottom], radius=R, fill=255)
    D.shadow(layer, base, offset=(0, int(depth * 0.7)), blur=blur, color=(40, 20, 60), opacity=0.22)
    D.fill(layer, base, shade)
    body = Image.new("L", (W, H), 0)
    ImageDraw.Draw(body).rounded_rectangle([side, top, W - side, bottom - depth], radius=R, fill=255)
    D.fill(layer, body, D.WHITE)
    if ring is not None:
        hole = Image.new("L", (W, H), 0)
        r = ring * D.SS
        ImageDraw.Draw(hole).rounded_rectangle([side + r, top + r, W - side - r, bottom - depth - r],
                                               radius=max(1, R - r), fill=255)
        layer.putalpha(ImageChops.subtract(layer.getchannel("A"), hole))
    return D.down(layer, w, h)


def white_circle(size, ring=None, shade=(226, 226, 232)):
    S = size * D.SS
    layer = D.new(S, S)
    depth, blur = 0.04 * S, 0.015 * S
    box = [0.07 * S, 0.035 * S, 0.93 * S, 0.895 * S]
    D.shadow(layer, D.mask_ellipse(S, S, box), offset=(0, int(depth * 0.7)), blur=blur, color=(40, 20, 60),
             opacity=0.22)
    D.fill(layer, D.mask_ellipse(S, S, box), shade)
    top = [box[0], box[1], box[2], box[3] - depth]
    D.fill(layer, D.mask_ellipse(S, S, top), D.WHITE)
    if ring is not None:
        r = ring * D.SS
        hole = D.mask_ellipse(S, S, [top[0] + r, top[1] + r, top[2] - r, top[3] - r])
        layer.putalpha(ImageChops.subtract(layer.getchannel("A"), hole))
    return D.down(layer, size, size)


def panel(w, h, radius, border=(236, 228, 250), border_width=8, color=D.WHITE):
    """A dialog panel: white body, a soft coloured border and a shadow; corners suit nine-slicing."""
    W, H = w * D.SS, h * D.SS
    R, B = radius * D.SS, border_width * D.SS
    layer = D.new(W, H)
    pad = 20 * D.SS
    body = Image.new("L", (W, H), 0)
    ImageDraw.Draw(body).rounded_rectangle([pad, pad - 6 * D.SS, W - pad, H - pad], radius=R, fill=255)
    D.shadow(layer, body, offset=(0, 5 * D.SS), blur=4 * D.SS, color=(40, 20, 60), opacity=0.3)
    D.fill(layer, body, border)
    inner = Image.new("L", (W, H), 0)
    ImageDraw.Draw(inner).rounded_rectangle([pad + B, pad + B, W - pad - B, H - pad - B], radius=max(1, R - B),
                                            fill=255)
    D.fill(layer, inner, color)
    return D.down(layer, w, h)


def badge_circle(size, color, emoji=None, ring_color=D.WHITE, emoji_size=0.66, picture=None):
    """A coloured disc with a white ring holding an emoji or a picture."""
    S = size * D.SS
    layer = D.new(S, S)
    box = [0.07 * S, 0.035 * S, 0.93 * S, 0.895 * S]
    disc = D.mask_ellipse(S, S, box)
    D.shadow(layer, disc, offset=(0, int(0.025 * S)), blur=0.015 * S, color=(40, 20, 60), opacity=0.25)
    D.fill(layer, disc, ring_color)
    e = 0.055 * S
    inner = D.mask_ellipse(S, S, [box[0] + e, box[1] + e, box[2] - e, box[3] - e])
    D.fill(layer, inner, D.gradient(S, S, D.lighter(color, 0.25), color))
    out = D.down(layer, size, size)
    pic = picture if picture is not None else (D.emoji(emoji, int(size * emoji_size)) if emoji else None)
    if pic is not None:
        pic = D.fit(pic, int(size * emoji_size), int(size * emoji_size))
        cy = (box[1] + box[3]) / 2 / D.SS
        out.alpha_composite(pic, ((size - pic.width) // 2, int(cy - pic.height / 2)))
    return out


def icon_tile(size, color, emoji, emoji_size=0.74):
    """An activity icon: the emoji on a pastel rounded tile of the category colour."""
    S = size * D.SS
    layer = D.new(S, S)
    R = 0.22 * S
    pad = 0.02 * S
    tile = Image.new("L", (S, S), 0)
    ImageDraw.Draw(tile).rounded_rectangle([pad, pad, S - pad, S - pad], radius=R, fill=255)
    D.fill(layer, tile, D.gradient(S, S, D.lighter(color, 0.82), D.lighter(color, 0.6)))
    # soft sparkles so the tile does not look flat
    spots = Image.new("L", (S, S), 0)
    sd = ImageDraw.Draw(spots)
    for fx, fy, fr in ((0.16, 0.18, 0.05), (0.86, 0.2, 0.035), (0.84, 0.84, 0.05), (0.12, 0.8, 0.03)):
        sd.ellipse([(fx - fr) * S, (fy - fr) * S, (fx + fr) * S, (fy + fr) * S], fill=110)
    D.fill(layer, ImageChops.multiply(spots, tile), D.WHITE)
    out = D.down(layer, size, size)
    pic = D.emoji(emoji, int(size * emoji_size))
    # a soft shadow under the picture gives it weight on the tile
    sh = D.new(size, size)
    m = Image.new("L", (size, size), 0)
    m.paste(pic.getchannel("A"), ((size - pic.width) // 2, (size - pic.height) // 2 + int(size * 0.03)))
    D.fill(sh, m.filter(ImageFilter.GaussianBlur(size * 0.02)).point(lambda v: int(v * 0.3)), D.darker(color, 0.4))
    out.alpha_composite(sh)
    out.alpha_composite(pic, ((size - pic.width) // 2, (size - pic.height) // 2))
    return out
