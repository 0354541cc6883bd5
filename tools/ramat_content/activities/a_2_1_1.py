"""Activity 2.1.1, notebooks to one number: its config.xml, texts.xml, pictures and clips.

The activity reads the number of difficulties and each one's page limit from config.xml and asks for
one clip, the page turn ("1"). Everything else its scene shows or plays lies beside them in the same
language folders, for the scene to load: the notebooks' pages (a number and as many dots), the
difficulty tiles (one to three stars), the level sheep's happy frames, and the select, back, check,
right and wrong sounds. Both languages get the same pictures and sounds.
"""

from PIL import Image, ImageDraw, ImageFilter

from .. import audio, common, sheep, sounds
from .. import draw as D
from ..activity import Activity, Clip, Picture, Resource

LEVEL = 1  # the activity's level: its sheep is Quelvina

# Difficulty n may use the first LIMITS[n - 1] pages; the notebooks hold as many pages as the largest.
LIMITS = (3, 6, 9)
PAGES = max(LIMITS)
NOTEBOOKS = 4
NOTEBOOK_COLORS = [(232, 76, 80), (64, 150, 232), (70, 180, 90), (245, 150, 40)]
TILE_COLORS = [(90, 190, 100), (250, 160, 50), (170, 100, 220)]

PAGE_SIZE = (260, 340)
TILE_SIZE = (300, 300)
SHEEP_SIZE = 300
SHEEP_ANIMATION = "happy"

INK = (52, 46, 84)
PAPER = (255, 252, 240)
RULE = (196, 218, 240)
MARGIN = (240, 150, 150)

# Dot layouts on a 3 by 3 grid (column, row), as on dice, for the numbers 1 to 9.
DOTS = {
    1: [(1, 1)], 2: [(0, 0), (2, 2)], 3: [(0, 0), (1, 1), (2, 2)], 4: [(0, 0), (2, 0), (0, 2), (2, 2)],
    5: [(0, 0), (2, 0), (1, 1), (0, 2), (2, 2)], 6: [(0, 0), (2, 0), (0, 1), (2, 1), (0, 2), (2, 2)],
    7: [(0, 0), (2, 0), (0, 1), (1, 1), (2, 1), (0, 2), (2, 2)],
    8: [(0, 0), (1, 0), (2, 0), (0, 1), (2, 1), (0, 2), (1, 2), (2, 2)],
    9: [(c, r) for r in range(3) for c in range(3)],
}

# The page turn: a short swish of pink noise, a paper's rustle band, with a flutter.
PAGE_SOX = ["synth", "0.3", "pinknoise", "band", "-n", "2600", "1800", "tremolo", "22", "45",
            "fade", "t", "0.14", "0.3", "0.12", "gain", "-n", "-3"]

# Effects shared with the shell's sounds: the same tunes, so a sound means the same everywhere.
SHARED_EFFECTS = {"select": "select", "back": "back", "check": "click", "ok": "good", "wrong": "wrong"}


def _notebook_page(notebook, number):
    """A spiral notebook open at a page that shows `number` in figures and as dots."""
    w, h = PAGE_SIZE
    S = D.SS
    W, H = w * S, h * S
    color = NOTEBOOK_COLORS[notebook % len(NOTEBOOK_COLORS)]
    layer = D.new(W, H)
    top = 0.1 * H
    cover = Image.new("L", (W, H), 0)
    ImageDraw.Draw(cover).rounded_rectangle([0.04 * W, top, 0.96 * W, 0.97 * H], radius=0.06 * W, fill=255)
    D.shadow(layer, cover, offset=(0, int(0.012 * H)), blur=0.012 * H, color=(40, 20, 60), opacity=0.3)
    D.fill(layer, cover, D.gradient(W, H, D.lighter(color, 0.15), D.darker(color, 0.1)))
    paper = Image.new("L", (W, H), 0)
    ImageDraw.Draw(paper).rounded_rectangle([0.08 * W, top + 0.025 * H, 0.92 * W, 0.94 * H], radius=0.04 * W,
                                            fill=255)
    D.fill(layer, paper, PAPER)
    lines = Image.new("L", (W, H), 0)
    ld = ImageDraw.Draw(lines)
    y = top + 0.12 * H
    while y < 0.92 * H:
        ld.line([(0.08 * W, y), (0.92 * W, y)], fill=255, width=max(1, int(0.004 * H)))
        y += 0.065 * H
    D.fill(layer, Image.composite(lines, Image.new("L", (W, H), 0), paper), RULE)
    margin = Image.new("L", (W, H), 0)
    ImageDraw.Draw(margin).line([(0.19 * W, top + 0.025 * H), (0.19 * W, 0.94 * H)], fill=255,
                                width=max(1, int(0.006 * W)))
    D.fill(layer, margin, MARGIN)
    # the spiral: rings over the top edge
    rings = Image.new("L", (W, H), 0)
    holes = Image.new("L", (W, H), 0)
    rd, hd = ImageDraw.Draw(rings), ImageDraw.Draw(holes)
    count = 7
    for i in range(count):
        cx = 0.16 * W + i * (0.68 * W / (count - 1))
        r = 0.035 * W
        hd.ellipse([cx - r * 0.6, top + 0.035 * H - r * 0.6, cx + r * 0.6, top + 0.035 * H + r * 0.6], fill=255)
        rd.rounded_rectangle([cx - r * 0.45, top - 0.05 * H, cx + r * 0.45, top + 0.05 * H], radius=r * 0.45,
                             fill=255)
    D.fill(layer, holes, D.darker(color, 0.45))
    D.fill(layer, D.grow_mask(rings, int(0.006 * W)), (110, 110, 130))
    D.fill(layer, rings, D.gradient(W, H, (235, 235, 245), (160, 160, 180)))
    # the number, with a soft shadow
    cx, cy = 0.55 * W, top + 0.34 * H
    glyph = D.text_mask(W, H, str(number), int(0.34 * H), (cx, cy))
    D.shadow(layer, glyph, offset=(0, int(0.008 * H)), blur=0.006 * H, color=(40, 20, 60), opacity=0.25)
    D.fill(layer, glyph, INK)
    # as many dots as the number, so a child who does not read figures yet can count
    dots = Image.new("L", (W, H), 0)
    dd = ImageDraw.Draw(dots)
    gx0, gy0, step, r = 0.55 * W - 0.19 * W, top + 0.58 * H, 0.19 * W, 0.048 * W
    for col, row in DOTS[number]:
        x, y = gx0 + col * step, gy0 + row * 0.11 * H
        dd.ellipse([x - r, y - r, x + r, y + r], fill=255)
    D.fill(layer, D.grow_mask(dots, int(0.008 * W)), D.darker(color, 0.35))
    D.fill(layer, dots, color)
    return D.down(layer, w, h)


