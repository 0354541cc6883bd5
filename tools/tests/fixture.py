"""A throwaway repository root for the content tools: data/ and tools/manifests/ in a temporary folder,
with the shell's files of one activity (its listing and spoken help), while a test runs; the generator's
progress lines are dropped."""

import shutil
import tempfile
import unittest
from pathlib import Path

from ramat_content import common, xmldata

# The first bytes the checks look for: enough to pass for a PNG picture or an MP3 clip.
PNG = b"\x89PNG\r\n\x1a\n" + b"\0" * 8
MP3 = b"\xff\xf3\x60\xc4" + b"\0" * 12


class ContentRoot(unittest.TestCase):
    FOLDER = "a_1_2_1"

    def setUp(self):
        self.root = Path(tempfile.mkdtemp(prefix="ramat-tools-test-"))
        self.addCleanup(shutil.rmtree, self.root, ignore_errors=True)
        saved = (common.ROOT, common.DATA, common.MANIFESTS, common.log)
        self.addCleanup(lambda: (setattr(common, "ROOT", saved[0]), setattr(common, "DATA", saved[1]),
                                 setattr(common, "MANIFESTS", saved[2]), setattr(common, "log", saved[3])))
        common.ROOT, common.DATA, common.MANIFESTS = self.root, self.root / "data", self.root / "tools" / "manifests"
        common.log = lambda message: None
        self.folder = common.DATA / self.FOLDER
        self.fill()

    def fill(self):
        """The folder afresh: the shell's files only (subclasses add theirs)."""
        shutil.rmtree(self.folder, ignore_errors=True)
        c, l, i = (int(n) for n in self.FOLDER.split("_")[1:])
        listing = {"category": c, "level": l, "id": i, "scene": 2 + (c - 1) * 9 + (l - 1) * 3 + (i - 1),
                   "title": {k: "Título" for k in common.CULTURES},
                   "instructions": {k: "Toca." for k in common.CULTURES}}
        self.put("xmls/activity.xml", xmldata.activity_xml(listing).encode())
        for culture in common.CULTURES:
            self.put(f"audios/{culture}/help.mp3", MP3)

    def put(self, path, data):
        path = self.folder / path
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)
        return path

    def files(self):
        return sorted(p.relative_to(self.folder).as_posix() for p in self.folder.rglob("*") if p.is_file())
