#!/usr/bin/env python3
"""The include checker on small trees: every break of the layers is reported, and only those."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
import check_includes  # noqa: E402


def make_tree(root, files):
    for path, lines in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write("".join(line + "\n" for line in lines))


# A tree that keeps every rule: each layer includes below itself, an activity its own folder (also by a
# relative path, and its subfolders both ways), tests and bench anything, system headers are ignored.
CLEAN = {
    "engine/scene/world.h": ["#include <vector>", '#include "engine/time/clock.h"'],
    "engine/time/clock.h": ['#include "engine/scene/world.h"'],
    "engine/log/log.h": ['#include "SDL.h"'],
    "foundation/ui/stretch.h": ['#include "engine/log/log.h"'],
    "framework/datamodel/data.h": ['#include "foundation/ui/stretch.h"'],
    "framework/logic/controller.h": ['#include "framework/datamodel/data.h"'],
    "framework/interface/widget.h": ['#include "framework/logic/controller.h"'],
    "framework/scene/kit.h": ['#include "framework/interface/widget.h"'],
    "activities/letters/a_1_2_1/scene.h": ['#include "framework/scene/kit.h"', '#include "logic/a.h"'],
    "activities/letters/a_1_2_1/logic/a.h": ['#include "../interface/b.h"'],
    "activities/letters/a_1_2_1/interface/b.h": ['#include "activities/letters/a_1_2_1/logic/a.h"'],
    "app/scenes.cpp": ['#include "activities/letters/a_1_2_1/scene.h"'],
    "tests/app/scenes_test.cpp": ['#include "app/scenes.cpp"', '#include "fixture.h"'],
    "tests/app/fixture.h": [],
    "bench/open_bench.cpp": ['#include "tests/app/fixture.h"', '#include "app/scenes.cpp"'],
}


class CheckIncludesTest(unittest.TestCase):
    def check(self, extra):
        with tempfile.TemporaryDirectory() as root:
            make_tree(root, {**CLEAN, **extra})
            return check_includes.check(root)

    def test_a_tree_that_keeps_the_layers_passes(self):
        self.assertEqual(self.check({}), [])

    def test_every_break_is_reported_with_its_place(self):
        cases = [
            ("engine/log/bad.h", '#include "foundation/ui/stretch.h"',
             "engine/log/bad.h:1: error: engine/ sits below foundation/"),
            ("foundation/ui/bad.h", '#include "framework/logic/controller.h"',
             "foundation/ui/bad.h:1: error: foundation/ sits below framework/"),
            ("framework/logic/bad.h", '#include "app/scenes.cpp"',
             "framework/logic/bad.h:1: error: framework/ sits below app/"),
            ("framework/datamodel/bad.h", '#include "framework/logic/controller.h"',
             "framework/datamodel/bad.h:1: error: framework/datamodel sits below framework/logic"),
            ("framework/logic/bad2.h", '#include <framework/interface/widget.h>',
             "framework/logic/bad2.h:1: error: framework/logic sits below framework/interface"),
            ("activities/maths/a_2_1_1/scene.h", '#include "activities/letters/a_1_2_1/logic/a.h"',
             "activities/maths/a_2_1_1/scene.h:1: error: an activity includes only its own folder"),
            ("activities/maths/a_2_1_2/scene.h", '#include "../a_2_1_1/scene.h"',
             "activities/maths/a_2_1_2/scene.h:1: error: an activity includes only its own folder"),
            ("activities/maths/a_2_1_3/scene.h", '#include "app/scenes.cpp"',
             "activities/maths/a_2_1_3/scene.h:1: error: activities/ sits below app/"),
            ("app/bad.cpp", '#include "tests/app/fixture.h"',
             "app/bad.cpp:1: error: only tests and bench include tests/"),
            ("framework/widgets/w.h", '#include "framework/logic/controller.h"',
             "framework/widgets/w.h: error: framework/widgets has no place in the framework's order"),
        ]
        # All in one tree: none hides another, and nothing else is reported.
        errors = self.check({path: [line] for path, line, _ in cases})
        for _, _, expected in cases:
            self.assertEqual(sum(e.startswith(expected) for e in errors), 1, f"{expected}\nin {errors}")
        self.assertEqual(len(errors), len(cases), errors)

    def test_modules_that_include_each_other_are_named_with_the_includes(self):
        errors = self.check({
            "foundation/pools/pool.h": ['#include "foundation/ui/stretch.h"'],
            "foundation/ui/list.h": ["", '#include "../pools/pool.h"'],
        })
        self.assertEqual(errors, [
            "error: these modules include each other: foundation/pools, foundation/ui\n"
            "  foundation/pools -> foundation/ui: foundation/pools/pool.h:1 includes foundation/ui/stretch.h\n"
            "  foundation/ui -> foundation/pools: foundation/ui/list.h:2 includes foundation/pools/pool.h"
        ])

    def test_a_longer_loop_is_one_group(self):
        errors = self.check({
            "engine/a/a.h": ['#include "engine/b/b.h"'],
            "engine/b/b.h": ['#include "engine/c/c.h"'],
            "engine/c/c.h": ['#include "engine/a/a.h"'],
        })
        self.assertEqual(len(errors), 1, errors)
        self.assertTrue(errors[0].startswith("error: these modules include each other: engine/a, engine/b, "
                                             "engine/c\n"), errors[0])


if __name__ == "__main__":
    unittest.main()
