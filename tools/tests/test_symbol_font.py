"""The symbol font of the code words: one shape a letter, every shape different, and the same bytes
on every run, also as shipped."""

import importlib.util
import unittest

from ramat_content import common, symbol_font

HAVE_FONTTOOLS = importlib.util.find_spec("fontTools") is not None
LETTERS = "ABCDEFHIJKLMNOPQRSTUVWXYZ"


@unittest.skipUnless(HAVE_FONTTOOLS, "needs python3-fonttools")
class SymbolFontTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        import io

        from fontTools.ttLib import TTFont

        cls.data = symbol_font.build()
        cls.font = TTFont(io.BytesIO(cls.data))

    def outline(self, char):
        cmap = self.font.getBestCmap()
        glyph = self.font["glyf"][cmap[ord(char)]]
        return tuple(glyph.getCoordinates(self.font["glyf"])[0])

    def test_every_key_has_a_shape_of_its_own(self):
        keys = LETTERS + "12"
        self.assertEqual(len(keys), 27)
        outlines = {self.outline(c) for c in keys}
        self.assertEqual(len(outlines), 27)
        self.assertTrue(all(outlines), "no empty shape")

    def test_small_letters_take_their_capitals_and_g_and_enye_are_written_with_digits(self):
        cmap = self.font.getBestCmap()
        for c in LETTERS:
            self.assertEqual(cmap[ord(c.lower())], cmap[ord(c)], c)
        for c in "GgÑñ":
            self.assertNotIn(ord(c), cmap, c)

    def test_the_same_bytes_every_run_and_as_shipped(self):
        self.assertEqual(symbol_font.build(), self.data)
        shipped = common.DATA / "fonts" / symbol_font.FILE
        self.assertEqual(shipped.read_bytes(), self.data)


if __name__ == "__main__":
    unittest.main()
