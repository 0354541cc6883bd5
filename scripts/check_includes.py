#!/usr/bin/env python3
"""Checks the #include lines of every C++ file against the layers and reports every break.

Layers, bottom to top: engine, foundation, framework, activities, app. A file includes only its own
layer and the ones below it; tests/ and bench/ include anything, and nothing else includes them. An
activity (activities/<category>/a_C_L_A) includes only its own folder among the activities. The
framework's folders are ordered too (FRAMEWORK_ORDER). Last, no two modules (a folder of a layer, or
one activity) may include each other, directly or round a longer loop.

Usage: check_includes.py [ROOT]   (ROOT defaults to the repository holding this script)
"""

import os
import re
import subprocess
import sys
from collections import defaultdict

LAYERS = ["engine", "foundation", "framework", "activities", "app"]
FREE = {"tests", "bench"}
# Bottom to top: the data classes know nothing of the controllers, the controllers nothing of the
# widgets, and the scene kit builds on all three.
FRAMEWORK_ORDER = ["datamodel", "logic", "interface", "scene"]
# Folders that form one module: the world owns the clock and the scheduler, components run routines
# and receive messages, and messages are delivered to a scene object's components.
MODULE_GROUPS = {
    "engine/messages": "engine/{scene,messages,time}",
    "engine/scene": "engine/{scene,messages,time}",
    "engine/time": "engine/{scene,messages,time}",
}
EXTENSIONS = (".h", ".hh", ".hpp", ".cpp", ".cc", ".cxx")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')


def source_files(root):
    try:
        out = subprocess.run(
            ["git", "-C", root, "ls-files", "-z", "--cached", "--others", "--exclude-standard"],
            check=True, capture_output=True).stdout.decode()
        paths = [p for p in out.split("\0") if p]
    except (OSError, subprocess.CalledProcessError):
        paths = []
        for folder, dirs, names in os.walk(root):
            dirs[:] = [d for d in dirs if not d.startswith(".") and d != "build"]
            paths += [os.path.relpath(os.path.join(folder, n), root) for n in names]
    return sorted(p for p in paths
                  if p.endswith(EXTENSIONS) and os.path.isfile(os.path.join(root, p)))


def layer_of(path):
    return path.split("/", 1)[0]


def module_of(path):
    parts = path.split("/")[:-1]
    if parts and parts[0] == "activities":
        module = "/".join(parts[:3])
    else:
        module = "/".join(parts[:2])
    return MODULE_GROUPS.get(module, module)


def resolve(root, path, quote, target):
    """The repository path an include names, or None for a system or library header."""
    candidates = [target]
    if quote == '"':
        candidates.insert(0, os.path.normpath(os.path.join(os.path.dirname(path), target)))
    for candidate in candidates:
        if not candidate.startswith("..") and os.path.isfile(os.path.join(root, candidate)):
            return candidate
    return None


def framework_folder(path):
    parts = path.split("/")
    return parts[1] if len(parts) > 2 else ""


def check(root):
    errors = []
    edges = defaultdict(dict)  # module -> {included module: first "file:line" that does it}
    unplaced = {}
    for path in source_files(root):
        layer = layer_of(path)
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            lines = f.readlines()
        for number, line in enumerate(lines, 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = resolve(root, path, match.group(1), match.group(2))
            if target is None or layer in FREE:
                continue
            where = f"{path}:{number}"
            target_layer = layer_of(target)
            if target_layer in FREE:
                errors.append(f"{where}: error: only tests and bench include {target_layer}/ ({target})")
                continue
            if layer not in LAYERS or target_layer not in LAYERS:
                continue
            if LAYERS.index(target_layer) > LAYERS.index(layer):
                errors.append(f"{where}: error: {layer}/ sits below {target_layer}/ and never includes it "
                              f"({target})")
                continue
            if layer == "activities" and target_layer == "activities" \
                    and module_of(path) != module_of(target):
                errors.append(f"{where}: error: an activity includes only its own folder, not another "
                              f"activity's ({target})")
                continue
            if layer == "framework" and target_layer == "framework":
                here, there = framework_folder(path), framework_folder(target)
                for folder, example in ((here, path), (there, target)):
                    if folder not in FRAMEWORK_ORDER:
                        unplaced.setdefault(folder, example)
                if here in FRAMEWORK_ORDER and there in FRAMEWORK_ORDER \
                        and FRAMEWORK_ORDER.index(there) > FRAMEWORK_ORDER.index(here):
                    errors.append(f"{where}: error: framework/{here} sits below framework/{there} and "
                                  f"never includes it ({target})")
                    continue
            source_module, target_module = module_of(path), module_of(target)
            if source_module != target_module:
                edges[source_module].setdefault(target_module, f"{where} includes {target}")
    order = ", ".join(FRAMEWORK_ORDER)
    for folder, example in sorted(unplaced.items()):
        name = f"framework/{folder}" if folder else "framework/ itself"
        errors.append(f"{example}: error: {name} has no place in the framework's order ({order}); "
                      f"add it to FRAMEWORK_ORDER in scripts/check_includes.py")
    for cycle in strongly_connected(edges):
        members = set(cycle)
        lines = [f"error: these modules include each other: {', '.join(sorted(cycle))}"]
        for module in sorted(cycle):
            for other, example in sorted(edges[module].items()):
                if other in members:
                    lines.append(f"  {module} -> {other}: {example}")
        errors.append("\n".join(lines))
    return errors


def strongly_connected(edges):
    """Every group of two or more modules that reach each other (Tarjan's algorithm, iterative)."""
    index, low, on_stack, stack, groups = {}, {}, set(), [], []
    counter = 0
    for start in sorted(edges):
        if start in index:
            continue
        work = [(start, iter(sorted(edges.get(start, {}))))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            child = next(children, None)
            if child is not None:
                if child not in index:
                    index[child] = low[child] = counter
                    counter += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(edges.get(child, {})))))
                elif child in on_stack:
                    low[node] = min(low[node], index[child])
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[node])
            if low[node] == index[node]:
                group = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    group.append(member)
                    if member == node:
                        break
                if len(group) > 1:
                    groups.append(group)
    return groups


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    errors = check(root)
    for error in errors:
        print(error)
    if errors:
        print(f"{len(errors)} include problem(s): the layers point down only (see scripts/check_includes.py)")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
