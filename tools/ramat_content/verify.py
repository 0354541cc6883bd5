"""A last look over data/ after generating: every file the shell needs is there and well formed, and
every activity folder holds what its XML names (activity_check.py).

This is the generator's own check; the game's tests read the same files with the real loaders. Only
the look at the pictures' edges needs PIL.
"""

import re
import xml.etree.ElementTree as ET

from . import activity_check, common, listings

# Text keys (group id + "_" + text id) that the shell asks for by name.
SHELL_TEXT_KEYS = (
    ["intro_credits_dialog_title", "intro_credits_dialog_text", "intro_requirements_dialog_title",
     "intro_requirements_dialog_text", "activity_dialog_title", "activity_dialog_text", "level_dialog_title",
     "level_dialog_text", "activity_loading_detailed", "activity_loading",
     "settings_dialog_title", "settings_dialog_text", "settings_dialog_enable_title", "settings_dialog_enable_text",
     "settings_dialog_delete_title", "settings_dialog_delete_text"]
    + [f"level_{n}" for n in (1, 2, 3)] + [f"categories_{n}" for n in range(1, 9)])

# Sprites the shell asks for by name.
SHELL_SPRITES = ([f"selector/level/{n}" for n in (1, 2, 3)] + [f"header/{n}" for n in (1, 2, 3)]
                 + [f"a_{c}_{l}_{i}" for c, l, i in listings.triples()]
                 + ["menu/arrow_white", "misc/icono_drag", "misc/icono_release"])


# Sprites meant to reach their edges: they are stretched across the screen.
FULL_BLEED = {"menu/background", "header/bar"}


def _clipped(path):
    """A picture whose border pixels are not clear was cut off (a shadow, an edge or a glyph)."""
    from PIL import Image

    name = path.relative_to(common.DATA / "atlas").with_suffix("").as_posix()
    if name in FULL_BLEED:
        return False
    alpha = Image.open(path).getchannel("A")
    w, h = alpha.size
    edges = [(0, 0, w, 1), (0, h - 1, w, h), (0, 0, 1, h), (w - 1, 0, w, h)]
    return any(max(alpha.crop(box).getdata()) > 8 for box in edges)


def _localized(el, where):
    if el is None:
        raise common.GeneratorError(f"{where}: missing")
    texts = {child.tag: "".join(child.itertext()) for child in el}
    for c in common.CULTURES:
        if not texts.get(c, "").strip():
            raise common.GeneratorError(f"{where}: no text in {c}")
    return texts


def check(look_at_pictures=True):
    root = ET.parse(common.DATA / "config.xml").getroot()
    settings = {s.get("name") for s in root.iter("setting")}
    for name in ("show_cursor", "resolution", "fullscreen", "quality"):
        if name not in settings:
            raise common.GeneratorError(f"config.xml: no setting {name}")
    vars_ = {v.get("name"): (v.text or "") for v in root.iter("var")}
    for n in range(1, 9):
        if not re.fullmatch(r"[0-9A-Fa-f]{6}", vars_.get(f"category_{n}_color", "").strip()):
            raise common.GeneratorError(f"config.xml: category_{n}_color is not six hex digits")

    root = ET.parse(common.DATA / "xml" / "texts.xml").getroot()
    cultures = [c.text for c in root.find("available_cultures")]
    if root.findtext("default_culture") not in cultures or sorted(cultures) != sorted(common.CULTURES):
        raise common.GeneratorError("texts.xml: cultures are not es and ca with one of them as default")
    keys = {}
    for group in root.find("text_groups"):
        for text in group:
            key = f"{group.get('id')}_{text.get('id')}"
            keys.setdefault(key, _localized(text, f"texts.xml {key}"))
    missing = [k for k in SHELL_TEXT_KEYS if k not in keys]
    if missing:
        raise common.GeneratorError(f"texts.xml: missing {missing}")

    folders = activity_check.check()

    missing = [s for s in SHELL_SPRITES if not (common.DATA / "atlas" / f"{s}.png").exists()]
    if missing:
        raise common.GeneratorError(f"atlas: missing {missing}")
    if look_at_pictures:
        clipped = [common.rel(f) for f in sorted((common.DATA / "atlas").rglob("*.png")) if _clipped(f)]
        if clipped:
            raise common.GeneratorError(f"atlas: pictures cut at their edges: {clipped}")
    common.log(f"check: config, {len(keys)} texts, {len(folders)} activity folders, "
               f"{len(SHELL_SPRITES)} named sprites")
