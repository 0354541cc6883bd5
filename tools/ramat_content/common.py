"""Paths, tool checks and small helpers shared by every stage of the generator."""

import hashlib
import json
import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

TOOLS = Path(__file__).resolve().parent.parent
ROOT = TOOLS.parent
DATA = ROOT / "data"
CONTENT = TOOLS / "content"
MANIFESTS = TOOLS / "manifests"

# The game's cultures, by two-letter code; the first is the default. Every text and every activity's
# pictures and clips come in each of them.
CULTURES = ("es", "ca")
DEFAULT_CULTURE = CULTURES[0]

EMOJI_FONT = Path("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf")
ANDIKA_DIR = Path("/usr/share/fonts/truetype/andika")
ANDIKA_REGULAR = ANDIKA_DIR / "Andika-Regular.ttf"
ANDIKA_BOLD = ANDIKA_DIR / "Andika-Bold.ttf"
SOUNDFONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")

# The Debian packages each stage needs, named in errors so the fix is one apt-get away.
PACKAGES = {
    "espeak-ng": "espeak-ng",
    "lame": "lame",
    "fluidsynth": "fluidsynth fluid-soundfont-gm",
    "sox": "sox",
}


class GeneratorError(Exception):
    pass


def log(message):
    print(message, file=sys.stderr, flush=True)


def require_tool(name):
    if shutil.which(name) is None:
        raise GeneratorError(f"'{name}' is missing: apt-get install {PACKAGES.get(name, name)}")


def require_file(path, package):
    if not Path(path).exists():
        raise GeneratorError(f"{path} is missing: apt-get install {package}")


def run(args, **kwargs):
    result = subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.PIPE, **kwargs)
    if result.returncode != 0:
        raise GeneratorError(f"{' '.join(map(str, args))} failed:\n{result.stderr.decode(errors='replace')}")
    return result


def digest(*parts):
    h = hashlib.sha256()
    for part in parts:
        data = part if isinstance(part, bytes) else json.dumps(part, sort_keys=True, ensure_ascii=False).encode()
        h.update(len(data).to_bytes(8, "little"))
        h.update(data)
    return h.hexdigest()


def file_digest(path):
    return hashlib.sha256(Path(path).read_bytes()).hexdigest()


def write_bytes_if_changed(path, data):
    """Writes only when the content differs, so a second run leaves every file untouched."""
    path = Path(path)
    if path.exists() and path.read_bytes() == data:
        return False
    path.parent.mkdir(parents=True, exist_ok=True)
    tmp = path.with_name(path.name + ".tmp")
    tmp.write_bytes(data)
    os.replace(tmp, path)
    return True


def write_text_if_changed(path, text):
    return write_bytes_if_changed(path, text.encode("utf-8"))


def write_json(path, value):
    text = json.dumps(value, indent=1, ensure_ascii=False, sort_keys=False) + "\n"
    return write_text_if_changed(path, text)


def read_json(path, default=None):
    path = Path(path)
    if not path.exists():
        return default
    return json.loads(path.read_text(encoding="utf-8"))


def is_plain_relative(path):
    """A path below a folder that stays there: "/"-separated names, none empty, "." or ".."."""
    return (bool(path) and not path.startswith("/") and "\\" not in path
            and all(part not in ("", ".", "..") for part in path.split("/")))


def rel(path):
    return Path(path).resolve().relative_to(ROOT).as_posix()


class TempDir:
    def __enter__(self):
        self.path = Path(tempfile.mkdtemp(prefix="ramat-content-"))
        return self.path

    def __exit__(self, *exc):
        shutil.rmtree(self.path, ignore_errors=True)
