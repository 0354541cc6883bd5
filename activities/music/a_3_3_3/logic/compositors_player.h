#pragma once
// The jukebox: the shared audio player whose pieces each follow a spoken introduction to their
// composer. Play on a composer whose piece is not on the source speaks the introduction and then plays
// the piece ("WaitCompositorEndAudio"); pause and play resume either; stop clears the source, so the
// next play begins with the introduction again; rewind and forward start the neighbouring composer's
// introduction. Every composer whose introduction has started counts as heard: all of them complete
// the activity.

#include <string_view>
#include <vector>

#include "activities/music/a_3_3_3/datamodel/compositors_data.h"
#include "engine/render/texture.h"
#include "engine/scene/handle.h"
#include "engine/time/routine.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_texture.h"
#include "foundation/ui/stretch_texture.h"
#include "framework/logic/activity.h"
#include "framework/logic/audio_player.h"

namespace a_3_3_3::Logic {

class CompositorsPlayer : public engine::Cloneable<CompositorsPlayer, Common::Logic::AudioPlayer> {
 public:
  static constexpr std::string_view kTypeName = "a_3_3_3.Logic.CompositorsPlayer";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene values.
  engine::Handle<Common::Logic::Activity> activity;
  engine::Handle<engine::UITexture> uiTexture;
  engine::Handle<StretchTexture> stretch;
  engine::Handle<engine::UILabel> nameLabel;
  engine::Handle<engine::UILabel> titleLabel;

  // Parallel to the player's clips (the pieces).
  const std::vector<DataModel::CompositorData>& Compositors() const { return compositors; }
  const std::vector<ClipPtr>& CompositorClips() const { return compositorClips; }
  // The pieces whose introduction has started, each once.
  const std::vector<ClipPtr>& PlayedClips() const { return playedClips; }
  const ClipPtr& CurrentIntroduction() const;

  void AddClip(DataModel::CompositorData compositorData, engine::TexturePtr texture, ClipPtr compositorClip,
               ClipPtr clip);
  // The current composer's name, title and portrait.
  void SetData();
  // Shows the current composer when playing; nothing else.
  void Toggle(bool playing);

  void Init(int index) override;
  void Rewind() override;
  void Play() override;
  void Pause() override;
  void Stop() override;
  void Forward() override;

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  // The base set-up (the deck's buttons), then empty labels.
  void Awake() override;

 private:
  engine::Routine WaitCompositorEndAudio();

  std::vector<DataModel::CompositorData> compositors;
  std::vector<engine::TexturePtr> textures;
  std::vector<ClipPtr> compositorClips;
  std::vector<ClipPtr> playedClips;
};

}  // namespace a_3_3_3::Logic