def _difficulty_tile(difficulty):
    """A round-cornered tile in the difficulty's colour with one to three stars."""
    w, h = TILE_SIZE
    S = D.SS
    W, H = w * S, h * S
    color = TILE_COLORS[(difficulty - 1) % len(TILE_COLORS)]
    layer = D.new(W, H)
    tile = Image.new("L", (W, H), 0)
    ImageDraw.Draw(tile).rounded_rectangle([0.06 * W, 0.04 * H, 0.94 * W, 0.9 * H], radius=0.16 * W, fill=255)
    D.shadow(layer, tile, offset=(0, int(0.04 * H)), blur=0.02 * H, color=(40, 20, 60), opacity=0.3)
    D.fill(layer, D.grow_mask(tile, int(0.03 * W)), D.WHITE)
    D.fill(layer, tile, D.gradient(W, H, D.lighter(color, 0.3), color))
    shine = Image.new("L", (W, H), 0)
    ImageDraw.Draw(shine).rounded_rectangle([0.14 * W, 0.08 * H, 0.86 * W, 0.36 * H], radius=0.12 * W, fill=70)
    D.fill(layer, shine, D.WHITE)
    stars = Image.new("L", (W, H), 0)
    sd = ImageDraw.Draw(stars)
    size = {1: 0.28, 2: 0.17, 3: 0.125}.get(difficulty, 0.1) * W
    xs = [0.5 * W + (i - (difficulty - 1) / 2) * size * 2.1 for i in range(difficulty)]
    for i, x in enumerate(xs):
        y = 0.47 * H - (0.05 * H if difficulty == 3 and i == 1 else 0)
        sd.polygon(D.star_points(x, y, size, size * 0.47), fill=255)
    stars = stars.filter(ImageFilter.GaussianBlur(0.004 * W))
    D.shadow(layer, stars, offset=(0, int(0.015 * H)), blur=0.01 * H, color=D.darker(color, 0.6), opacity=0.45)
    D.fill(layer, D.grow_mask(stars, int(0.018 * W)), D.WHITE)
    D.fill(layer, stars, D.gradient(W, H, (255, 236, 110), (255, 176, 30)))
    return D.down(layer, w, h)


def pictures():
    """Every picture, the same in both languages."""
    out = []
    for n in range(NOTEBOOKS):
        for number in range(1, PAGES + 1):
            out.append(Picture(f"notebooks/{n + 1}/{number}.png", _notebook_page, (n, number),
                               fields={"notebook": n + 1, "number": number}))
    for difficulty in range(1, len(LIMITS) + 1):
        out.append(Picture(f"difficulty/{difficulty}.png", _difficulty_tile, (difficulty,),
                           fields={"difficulty": difficulty}))
    table = sheep.ANIMATIONS[SHEEP_ANIMATION]
    s = sheep.by_level(LEVEL)
    for i, f in enumerate(table, start=1):
        out.append(Picture(f"sheep/{SHEEP_ANIMATION}_{i:02d}.png", sheep.frame, (s, SHEEP_SIZE, *f),
                           fields={"sheep": s.name, "animation": SHEEP_ANIMATION, "frame": i}))
    return out


def _make_page(out_path):
    audio.make_sox_effect(PAGE_SOX, out_path)


def _make_effect(effect):
    return lambda out_path: audio.make_sound(sounds.EFFECTS[effect](), out_path)


def clips():
    """The page turn and the shared effects, in each culture."""
    out = []
    page_key = audio.sox_effect_key("page-v1", PAGE_SOX)
    for culture in common.CULTURES:
        out.append(Clip("page", culture, "sounds", page_key, _make_page,
                        fields={"sound": "page", "description": "a page turns: a swish of filtered noise"}))
        for name, effect in SHARED_EFFECTS.items():
            song = sounds.EFFECTS[effect]()
            out.append(Clip(name, culture, "sounds", audio.sound_key(song), _make_effect(effect),
                            fields={"sound": name, "description": sounds.DESCRIPTIONS[effect],
                                    "seconds": round(song.length_seconds(), 2)}))
    return out


def describe():
    return Activity(
        folder="a_2_1_1",
        vars=[("numberlevels", len(LIMITS))] + [(str(n), limit) for n, limit in enumerate(LIMITS, start=1)],
        audios=[Resource.same("1", "page")],
        pictures=pictures(),
        clips=clips(),
    )
