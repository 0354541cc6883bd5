"""The labyrinth's plan is written twice, drawn by the generator and built as colliders by the scene:
the two maps must be the same, or the sheep would bump into hedges it cannot see."""

import importlib.util
import re
import unittest

from ramat_content import common

HAVE_PIL = importlib.util.find_spec("PIL") is not None
HEADER = common.ROOT / "activities" / "letters" / "a_1_2_2" / "logic" / "maze_layout.h"


def scene_map():
    text = HEADER.read_text(encoding="utf-8")
    block = text[text.index("kMap{{"):text.index("}};", text.index("kMap{{"))]
    return re.findall(r'"([^"]*)"', block)


@unittest.skipUnless(HAVE_PIL, "needs python3-pil")
class MazePlanTest(unittest.TestCase):
    def test_the_drawn_map_is_the_built_one(self):
        from ramat_content.activities import a_1_2_2

        self.assertEqual(scene_map(), a_1_2_2.MAP)

    def test_the_hedges_lie_inside_the_picture(self):
        from ramat_content.activities import a_1_2_2

        w, h = a_1_2_2.MAZE_SIZE
        for x0, y0, x1, y1 in a_1_2_2.hedge_boxes():
            self.assertTrue(0 <= x0 < x1 <= w and 0 <= y0 < y1 <= h, (x0, y0, x1, y1))


if __name__ == "__main__":
    unittest.main()
