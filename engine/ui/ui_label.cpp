/*
 * Turns a label's text into a texture and the quad that shows it. The setters store a value and
 * mark the label changed only when it differs; ProcessText later chooses the lines, font size and
 * dimensions for the overflow mode, gets the texture from the UI system and records the printed
 * size. OnFill calls ProcessText first and then aligns the quad in the widget's rectangle. Font
 * size tweens go through SetFontSize and so take the same path.
 */
#include "engine/ui/ui_label.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/log/log.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

std::string JoinLines(const std::vector<std::string>& lines, std::size_t count) {
  std::string out;
  for (std::size_t i = 0; i < count && i < lines.size(); ++i) {
    if (i > 0) out += '\n';
    out += lines[i];
  }
  return out;
}

Pixel ToPixel(Color c) {
  auto channel = [](float v) {
    // Clamped before scaling, so a channel out of range cannot wrap around in the byte: 1.2 gives
    // 255, and 0.5 gives 127.5, rounded to 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255));
  };
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

}  // namespace

void UILabel::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = std::string(text);
  MarkChanged();
}

void UILabel::SetFont(std::string_view path) {
  if (path == font_) return;
  font_ = std::string(path);
  MarkChanged();
}

void UILabel::SetFontSize(int size) {
  if (size == fontSize_) return;
  fontSize_ = size;
  MarkChanged();
}

void UILabel::SetAlignment(Alignment alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  MarkChanged();
}

void UILabel::SetOverflowMethod(Overflow overflow) {
  if (overflow == overflow_) return;
  overflow_ = overflow;
  MarkChanged();
}

void UILabel::SetMaxLineCount(int lines) {
  if (lines == maxLineCount_) return;
  maxLineCount_ = lines;
  MarkChanged();
}

void UILabel::SetOutline(int width, Color color) {
  width = std::max(0, width);
  if (width == outlineWidth_ && color == outlineColor_) return;
  outlineWidth_ = width;
  outlineColor_ = color;
  MarkChanged();
}

TextAlign UILabel::EffectiveAlign() const {
  switch (alignment_) {
    case Alignment::Left:
      return TextAlign::Left;
    case Alignment::Center:
      return TextAlign::Center;
    case Alignment::Right:
      return TextAlign::Right;
    case Alignment::Automatic:
      break;
  }
  const float x = PivotOffset(pivot).x;
  if (x < 0.25f) return TextAlign::Left;
  if (x > 0.75f) return TextAlign::Right;
  return TextAlign::Center;
}

