"""What an activity module describes: the files of one activity folder, data/a_C_L_A/.

An activity module, ramat_content/activities/a_C_L_A.py, has one function, `describe()`, that returns an
`Activity`. The generator (activity_generator.py) turns it into the folder:

    xmls/config.xml                  vars, paths, the textures and audios listed, then the custom data
    xmls/texts.xml                   the activity's texts, one group after another, in every culture
    textures/<culture>/<path>        every Picture, drawn once and written for each of its cultures
    audios/<culture>/<name>.mp3      every Clip, made again only when its cache key changes
    atlas/<name>.png                 every Sprite of the activity's own atlas

The shell makes xmls/activity.xml and audios/<culture>/help.mp3; anything else in the folder that the
description does not name is removed. Nothing here draws or plays: describing needs only the standard
library, and pictures are drawn by the generator in worker processes, so a Picture's or Sprite's `draw`
must be a function at the top level of its module.
"""

from dataclasses import dataclass, field
from typing import Callable, Optional
from xml.sax.saxutils import escape, quoteattr

from . import common, xmldata

# The generator's stages in which clips are made.
CLIP_STAGES = ("speech", "sounds")
# The spoken help that the shell makes for every activity, and the id the scene loads it under.
HELP_CLIP = "help"
HELP_AUDIO_ID = "activity_help"


@dataclass(frozen=True)
class Resource:
    """One entry of config.xml's textures or audios: the id the scene asks for, and its file per culture
    below textures/<culture>/ (with the extension) or audios/<culture>/ (without ".mp3")."""

    id: str
    path: dict

    @classmethod
    def same(cls, id_, path):
        """A resource whose file has one name in every culture."""
        return cls(id_, {c: path for c in common.CULTURES})


@dataclass(frozen=True)
class Node:
    """An element of the custom data in config.xml: with `localized`, one CDATA text per culture; with
    `text`, plain text; else its children, or nothing at all ("<tag />")."""

    tag: str
    attrs: tuple = ()  # (name, value) pairs, written in this order
    children: tuple = ()
    text: Optional[str] = None
    localized: Optional[dict] = None


def node(tag, *children, **attrs):
    return Node(tag, tuple(attrs.items()), tuple(children))


def text_node(tag, text, **attrs):
    return Node(tag, tuple(attrs.items()), text=str(text))


def localized_node(tag, texts, **attrs):
    return Node(tag, tuple(attrs.items()), localized=dict(texts))


@dataclass
class Picture:
    """A file below textures/<culture>/: `draw(*args)` returns a PIL image, encoded as PNG."""

    path: str
    draw: Callable
    args: tuple = ()
    cultures: tuple = common.CULTURES
    fields: dict = field(default_factory=dict)  # what the picture shows, for the manifest


@dataclass
class Sprite:
    """A picture of the activity's atlas, data/a_C_L_A/atlas/<name>.png, found by its sprite name."""

    name: str
    draw: Callable
    args: tuple = ()
    fields: dict = field(default_factory=dict)


@dataclass
class Clip:
    """A file audios/<culture>/<name>.mp3, made by `make(out_path)` in the stage "speech" or "sounds".
    `key` holds every input and setting that shapes the bytes (common.digest): while it and the file's
    hash match the manifest, the clip is not made again."""

    name: str
    culture: str
    stage: str
    key: str
    make: Callable
    fields: dict = field(default_factory=dict)


@dataclass
class Activity:
    folder: str  # "a_C_L_A", also the module's file name
    vars: list = field(default_factory=list)  # (name, value) pairs
    paths: list = field(default_factory=list)  # (tag, value) pairs
    textures: list = field(default_factory=list)  # Resources
    audios: list = field(default_factory=list)  # Resources; the spoken help is the shell's, never listed
    texts: list = field(default_factory=list)  # groups as in texts.json: {"id", "texts": [{"id", culture: text}]}
    custom: list = field(default_factory=list)  # Nodes written after the audios
    pictures: list = field(default_factory=list)
    sprites: list = field(default_factory=list)
    clips: list = field(default_factory=list)

    def error(self, message):
        return common.GeneratorError(f"{self.folder}: {message}")


# --- config.xml and texts.xml ---------------------------------------------------------------------------


