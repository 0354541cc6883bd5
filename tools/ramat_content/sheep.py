"""The three sheep of the levels: the sheep emoji recoloured, each with an accessory, and its frames.

Level 1 is Quelvina (golden wool, pink bow), level 2 Rundela (pink wool, party hat), level 3 Drusela
(blue wool, red glasses). Frames are the same picture squashed, stretched, turned and bounced on a
fixed canvas with the feet on one ground line, so an animation never jumps when its frames change.
"""

from dataclasses import dataclass

from PIL import Image, ImageChops, ImageDraw, ImageFilter

from . import draw as D

SHEEP_EMOJI = "\U0001F411"
K = 4  # working scale over the emoji's native pixels
PAD_X, PAD_TOP, PAD_BOTTOM = 16, 40, 10  # room for the accessories, in native pixels


@dataclass(frozen=True)
class Sheep:
    level: int
    name: str
    wool: tuple
    outline: tuple
    face: tuple
    accent: tuple  # the level's strong colour: badges and buttons
    accessory: str


SHEEP = [
    Sheep(1, "Quelvina", (255, 233, 160), (199, 140, 52), (246, 204, 178), (245, 166, 35), "bow"),
    Sheep(2, "Rundela", (255, 204, 222), (196, 96, 128), (240, 196, 176), (226, 106, 84), "hat"),
    Sheep(3, "Drusela", (204, 230, 255), (74, 128, 192), (238, 200, 182), (66, 146, 222), "glasses"),
]

EYE = (48, 36, 62)


def _recolour(img, sheep):
    """Maps the emoji's greys (eye 43, outline 134, face 177, wool 255) onto the sheep's colours."""
    anchors = [(0, EYE), (43, EYE), (134, sheep.outline), (177, sheep.face), (216, sheep.wool), (255, sheep.wool)]
    lut = []
    for g in range(256):
        for (g0, c0), (g1, c1) in zip(anchors, anchors[1:]):
            if g0 <= g <= g1:
                t = 0 if g1 == g0 else (g - g0) / (g1 - g0)
                lut.append(D.mix(c0, c1, t))
                break
    r, g, b, a = img.split()
    grey = Image.merge("RGB", (r, g, b)).convert("L")
    out = Image.merge("RGB", [grey.point([c[i] for c in lut]) for i in range(3)])
    out.putalpha(a)
    return out


def _p(x, y):
    """Native emoji coordinates to working-canvas pixels."""
    return ((x + PAD_X) * K, (y + PAD_TOP) * K)


def _bow(layer):
    pink, dark = (255, 84, 150), (196, 40, 100)
    m = Image.new("L", layer.size, 0)
    d = ImageDraw.Draw(m)
    cx, cy = _p(22, 29)
    s = 15 * K
    for sign in (-1, 1):
        wing = [(cx, cy), (cx + sign * s, cy - s * 0.75), (cx + sign * s * 1.1, cy + s * 0.7)]
        d.polygon(wing, fill=255)
        D.stroke(d, wing + [wing[0]], s * 0.35)
    outline = D.grow_mask(m, int(1.6 * K))
    D.fill(layer, outline, dark)
    D.fill(layer, m, pink)
    shine = Image.new("L", layer.size, 0)
    ImageDraw.Draw(shine).ellipse([cx - s * 0.95, cy - s * 0.55, cx - s * 0.55, cy - s * 0.25], fill=150)
    D.fill(layer, shine, D.WHITE)
    knot = Image.new("L", layer.size, 0)
    r = s * 0.36
    ImageDraw.Draw(knot).ellipse([cx - r, cy - r, cx + r, cy + r], fill=255)
    D.fill(layer, D.grow_mask(knot, int(1.4 * K)), dark)
    D.fill(layer, knot, (255, 130, 180))


