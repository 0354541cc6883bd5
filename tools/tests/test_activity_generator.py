"""The generator makes an activity's folder from its description: every file once, nothing twice, no
file it does not name, and no description that would list what it does not make."""

import importlib.util
import unittest
import xml.etree.ElementTree as ET

from ramat_content import activity_check, activity_generator, common
from ramat_content.activity import (Activity, Clip, Picture, Resource, Sprite, localized_node, node, text_node,
                                    validate)

from .fixture import MP3, ContentRoot

HAVE_PIL = importlib.util.find_spec("PIL") is not None
ALL_STAGES = ("xml", "pictures", "speech", "sounds")


def square(size, color):
    from PIL import Image

    return Image.new("RGBA", (size, size), color)


class FakeClips:
    """Clip makers that write a stand-in MP3 and count what they made."""

    def __init__(self):
        self.made = []

    def clip(self, name, culture, stage="speech", key="v1"):
        def make(out):
            self.made.append(common.rel(out))
            out.write_bytes(MP3 + f"{name} {culture} {key}".encode())

        return Clip(name, culture, stage, key, make, fields={"text": name})


def described(maker, **changes):
    words = {"es": "words/uno", "ca": "words/un"}
    fields = dict(
        folder="a_1_2_1",
        vars=[("numberlevels", 3)],
        audios=[Resource("1", words), Resource.same("2", "page")],
        texts=[{"id": "activity", "texts": [{"id": "title", "es": "Uno & <dos>", "ca": "U"}]}],
        custom=[node("groups", node("group", id=1, correct="3 & 4"), text_node("note", "a<b"),
                     localized_node("alphabet", {"es": "A,B,Ñ", "ca": "A,B"}))],
        clips=[maker.clip(words[c], c) for c in common.CULTURES]
        + [maker.clip("page", c, stage="sounds") for c in common.CULTURES],
    )
    fields.update(changes)
    return Activity(**fields)


class Generating(ContentRoot):
    def setUp(self):
        super().setUp()
        self.clips = FakeClips()
        self.activity = described(self.clips)

    def generate(self, stages=ALL_STAGES, force=False):
        return activity_generator.generate(self.activity, stages, force=force)

    def test_the_folder_holds_what_config_xml_lists_and_reads_back(self):
        validate(self.activity, "a_1_2_1")
        self.generate()
        self.assertEqual(activity_check.check_folder(self.folder), [])
        root = ET.parse(self.folder / "xmls" / "config.xml").getroot()
        self.assertEqual([(v.get("name"), v.text) for v in root.iter("var")], [("numberlevels", "3")])
        self.assertEqual(root.find("audios/audio[@id='1']/path/ca").text, "words/un")
        self.assertEqual(root.find("groups/group").attrib, {"id": "1", "correct": "3 & 4"})
        self.assertEqual(root.findtext("groups/note"), "a<b")
        self.assertEqual(root.findtext("groups/alphabet/es"), "A,B,Ñ")
        self.assertIsNotNone(root.find("textures"))
        texts = ET.parse(self.folder / "xmls" / "texts.xml").getroot()
        self.assertEqual(texts.findtext("text_groups/text_group[@id='activity']/text[@id='title']/es"), "Uno & <dos>")

    def test_a_second_run_writes_makes_and_removes_nothing(self):
        self.generate()
        before = {p: p.stat().st_mtime_ns for p in self.folder.rglob("*") if p.is_file()}
        self.assertEqual(self.generate(), (0, 0, 0))
        self.assertEqual(len(self.clips.made), 4)
        self.assertEqual({p: p.stat().st_mtime_ns for p in self.folder.rglob("*") if p.is_file()}, before)

    def test_a_clip_is_made_again_only_when_its_key_or_its_file_changed(self):
        self.generate()
        self.clips.made.clear()
        self.put("audios/ca/page.mp3", MP3 + b"edited by hand")
        self.activity = described(self.clips, clips=[
            c if c.name != "words/uno" else self.clips.clip("words/uno", "es", key="v2") for c in self.activity.clips])
        self.generate()
        self.assertEqual(sorted(self.clips.made), [common.rel(self.folder / "audios/ca/page.mp3"),
                                                   common.rel(self.folder / "audios/es/words/uno.mp3")])
        self.clips.made.clear()
        self.generate(force=True)
        self.assertEqual(len(self.clips.made), 4)

    def test_a_stage_not_run_keeps_its_clips_in_the_manifest(self):
        self.generate()
        manifest = activity_generator.clip_manifest_path("a_1_2_1")
        before = manifest.read_bytes()
        self.clips.made.clear()
        self.generate(stages=("sounds",))
        self.assertEqual(manifest.read_bytes(), before)
        self.assertEqual(self.clips.made, [])

    def test_strays_go_and_the_shells_files_stay(self):
        self.generate()
        for stray in ("audios/es/words/old.mp3", "textures/es/old/a.png", "xmls/old.xml", "atlas/x.png",
                      "audios/ca/page.mp3.tmp"):
            self.put(stray, MP3)
        self.assertEqual(self.generate(stages=("xml",))[2], 5)
        self.assertEqual(self.files(), ["audios/ca/help.mp3", "audios/ca/page.mp3", "audios/ca/words/un.mp3",
                                        "audios/es/help.mp3", "audios/es/page.mp3", "audios/es/words/uno.mp3",
                                        "xmls/activity.xml", "xmls/config.xml", "xmls/texts.xml"])
        self.assertFalse((self.folder / "textures").exists())
        self.assertFalse((self.folder / "atlas").exists())

    @unittest.skipUnless(HAVE_PIL, "python3-pil is not installed")
    def test_pictures_go_to_each_of_their_cultures_and_sprites_to_the_atlas(self):
        self.activity = described(
            self.clips, textures=[Resource("A", {"es": "pictures/a.png", "ca": "pictures/a_ca.png"})],
            pictures=[Picture("pictures/a.png", square, (8, (255, 0, 0, 255)), cultures=("es",)),
                      Picture("pictures/a_ca.png", square, (8, (0, 0, 255, 255)), cultures=("ca",)),
                      Picture("page/1.png", square, (4, (0, 255, 0, 255)), fields={"page": 1})],
            sprites=[Sprite("Dice/4", square, (6, (0, 0, 0, 255)), fields={"dots": 4})])
        validate(self.activity, "a_1_2_1")
        self.generate()
        self.assertEqual(activity_check.check_folder(self.folder), [])
        self.assertEqual([p for p in self.files() if not p.startswith(("audios", "xmls"))],
                         ["atlas/Dice/4.png", "textures/ca/page/1.png", "textures/ca/pictures/a_ca.png",
                          "textures/es/page/1.png", "textures/es/pictures/a.png"])
        manifest = common.read_json(activity_generator.picture_manifest_path("a_1_2_1"))
        self.assertIn({"path": "data/a_1_2_1/atlas/Dice/4.png", "sprite": "Dice/4", "dots": 4, "size": "6x6"},
                      manifest)
        self.assertEqual(self.generate(), (0, 0, 0))


