#!/usr/bin/python3
"""Regenerates ramat's shipped content under data/: run it from anywhere, as often as you like.

    /usr/bin/python3 tools/generate.py                  everything
    /usr/bin/python3 tools/generate.py --stage pictures one stage (xml, fonts, pictures, speech, sounds)
    /usr/bin/python3 tools/generate.py --sheets DIR     also contact sheets and mock-ups into DIR

A second run writes nothing: files are only replaced when their bytes change, and clips whose
source and settings are unchanged (tools/manifests/*.json) are not made again. tools/README.md
lists the Debian packages it needs.
"""

import argparse
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from ramat_content import activities, common, contact, fonts, pictures, sounds, speech, verify, xmldata  # noqa: E402
from ramat_content import draw  # noqa: E402
from ramat_content import activity_a_2_1_1  # noqa: E402
from ramat_content import activity_a_1_2_1  # noqa: E402

STAGES = ("xml", "fonts", "pictures", "speech", "sounds")


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--stage", action="append", choices=STAGES, help="run only these stages")
    parser.add_argument("--only", help="pictures stage: only sprites whose names start with this")
    parser.add_argument("--force", action="store_true", help="make every clip again, ignoring the manifests")
    parser.add_argument("--sheets", metavar="DIR", help="write contact sheets and mock-ups into DIR")
    args = parser.parse_args(argv)
    stages = args.stage or STAGES
    try:
        listing, source = activities.load()
        common.log(f"activities: {len(listing)} from {common.rel(source)}")
        config = common.read_json(common.CONTENT / "config.json")
        texts = common.read_json(common.CONTENT / "texts.json")
        colors = {}
        for name, value in config["vars"]:
            if name.startswith("category_") and name.endswith("_color"):
                colors[int(name.split("_")[1])] = draw.hex_color(value)
        if sorted(colors) != list(range(1, 9)):
            raise common.GeneratorError("config.json: category_1_color .. category_8_color are needed")
        if "xml" in stages:
            xmldata.generate(config, texts, listing)
        if "fonts" in stages:
            fonts.generate()
        pics = pictures.atlas(listing, colors)
        if "pictures" in stages:
            pics = pictures.generate(listing, colors, only=args.only)
        if "speech" in stages:
            speech.generate(listing, force=args.force)
        if "sounds" in stages:
            sounds.generate(force=args.force)
        activity_a_2_1_1.generate(stages, only=args.only, force=args.force)
        activity_a_1_2_1.generate(stages, only=args.only, force=args.force)
        if not args.stage and not args.only:
            verify.check()
        if args.sheets:
            contact.generate(args.sheets, listing, colors, pics)
    except common.GeneratorError as e:
        common.log(f"error: {e}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