void UILabel::ProcessText() {
  // The size and pivot of the last layout are compared as well as the flag, since wrapping,
  // fitting and automatic alignment depend on them.
  if (!changed_ && laidOutWidth_ == width() && laidOutHeight_ == height() && laidOutPivot_ == pivot) return;
  changed_ = false;
  // Old results go before the early returns below, so a label that finds no font keeps no earlier
  // texture or printed size.
  texture_.reset();
  printed_ = {};
  finalFontSize_ = fontSize_;
  // Called at each exit, and after SetRawDimensions in the resizing modes, so the size a label has
  // just given itself is the one compared next time.
  auto remember = [this] {
    laidOutWidth_ = width();
    laidOutHeight_ = height();
    laidOutPivot_ = pivot;
  };

  UISystem& system = world().Service<UISystem>();
  const std::string& path = font_.empty() ? system.defaultFontPath : font_;
  if (path.empty()) {
    if (!warnedNoFont_ && !text_.empty()) {
      warnedNoFont_ = true;
      log::Warning("Label '" + object().name() + "' has no font");
    }
    remember();
    return;
  }
  Font* font = fontSize_ > 0 ? system.fonts().Get(path, fontSize_) : nullptr;
  if (font == nullptr) {  // the cache has said why
    remember();
    return;
  }

  const TextAlign align = EffectiveAlign();
  std::string shown;
  int wrap = 0;
  // Text within the line limit is returned as written; beyond it the first wrapped lines are
  // joined, so their wraps become line feeds.
  auto limited = [this](const Font& f, int maxWidth) {
    if (maxLineCount_ <= 0) return text_;
    const auto lines = f.WrapLines(text_, maxWidth);
    if (static_cast<int>(lines.size()) <= maxLineCount_) return text_;
    return JoinLines(lines, static_cast<std::size_t>(maxLineCount_));
  };
  TextMetrics metrics;
  switch (overflow_) {
    case Overflow::ResizeFreely:
      shown = limited(*font, 0);
      metrics = font->Measure(shown);
      SetRawDimensions(metrics.width, metrics.height);
      break;
    case Overflow::ResizeHeight:
      wrap = width();
      shown = limited(*font, wrap);
      metrics = font->Measure(shown, wrap);
      SetRawDimensions(width(), metrics.height);
      break;
    case Overflow::ClampContent: {
      wrap = width();
      const auto lines = font->WrapLines(text_, wrap);
      std::size_t keep = 0;
      // The first line needs Height, each further one LineHeight more. With 20 and 24 in a box 70
      // high, lines end at 20, 44 and 68, and a fourth at 92 is left out. A box too low for one
      // line keeps none, which leaves no texture.
      while (keep < lines.size() &&
             (keep == 0 ? font->Height() : static_cast<int>(keep) * font->LineHeight() + font->Height()) <=
                 height() &&
             (maxLineCount_ <= 0 || static_cast<int>(keep) < maxLineCount_)) {
        ++keep;
      }
      shown = JoinLines(lines, keep);
      metrics = font->Measure(shown, wrap);
      break;
    }
    case Overflow::ShrinkContent: {
      wrap = width();
      auto fits = [&](const Font& f) {
        const TextMetrics m = f.Measure(text_, wrap);
        return m.height <= height() && (maxLineCount_ <= 0 || m.lineCount <= maxLineCount_);
      };
      if (!fits(*font)) {
        // The largest size that fits; the smallest there is when none does.
        int lo = 1;
        // The full size has just failed, so the search starts one below it. From size 40, when 25
        // is the largest that fits, it tries 20, 30, 25, 27 and 26 and keeps 25.
        int hi = fontSize_ - 1;
        int best = 1;
        while (lo <= hi) {
          const int mid = (lo + hi) / 2;
          Font* candidate = system.fonts().Get(path, mid);
          if (candidate != nullptr && fits(*candidate)) {
            best = mid;
            lo = mid + 1;
          } else {
            hi = mid - 1;
          }
        }
        if (Font* shrunk = system.fonts().Get(path, best)) {
          font = shrunk;
          finalFontSize_ = best;
        }
      }
      shown = text_;
      metrics = font->Measure(shown, wrap);
      break;
    }
  }
  texture_ = shown.empty()
                 ? nullptr
                 : system.LabelTexture(*font, shown, wrap, align, outlineWidth_, ToPixel(outlineColor_));
  printed_ = {static_cast<float>(metrics.width), static_cast<float>(metrics.height)};
  remember();
}

TexturePtr UILabel::OnFill(UIGeometry& geometry) {
  ProcessText();
  if (!texture_) return nullptr;
  const Rect rect = localRect();
  const auto w = static_cast<float>(texture_->width());
  const auto h = static_cast<float>(texture_->height());
  // The outline reaches past the rectangle, so the letters stay where they would be without it.
  const auto band = static_cast<float>(outlineWidth_);
  float x = rect.x - band;
  switch (EffectiveAlign()) {
    case TextAlign::Left:
      break;
    case TextAlign::Center:
      // The outline widens the texture equally on both sides, so centring needs no correction for
      // the band.
      x = rect.x + std::round((rect.width - w) / 2);
      break;
    case TextAlign::Right:
      // Lets the band pass the right edge: in a rectangle from 0 to 100, a texture 54 wide with a
      // band of 2 starts at 48 and ends at 102.
      x = rect.x + rect.width - w + band;
      break;
  }
  const float py = PivotOffset(pivot).y;
  float y = rect.y - band;  // bottom pivots: the text sits on the bottom edge
  if (py > 0.75f) {
    y = rect.y + rect.height - h + band;
  } else if (py > 0.25f) {
    y = rect.y + std::round((rect.height - h) / 2);
  }
  geometry.AddQuad({x, y, w, h}, {0, 0, 1, 1});
  return texture_;
}

bool UILabel::ReadTweenProp(Prop prop, Vec4& value) const {
  if (prop == Prop::FontSize) {
    value = {static_cast<float>(fontSize_), 0, 0, 0};
    return true;
  }
  return UIWidget::ReadTweenProp(prop, value);
}

void UILabel::WriteTweenProp(Prop prop, const Vec4& value) {
  if (prop == Prop::FontSize) {
    // Values between whole sizes are rounded, and SetFontSize ignores a repeat: going from 18.3 to
    // 18.4 stays at 18 and causes no new layout.
    SetFontSize(static_cast<int>(std::lround(value.x)));
    return;
  }
  UIWidget::WriteTweenProp(prop, value);
}

}  // namespace engine