def _attrs(pairs):
    return "".join(f" {name}={quoteattr(str(value))}" for name, value in pairs)


def _node_lines(n, indent):
    pad = " " * indent
    attrs = _attrs(n.attrs)
    if n.localized is not None:
        return xmldata.localized(n.tag, n.localized, common.CULTURES, indent, attrs)
    if n.text is not None:
        return [f"{pad}<{n.tag}{attrs}>{escape(n.text)}</{n.tag}>"]
    if not n.children:
        return [f"{pad}<{n.tag}{attrs} />"]
    lines = [f"{pad}<{n.tag}{attrs}>"]
    for child in n.children:
        lines += _node_lines(child, indent + 2)
    lines.append(f"{pad}</{n.tag}>")
    return lines


def config_node(activity):
    def resources(tag, items):
        return [node(tag, localized_node("path", r.path), id=r.id) for r in items]

    return node("config",
                node("vars", *(text_node("var", value, name=name) for name, value in activity.vars)),
                node("paths", *(text_node("path", value, tag=tag) for tag, value in activity.paths)),
                node("textures", *resources("texture", activity.textures)),
                node("audios", *resources("audio", activity.audios)),
                *activity.custom)


def config_xml(activity):
    return xmldata.HEADER + "\n".join(_node_lines(config_node(activity), 0)) + "\n"


def texts_xml(activity):
    return xmldata.texts_xml({"groups": activity.texts})


# --- what the description must hold before anything is written --------------------------------------------


def _relative(activity, path, what):
    if not common.is_plain_relative(path):
        raise activity.error(f"{what} {path!r} is not a plain relative path")


def _unique(activity, items, what):
    seen = set()
    for item in items:
        if item in seen:
            raise activity.error(f"{what} {item!r} is given twice")
        seen.add(item)


def validate(activity, expected_folder):
    """Faults of the description itself, found before a file is written."""
    if activity.folder != expected_folder:
        raise activity.error(f"described by the module {expected_folder}.py")
    cultures = common.CULTURES
    _unique(activity, [name for name, _ in activity.vars], "the var")
    _unique(activity, [tag for tag, _ in activity.paths], "the path")
    for kind, items in (("texture", activity.textures), ("audio", activity.audios)):
        _unique(activity, [r.id for r in items], f"the {kind} id")
        for r in items:
            for c in cultures:
                if not str(r.path.get(c, "")).strip():
                    raise activity.error(f"the {kind} {r.id!r} has no path in {c}")
                _relative(activity, r.path[c], kind)
    if any(r.id == HELP_AUDIO_ID for r in activity.audios):
        raise activity.error(f"the audio id {HELP_AUDIO_ID!r} is the shell's spoken help")
    xmldata.check_texts({"groups": activity.texts})
    for p in activity.pictures:
        _relative(activity, p.path, "the picture")
        if not p.cultures or any(c not in cultures for c in p.cultures):
            raise activity.error(f"the picture {p.path} has cultures {p.cultures}")
    _unique(activity, [(c, p.path) for p in activity.pictures for c in p.cultures], "the picture")
    for s in activity.sprites:
        _relative(activity, s.name, "the sprite")
    _unique(activity, [s.name for s in activity.sprites], "the sprite")
    for clip in activity.clips:
        _relative(activity, clip.name, "the clip")
        if clip.culture not in cultures or clip.stage not in CLIP_STAGES:
            raise activity.error(f"the clip {clip.name} has culture {clip.culture!r} and stage {clip.stage!r}")
        if clip.name == HELP_CLIP:
            raise activity.error(f"the clip {HELP_CLIP!r} is the shell's spoken help")
    _unique(activity, [(clip.culture, clip.name) for clip in activity.clips], "the clip")
    # config.xml may only list files that the description makes.
    made = {(c, p.path) for p in activity.pictures for c in p.cultures}
    for r in activity.textures:
        lost = [c for c in cultures if (c, r.path[c]) not in made]
        if lost:
            raise activity.error(f"config.xml lists the texture {r.id!r} that no picture makes in {lost}")
    made = {(clip.culture, clip.name) for clip in activity.clips}
    for r in activity.audios:
        lost = [c for c in cultures if (c, r.path[c]) not in made]
        if lost:
            raise activity.error(f"config.xml lists the audio {r.id!r} that no clip makes in {lost}")
