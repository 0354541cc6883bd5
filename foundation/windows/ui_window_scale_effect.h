#pragma once
// The scale effect of an animated window: the target's local scale tweened between `from` on every
// axis (hidden) and `to` (shown).

#include <string_view>

#include "foundation/windows/ui_window_effect.h"

class UIWindowScaleEffect : public UIWindowEffect {
 public:
  static constexpr std::string_view kTypeName = "UIWindowScaleEffect";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene values. The hidden scale is a little above 0, not 0.
  float from = 0.001f;
  float to = 1;

  UIWindowScaleEffect() = default;

  void Play() override;
  void PlayImmediate() override;
  void PlayReverse() override;
  void PlayReverseImmediate() override;

 private:
  void ScaleTo(float scale, bool reverse);
  void SetAtOnce(float scale, bool reverse);
};
