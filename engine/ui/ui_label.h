#pragma once
// Labels: UTF-8 text in a TrueType font at a size in UI units, aligned and fitted to the widget's
// rectangle by an overflow rule, drawn in the widget's colour.

#include <string>
#include <string_view>

#include "engine/render/texture.h"
#include "engine/text_render/font.h"
#include "engine/ui/ui_widget.h"

namespace engine {

class UILabel : public Cloneable<UILabel, UIWidget> {
 public:
  static constexpr std::string_view kTypeName = "engine.UILabel";
  std::string_view TypeName() const override { return kTypeName; }

  // ShrinkContent: wraps at the width and lowers the font size until the text fits the height.
  // ClampContent: wraps at the width and drops the lines that do not fit the height.
  // ResizeFreely: one line per "\n"; the widget takes the text's size.
  // ResizeHeight: wraps at the width; the widget takes the text's height.
  enum class Overflow { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };
  // Automatic follows the pivot: a left pivot aligns left, and so on. Vertically the text always
  // follows the pivot (top, middle or bottom of the rectangle).
  enum class Alignment { Automatic, Left, Center, Right };

  const std::string& text() const { return text_; }
  void SetText(std::string_view text);
  // A TrueType file; empty uses the UI's default font (UISystem::defaultFontPath).
  const std::string& font() const { return font_; }
  void SetFont(std::string_view path);
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size);
  Alignment alignment() const { return alignment_; }
  void SetAlignment(Alignment alignment);
  Overflow overflowMethod() const { return overflow_; }
  void SetOverflowMethod(Overflow overflow);
  // Most lines shown; 0 for no limit.
  int maxLineCount() const { return maxLineCount_; }
  void SetMaxLineCount(int lines);
  // A band of `color` `width` units wide around the letters, baked into the text's picture (and so
  // tinted by the widget's colour like them); 0 for none. The text keeps its place: the band
  // reaches past the rectangle.
  int outlineWidth() const { return outlineWidth_; }
  Color outlineColor() const { return outlineColor_; }
  void SetOutline(int width, Color color);

  // Lays the text out now, so that the size (for the resizing rules) and printedSize are current;
  // drawing does it too. Cheap when nothing changed.
  void ProcessText();
  // The size of the text as drawn, in UI units.
  Vec2 printedSize() const { return printed_; }
  // The font size drawn, after shrinking.
  int finalFontSize() const { return finalFontSize_; }

  TexturePtr OnFill(UIGeometry& geometry) override;
  bool ReadTweenProp(Prop prop, Vec4& value) const override;
  void WriteTweenProp(Prop prop, const Vec4& value) override;

 private:
  TextAlign EffectiveAlign() const;
  void MarkChanged() { changed_ = true; }

  std::string text_;
  std::string font_;
  int fontSize_ = 16;
  Alignment alignment_ = Alignment::Automatic;
  Overflow overflow_ = Overflow::ShrinkContent;
  int maxLineCount_ = 0;
  int outlineWidth_ = 0;
  Color outlineColor_ = Color::Black();

  // The last layout, and what it was made for.
  bool changed_ = true;
  int laidOutWidth_ = -1;
  int laidOutHeight_ = -1;
  Pivot laidOutPivot_ = Pivot::Center;
  TexturePtr texture_;
  Vec2 printed_;
  int finalFontSize_ = 0;
  bool warnedNoFont_ = false;
};

}  // namespace engine
