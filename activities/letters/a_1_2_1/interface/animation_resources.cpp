/*
 * Gives pictures and animations the texture and clip of the current language. Awake subscribes to
 * the activity's load event, and Apply then walks the entries, since the textures and clips are
 * looked up in the activity.
 */
#include "activities/letters/a_1_2_1/interface/animation_resources.h"

#include "activities/letters/a_1_2_1/logic/activity_1_2_1.h"
#include "activities/letters/a_1_2_1/logic/item_animation.h"

namespace a_1_2_1::Interface {

void AnimationResources::Awake() {
  Logic::Activity_1_2_1* owner = activity.Get();
  if (owner == nullptr) return;
  engine::Handle<AnimationResources> self(this);
  loaded_ = owner->OnLoadCompleted.Connect([self](Common::Logic::Activity&) {
    if (AnimationResources* resources = self.Get()) resources->Apply();
  });
}

void AnimationResources::Apply() {
  const Logic::Activity_1_2_1* owner = activity.Get();
  if (owner == nullptr) return;
  const std::string language = owner->CurrentLanguage();
  for (const Entry& entry : entries) {
    // Every entry of the language is applied; if none matches, pictures and animations keep what
    // they had.
    if (entry.locale != language) continue;
    // An empty id leaves that half of the entry alone, so an entry may carry only a picture or
    // only a sound.
    if (auto* picture = entry.picture.Get(); picture != nullptr && !entry.textureId.empty()) {
      picture->SetMainTexture(owner->Texture(entry.textureId));
    }
    if (auto* animation = entry.animation.Get(); animation != nullptr && !entry.audioId.empty()) {
      animation->audioClip = owner->Audio(entry.audioId);
    }
  }
}

}  // namespace a_1_2_1::Interface
