#pragma once
// The cassette: the shared audio player with the look of a tape deck. While a song plays its reels
// turn, the waves pulse, the sheep dances and the song's title shows in the current language.

#include <string_view>
#include <vector>

#include "activities/music/a_3_1_2/datamodel/songs_data.h"
#include "engine/animation/animator.h"
#include "engine/scene/handle.h"
#include "framework/interface/text_case_switcher.h"
#include "framework/interface/ui_multiple_label.h"
#include "framework/logic/audio_player.h"

namespace Common::Logic {
class Activity;
}

namespace a_3_1_2::Logic {

class WavesController;

// The reels' animation is the default clip of the engine::Animation on the cassette's own object.
//
//   operation               reels    waves, sheep   title
//   Play, Rewind, Forward   turn     on             the song's, in the current language
//   Pause                   as is    off            as is
//   Stop, a song's end      stop     off            empty
//
// Every start of a song marks the activity completed.
class Cassette : public engine::Cloneable<Cassette, Common::Logic::AudioPlayer> {
 public:
  static constexpr std::string_view kTypeName = "a_3_1_2.Logic.Cassette";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr std::string_view kOnParameter = "On";

  // Scene values.
  engine::Handle<Common::Logic::Activity> activity;
  engine::Handle<engine::Animator> sheepAnimator;
  std::vector<engine::Handle<WavesController>> wavesControllers;
  engine::Handle<Common::Interface::UIMultipleLabel> label;
  engine::Handle<Common::Interface::TextCaseSwitcher> caseSwitcher;

  // Parallel to the player's clips.
  const std::vector<DataModel::SongData>& Songs() const { return songs; }
  void AddClip(DataModel::SongData songData, ClipPtr clip);

  void Rewind() override;
  void Play() override;
  void Pause() override;
  void Stop() override;
  void Forward() override;

  // The look of playing, or of stopped.
  void Toggle(bool playing);

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  // The base set-up (the deck's buttons), then an empty title.
  void Awake() override;

 private:
  void SetWaves(bool playing);
  void SetSheep(bool playing);
  std::string CurrentTitle() const;

  std::vector<DataModel::SongData> songs;
};

}  // namespace a_3_1_2::Logic
