#pragma once
// Activity 3.2.2, the band composer: the child drags instrument tiles from a scrolling palette onto a
// score of two bars of seven slots, filled in order. Play runs the five tracks of one theme together,
// looping, and lets only the instrument of the slot whose window runs be heard, bar after bar, while a
// cursor sweeps the slot; clear empties the score. Each play records completion; it never returns.

#include <string_view>
#include <vector>

#include "activities/music/a_3_2_2/interface/score_buttons.h"
#include "activities/music/a_3_2_2/logic/audio_sources_controller.h"
#include "activities/music/a_3_2_2/logic/bar.h"
#include "activities/music/a_3_2_2/logic/music_item.h"
#include "activities/music/a_3_2_2/logic/music_items_pooleable.h"
#include "engine/events/event.h"
#include "engine/scene/handle.h"
#include "framework/interface/ui_tutorial_item.h"
#include "framework/logic/activity.h"

namespace a_3_2_2::Logic {

class MusicItemDraggable;

class Activity_3_2_2 : public Common::Logic::Activity {
 public:
  static constexpr std::string_view kTypeName = "a_3_2_2.Logic.Activity_3_2_2";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene values.
  engine::Handle<MusicItemsPooleable> sliderPool;
  std::vector<engine::Handle<Bar>> bars;
  engine::Handle<Interface::UIClearButton> clearButton;
  engine::Handle<Interface::UIPlayButton> playButton;
  engine::Handle<Common::Interface::UITutorialItem> tutorialItemDrop;
  engine::Handle<AudioSourcesController> aSourceController;

  // Every item placed in any bar, in placing order.
  std::vector<engine::Handle<MusicItem>>& MusicItemList() { return musicItemList; }
  int ItemPerBar() const;

  // A tile dropped on the score: the next free slot takes it.
  void NotifyDrop(MusicItemDraggable& draggable);
  void Clear();
  // The play button.
  void PlaySequence();
  void Play();
  void PlayNextBar();
  void OnBarCompleted(Bar& sender);
  void PauseAll();
  void ResumeAll();

  void Validate() override {}
  void DoReset() override {}
  void OnActivityLoaded() override;
  void OnMessageWindowShowStarted(Common::Logic::IMessageDialog& sender) override;
  void OnMessageWindowHide(Common::Logic::IMessageDialog& sender) override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 private:
  // Whether some bar has a free slot.
  bool HasSpaceLeft() const;

  std::vector<engine::Handle<MusicItem>> musicItemList;
  std::vector<engine::Handle<Bar>> auxBarList;
  engine::ScopedConnection barCompleted_;
};

}  // namespace a_3_2_2::Logic
