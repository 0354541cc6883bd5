#pragma once
// Activity 7.2.3, the monster builder: the child puts the head of one monster on the body of
// another. A music player offers one spooky song, the bats start flapping one after another, the
// tears keep welling up, and the monster can be saved to the activity's gallery. Changing both halves
// completes the activity; play never ends by itself.

#include <string_view>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"
#include "engine/ui/ui_panel.h"
#include "framework/interface/gallery.h"
#include "framework/interface/ui_texture_animation.h"
#include "framework/logic/activity.h"
#include "framework/logic/audio_player.h"
#include "framework/logic/capture_manager.h"

namespace a_7_2_3::Logic {

// The data folder gives the song as the clip "1"; the monsters' pictures are the scene's.
class Activity_7_2_3 : public Common::Logic::Activity {
 public:
  static constexpr std::string_view kTypeName = "a_7_2_3.Logic.Activity_7_2_3";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr std::string_view kSongId = "1";

  struct Range {
    float min = 0;
    float max = 0;
  };

  // Scene values.
  engine::Handle<Common::Logic::CaptureManager> captureManager;
  engine::Handle<Common::Logic::Gallery> gallery;
  engine::Handle<Common::Logic::AudioPlayer> audioPlayer;
  engine::Handle<engine::Object> batsContainer;
  engine::Handle<engine::UIPanel> panelTears;
  float tearsTime = 1.5f;
  Range delay{0.5f, 2.f};

  // The bats' animations, in the order they start.
  const std::vector<engine::Handle<Common::Interface::UITextureAnimation>>& Animations() const {
    return animations;
  }

  void DoReset() override {}
  void Validate() override {}
  void OnActivityLoaded() override;

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  // The capture into the gallery's folder, the bats gathered and the tears set welling, then the
  // bats started one by one.
  void Start() override;

 private:
  engine::Routine DelayBats();

  std::vector<engine::Handle<Common::Interface::UITextureAnimation>> animations;
};

}  // namespace a_7_2_3::Logic
