"""Activity 7.2.3, the monster builder: its config.xml (the song as the clip "1"), the six monsters'
heads and bodies, the bats' flap frames, the night picture with its crying moon and its frame, the
head and body buttons, the change sound and the spooky song.

    data/a_7_2_3/xmls/config.xml
    data/a_7_2_3/textures/<es|ca>/monsters/<monster>_head.png, monsters/<monster>_body.png
    data/a_7_2_3/textures/<es|ca>/bats/bat_<01..04>.png
    data/a_7_2_3/atlas/Night/Background.png, Night/Frame.png, Night/Tear.png, Buttons/Head.png,
        Buttons/Body.png
    data/a_7_2_3/audios/<es|ca>/change.mp3, songs/monster_party.mp3

The heads are emoji where one fits (the vampire, the zombie for Frankenstein's creature, the wolf, the
witch) and drawn for the mummy and the swamp creature; the bodies are drawn, each 360 x 400 pixels
with the shoulders at its top, where the 300-pixel heads meet them. The scene shows both at their
pixel size. The night and its frame are drawn at half the size the scene shows them.
"""

import math
import random

from PIL import Image, ImageDraw, ImageFilter

from .. import audio, common, midi
from .. import draw as D
from ..activity import Activity, Clip, Picture, Resource, Sprite

HEAD = 300
BODY_W, BODY_H = 360, 400
NIGHT = (440, 390)  # shown at 880 x 780
MOON = (375, 80, 44)  # centre and radius in the night picture
BAT = 130
SONG = "songs/monster_party"

# name, head emoji (None: drawn), body colours.
MONSTERS = [
    ("dracula", "\U0001F9DB", {"main": (30, 28, 40), "chest": (245, 245, 245), "trim": (200, 20, 40),
                               "skin": (235, 225, 235), "legs": (25, 25, 30), "shoes": (10, 10, 10)}),
    ("frankenstein", "\U0001F9DF", {"main": (70, 75, 60), "chest": (120, 110, 90), "trim": (40, 40, 40),
                                    "skin": (130, 190, 110), "legs": (40, 40, 50), "shoes": (20, 20, 20)}),
    ("mummy", None, {"main": (225, 210, 170), "chest": (235, 222, 185), "trim": (180, 160, 120),
                     "skin": (225, 210, 170), "legs": (220, 205, 165), "shoes": (200, 185, 145)}),
    ("swamp", None, {"main": (60, 130, 80), "chest": (110, 170, 90), "trim": (40, 90, 50),
                     "skin": (80, 160, 100), "legs": (50, 115, 70), "shoes": (40, 90, 50)}),
    ("werewolf", "\U0001F43A", {"main": (120, 80, 50), "chest": (110, 70, 150), "trim": (90, 55, 35),
                                "skin": (130, 90, 60), "legs": (60, 60, 110), "shoes": (90, 55, 35)}),
    ("witch", "\U0001F9D9", {"main": (100, 40, 140), "chest": (130, 60, 170),
                                              "trim": (20, 20, 20), "skin": (150, 200, 120),
                                              "legs": (240, 130, 30), "shoes": (20, 20, 20)}),
]


# --- heads ---------------------------------------------------------------------------------------------

def _eyes(layer, d, S, cx, cy, spread, r, iris=(200, 30, 30)):
    for sx in (-1, 1):
        x = cx + sx * spread
        d.ellipse([x - r, cy - r, x + r, cy + r], fill=(255, 255, 255, 255), outline=(30, 30, 30, 255),
                  width=max(2, S * 2))
        ri = r * 0.5
        d.ellipse([x - ri, cy - ri, x + ri, cy + ri], fill=iris + (255,))


