"""Drawing helpers: supersampled shapes, glossy buttons, emoji rendering and deterministic PNG output.

PIL draws without antialiasing, so every shape is drawn at SS times the asked size and scaled down.
"""

import io
import math
from functools import lru_cache

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

from . import common

SS = 4  # supersampling factor
EMOJI_SIZE = 109  # the one size at which the bitmap emoji font renders

INK = (62, 48, 84)
WHITE = (255, 255, 255)


def rgba(color, alpha=255):
    if len(color) == 4:
        return tuple(color)
    return (color[0], color[1], color[2], alpha)


def hex_color(text):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


def mix(a, b, t):
    """Linear mix of two RGB colours, t = 0 gives a."""
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def lighter(color, t):
    return mix(color, WHITE, t)


def darker(color, t):
    return mix(color, (0, 0, 0), t)


def new(w, h, color=(0, 0, 0, 0)):
    return Image.new("RGBA", (w, h), rgba(color) if color else (0, 0, 0, 0))


def down(img, w, h):
    """Scales a supersampled layer to its final size."""
    return img.resize((w, h), Image.LANCZOS)


def mask_ellipse(w, h, box):
    m = Image.new("L", (w, h), 0)
    ImageDraw.Draw(m).ellipse(box, fill=255)
    return m


def mask_polygon(w, h, points):
    m = Image.new("L", (w, h), 0)
    ImageDraw.Draw(m).polygon(points, fill=255)
    return m


def gradient(w, h, top, bottom):
    """A vertical gradient layer from top to bottom colour."""
    col = Image.new("RGBA", (1, h))
    for y in range(h):
        t = y / max(1, h - 1)
        col.putpixel((0, y), rgba(mix(top, bottom, t)))
    return col.resize((w, h), Image.NEAREST)


def fill(layer, mask, paint):
    """Paints a colour or a layer through a mask onto layer (alpha compositing)."""
    if isinstance(paint, tuple):
        paint = Image.new("RGBA", layer.size, rgba(paint))
    src = paint.copy()
    alpha = ImageChops.multiply(src.getchannel("A"), mask)
    src.putalpha(alpha)
    layer.alpha_composite(src)


def shadow(layer, mask, offset=(0, 0), blur=0, color=(0, 0, 0), opacity=0.25):
    m = mask
    if blur:
        m = m.filter(ImageFilter.GaussianBlur(blur))
    m = m.point(lambda v: int(v * opacity))
    shifted = Image.new("L", m.size, 0)
    shifted.paste(m, offset)
    fill(layer, shifted, rgba(color))


def grow_mask(mask, pixels):
    """Dilates a mask by about `pixels`. Wide ones are dilated on a smaller copy, which is far quicker,
    and scaled back with a smooth but firm edge."""
    if pixels <= 0:
        return mask
    if pixels <= 4:
        return mask.filter(ImageFilter.MaxFilter(pixels * 2 + 1))
    k = max(1, pixels // 4)
    small = mask.resize((max(1, mask.width // k), max(1, mask.height // k)), Image.BOX)
    r = max(1, int(round(pixels / k)))
    grown = small.filter(ImageFilter.MaxFilter(r * 2 + 1)).resize(mask.size, Image.BILINEAR)
    return grown.point(lambda v: min(255, max(0, (v - 128) * 3 + 128)))


@lru_cache(maxsize=None)
def _emoji_font():
    common.require_file(common.EMOJI_FONT, "fonts-noto-color-emoji")
    return ImageFont.truetype(str(common.EMOJI_FONT), EMOJI_SIZE)


@lru_cache(maxsize=None)
def emoji_raw(text):
    """The emoji at its native bitmap size, cropped to its visible pixels."""
    canvas = Image.new("RGBA", (EMOJI_SIZE * 3, EMOJI_SIZE * 2), (0, 0, 0, 0))
    ImageDraw.Draw(canvas).text((EMOJI_SIZE // 4, EMOJI_SIZE // 4), text, font=_emoji_font(),
                                embedded_color=True)
    box = canvas.getbbox()
    if box is None:
        raise common.GeneratorError(f"the emoji font has no picture for {text!r}")
    return canvas.crop(box)


def fit(img, w, h):
    """Scales img to fit inside w by h, keeping its aspect, centred on a transparent canvas."""
    scale = min(w / img.width, h / img.height)
    nw, nh = max(1, int(round(img.width * scale))), max(1, int(round(img.height * scale)))
    resized = img.resize((nw, nh), Image.LANCZOS)
    out = new(w, h)
    out.alpha_composite(resized, ((w - nw) // 2, (h - nh) // 2))
    return out


def emoji(text, size):
    return fit(emoji_raw(text), size, size)


def outline_sticker(img, width, color=WHITE):
    """A sticker-like border: the picture's silhouette grown by width pixels, under the picture."""
    pad = width + 2
    base = new(img.width + pad * 2, img.height + pad * 2)
    sil = Image.new("L", base.size, 0)
    sil.paste(img.getchannel("A"), (pad, pad))
    sil = grow_mask(sil.point(lambda v: 255 if v > 40 else 0), width).filter(ImageFilter.GaussianBlur(0.8))
    fill(base, sil, rgba(color))
    base.alpha_composite(img, (pad, pad))
    return base


@lru_cache(maxsize=None)
def font(bold, size):
    path = common.ANDIKA_BOLD if bold else common.ANDIKA_REGULAR
    common.require_file(path, "fonts-sil-andika")
    return ImageFont.truetype(str(path), size)


def text_mask(w, h, text, size, center, bold=True, anchor="mm"):
    m = Image.new("L", (w, h), 0)
    ImageDraw.Draw(m).text(center, text, font=font(bold, size), fill=255, anchor=anchor)
    return m


def png_bytes(img):
    """PNG bytes without any metadata, so the same picture always gives the same file."""
    img = img.convert("RGBA")
    # Pixels that cannot be seen carry no colour: this keeps the files small and stable.
    alpha = img.getchannel("A")
    clear = alpha.point(lambda v: 255 if v == 0 else 0)
    img.paste((0, 0, 0, 0), mask=clear)
    out = io.BytesIO()
    img.save(out, format="PNG", optimize=True)
    return out.getvalue()


# --- shapes drawn at SS times size ------------------------------------------------------------------


def star_points(cx, cy, r_out, r_in, points=5, rotation=-90):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rotation + i * 180 / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def arrow_points(x0, y0, x1, y1, shaft=0.42, head=0.55):
    """A right-pointing block arrow filling the box (x0, y0)-(x1, y1)."""
    w, h = x1 - x0, y1 - y0
    cy = y0 + h / 2
    hx = x0 + w * (1 - head)
    sh = h * shaft / 2
    return [(x0, cy - sh), (hx, cy - sh), (hx, y0), (x1, cy), (hx, y1), (hx, cy + sh), (x0, cy + sh)]


def stroke(d, points, width, fill=255):
    """A thick polyline with round caps and joints on an ImageDraw."""
    d.line(points, fill=fill, width=int(round(width)), joint="curve")
    r = width / 2
    for x, y in points:
        d.ellipse([x - r, y - r, x + r, y + r], fill=fill)
