"""The check of an activity folder finds each way its files can disagree with its XML."""

import unittest

from ramat_content import activity_check, common
from ramat_content.activity import Activity, Resource, config_xml, texts_xml

from .fixture import MP3, PNG, ContentRoot


def _config(textures, audios):
    return config_xml(Activity("a_1_2_1", textures=textures, audios=audios)).encode()


GOOD_TEXTURES = [Resource.same("A", "pictures/a.png")]
GOOD_AUDIOS = [Resource("1", {"es": "words/uno", "ca": "words/un"})]
TEXTS = [{"id": "activity", "texts": [{"id": "title", "es": "El abecedario", "ca": "L'abecedari"}]}]


class ActivityFolderCheck(ContentRoot):
    def fill(self):
        super().fill()
        self.put("xmls/config.xml", _config(GOOD_TEXTURES, GOOD_AUDIOS))
        self.put("xmls/texts.xml", texts_xml(Activity("a_1_2_1", texts=TEXTS)).encode())
        for culture in common.CULTURES:
            self.put(f"textures/{culture}/pictures/a.png", PNG)
        self.put("audios/es/words/uno.mp3", MP3)
        self.put("audios/ca/words/un.mp3", MP3)

    def test_a_folder_that_holds_what_its_xml_names_passes(self):
        self.assertEqual(activity_check.check_folder(self.folder), [])
        self.put("atlas/Dice/4.png", PNG)
        self.assertEqual(activity_check.check(only=[self.FOLDER]), [self.FOLDER])

    def test_each_fault_is_named_by_its_path(self):
        cases = [
            ("a texture missing in one culture", lambda: (self.folder / "textures/ca/pictures/a.png").unlink(),
             "textures/ca/pictures/a.png is missing"),
            ("a clip missing, found with .mp3 added", lambda: (self.folder / "audios/ca/words/un.mp3").unlink(),
             "audios/ca/words/un.mp3 is missing"),
            ("a texture that is no picture", lambda: self.put("textures/es/pictures/a.png", b"<html>"),
             "textures/es/pictures/a.png is not a PNG or JPEG picture"),
            ("an empty clip", lambda: self.put("audios/es/words/uno.mp3", b""),
             "audios/es/words/uno.mp3 is not an MP3 clip"),
            ("the spoken help missing", lambda: (self.folder / "audios/ca/help.mp3").unlink(),
             "audios/ca/help.mp3 is missing"),
            ("a path given in one culture only",
             lambda: self.put("xmls/config.xml", _config([Resource("A", {"es": "pictures/a.png", "ca": ""})], [])),
             "the texture 'A' has no plain path in ca"),
            ("a path out of the folder",
             lambda: self.put("xmls/config.xml", _config([Resource.same("A", "../../a_2_1_1/x.png")], [])),
             "the texture 'A' has no plain path in es"),
            ("an id given twice",
             lambda: self.put("xmls/config.xml", _config([], GOOD_AUDIOS + GOOD_AUDIOS)),
             "the audio id '1' is given twice"),
            ("the help clip's id listed",
             lambda: self.put("xmls/config.xml", _config([], [Resource("activity_help", GOOD_AUDIOS[0].path)])),
             "the audio id 'activity_help' is the spoken help's"),
            ("config.xml broken", lambda: self.put("xmls/config.xml", b"<config><textures>"),
             "xmls/config.xml does not parse"),
            ("texts.xml missing", lambda: (self.folder / "xmls/texts.xml").unlink(), "xmls/texts.xml is missing"),
            ("a text without Catalan",
             lambda: self.put("xmls/texts.xml", texts_xml(Activity("a_1_2_1", texts=TEXTS)).encode()
                              .replace(b"L'abecedari", b"  ")),
             "texts.xml activity_title: no text in ca"),
            ("the listing of another activity",
             lambda: self.put("xmls/activity.xml", (self.folder / "xmls/activity.xml").read_bytes()
                              .replace(b"<id>1</id>", b"<id>2</id>")),
             "activity.xml says (1, 2, 2)"),
            ("an atlas picture that is no PNG", lambda: self.put("atlas/Dice/4.png", b"GIF89a"),
             "atlas/Dice/4.png is not a PNG picture"),
        ]
        for what, spoil, expected in cases:
            with self.subTest(what):
                self.fill()
                spoil()
                problems = activity_check.check_folder(self.folder)
                self.assertTrue(any(f"{self.FOLDER}: " in line and expected in line for line in problems),
                                problems)

    def test_check_lists_every_problem_at_once(self):
        (self.folder / "textures/es/pictures/a.png").unlink()
        (self.folder / "audios/es/help.mp3").unlink()
        with self.assertRaises(common.GeneratorError) as raised:
            activity_check.check(only=[self.FOLDER])
        self.assertIn("textures/es/pictures/a.png is missing", str(raised.exception))
        self.assertIn("audios/es/help.mp3 is missing", str(raised.exception))

    def test_a_folder_without_config_needs_only_its_listing_and_help(self):
        for path in ("xmls/config.xml", "xmls/texts.xml"):
            (self.folder / path).unlink()
        self.assertEqual(activity_check.check_folder(self.folder), [])


if __name__ == "__main__":
    unittest.main()