class DescriptionFaults(unittest.TestCase):
    def test_a_description_that_cannot_become_a_sound_folder_is_refused(self):
        clips = FakeClips()
        good = described(clips)
        validate(good, "a_1_2_1")
        cases = [
            ("a module for another folder", dict(folder="a_1_2_2"), "described by the module a_1_2_1.py"),
            ("a texture no picture makes", dict(textures=[Resource.same("A", "pictures/a.png")]),
             "lists the texture 'A' that no picture makes in ['es', 'ca']"),
            ("an audio made in one culture only", dict(clips=good.clips[1:]),
             "lists the audio '1' that no clip makes in ['es']"),
            ("the help clip made here", dict(clips=good.clips + [clips.clip("help", "es")]),
             "the clip 'help' is the shell's"),
            ("the help id listed", dict(audios=good.audios + [Resource.same("activity_help", "page")]),
             "the audio id 'activity_help' is the shell's"),
            ("a clip made twice", dict(clips=good.clips + good.clips[:1]), "is given twice"),
            ("a clip in an unknown stage", dict(clips=[clips.clip("x", "es", stage="music")]), "stage 'music'"),
            ("a path out of the folder", dict(pictures=[Picture("../a_2_1_1/x.png", square)]),
             "is not a plain relative path"),
            ("a sprite given twice", dict(sprites=[Sprite("Dice/4", square)] * 2), "the sprite 'Dice/4' is given twice"),
            ("a var given twice", dict(vars=[("1", 3), ("1", 4)]), "the var '1' is given twice"),
            ("a text without Catalan", dict(texts=[{"id": "g", "texts": [{"id": "t", "es": "sí"}]}]),
             "g_t has no text in ca"),
        ]
        for what, changes, expected in cases:
            with self.subTest(what):
                with self.assertRaises(common.GeneratorError) as raised:
                    validate(described(clips, **changes), "a_1_2_1")
                self.assertIn(expected, str(raised.exception))


@unittest.skipUnless(HAVE_PIL, "python3-pil is not installed (the activity modules draw with it)")
class ShippedActivities(unittest.TestCase):
    """The committed data/ is what the modules describe: run the generator after changing one."""

    def test_every_module_matches_its_folder(self):
        from ramat_content import activity as A

        modules = activity_generator.discover()
        self.assertTrue(modules)
        for name, module in modules:
            with self.subTest(name):
                activity = activity_generator.describe(name, module)
                folder = common.DATA / name
                self.assertEqual((folder / "xmls" / "config.xml").read_text(encoding="utf-8"), A.config_xml(activity))
                self.assertEqual((folder / "xmls" / "texts.xml").read_text(encoding="utf-8"), A.texts_xml(activity))
                on_disk = {p for p in folder.rglob("*") if p.is_file()}
                self.assertEqual(sorted(common.rel(p) for p in on_disk ^ activity_generator.wanted_files(activity, folder)),
                                 [])


if __name__ == "__main__":
    unittest.main()
