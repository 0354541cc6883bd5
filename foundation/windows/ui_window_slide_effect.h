#pragma once
// The slide effect of an animated window: one coordinate of the target's local position tweened
// between a hidden position, off by `startOffset`, and the position the target had at creation.

#include <string_view>

#include "foundation/windows/ui_window_effect.h"

// The target must stand at its shown position when the window is created. With Pixels the hidden
// position is the shown one plus `startOffset`; with Viewport it is `startOffset` times the screen
// width (horizontal) or height (vertical) in pixels, as an absolute local coordinate.
class UIWindowSlideEffect : public UIWindowEffect {
 public:
  static constexpr std::string_view kTypeName = "UIWindowSlideEffect";
  std::string_view TypeName() const override { return kTypeName; }

  enum class Orientation { Horizontal = 0, Vertical = 1 };
  enum class Units { Viewport = 0, Pixels = 1 };

  // Scene values.
  Orientation orientation = Orientation::Horizontal;
  Units units = Units::Viewport;
  float startOffset = 0;  // 0 is refused with an error at creation
  float pixelOffset = 0;  // added to the shown position

  // Computed: the shown coordinate (before pixelOffset) and the hidden one.
  float defaultPosition = 0;
  float initialPosition = 0;

  UIWindowSlideEffect() = default;

  // Logs "Error: '<object>' startOffset can't be 0" and computes nothing for an offset of 0.
  void Init() override;
  void Play() override;
  void PlayImmediate() override;
  void PlayReverse() override;
  void PlayReverseImmediate() override;

  float StartOffset() const { return startOffset; }
  // Recomputes both positions from the present coordinate; a window neither visible nor animating
  // has its target put on the new hidden position at once.
  void SetStartOffset(float offset);

 private:
  void SetInitPos();
  float Coordinate() const;
  void SetCoordinate(float value);
  void SlideTo(float position, bool reverse);
  void SetAtOnce(float position, bool reverse);
};
