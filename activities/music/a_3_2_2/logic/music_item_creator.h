#pragma once
// One instrument tile of the palette: a press hands the child a fresh copy of it to drag, carrying the
// instrument's picture and clips. Disabled it is dimmed and gives nothing.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/render/texture.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_texture.h"
#include "foundation/ui/stretch_texture.h"
#include "framework/interface/ui_draggable_creator.h"

namespace a_3_2_2::Logic {

class Activity_3_2_2;
class MusicItemsPooleable;

class MusicItemCreator : public engine::Cloneable<MusicItemCreator, Common::Interface::UIDraggableCreator> {
 public:
  static constexpr std::string_view kTypeName = "a_3_2_2.Logic.MusicItemCreator";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kFadeTime = 0.5f;
  static constexpr float kDisabledAlpha = 0.5f;

  // Scene values.
  engine::Handle<engine::UITexture> uiTexture;
  engine::Handle<StretchTexture> stretch;

  void Init(int instrumentId, engine::TexturePtr picture,
            std::vector<std::shared_ptr<engine::AudioClip>> clips);
  engine::Transform* Create() override;

  int Id() const { return id; }
  // Its collider; setting it also fades the picture to 1 or 0.5 over 0.5 s.
  bool IsEnabled() const;
  void SetIsEnabled(bool enabled);
  Activity_3_2_2* Activity() const;

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Start() override;

 private:
  MusicItemsPooleable* Pool() const;

  int id = 0;
  engine::TexturePtr texture;
  std::vector<std::shared_ptr<engine::AudioClip>> audioClips;
  mutable engine::Handle<MusicItemsPooleable> pool;
};

}  // namespace a_3_2_2::Logic