def _hat(layer):
    base_l, base_r, apex = _p(22, 33), _p(58, 30), _p(33, -12)
    cone = Image.new("L", layer.size, 0)
    ImageDraw.Draw(cone).polygon([base_l, base_r, apex], fill=255)
    D.fill(layer, D.grow_mask(cone, int(1.6 * K)), (40, 70, 150))
    D.fill(layer, cone, (70, 130, 240))
    # stripes: bands parallel to the base
    stripes = Image.new("L", layer.size, 0)
    sd = ImageDraw.Draw(stripes)
    for t0, t1 in ((0.12, 0.26), (0.42, 0.56), (0.72, 0.82)):
        def at(t, p):
            return (p[0] + (apex[0] - p[0]) * t, p[1] + (apex[1] - p[1]) * t)
        sd.polygon([at(t0, base_l), at(t0, base_r), at(t1, base_r), at(t1, base_l)], fill=255)
    D.fill(layer, ImageChops.multiply(stripes, cone), (255, 214, 64))
    pom = Image.new("L", layer.size, 0)
    r = 6 * K
    ImageDraw.Draw(pom).ellipse([apex[0] - r, apex[1] - r, apex[0] + r, apex[1] + r], fill=255)
    D.fill(layer, D.grow_mask(pom, int(1.4 * K)), (200, 40, 90))
    D.fill(layer, pom, (255, 90, 130))


def _glasses(layer):
    frame, dark = (235, 60, 70), (160, 30, 45)
    lens = Image.new("L", layer.size, 0)
    ring = Image.new("L", layer.size, 0)
    dl, dr = ImageDraw.Draw(lens), ImageDraw.Draw(ring)
    r = 10.5 * K
    w = 3.2 * K
    centres = [_p(30, 44.5), _p(53, 47.5)]
    for cx, cy in centres:
        dr.ellipse([cx - r - w, cy - r - w, cx + r + w, cy + r + w], fill=255)
        dl.ellipse([cx - r, cy - r, cx + r, cy + r], fill=255)
    (x0, y0), (x1, y1) = centres
    bridge = [(x0 + r * 0.6, y0 - r * 0.55), ((x0 + x1) / 2, (y0 + y1) / 2 - r * 0.8), (x1 - r * 0.6, y1 - r * 0.55)]
    D.stroke(dr, bridge, w * 0.9)
    ring = ImageChops.subtract(ring, lens)
    D.fill(layer, lens.point(lambda v: int(v * 0.28)), (230, 245, 255))
    D.fill(layer, D.grow_mask(ring, int(0.9 * K)), dark)
    D.fill(layer, ring, frame)
    glint = Image.new("L", layer.size, 0)
    gd = ImageDraw.Draw(glint)
    for cx, cy in centres:
        gd.ellipse([cx - r * 0.55, cy - r * 0.6, cx - r * 0.15, cy - r * 0.2], fill=200)
    D.fill(layer, glint, D.WHITE)


def _bare(layer):
    """No accessory: the sheep as the emoji draws it."""


ACCESSORIES = {"bow": _bow, "hat": _hat, "glasses": _glasses, "none": _bare}


def _smooth_upscale(img, k):
    """Scales the small bitmap up and rounds off its pixel steps: blur, then sharpen the alpha edge."""
    big = img.resize((img.width * k, img.height * k), Image.BICUBIC)
    rgb = big.convert("RGB").filter(ImageFilter.GaussianBlur(k * 0.4))
    alpha = big.getchannel("A").filter(ImageFilter.GaussianBlur(k * 0.6))
    alpha = alpha.point(lambda v: max(0, min(255, int((v - 128) * 2.4 + 128))))
    rgb.putalpha(alpha)
    return rgb

_cache = {}


def picture(sheep):
    """The sheep with its accessory on the working canvas (K times the emoji's pixels)."""
    if sheep.name in _cache:
        return _cache[sheep.name]
    raw = D.emoji_raw(SHEEP_EMOJI)
    coloured = _recolour(raw, sheep)
    w = (raw.width + PAD_X * 2) * K
    h = (raw.height + PAD_TOP + PAD_BOTTOM) * K
    layer = D.new(w, h)
    big = _smooth_upscale(coloured, K)
    layer.alpha_composite(big, (PAD_X * K, PAD_TOP * K))
    ACCESSORIES[sheep.accessory](layer)
    _cache[sheep.name] = layer
    return layer


def _trimmed(sheep):
    pic = picture(sheep)
    return pic.crop(pic.getbbox())


