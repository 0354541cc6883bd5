/*
 * Plays a pop as one tween sequence on the object's own scale, with sound from an audio source on
 * the same object; both Show overloads set the clip first and then share Pop.
 */
#include "framework/interface/ui_animated_text.h"

#include "engine/scene/object.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"

namespace Common::Interface {

void UIAnimatedText::Awake() {
  // Without an audio source the default clip stays null and the pop is silent.
  if (const auto* source = object().GetComponent<engine::AudioSource>()) defaultClip = source->clip();
  transform().SetLocalScale({kHiddenScale, kHiddenScale, kHiddenScale});
}

std::string UIAnimatedText::Text() const {
  const engine::UILabel* text = label.Get();
  return text != nullptr ? text->text() : std::string();
}

void UIAnimatedText::SetText(std::string_view text) {
  if (auto* target = label.Get()) target->SetText(text);
}

void UIAnimatedText::Show(std::shared_ptr<engine::AudioClip> clip, float animTime) {
  if (auto* source = object().GetComponent<engine::AudioSource>()) source->SetClip(std::move(clip));
  Pop(animTime);
}

// Passing the default clip explicitly puts it back after an earlier Show with another clip.
void UIAnimatedText::Show(float animTime) { Show(defaultClip, animTime); }

void UIAnimatedText::Pop(float animTime) {
  const engine::Vec3 shown{1, 1, 1};
  const engine::Vec3 hidden{kHiddenScale, kHiddenScale, kHiddenScale};
  // The steps run one after another: an animTime of 0.5 gives 0.5 + 1 + 0.5 = 2 seconds in all.
  engine::Sequence::Create(world())
      .Append(engine::Tween::To(transform(), engine::Prop::LocalScale, shown, animTime)
                  .Ease(engine::Ease::InOutElastic))
      .AppendInterval(kHoldTime)
      .Append(engine::Tween::To(transform(), engine::Prop::LocalScale, hidden, animTime)
                  .Ease(engine::Ease::InOutElastic));
  // Plays whatever clip the source holds now, so Show has to set it before calling Pop.
  if (auto* source = object().GetComponent<engine::AudioSource>()) source->Play();
}

}  // namespace Common::Interface