def mummy_head():
    S = D.SS
    W = HEAD * S
    layer = D.new(W, W)
    face = D.mask_ellipse(W, W, [0.14 * W, 0.08 * W, 0.86 * W, 0.94 * W])
    D.shadow(layer, face, offset=(0, int(0.02 * W)), blur=0.02 * W, opacity=0.3)
    D.fill(layer, face, D.gradient(W, W, (240, 228, 195), (200, 182, 140)))
    bands = Image.new("L", (W, W), 0)
    bd = ImageDraw.Draw(bands)
    for i in range(9):
        y = 0.12 * W + i * 0.09 * W
        tilt = (0.03 if i % 2 else -0.03) * W
        bd.line([(0.1 * W, y - tilt), (0.9 * W, y + tilt)], fill=255, width=int(0.012 * W))
    D.fill(layer, Image.composite(bands, Image.new("L", (W, W), 0), face), (160, 140, 100))
    slit = D.mask_polygon(W, W, [(0.2 * W, 0.38 * W), (0.8 * W, 0.36 * W), (0.8 * W, 0.52 * W),
                                 (0.2 * W, 0.54 * W)])
    D.fill(layer, slit, (50, 40, 35))
    d = ImageDraw.Draw(layer)
    _eyes(layer, d, S, 0.5 * W, 0.45 * W, 0.14 * W, 0.06 * W, iris=(230, 170, 20))
    d.arc([0.38 * W, 0.62 * W, 0.62 * W, 0.78 * W], 200, 340, fill=(90, 70, 50, 255), width=int(0.015 * W))
    return D.down(layer, HEAD, HEAD)


def swamp_head():
    S = D.SS
    W = HEAD * S
    layer = D.new(W, W)
    fins = D.mask_polygon(W, W, [(0.05 * W, 0.3 * W), (0.25 * W, 0.45 * W), (0.22 * W, 0.6 * W)])
    fins2 = D.mask_polygon(W, W, [(0.95 * W, 0.3 * W), (0.75 * W, 0.45 * W), (0.78 * W, 0.6 * W)])
    D.fill(layer, fins, (40, 110, 70))
    D.fill(layer, fins2, (40, 110, 70))
    face = D.mask_ellipse(W, W, [0.18 * W, 0.12 * W, 0.82 * W, 0.92 * W])
    D.shadow(layer, face, offset=(0, int(0.02 * W)), blur=0.02 * W, opacity=0.3)
    D.fill(layer, face, D.gradient(W, W, (120, 190, 100), (50, 120, 70)))
    spots = Image.new("L", (W, W), 0)
    sd = ImageDraw.Draw(spots)
    for x, y, r in ((0.3, 0.25, 0.04), (0.65, 0.22, 0.03), (0.72, 0.7, 0.035), (0.28, 0.72, 0.03)):
        sd.ellipse([(x - r) * W, (y - r) * W, (x + r) * W, (y + r) * W], fill=255)
    D.fill(layer, spots, (40, 100, 60))
    weed = Image.new("L", (W, W), 0)
    wd = ImageDraw.Draw(weed)
    for k in range(5):
        x = 0.32 * W + k * 0.09 * W
        wd.line([(x, 0.13 * W), (x - 0.02 * W, 0.28 * W), (x + 0.01 * W, 0.38 * W)], fill=255,
                width=int(0.02 * W))
    D.fill(layer, weed, (70, 150, 60))
    d = ImageDraw.Draw(layer)
    _eyes(layer, d, S, 0.5 * W, 0.45 * W, 0.13 * W, 0.075 * W, iris=(240, 200, 20))
    d.chord([0.34 * W, 0.58 * W, 0.66 * W, 0.8 * W], 0, 180, fill=(60, 20, 30, 255))
    for k in range(3):
        x = 0.4 * W + k * 0.1 * W
        d.polygon([(x - 0.025 * W, 0.69 * W), (x + 0.025 * W, 0.69 * W), (x, 0.74 * W)], fill=(255, 255, 240, 255))
    return D.down(layer, HEAD, HEAD)


