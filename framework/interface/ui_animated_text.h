#pragma once
// A label that pops up with a sound: it grows with an elastic swing, holds a second and shrinks away
// again. Invisible (scale 0.001) between pops.

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_label.h"

namespace Common::Interface {

class UIAnimatedText : public engine::Cloneable<UIAnimatedText, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.UIAnimatedText";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kHiddenScale = 0.001f;
  static constexpr float kHoldTime = 1;

  // Scene value.
  engine::Handle<engine::UILabel> label;

  std::string Text() const;
  void SetText(std::string_view text);

  // The audio source's clip = `clip`, then the pop: grow over `animTime` (in-out elastic), hold 1 s,
  // shrink over `animTime`; the sound starts with the growth.
  virtual void Show(std::shared_ptr<engine::AudioClip> clip, float animTime);
  // The same with the clip the source held at creation.
  virtual void Show(float animTime);

  const std::shared_ptr<engine::AudioClip>& DefaultClip() const { return defaultClip; }

  void VisitReferences(engine::ReferenceVisitor& visitor) override { visitor(label); }

 protected:
  // Takes the source's clip as the default and shrinks the text out of sight.
  void Awake() override;

  std::shared_ptr<engine::AudioClip> defaultClip;

 private:
  void Pop(float animTime);
};

}  // namespace Common::Interface
