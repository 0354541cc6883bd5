"""The shell's XML files: config.xml, xml/texts.xml and every activity's xmls/activity.xml."""

from xml.sax.saxutils import escape, quoteattr

from . import common

HEADER = '<?xml version="1.0" encoding="utf-8"?>\n'


def cdata(text):
    # "]]>" cannot stand inside one CDATA section: split it over two.
    return "<![CDATA[" + text.replace("]]>", "]]]]><![CDATA[>") + "]]>"


def localized(tag, texts, cultures, indent, attrs=""):
    pad = " " * indent
    lines = [f"{pad}<{tag}{attrs}>"]
    for culture in cultures:
        lines.append(f"{pad}  <{culture}>{cdata(texts[culture])}</{culture}>")
    lines.append(f"{pad}</{tag}>")
    return lines


def config_xml(config):
    lines = [HEADER + "<config>"]
    for wrapper, item, key in (("settings", "setting", "name"), ("vars", "var", "name"), ("paths", "path", "tag")):
        lines.append(f"  <{wrapper}>")
        for name, value in config[wrapper]:
            lines.append(f"    <{item} {key}={quoteattr(name)}>{escape(value)}</{item}>")
        lines.append(f"  </{wrapper}>")
    lines.append("</config>")
    return "\n".join(lines) + "\n"


def texts_xml(texts):
    """A texts.xml in every culture: `texts` holds "groups", each an "id" and its "texts"."""
    cultures = common.CULTURES
    lines = [HEADER + "<data>", f"  <default_culture>{escape(common.DEFAULT_CULTURE)}</default_culture>",
             "  <available_cultures>"]
    lines += [f"    <culture>{escape(c)}</culture>" for c in cultures]
    lines += ["  </available_cultures>", "  <text_groups>"]
    for group in texts["groups"]:
        lines.append(f"    <text_group id={quoteattr(group['id'])}>")
        for text in group["texts"]:
            lines += localized("text", text, cultures, 6, f" id={quoteattr(text['id'])}")
        lines.append("    </text_group>")
    lines += ["  </text_groups>", "</data>"]
    return "\n".join(lines) + "\n"


def activity_xml(activity):
    cultures = common.CULTURES
    lines = [HEADER + "<data>"]
    for key in ("category", "level", "id", "scene"):
        lines.append(f"  <{key}>{int(activity[key])}</{key}>")
    lines.append(f"  <icon_offset>{escape(activity.get('icon_offset', '0,0'))}</icon_offset>")
    lines.append(f"  <icon_scale>{escape(str(activity.get('icon_scale', '1')))}</icon_scale>")
    lines += localized("title", activity["title"], cultures, 2)
    lines += localized("instructions", activity["instructions"], cultures, 2)
    lines.append("</data>")
    return "\n".join(lines) + "\n"


def check_texts(texts):
    seen = set()
    for group in texts["groups"]:
        for text in group["texts"]:
            key = f"{group['id']}_{text['id']}"
            if key in seen:
                raise common.GeneratorError(f"texts: the key {key} is given twice")
            seen.add(key)
            for c in common.CULTURES:
                if not text.get(c, "").strip():
                    raise common.GeneratorError(f"texts: {key} has no text in {c}")
    return seen


def generate(config, texts, activities):
    check_texts(texts)
    changed = 0
    changed += common.write_text_if_changed(common.DATA / "config.xml", config_xml(config))
    changed += common.write_text_if_changed(common.DATA / "xml" / "texts.xml", texts_xml(texts))
    for a in activities:
        folder = common.DATA / f"a_{a['category']}_{a['level']}_{a['id']}" / "xmls"
        changed += common.write_text_if_changed(folder / "activity.xml", activity_xml(a))
    common.log(f"xml: config, texts and {len(activities)} activity listings, {changed} written")
