#pragma once
// The copy of an instrument tile that the child drags onto the score. It carries the instrument's
// picture and its fifteen clips; a drop anywhere over the score tells the activity, which places the
// instrument in the next free slot, and the copy goes back to its tile.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/render/texture.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_texture.h"
#include "foundation/ui/stretch_texture.h"
#include "framework/interface/ui_draggable.h"

namespace a_3_2_2::Logic {

class MusicItemDraggable : public engine::Cloneable<MusicItemDraggable, Common::Interface::UIDraggable> {
 public:
  static constexpr std::string_view kTypeName = "a_3_2_2.Logic.MusicItemDraggable";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene values.
  engine::Handle<engine::UITexture> uiTexture;
  engine::Handle<StretchTexture> stretch;

  void Init(engine::TexturePtr picture, std::vector<std::shared_ptr<engine::AudioClip>> clips);
  // The first time, remembers the parent it came out under; then moves under `t`, where it is seen
  // above everything while it is dragged.
  void Refresh(engine::Transform& t);
  const engine::TexturePtr& Texture() const { return texture; }
  // Clip `index` of the instrument, or none (logged) when the data lacks it.
  std::shared_ptr<engine::AudioClip> GetAudioClip(int index) const;

  void OnItemDrop(Common::Interface::UIDroppableBase& target) override;
  void OnItemDropMissed() override {}

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  // Back under the tile it came from whenever it leaves the pool again.
  void OnEnable() override;

 private:
  engine::TexturePtr texture;
  std::vector<std::shared_ptr<engine::AudioClip>> audioClips;
  engine::Handle<engine::Object> defaultTransform;
};

}  // namespace a_3_2_2::Logic
