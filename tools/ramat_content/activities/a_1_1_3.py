"""Activity 1.1.3, the picture tablet: its config.xml (ten pages, each a picture, its word and its
clip per language), the pictures, the words spoken, the tablet and the page turn.

    data/a_1_1_3/xmls/config.xml              var "textsize", textures "1".."10", audios "1".."10",
                                              <tablet_images>
    data/a_1_1_3/textures/<es|ca>/pages/<word>.png, tablet.png
    data/a_1_1_3/audios/<es|ca>/words/<word>.mp3, page.mp3

Page n shows texture "n"; its "locution" is "n" in both languages, the audio whose file is the word
spoken in that language. The scene reads the tablet and the page turn itself.
"""

from PIL import Image, ImageDraw

from .. import activity_parts as parts
from .. import common
from .. import draw as D
from ..activity import Activity, Picture, Resource, localized_node, node

# (Spanish, Catalan, emoji): things a four-year-old names at once.
PAGES = [
    ("conejo", "conill", "\U0001F430"),
    ("caballo", "cavall", "\U0001F434"),
    ("mariposa", "papallona", "\U0001F98B"),
    ("tren", "tren", "\U0001F682"),
    ("barco", "vaixell", "\u26F5"),
    ("cohete", "coet", "\U0001F680"),
    ("paraguas", "paraigua", "\u2602\uFE0F"),
    ("zapato", "sabata", "\U0001F45F"),
    ("reloj", "rellotge", "\u23F0"),
    ("pájaro", "ocell", "\U0001F426"),
]
PICTURE_SIZE = 440
TABLET_SIZE = (1120, 800)
BEZEL = (58, 62, 84)
SCREEN = (255, 253, 246)


def _words(culture):
    return [es if culture == "es" else ca for es, ca, _ in PAGES]


def _tablet():
    """A tablet lying sideways: a dark rounded bezel, a light screen, a camera dot and a home button."""
    w, h = TABLET_SIZE
    S = D.SS
    W, H = w * S, h * S
    layer = D.new(W, H)
    body = Image.new("L", (W, H), 0)
    ImageDraw.Draw(body).rounded_rectangle([0.01 * W, 0.01 * H, 0.99 * W, 0.97 * H], radius=0.07 * W, fill=255)
    D.shadow(layer, body, offset=(0, int(0.015 * H)), blur=0.012 * H, color=(30, 20, 50), opacity=0.35)
    D.fill(layer, body, D.gradient(W, H, D.lighter(BEZEL, 0.2), BEZEL))
    screen = Image.new("L", (W, H), 0)
    ImageDraw.Draw(screen).rounded_rectangle([0.08 * W, 0.07 * H, 0.92 * W, 0.91 * H], radius=0.03 * W,
                                             fill=255)
    D.fill(layer, screen, SCREEN)
    dots = Image.new("L", (W, H), 0)
    dd = ImageDraw.Draw(dots)
    r = 0.008 * W
    dd.ellipse([0.04 * W - r, 0.49 * H - r, 0.04 * W + r, 0.49 * H + r], fill=255)
    R = 0.022 * W
    dd.ellipse([0.96 * W - R, 0.49 * H - R, 0.96 * W + R, 0.49 * H + R], outline=255, width=int(0.004 * W))
    D.fill(layer, dots, D.lighter(BEZEL, 0.45))
    return D.down(layer, w, h)


def _page(emoji):
    return parts.sticker(emoji, PICTURE_SIZE)


def picture_path(n):
    return f"pages/{parts.slug(PAGES[n - 1][0])}.png"


def clip_path(culture, n):
    return f"words/{parts.slug(_words(culture)[n - 1])}"


def pictures():
    out = [Picture(picture_path(n), _page, (emoji,), fields={"es": es, "ca": ca, "emoji": emoji})
           for n, (es, ca, emoji) in enumerate(PAGES, start=1)]
    out.append(Picture("tablet.png", _tablet, fields={"what": "the tablet"}))
    return out


def clips():
    out = [parts.speech_clip(clip_path(c, n), c, word, page=n)
           for c in common.CULTURES for n, word in enumerate(_words(c), start=1)]
    return out + parts.page_clips()


def tablet_images():
    return node("tablet_images", *(
        node("image",
             localized_node("text", {"es": es, "ca": ca}),
             localized_node("locution", {c: str(n) for c in common.CULTURES}),
             id=n)
        for n, (es, ca, _) in enumerate(PAGES, start=1)))


def describe():
    ids = range(1, len(PAGES) + 1)
    return Activity(
        folder="a_1_1_3",
        vars=[("textsize", "true")],
        textures=[Resource.same(str(n), picture_path(n)) for n in ids],
        audios=[Resource(str(n), {c: clip_path(c, n) for c in common.CULTURES}) for n in ids],
        custom=[tablet_images()],
        pictures=pictures(),
        clips=clips(),
    )
