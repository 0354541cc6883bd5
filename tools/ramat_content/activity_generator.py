"""The one generator of every activity: finds the modules in ramat_content/activities/, asks each for its
description (activity.py) and makes its folder in data/ to match.

Per activity, and per stage asked: "xml" writes xmls/config.xml and texts.xml; "pictures" draws every
picture and atlas sprite on every core and writes those whose bytes changed, with the manifest
tools/manifests/a_C_L_A_pictures.json; "speech" and "sounds" make the clips of that stage whose cache
key or file changed since tools/manifests/a_C_L_A_clips.json. Then every file of the folder that the
description does not name (and the shell does not make) is removed.
"""

import concurrent.futures
import importlib
import os
from pathlib import Path

from . import activity as A
from . import activity_check, audio, common

MODULES = Path(__file__).resolve().parent / "activities"


def discover():
    """Every activity module as (folder name, module), in category, level and id order. A file in
    activities/ that is not named a_C_L_A.py is an error, so that no module is skipped unseen."""
    found = []
    for path in MODULES.glob("*.py"):
        if path.stem == "__init__":
            continue
        match = activity_check.FOLDER_NAME.fullmatch(path.stem)
        if not match:
            raise common.GeneratorError(f"{common.rel(path)}: an activity module is named a_C_L_A.py")
        found.append((tuple(int(n) for n in match.groups()), path.stem))
    modules = []
    for _, name in sorted(found):
        module = importlib.import_module(f"{__package__}.activities.{name}")
        if not callable(getattr(module, "describe", None)):
            raise common.GeneratorError(f"{common.rel(module.__file__)}: no describe() function")
        modules.append((name, module))
    return modules


def describe(name, module):
    """The module's description, checked."""
    described = module.describe()
    if not isinstance(described, A.Activity):
        raise common.GeneratorError(f"{name}: describe() did not answer an Activity")
    A.validate(described, name)
    return described


def picture_manifest_path(folder):
    return common.MANIFESTS / f"{folder}_pictures.json"


def clip_manifest_path(folder):
    return common.MANIFESTS / f"{folder}_clips.json"


def _draw(job):
    """PNG bytes and size of one picture; runs in a worker process."""
    from . import draw as D

    draw, args = job
    image = draw(*args)
    return D.png_bytes(image), image.size


def _size(size):
    return f"{size[0]}x{size[1]}"


def _pictures(activity, folder, pool):
    jobs = [(p.draw, p.args) for p in activity.pictures] + [(s.draw, s.args) for s in activity.sprites]
    drawn = list(pool.map(_draw, jobs, chunksize=2) if pool else map(_draw, jobs))
    written = 0
    manifest = []
    for p, (data, size) in zip(activity.pictures, drawn):
        for culture in p.cultures:
            out = folder / "textures" / culture / p.path
            written += common.write_bytes_if_changed(out, data)
            manifest.append({"path": common.rel(out), "language": culture, **p.fields, "size": _size(size)})
    for s, (data, size) in zip(activity.sprites, drawn[len(activity.pictures):]):
        out = folder / "atlas" / f"{s.name}.png"
        written += common.write_bytes_if_changed(out, data)
        manifest.append({"path": common.rel(out), "sprite": s.name, **s.fields, "size": _size(size)})
    _write_manifest(picture_manifest_path(activity.folder), manifest)
    return written


def _write_manifest(path, entries):
    if entries:
        common.write_json(path, entries)
    elif path.exists():
        path.unlink()


def _clip_path(folder, clip):
    return folder / "audios" / clip.culture / f"{clip.name}.mp3"


def _clips(activity, folder, stages, force):
    if not any(stage in stages for stage in A.CLIP_STAGES):
        return 0
    if not activity.clips:
        _write_manifest(clip_manifest_path(activity.folder), [])
        return 0
    cache = audio.ClipCache(clip_manifest_path(activity.folder))
    made = 0
    for clip in activity.clips:
        out = _clip_path(folder, clip)
        if clip.stage not in stages:
            cache.keep(out)
            continue
        if force or not cache.is_current(out, clip.key):
            out.parent.mkdir(parents=True, exist_ok=True)
            clip.make(out)
            made += 1
        cache.record(out, clip.key, language=clip.culture, **clip.fields)
    cache.save()
    return made


def wanted_files(activity, folder):
    """Every file the folder may hold: the description's and the shell's."""
    files = {folder / "xmls" / name for name in ("activity.xml", "config.xml", "texts.xml")}
    files |= {folder / "audios" / c / f"{A.HELP_CLIP}.mp3" for c in common.CULTURES}
    files |= {folder / "textures" / c / p.path for p in activity.pictures for c in p.cultures}
    files |= {_clip_path(folder, clip) for clip in activity.clips}
    files |= {folder / "atlas" / f"{s.name}.png" for s in activity.sprites}
    return files


def remove_strays(activity, folder):
    wanted = wanted_files(activity, folder)
    removed = 0
    for f in sorted(folder.rglob("*")):
        if (f.is_file() or f.is_symlink()) and f not in wanted:
            f.unlink()
            removed += 1
    for d in sorted((d for d in folder.rglob("*") if d.is_dir()), reverse=True):
        if not any(d.iterdir()):
            d.rmdir()
    return removed


def generate(activity, stages, force=False, pool=None):
    """Makes one described activity's folder for the stages asked, drawing in `pool` (an executor) when
    given; answers the files written, the clips made and the files removed."""
    folder = common.DATA / activity.folder
    written = 0
    if "xml" in stages:
        written += common.write_text_if_changed(folder / "xmls" / "config.xml", A.config_xml(activity))
        written += common.write_text_if_changed(folder / "xmls" / "texts.xml", A.texts_xml(activity))
    if "pictures" in stages:
        written += _pictures(activity, folder, pool)
    made = _clips(activity, folder, stages, force)
    removed = remove_strays(activity, folder)
    common.log(f"{activity.folder}: {written} files written, {made} clips made, {removed} removed")
    return written, made, removed


def generate_all(modules, stages, force=False):
    """Every (folder name, module) given; then, when every stage ran, the check of their folders."""
    described = [describe(name, module) for name, module in modules]
    with concurrent.futures.ProcessPoolExecutor(max_workers=min(16, os.cpu_count() or 1)) as pool:
        for activity in described:
            generate(activity, stages, force=force, pool=pool)
    if all(stage in stages for stage in ("xml", "pictures", *A.CLIP_STAGES)):
        checked = activity_check.check(only=[a.folder for a in described])
        common.log(f"check: {', '.join(checked)} hold what their XML names")