def still(sheep, w, h, ground=True, margin=0.04):
    """The sheep standing, fitted into w by h, with a soft shadow under its feet."""
    pic = _trimmed(sheep)
    m = int(min(w, h) * margin)
    shadow_h = int(h * 0.08) if ground else 0
    scale = min((w - 2 * m) / pic.width, (h - 2 * m - shadow_h) / pic.height)
    nw, nh = int(pic.width * scale), int(pic.height * scale)
    out = D.new(w, h)
    feet = h - m - shadow_h
    if ground:
        S = D.SS
        sh = Image.new("L", (w * S, h * S), 0)
        cx = w * S / 2
        ImageDraw.Draw(sh).ellipse([cx - nw * S * 0.4, (feet - shadow_h * 0.35) * S, cx + nw * S * 0.4,
                                    (feet + shadow_h * 0.35) * S], fill=255)
        layer = D.new(w * S, h * S)
        D.fill(layer, sh.filter(ImageFilter.GaussianBlur(shadow_h * S * 0.15)).point(lambda v: int(v * 0.3)),
               (60, 40, 70))
        out.alpha_composite(D.down(layer, w, h))
    out.alpha_composite(pic.resize((nw, nh), Image.LANCZOS), ((w - nw) // 2, feet - nh))
    return out


# Frame tables: (scale x, scale y, lift as a share of the height, rotation in degrees).
# A negative scale x mirrors the sheep (it faces the other way).
ANIMATIONS = {
    "bounce": [(1.1, 0.9, 0, 0), (0.96, 1.05, 0.08, 0), (0.97, 1.04, 0.17, 0), (1, 1, 0.22, 0),
               (0.98, 1.02, 0.17, 0), (0.97, 1.03, 0.08, 0), (1.06, 0.94, 0, 0), (1, 1, 0, 0)],
    "squash": [(1, 1, 0, 0), (1.07, 0.93, 0, 0), (1.14, 0.86, 0, 0), (1.07, 0.93, 0, 0)],
    "stretch": [(1, 1, 0, 0), (0.95, 1.06, 0, 0), (0.9, 1.12, 0, 0), (0.95, 1.06, 0, 0)],
    "turn": [(1, 1, 0, 0), (0.62, 1, 0, 0), (0.18, 1, 0, 0), (-0.62, 1, 0, 0), (-1, 1, 0, 0),
             (-0.62, 1, 0, 0), (-0.18, 1, 0, 0), (0.62, 1, 0, 0)],
    "happy": [(1, 1, 0, 0), (1.08, 0.92, 0, 0), (0.97, 1.04, 0.12, -8), (1, 1, 0.18, 0),
              (0.97, 1.04, 0.12, 8), (1.06, 0.94, 0, 0)],
}


# Frames the activities play beside those of the shell's atlas: "sad" sags and shakes its head slowly.
ACTIVITY_ANIMATIONS = {
    "sad": [(1, 1, 0, 0), (1.03, 0.96, 0, -3), (1.06, 0.92, 0, -7), (1.07, 0.91, 0, -3), (1.07, 0.91, 0, 4),
            (1.07, 0.91, 0, 7), (1.05, 0.93, 0, 3), (1.02, 0.97, 0, 0)],
    # Facing right (mirrored): a trot that rocks and lifts a little, and a cheer that ends standing,
    # played once.
    "walk": [(-1, 1, 0, 0), (-1.02, 0.98, 0.03, 4), (-1, 1, 0.05, 2), (-1, 1, 0, 0), (-1.02, 0.98, 0.03, -4),
             (-1, 1, 0.05, -2)],
    "cheer": [(-1, 1, 0, 0), (-1.1, 0.9, 0, 0), (-0.96, 1.06, 0.12, 6), (-0.98, 1.03, 0.24, 10),
              (-1, 1, 0.28, 0), (-0.98, 1.03, 0.2, -6), (-1.08, 0.92, 0, 0), (-1, 1, 0, 0)],
    # A steered sheep's four ways: the trot facing right or left, and for up and down the trot with the
    # nose raised or lowered (the picture is a side view).
    "walk_right": [(-1, 1, 0, 0), (-1.02, 0.98, 0.03, 4), (-1, 1, 0.05, 2), (-1, 1, 0, 0),
                   (-1.02, 0.98, 0.03, -4), (-1, 1, 0.05, -2)],
    "walk_left": [(1, 1, 0, 0), (1.02, 0.98, 0.03, -4), (1, 1, 0.05, -2), (1, 1, 0, 0), (1.02, 0.98, 0.03, 4),
                  (1, 1, 0.05, 2)],
    "walk_up": [(-0.96, 1.04, 0.02, 12), (-0.98, 1.02, 0.06, 15), (-0.96, 1.04, 0.08, 12), (-0.96, 1.04, 0.02, 10),
                (-0.98, 1.02, 0.06, 13), (-0.96, 1.04, 0.08, 10)],
    "walk_down": [(1.04, 0.96, 0, 12), (1.06, 0.94, 0.04, 15), (1.04, 0.96, 0.06, 12), (1.04, 0.96, 0, 10),
                  (1.06, 0.94, 0.04, 13), (1.04, 0.96, 0.06, 10)],
    # Faster and higher than the trot, and standing, breathing slowly: both facing right, as the trot
    # does, so a scene that mirrors the sheep to face left mirrors them all alike.
    "run": [(-1.05, 0.95, 0, 0), (-0.97, 1.04, 0.09, 7), (-1, 1, 0.14, 3), (-1.05, 0.95, 0, 0),
            (-0.97, 1.04, 0.09, -5), (-1, 1, 0.14, -2)],
    "stand": [(-1, 1, 0, 0), (-1.01, 0.99, 0, 0), (-1.02, 0.98, 0, 0), (-1.01, 0.99, 0, 0)],
}


def table(name):
    """The frames of an animation of the atlas or of the activities."""
    return ANIMATIONS.get(name) or ACTIVITY_ANIMATIONS[name]


def frame(sheep, size, sx, sy, lift, angle):
    """One frame on a size by size canvas: feet on the ground line unless lifted."""
    return transformed(_trimmed(sheep), size, sx, sy, lift, angle)


def transformed(pic, size, sx, sy, lift, angle):
    """Any trimmed picture as a frame of the tables above: scaled, lifted and turned on a size by size
    canvas with its feet on the ground line, and its shadow."""
    if sx < 0:
        pic = pic.transpose(Image.FLIP_LEFT_RIGHT)
    base = min(size * 0.8 / pic.width, size * 0.62 / pic.height)
    nw = max(1, int(round(pic.width * base * abs(sx))))
    nh = max(1, int(round(pic.height * base * sy)))
    body = pic.resize((nw, nh), Image.LANCZOS)
    if angle:
        body = body.rotate(angle, resample=Image.BICUBIC, expand=True)
    ground = int(size * 0.9)
    out = D.new(size, size)
    # shadow: smaller and fainter the higher the sheep is
    S = D.SS
    full_w = pic.width * base
    lift_px = lift * size
    sw = full_w * (0.42 - lift * 0.8)
    sh_h = size * 0.05
    m = Image.new("L", (size * S, size * S), 0)
    cx = size * S / 2
    ImageDraw.Draw(m).ellipse([cx - sw * S, (ground - sh_h) * S, cx + sw * S, (ground + sh_h * 0.6) * S], fill=255)
    layer = D.new(size * S, size * S)
    D.fill(layer, m.filter(ImageFilter.GaussianBlur(sh_h * S * 0.4)).point(lambda v: int(v * (0.32 - lift * 0.5))),
           (60, 40, 70))
    out.alpha_composite(D.down(layer, size, size))
    x = (size - body.width) // 2
    y = int(round(ground - lift_px - body.height + (body.height - nh) / 2 if angle else ground - lift_px - nh))
    out.alpha_composite(body, (x, max(0, y)))
    return out


def frames(sheep, size):
    """Every frame of every animation: {animation name: [pictures]}."""
    return {name: [frame(sheep, size, *f) for f in table] for name, table in ANIMATIONS.items()}


def by_level(level):
    return SHEEP[level - 1]
