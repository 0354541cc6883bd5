"""The check of every activity folder in data/, as the game will read it. Standard library only, so that
it runs where the generator's packages are not installed (`generate.py --check`).

For each data/a_C_L_A: xmls/activity.xml names this activity and its scene and has its title and
instructions in every culture; audios/<culture>/help.mp3 is there; when xmls/config.xml is there, it
parses, gives each texture and audio id once and a path in every culture, every file it lists is in
every culture's folder and is a picture (PNG or JPEG) or an MP3 by its first bytes, and texts.xml has
every text in every culture; every picture of atlas/ is a PNG.
"""

import re
import xml.etree.ElementTree as ET
from pathlib import Path

from . import common, listings
from .activity import HELP_AUDIO_ID, HELP_CLIP
FOLDER_NAME = re.compile(r"a_([1-8])_([1-3])_([1-3])")


def is_picture(data):
    return data.startswith(b"\x89PNG\r\n\x1a\n") or data.startswith(b"\xff\xd8\xff")


def is_mp3(data):
    return data.startswith(b"ID3") or (len(data) > 1 and data[0] == 0xFF and data[1] & 0xE0 == 0xE0)


class _Problems:
    def __init__(self, folder):
        self.folder = folder
        self.lines = []

    def add(self, message):
        self.lines.append(f"{self.folder.name}: {message}")

    def parse(self, path):
        """The root element of an XML file, or none (and a problem) when it is missing or broken."""
        if not path.is_file():
            self.add(f"{path.relative_to(self.folder).as_posix()} is missing")
            return None
        try:
            return ET.parse(path).getroot()
        except ET.ParseError as e:
            self.add(f"{path.relative_to(self.folder).as_posix()} does not parse: {e}")
            return None

    def file(self, path, looks_right, what):
        shown = path.relative_to(self.folder).as_posix()
        if not path.is_file():
            self.add(f"{shown} is missing")
            return
        with path.open("rb") as f:
            head = f.read(16)
        if not looks_right(head):
            self.add(f"{shown} is not {what}")


def _localized(problems, el, where):
    if el is None:
        problems.add(f"{where}: missing")
        return
    texts = {child.tag: "".join(child.itertext()) for child in el}
    for c in common.CULTURES:
        if not texts.get(c, "").strip():
            problems.add(f"{where}: no text in {c}")


def _check_listing(problems, folder, triple):
    root = problems.parse(folder / "xmls" / "activity.xml")
    if root is None:
        return
    try:
        got = tuple(int(root.findtext(k) or "") for k in ("category", "level", "id"))
        scene = int(root.findtext("scene") or "")
        offset = (root.findtext("icon_offset") or "").split(",")
        scale = float(root.findtext("icon_scale") or "")
    except ValueError:
        problems.add("activity.xml: category, level, id, scene or icon_scale is not a number")
        return
    if got != triple:
        problems.add(f"activity.xml says {got}")
    if scene != listings.scene_number(*triple):
        problems.add(f"activity.xml: scene {scene}, expected {listings.scene_number(*triple)}")
    if len(offset) != 2 or scale <= 0:
        problems.add("activity.xml: icon offset or scale")
    _localized(problems, root.find("title"), "activity.xml title")
    _localized(problems, root.find("instructions"), "activity.xml instructions")


def _check_resources(problems, folder, root):
    for kind, base, suffix, looks_right, what in (
            ("texture", "textures", "", is_picture, "a PNG or JPEG picture"),
            ("audio", "audios", ".mp3", is_mp3, "an MP3 clip")):
        seen = set()
        # As the game reads them: the lists under the root, not elements of the custom data that share
        # their names (a custom element named <texture>, say).
        for resource in root.findall(f"{base}/{kind}"):
            rid = resource.get("id")
            if not rid:
                problems.add(f"config.xml: a {kind} has no id")
                continue
            if rid in seen:
                problems.add(f"config.xml: the {kind} id {rid!r} is given twice")
            seen.add(rid)
            if kind == "audio" and rid == HELP_AUDIO_ID:
                problems.add(f"config.xml: the audio id {rid!r} is the spoken help's")
            path_el = resource.find("path")
            for c in common.CULTURES:
                path = (path_el.findtext(c) if path_el is not None else None) or ""
                if not common.is_plain_relative(path):
                    problems.add(f"config.xml: the {kind} {rid!r} has no plain path in {c}: {path!r}")
                    continue
                problems.file(folder / base / c / (path + suffix), looks_right, what)


def _check_texts(problems, folder):
    root = problems.parse(folder / "xmls" / "texts.xml")
    if root is None:
        return
    cultures = [c.text for c in root.iter("culture")]
    if sorted(cultures) != sorted(common.CULTURES) or root.findtext("default_culture") not in cultures:
        problems.add(f"texts.xml: cultures {cultures}, default {root.findtext('default_culture')!r}")
    for group in root.iter("text_group"):
        for text in group:
            _localized(problems, text, f"texts.xml {group.get('id')}_{text.get('id')}")


def check_folder(folder):
    """The problems of one activity folder data/a_C_L_A, as lines; none when all is well."""
    folder = Path(folder)
    problems = _Problems(folder)
    if not folder.is_dir():
        problems.add("the folder is missing")
        return problems.lines
    _check_listing(problems, folder, tuple(int(n) for n in FOLDER_NAME.fullmatch(folder.name).groups()))
    for c in common.CULTURES:
        problems.file(folder / "audios" / c / f"{HELP_CLIP}.mp3", is_mp3, "an MP3 clip")
    config = folder / "xmls" / "config.xml"
    if config.exists():
        root = problems.parse(config)
        if root is not None:
            _check_resources(problems, folder, root)
        _check_texts(problems, folder)
    if (folder / "atlas").is_dir():
        for f in sorted((folder / "atlas").rglob("*")):
            if f.is_file():
                problems.file(f, lambda head: head.startswith(b"\x89PNG\r\n\x1a\n"), "a PNG picture")
    return problems.lines


def check(data=None, only=None):
    """Checks every activity folder (or those named in `only`); raises common.GeneratorError listing
    every problem. Answers the folders checked."""
    data = Path(data or common.DATA)
    names = [f"a_{c}_{l}_{i}" for c, l, i in listings.triples() if only is None or f"a_{c}_{l}_{i}" in only]
    lines = []
    for name in names:
        lines += check_folder(data / name)
    if lines:
        raise common.GeneratorError("activity folders:\n  " + "\n  ".join(lines))
    return names
