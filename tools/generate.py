#!/usr/bin/python3
"""Regenerates ramat's shipped content under data/: run it from anywhere, as often as you like.

    /usr/bin/python3 tools/generate.py                    everything, then a check of data/
    /usr/bin/python3 tools/generate.py --stage pictures   one stage (xml, fonts, pictures, speech, sounds)
    /usr/bin/python3 tools/generate.py --activity a_1_2_1 one activity alone, then a check of its folder
    /usr/bin/python3 tools/generate.py --check            only the check of data/ (standard library only)
    /usr/bin/python3 tools/generate.py --sheets DIR       also contact sheets and mock-ups into DIR

A second run writes nothing: files are only replaced when their bytes change, and clips whose
source and settings are unchanged (tools/manifests/*.json) are not made again. Each activity's
content comes from its module, tools/ramat_content/activities/a_C_L_A.py. tools/README.md lists the
Debian packages it needs.
"""

import argparse
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from ramat_content import common  # noqa: E402

STAGES = ("xml", "fonts", "pictures", "speech", "sounds")


def _shell(args, stages):
    """The shell's content: its XML, fonts, UI atlas, spoken help of every activity, effects and tune."""
    from ramat_content import contact, draw, fonts, listings, pictures, sounds, speech, xmldata

    listing, source = listings.load()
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
    if args.sheets:
        contact.generate(args.sheets, listing, colors, pics)


def _activities(args, stages):
    from ramat_content import activity_generator

    modules = activity_generator.discover()
    names = [name for name, _ in modules]
    unknown = sorted(set(args.activity or ()) - set(names))
    if unknown:
        raise common.GeneratorError(f"no module tools/ramat_content/activities/<name>.py for {unknown}; "
                                    f"there are {names}")
    chosen = [(name, module) for name, module in modules
              if (not args.activity or name in args.activity)
              and (not args.only or name.startswith(args.only) or args.only.startswith(name))]
    activity_generator.generate_all(chosen, stages, force=args.force)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--stage", action="append", choices=STAGES, help="run only these stages")
    parser.add_argument("--activity", action="append", metavar="a_C_L_A",
                        help="only this activity's module (the shell's content is left alone)")
    parser.add_argument("--only", help="only sprites whose names start with this, and only the activities "
                                       "whose folder it names")
    parser.add_argument("--force", action="store_true", help="make every clip again, ignoring the manifests")
    parser.add_argument("--sheets", metavar="DIR", help="write contact sheets and mock-ups into DIR")
    parser.add_argument("--check", action="store_true",
                        help="make nothing: check data/ as the game reads it (no generator packages needed)")
    args = parser.parse_args(argv)
    stages = args.stage or STAGES
    try:
        if args.check:
            from ramat_content import verify

            verify.check(look_at_pictures=False)
            return 0
        if not args.activity:
            _shell(args, stages)
        _activities(args, stages)
        if not args.stage and not args.only and not args.activity:
            from ramat_content import verify

            verify.check()
    except common.GeneratorError as e:
        common.log(f"error: {e}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