def emoji_head(emoji):
    picture = D.emoji(emoji, int(HEAD * 0.94))
    out = D.new(HEAD, HEAD)
    out.alpha_composite(picture, ((HEAD - picture.width) // 2, (HEAD - picture.height) // 2))
    return out


def head(name, emoji):
    if emoji is not None:
        return emoji_head(emoji)
    return mummy_head() if name == "mummy" else swamp_head()


# --- bodies --------------------------------------------------------------------------------------------

def body(name, colours):
    """A standing body, shoulders at the top: arms at the sides, legs and shoes below, and each
    monster's own marks (a cape, bolts, bandages, scales, fur, a belt)."""
    S = D.SS
    W, H = BODY_W * S, BODY_H * S
    layer = D.new(W, H)
    c = colours
    cx = W / 2
    if name == "dracula":  # the cape behind, red inside
        cape = D.mask_polygon(W, H, [(cx - 0.2 * W, 0.02 * H), (cx + 0.2 * W, 0.02 * H), (W * 0.98, 0.78 * H),
                                     (W * 0.02, 0.78 * H)])
        D.fill(layer, cape, (20, 18, 28))
        inner = D.mask_polygon(W, H, [(cx - 0.16 * W, 0.05 * H), (cx + 0.16 * W, 0.05 * H),
                                      (W * 0.9, 0.75 * H), (W * 0.1, 0.75 * H)])
        D.fill(layer, inner, (150, 10, 30))
    if name == "witch":  # a wide dress
        dress = D.mask_polygon(W, H, [(cx - 0.22 * W, 0.05 * H), (cx + 0.22 * W, 0.05 * H), (cx + 0.42 * W, 0.74 * H),
                                      (cx - 0.42 * W, 0.74 * H)])
        D.fill(layer, dress, D.gradient(W, H, c["chest"], c["main"]))
    # legs and shoes
    legs = Image.new("L", (W, H), 0)
    ld = ImageDraw.Draw(legs)
    for sx in (-1, 1):
        x = cx + sx * 0.12 * W
        ld.rounded_rectangle([x - 0.075 * W, 0.6 * H, x + 0.075 * W, 0.92 * H], radius=0.03 * W, fill=255)
    D.fill(layer, legs, c["legs"])
    if name == "witch":
        stripes = Image.new("L", (W, H), 0)
        sd = ImageDraw.Draw(stripes)
        for k in range(5):
            y = 0.76 * H + k * 0.035 * H
            sd.rectangle([0, y, W, y + 0.015 * H], fill=255)
        D.fill(layer, Image.composite(stripes, Image.new("L", (W, H), 0), legs), (20, 20, 20))
    shoes = Image.new("L", (W, H), 0)
    shd = ImageDraw.Draw(shoes)
    for sx in (-1, 1):
        x = cx + sx * 0.14 * W
        shd.ellipse([x - 0.11 * W, 0.88 * H, x + 0.11 * W, 0.99 * H], fill=255)
    D.fill(layer, shoes, c["shoes"])
    # arms and hands
    arms = Image.new("L", (W, H), 0)
    ad = ImageDraw.Draw(arms)
    for sx in (-1, 1):
        ad.line([(cx + sx * 0.25 * W, 0.1 * H), (cx + sx * 0.38 * W, 0.52 * H)], fill=255, width=int(0.13 * W))
    D.fill(layer, arms, c["main"] if name != "witch" else c["chest"])
    hands = Image.new("L", (W, H), 0)
    hd = ImageDraw.Draw(hands)
    for sx in (-1, 1):
        x, y = cx + sx * 0.39 * W, 0.57 * H
        hd.ellipse([x - 0.07 * W, y - 0.06 * H, x + 0.07 * W, y + 0.06 * H], fill=255)
    D.fill(layer, hands, c["skin"])
    # the torso
    torso = D.mask_polygon(W, H, [(cx - 0.3 * W, 0.04 * H), (cx + 0.3 * W, 0.04 * H), (cx + 0.24 * W, 0.66 * H),
                                  (cx - 0.24 * W, 0.66 * H)])
    D.shadow(layer, torso, offset=(0, int(0.01 * H)), blur=0.01 * H, opacity=0.3)
    D.fill(layer, torso, D.gradient(W, H, D.lighter(c["main"], 0.15), c["main"]))
    d = ImageDraw.Draw(layer)
    if name == "dracula":
        d.polygon([(cx - 0.14 * W, 0.04 * H), (cx + 0.14 * W, 0.04 * H), (cx, 0.45 * H)], fill=c["chest"] + (255,))
        d.polygon([(cx - 0.08 * W, 0.06 * H), (cx, 0.1 * H), (cx - 0.08 * W, 0.14 * H)], fill=c["trim"] + (255,))
        d.polygon([(cx + 0.08 * W, 0.06 * H), (cx, 0.1 * H), (cx + 0.08 * W, 0.14 * H)], fill=c["trim"] + (255,))
        d.ellipse([cx - 0.03 * W, 0.2 * H, cx + 0.03 * W, 0.24 * H], fill=c["trim"] + (255,))
    elif name == "frankenstein":
        d.rectangle([cx - 0.03 * W, 0.04 * H, cx + 0.03 * W, 0.66 * H], fill=c["trim"] + (255,))
        for y in (0.2, 0.35, 0.5):
            d.ellipse([cx + 0.06 * W, y * H, cx + 0.1 * W, y * H + 0.04 * W], fill=(200, 200, 200, 255))
        for sx in (-1, 1):  # the bolts at the neck
            x = cx + sx * 0.2 * W
            d.rectangle([x - 0.05 * W, 0.03 * H, x + 0.05 * W, 0.07 * H], fill=(170, 170, 180, 255))
        d.line([(cx - 0.2 * W, 0.45 * H), (cx - 0.1 * W, 0.5 * H)], fill=(40, 40, 40, 255), width=int(0.01 * W))
    elif name == "mummy":
        bands = Image.new("L", (W, H), 0)
        bd = ImageDraw.Draw(bands)
        for i in range(26):
            y = 0.04 * H + i * 0.037 * H
            tilt = (0.02 if i % 2 else -0.02) * H
            bd.line([(0, y - tilt), (W, y + tilt)], fill=255, width=int(0.008 * H))
        body_mask = Image.new("L", (W, H), 0)
        for m in (torso, arms, legs):
            body_mask = Image.composite(Image.new("L", (W, H), 255), body_mask, m)
        D.fill(layer, Image.composite(bands, Image.new("L", (W, H), 0), body_mask), c["trim"])
    elif name == "swamp":
        scales = Image.new("L", (W, H), 0)
        sd = ImageDraw.Draw(scales)
        for row in range(8):
            for col in range(6):
                x = cx - 0.22 * W + col * 0.09 * W + (0.045 * W if row % 2 else 0)
                y = 0.1 * H + row * 0.07 * H
                sd.arc([x - 0.04 * W, y - 0.03 * H, x + 0.04 * W, y + 0.03 * H], 0, 180, fill=255,
                       width=int(0.008 * W))
        D.fill(layer, Image.composite(scales, Image.new("L", (W, H), 0), torso), c["trim"])
        d.chord([cx - 0.16 * W, 0.1 * H, cx + 0.16 * W, 0.55 * H], 0, 360, fill=c["chest"] + (120,))
    elif name == "werewolf":
        shirt = D.mask_polygon(W, H, [(cx - 0.27 * W, 0.1 * H), (cx + 0.27 * W, 0.1 * H), (cx + 0.23 * W, 0.5 * H),
                                      (cx + 0.1 * W, 0.44 * H), (cx, 0.52 * H), (cx - 0.12 * W, 0.43 * H),
                                      (cx - 0.23 * W, 0.5 * H)])
        D.fill(layer, shirt, c["chest"])
        fur = Image.new("L", (W, H), 0)
        fd = ImageDraw.Draw(fur)
        for k in range(7):
            x = cx - 0.15 * W + k * 0.05 * W
            fd.polygon([(x - 0.02 * W, 0.04 * H), (x + 0.02 * W, 0.04 * H), (x, 0.14 * H)], fill=255)
        D.fill(layer, fur, c["main"])
        for sx in (-1, 1):  # claws
            x, y = cx + sx * 0.39 * W, 0.62 * H
            for k in (-1, 0, 1):
                d.polygon([(x + k * 0.04 * W - 0.01 * W, y), (x + k * 0.04 * W + 0.01 * W, y),
                           (x + k * 0.04 * W, y + 0.04 * H)], fill=(250, 250, 240, 255))
    elif name == "witch":
        d.rectangle([cx - 0.26 * W, 0.44 * H, cx + 0.26 * W, 0.5 * H], fill=c["trim"] + (255,))
        d.rectangle([cx - 0.05 * W, 0.43 * H, cx + 0.05 * W, 0.51 * H], outline=(240, 200, 40, 255),
                    width=int(0.012 * W))
        for y in (0.15, 0.28):
            d.ellipse([cx - 0.02 * W, y * H, cx + 0.02 * W, y * H + 0.04 * W], fill=(240, 200, 40, 255))
    return D.down(layer, BODY_W, BODY_H)


# --- bats, the night, the buttons ----------------------------------------------------------------------

def bat(frame):
    """The bat emoji, its wings beating: the picture squeezed and stretched in height frame by frame."""
    squeeze = [1.0, 0.7, 0.45, 0.7][frame - 1]
    picture = D.emoji("\U0001F987", int(BAT * 0.9))
    picture = picture.resize((picture.width, max(1, int(picture.height * squeeze))), Image.LANCZOS)
    out = D.new(BAT, BAT)
    out.alpha_composite(picture, ((BAT - picture.width) // 2, (BAT - picture.height) // 2))
    return out


def night():
    """A night sky over a graveyard hill, with stars and a full moon whose face is sad."""
    w, h = NIGHT
    S = D.SS
    W, H = w * S, h * S
    layer = D.new(W, H)
    card = Image.new("L", (W, H), 0)
    ImageDraw.Draw(card).rounded_rectangle([0, 0, W - 1, H - 1], radius=0.04 * W, fill=255)
    D.fill(layer, card, D.gradient(W, H, (25, 20, 70), (90, 50, 120)))
    stars = Image.new("L", (W, H), 0)
    sd = ImageDraw.Draw(stars)
    rng = random.Random(723)
    for _ in range(40):
        x, y = rng.uniform(0.03, 0.97) * W, rng.uniform(0.03, 0.62) * H
        sd.polygon(D.star_points(x, y, 0.008 * W, 0.003 * W), fill=255)
    D.fill(layer, Image.composite(stars, Image.new("L", (W, H), 0), card), (255, 240, 180))
    mx, my, mr = (v * S for v in MOON)
    glow = D.mask_ellipse(W, H, [mx - mr * 1.5, my - mr * 1.5, mx + mr * 1.5, my + mr * 1.5])
    D.fill(layer, glow.filter(ImageFilter.GaussianBlur(mr * 0.3)).point(lambda v: v // 3), (255, 250, 200))
    D.fill(layer, D.mask_ellipse(W, H, [mx - mr, my - mr, mx + mr, my + mr]), (250, 235, 160))
    d = ImageDraw.Draw(layer)
    for sx in (-1, 1):  # sad eyes and mouth
        ex = mx + sx * 0.32 * mr
        d.arc([ex - 0.16 * mr, my - 0.3 * mr, ex + 0.16 * mr, my - 0.05 * mr], 200, 340, fill=(120, 100, 60, 255),
              width=max(2, int(0.06 * mr)))
    d.arc([mx - 0.3 * mr, my + 0.3 * mr, mx + 0.3 * mr, my + 0.7 * mr], 200, 340, fill=(120, 100, 60, 255),
          width=max(2, int(0.06 * mr)))
    hill = Image.new("L", (W, H), 0)
    hd = ImageDraw.Draw(hill)
    hd.ellipse([-0.3 * W, 0.72 * H, 1.3 * W, 1.6 * H], fill=255)
    for x, tw, th in ((0.12, 0.07, 0.1), (0.22, 0.05, 0.08), (0.8, 0.07, 0.11), (0.9, 0.05, 0.08)):
        hd.rounded_rectangle([(x - tw / 2) * W, (0.8 - th) * H, (x + tw / 2) * W, 0.86 * H], radius=0.03 * W,
                             fill=255)
    D.fill(layer, Image.composite(hill, Image.new("L", (W, H), 0), card), (35, 30, 50))
    return D.down(layer, w, h)


def frame():
    """The frame of a saved monster: dark wood with cobwebs in the corners, empty inside."""
    w, h = NIGHT
    S = D.SS
    W, H = w * S, h * S
    layer = D.new(W, H)
    outer = Image.new("L", (W, H), 0)
    ImageDraw.Draw(outer).rounded_rectangle([0, 0, W - 1, H - 1], radius=0.04 * W, fill=255)
    inner = Image.new("L", (W, H), 0)
    b = 0.05 * H
    ImageDraw.Draw(inner).rounded_rectangle([b, b, W - 1 - b, H - 1 - b], radius=0.03 * W, fill=255)
    wood = Image.composite(outer, Image.new("L", (W, H), 0), inner.point(lambda v: 255 - v))
    D.fill(layer, wood, D.gradient(W, H, (110, 70, 110), (60, 35, 70)))
    webs = Image.new("L", (W, H), 0)
    wd = ImageDraw.Draw(webs)
    r = 0.16 * H
    for cx, cy, a0 in ((b, b, 0), (W - b, b, 90), (W - b, H - b, 180), (b, H - b, 270)):
        for k in range(5):
            a = math.radians(a0 + k * 22.5)
            wd.line([(cx, cy), (cx + r * math.cos(a), cy + r * math.sin(a))], fill=255, width=S * 2)
        for rr in (0.35, 0.65, 0.95):
            wd.arc([cx - r * rr, cy - r * rr, cx + r * rr, cy + r * rr], a0, a0 + 90, fill=255, width=S * 2)
    D.fill(layer, webs, (230, 230, 240))
    return D.down(layer, w, h)


def tear():
    w, h = 30, 44
    S = D.SS
    W, H = w * S, h * S
    layer = D.new(W, H)
    drop = Image.new("L", (W, H), 0)
    dd = ImageDraw.Draw(drop)
    dd.ellipse([0.1 * W, 0.4 * H, 0.9 * W, 0.95 * H], fill=255)
    dd.polygon([(0.5 * W, 0.02 * H), (0.14 * W, 0.6 * H), (0.86 * W, 0.6 * H)], fill=255)
    D.fill(layer, drop, D.gradient(W, H, (190, 230, 255), (70, 150, 240)))
    shine = D.mask_ellipse(W, H, [0.3 * W, 0.55 * H, 0.48 * W, 0.72 * H])
    D.fill(layer, shine, (255, 255, 255))
    return D.down(layer, w, h)


def button(emoji, colour):
    """A round button with a picture of what it changes."""
    s = 200
    S = D.SS
    W = s * S
    layer = D.new(W, W)
    disc = D.mask_ellipse(W, W, [0.04 * W, 0.04 * W, 0.96 * W, 0.96 * W])
    D.shadow(layer, disc, offset=(0, int(0.03 * W)), blur=0.02 * W, opacity=0.35)
    D.fill(layer, disc, D.gradient(W, W, D.lighter(colour, 0.25), colour))
    ring = Image.new("L", (W, W), 0)
    ImageDraw.Draw(ring).ellipse([0.04 * W, 0.04 * W, 0.96 * W, 0.96 * W], outline=255, width=int(0.04 * W))
    D.fill(layer, ring, (255, 255, 255))
    out = D.down(layer, s, s)
    picture = D.emoji(emoji, int(s * 0.56))
    out.alpha_composite(picture, ((s - picture.width) // 2, (s - picture.height) // 2))
    return out


# --- sounds --------------------------------------------------------------------------------------------

def change_sound():
    """A part changes: a quick rising pizzicato run and a low organ note."""
    s = midi.Song(tempo_bpm=240, programs={0: 45, 1: 19}, volumes={0: 120, 1: 90})
    s.melody(0, 0, [(50, 0.5), (53, 0.5), (57, 0.5), (62, 1.0)], velocity=110, gap=0.02)
    s.add(0, 2.5, 38, 80, 1)
    return s


def song():
    """Monster party: a playful spooky tune in D minor, church organ over pizzicato strings, about 30 s."""
    s = midi.Song(tempo_bpm=128, programs={0: 19, 1: 45, 2: 45}, volumes={0: 100, 1: 115, 2: 100})
    D4, E4, F4, G4, A4, Bb4, C5, Cs5, D5 = 62, 64, 65, 67, 69, 70, 72, 73, 74
    a = [(D4, 1), (F4, 1), (A4, 1), (D5, 1), (Cs5, 1.5), (A4, 0.5), (Bb4, 1), (A4, 1),
         (G4, 1), (Bb4, 1), (A4, 1), (F4, 1), (E4, 1.5), (Cs5 - 12, 0.5), (D4, 2)]
    b = [(A4, 0.5), (A4, 0.5), (Bb4, 1), (A4, 0.5), (G4, 0.5), (F4, 1), (G4, 0.5), (G4, 0.5), (A4, 1),
         (G4, 0.5), (F4, 0.5), (E4, 1), (F4, 1), (G4, 1), (A4, 1), (Cs5, 1), (D5, 3), (None, 1)]
    end = s.melody(0, 0, a + b + a + b, velocity=95, gap=0.08)
    # Pizzicato bass and off-beat chords, bar by bar: Dm, Dm, Gm, A.
    roots = [(38, [62, 65, 69]), (38, [62, 65, 69]), (43, [62, 67, 70]), (45, [61, 64, 69])]
    bar = 0
    while bar * 4 < end:
        root, chord = roots[bar % 4]
        for beat in range(4):
            s.add(bar * 4 + beat, 0.4, root if beat % 2 == 0 else root + 7, 105, 1)
            for p in chord:
                s.add(bar * 4 + beat + 0.5, 0.3, p - 12, 75, 2)
        bar += 1
    return s


def _maker(make):
    return lambda out_path: audio.make_sound(make(), out_path)


def clips():
    out = []
    for culture in common.CULTURES:
        for name, make, what in (("change", change_sound, "a part changes: pizzicato run over an organ note"),
                                 (SONG, song, "monster party: organ and pizzicato strings in D minor")):
            tune = make()
            out.append(Clip(name, culture, "sounds", audio.sound_key(tune), _maker(make),
                            fields={"sound": what, "seconds": round(tune.length_seconds(), 2)}))
    return out


# --- the activity --------------------------------------------------------------------------------------

def pictures():
    out = []
    for name, emoji, colours in MONSTERS:
        out.append(Picture(f"monsters/{name}_head.png", head, (name, emoji),
                           fields={"monster": name, "half": "head", "emoji": emoji or "drawn"}))
        out.append(Picture(f"monsters/{name}_body.png", body, (name, colours),
                           fields={"monster": name, "half": "body"}))
    for n in range(1, 5):
        out.append(Picture(f"bats/bat_{n:02d}.png", bat, (n,), fields={"bat": "flap", "frame": n}))
    return out


def sprites():
    return [
        Sprite("Night/Background", night, (), fields={"what": "the night over a graveyard hill, a sad moon"}),
        Sprite("Night/Frame", frame, (), fields={"what": "the frame of a saved monster"}),
        Sprite("Night/Tear", tear, (), fields={"what": "a tear of the moon"}),
        Sprite("Buttons/Head", button, ("\U0001F9DF", (110, 60, 160)), fields={"what": "the head button"}),
        Sprite("Buttons/Body", button, ("\U0001F455", (60, 130, 90)), fields={"what": "the body button"}),
    ]


def describe():
    return Activity(
        folder="a_7_2_3",
        audios=[Resource.same("1", SONG)],
        pictures=pictures(),
        sprites=sprites(),
        clips=clips(),
    )
