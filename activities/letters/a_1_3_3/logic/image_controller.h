#pragma once
// The picture frame of the code words: a question mark while a word is being solved, then the word's
// picture.

#include <map>
#include <string_view>

#include "engine/physics/collider2d.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_texture.h"

namespace a_1_3_3::Logic {

class ImageController : public engine::Cloneable<ImageController, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_1_3_3.Logic.ImageController";
  std::string_view TypeName() const override { return kTypeName; }

  engine::Handle<engine::UITexture> texture;
  // The pictures by word number; the activity owns them, the frame holds them weakly.
  std::map<int, engine::TextureRef> myDictionary;

  bool IsEnabled() const {
    const auto* collider = object().GetComponent<engine::Collider2D>();
    return collider != nullptr && collider->enabled();
  }
  void SetIsEnabled(bool enabled) {
    if (auto* collider = object().GetComponent<engine::Collider2D>()) collider->SetEnabled(enabled);
  }
  void SetTexture(const engine::TexturePtr& picture) {
    if (auto* widget = texture.Get()) widget->SetMainTexture(picture);
  }
  void SetTexture(int key) {
    if (auto it = myDictionary.find(key); it != myDictionary.end()) SetTexture(it->second.lock());
  }

  void VisitReferences(engine::ReferenceVisitor& visitor) override { visitor(texture); }
};

}  // namespace a_1_3_3::Logic
