"""Andika, SIL's typeface for early readers, copied into data/fonts with its licence, and the symbol font
of the code words (symbol_font.py)."""

import gzip
from pathlib import Path

from . import common, symbol_font

FONTS = [common.ANDIKA_REGULAR, common.ANDIKA_BOLD]
LICENCE = Path("/usr/share/doc/fonts-sil-andika/copyright")
# Every letter a Spanish or Catalan text may need, the middle dot of "l·l" included.
NEEDED = "ÁÉÍÓÚÜÑÇÀÈÒÏáéíóúüñçàèòï·¡¿«»"


def _check_coverage(path):
    from PIL import ImageFont
    font = ImageFont.truetype(str(path), 40)
    blank = font.getmask("\uFFFF").getbbox()
    missing = [c for c in NEEDED if font.getmask(c).getbbox() in (None, blank)]
    if missing:
        raise common.GeneratorError(f"{path.name} lacks {''.join(missing)}")


def generate():
    out = common.DATA / "fonts"
    changed = 0
    for path in FONTS:
        common.require_file(path, "fonts-sil-andika")
        _check_coverage(path)
        changed += common.write_bytes_if_changed(out / path.name, path.read_bytes())
    common.require_file(LICENCE, "fonts-sil-andika")
    text = LICENCE.read_bytes()
    if LICENCE.suffix == ".gz":
        text = gzip.decompress(text)
    changed += common.write_bytes_if_changed(out / "Andika-LICENSE.txt", text)
    changed += symbol_font.generate(out)
    common.log(f"fonts: {len(FONTS)} fonts and the licence, {changed} written")
