"""The 72 activity listings: category, level, id, scene, icon emoji, title and instructions (es, ca).

tools/content/activities.json holds them all. Until it exists, activities.placeholder.json (a few
entries) stands in, and the activities it lacks get plain stand-in titles, so every stage still runs.
"""

from . import common

REAL = common.CONTENT / "activities.json"
PLACEHOLDER = common.CONTENT / "activities.placeholder.json"
CATEGORY_ICON = {1: "\U0001F524", 2: "\U0001F522", 3: "\U0001F3B5", 4: "\U0001F9E9", 5: "\U0001F938",
                 6: "\U0001F60A", 7: "\U0001F3A8", 8: "\U0001F404"}


def scene_number(category, level, id_):
    return 2 + (category - 1) * 9 + (level - 1) * 3 + (id_ - 1)


def triples():
    return [(c, l, i) for c in range(1, 9) for l in range(1, 4) for i in range(1, 4)]


def _check(entry):
    where = f"activity {entry.get('category')}.{entry.get('level')}.{entry.get('id')}"
    for key, top in (("category", 8), ("level", 3), ("id", 3)):
        if not isinstance(entry.get(key), int) or not 1 <= entry[key] <= top:
            raise common.GeneratorError(f"{where}: '{key}' must be 1 to {top}")
    expected = scene_number(entry["category"], entry["level"], entry["id"])
    if entry.get("scene") != expected:
        raise common.GeneratorError(f"{where}: scene is {entry.get('scene')}, expected {expected}")
    if not isinstance(entry.get("icon"), str) or not entry["icon"]:
        raise common.GeneratorError(f"{where}: no icon emoji")
    for field in ("title", "instructions"):
        for c in common.CULTURES:
            if not isinstance(entry.get(field), dict) or not str(entry[field].get(c, "")).strip():
                raise common.GeneratorError(f"{where}: no {field} in {c}")


def _stand_in(c, l, i):
    return {"category": c, "level": l, "id": i, "scene": scene_number(c, l, i), "icon": CATEGORY_ICON[c],
            "title": {"es": f"Actividad {c}.{l}.{i}", "ca": f"Activitat {c}.{l}.{i}"},
            "instructions": {"es": "Toca los dibujos y diviértete.", "ca": "Toca els dibuixos i diverteix-te."}}


def load():
    """The listings in category, level, id order, and the file they came from."""
    source = REAL if REAL.exists() else PLACEHOLDER
    entries = common.read_json(source)
    if not isinstance(entries, list):
        raise common.GeneratorError(f"{common.rel(source)}: expected a list of activities")
    by_key = {}
    for e in entries:
        _check(e)
        key = (e["category"], e["level"], e["id"])
        if key in by_key:
            raise common.GeneratorError(f"{common.rel(source)}: activity {key} is listed twice")
        by_key[key] = e
    missing = [k for k in triples() if k not in by_key]
    if missing and source == REAL:
        raise common.GeneratorError(f"{common.rel(source)}: {len(missing)} activities missing, first {missing[0]}")
    if missing:
        common.log(f"activities: {common.rel(REAL)} not found; using the placeholder and {len(missing)} stand-ins")
        for k in missing:
            by_key[k] = _stand_in(*k)
    return [by_key[k] for k in triples()], source
