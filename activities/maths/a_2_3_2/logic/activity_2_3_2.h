#pragma once
// Activity 2.3.2, adding two flocks: two flocks walk in, one for each number shown; the child sets
// their sum on a pager of 1 to 10 and checks. A right sum counts, cheers and brings new numbers; a
// wrong one empties the pager for another try. Play never ends: the child leaves with the header.

#include <memory>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/events/event.h"
#include "engine/scene/handle.h"
#include "engine/time/routine.h"
#include "engine/ui/ui_label.h"
#include "framework/interface/ui_counter.h"
#include "framework/interface/ui_validate_button.h"
#include "framework/logic/activity.h"

namespace a_2_3_2::Logic {

class Result;
class SheepGroup;

// On the activity's scene object, which also carries the audio source of the answer sounds.
//
// config.xml gives "max", the largest sum: the first number is drawn from 1 to max − 1, never the
// previous round's, and the second so that the sum stays within max. The upper flock walks in at
// once, the lower 2 s later, each walk taking 3 s; the check pulses when both stand.
class Activity_2_3_2 : public Common::Logic::Activity {
 public:
  static constexpr std::string_view kTypeName = "a_2_3_2.Logic.Activity_2_3_2";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr std::string_view kMaxVar = "max";
  // Below 3 the first number could never change between rounds; the pager stops at 10.
  static constexpr int kLeastMax = 3;
  static constexpr int kMostMax = 10;
  static constexpr float kDownDelay = 2.f;
  static constexpr float kBlinkSize = 1.1f;

  // Scene values.
  std::shared_ptr<engine::AudioClip> ok;
  std::shared_ptr<engine::AudioClip> wrong;
  engine::Handle<engine::UILabel> upNumber;
  engine::Handle<engine::UILabel> downNumber;
  engine::Handle<Result> result;
  engine::Handle<Common::Interface::UICounter> counter;
  engine::Handle<SheepGroup> upSheepGroup;
  engine::Handle<SheepGroup> downSheepGroup;
  engine::Handle<Common::Interface::UIValidateButton> validateButton;

  int MaxValue() const { return maxValue; }
  // The current first number; 0 before the first round.
  int FirstNumber() const { return randomNumber; }

  // A new round: the pager reset, new numbers, the upper flock in now and the lower one 2 s later.
  void SelectNumbers();
  // The result label shows the page index + 1.
  void SetResult(int index);

  void Validate() override;
  void DoReset() override {}
  void OnActivityLoaded() override;

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 private:
  // Logs what cannot be played, naming the file and the entry; false when the round cannot start.
  bool CheckData() const;
  void ResetResult();
  void UpSheepGroupOnFinishedIn();
  void DownSheepGroupOnFinishedIn();
  void UpSheepGroupOnFinishedOut();
  void DownSheepGroupOnFinishedOut();
  void BothIn();
  void BothOut();
  void PlayAnswer(const std::shared_ptr<engine::AudioClip>& clip);
  engine::Routine WaitAndDownSheepGroup();
  engine::Routine DelayBlink();

  int maxValue = 0;
  int randomNumber = 0;
  int lastNumber = 0;
  engine::ScopedConnection upIn;
  engine::ScopedConnection upOut;
  engine::ScopedConnection downIn;
  engine::ScopedConnection downOut;
};

}  // namespace a_2_3_2::Logic
