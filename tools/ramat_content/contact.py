"""Pictures for a person to look at, never shipped: contact sheets of the atlas and screen mock-ups.

The mock-ups put the sprites together the way the menus use them (tinted background, level and
category colours), so a glance tells whether the game looks finished before the menus exist.
"""

from pathlib import Path

from PIL import Image, ImageDraw

from . import common, sheep
from . import draw as D

LEVEL_COLORS = {1: (237, 211, 152), 2: (215, 151, 123), 3: (157, 196, 226)}


def _load(name):
    return Image.open(common.DATA / "atlas" / f"{name}.png").convert("RGBA")


def tint(img, color):
    r, g, b, a = img.split()
    out = Image.merge("RGB", [ch.point(lambda v, c=c: v * c // 255) for ch, c in zip((r, g, b), color)])
    out.putalpha(a)
    return out


def _scaled(img, factor):
    return img.resize((max(1, int(img.width * factor)), max(1, int(img.height * factor))), Image.LANCZOS)


def sheet(names, path, cell=150, columns=10):
    rows = (len(names) + columns - 1) // columns
    label_h = 30
    out = Image.new("RGBA", (columns * cell, rows * (cell + label_h)), (255, 255, 255, 255))
    d = ImageDraw.Draw(out)
    f = D.font(False, 12)
    for i, name in enumerate(names):
        x, y = (i % columns) * cell, (i // columns) * (cell + label_h)
        shade = (214, 206, 232) if (i + i // columns) % 2 else (200, 214, 236)
        d.rectangle([x, y, x + cell - 1, y + cell + label_h - 1], fill=shade + (255,))
        img = _load(name)
        pic = img if img.width <= cell - 8 and img.height <= cell - 8 else D.fit(img, cell - 8, cell - 8)
        out.alpha_composite(pic, (x + (cell - pic.width) // 2, y + (cell - pic.height) // 2))
        d.text((x + 3, y + cell + 2), name, font=f, fill=(40, 30, 60))
        d.text((x + 3, y + cell + 15), f"{img.width}x{img.height}", font=f, fill=(90, 80, 110))
    Path(path).parent.mkdir(parents=True, exist_ok=True)
    out.convert("RGB").save(path)
    return path


def _text(img, xy, text, size, color=(255, 255, 255), edge=(70, 40, 90), anchor="mm", bold=True):
    layer = D.new(img.width, img.height)
    m = D.text_mask(img.width, img.height, text, size, xy, bold=bold, anchor=anchor)
    if edge:
        D.fill(layer, D.grow_mask(m, max(2, size // 12)), edge)
    D.fill(layer, m, color)
    img.alpha_composite(layer)


def _screen(color):
    return tint(_load("menu/background").resize((1280, 720), Image.LANCZOS), color)


def intro():
    img = _screen((186, 224, 255))
    logo = _load("menu/logo")
    img.alpha_composite(logo, ((1280 - logo.width) // 2, 110))
    start = _load("menu/button_start")
    img.alpha_composite(start, ((1280 - start.width) // 2, 360))
    _text(img, (640, 610), "¡Jugar!", 48)
    for i, name in enumerate(("menu/button_info", "menu/button_requirements")):
        img.alpha_composite(_load(name), (30 + i * 120, 590))
    for i, name in enumerate(("menu/language_es", "menu/language_ca")):
        img.alpha_composite(_load(name), (1040 + i * 120, 590))
    img.alpha_composite(_load("menu/button_close"), (1150, 20))
    img.alpha_composite(_load("menu/button_settings"), (24, 24))
    return img


def level_selector():
    img = _screen((255, 236, 200))
    _text(img, (640, 80), "Elige un nivel", 64)
    for level in (1, 2, 3):
        b = _load(f"selector/level_button/{level}")
        img.alpha_composite(b, (640 - 420 + (level - 1) * 300 - b.width // 2 + 120, 200))
    img.alpha_composite(_load("menu/button_help"), (24, 590))
    img.alpha_composite(_load("menu/button_close"), (1150, 20))
    img.alpha_composite(_load("menu/button_settings"), (24, 24))
    return img


def activity_selector(level, activities, category_colors, titles):
    img = _screen(LEVEL_COLORS[level])
    bar = tint(_load("header/bar").resize((1280, 110), Image.LANCZOS), sheep.by_level(level).accent)
    img.alpha_composite(bar, (0, 0))
    _text(img, (640, 44), f"Nivel {level}", 52)
    img.alpha_composite(_load("menu/button_levels"), (20, 4))
    img.alpha_composite(_load("menu/button_help"), (1150, 4))
    lamb = _scaled(_load(f"selector/level/{level}"), 0.85)
    img.alpha_composite(lamb, (10, 720 - lamb.height - 10))
    items = [a for a in activities if a["level"] == level]
    scale = 0.55
    tile_bg = _scaled(_load("selector/tile/background"), scale)
    border = _scaled(_load("selector/tile/border"), scale)
    x0, y0, step = 262, 140, 126
    for i, a in enumerate(items):
        c = a["category"]
        x, y = x0 + (i // 3) * step, y0 + (i % 3) * 190
        img.alpha_composite(tile_bg, (x, y))
        img.alpha_composite(tint(border, category_colors[c]), (x, y))
        icon = _scaled(_load(f"a_{c}_{a['level']}_{a['id']}"), scale * 0.95)
        img.alpha_composite(icon, (x + (tile_bg.width - icon.width) // 2, y + (tile_bg.height - icon.height) // 2 - 2))
        if i == 4:  # a completed one
            img.alpha_composite(_scaled(_load("selector/tile/completed"), 0.6), (x + tile_bg.width - 40, y - 6))
        if i == 7:  # the selected tile shows its title plate
            plate = tint(_scaled(_load("selector/tile/label"), 0.62), category_colors[c])
            px, py = x + (tile_bg.width - plate.width) // 2, y + tile_bg.height - 14
            img.alpha_composite(plate, (px, py))
            _text(img, (px + plate.width // 2, py + plate.height // 2 - 2), titles[i], 17, edge=None)
    return img


def generate(out_dir, activities, category_colors, pictures):
    out_dir = Path(out_dir)
    names = [p.name for p in pictures]
    icons = [n for n in names if n.startswith("a_")]
    frames = [n for n in names if n.startswith("animation/")]
    rest = [n for n in names if n not in icons and n not in frames]
    written = [
        sheet(icons, out_dir / "atlas_icons.png", cell=130, columns=12),
        sheet(frames, out_dir / "atlas_sheep_frames.png", cell=110, columns=15),
        sheet(rest, out_dir / "atlas_ui.png", cell=160, columns=10),
    ]
    shots = {"mock_intro.png": intro(), "mock_level_selector.png": level_selector()}
    for level in (1, 2, 3):
        titles = [a["title"]["es"] for a in activities if a["level"] == level]
        shots[f"mock_activity_selector_{level}.png"] = activity_selector(level, activities, category_colors, titles)
    for name, img in shots.items():
        img.convert("RGB").save(out_dir / name)
        written.append(out_dir / name)
    common.log("contact sheets and mock-ups: " + ", ".join(str(p) for p in written))
    return written
