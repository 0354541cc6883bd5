#pragma once
// Activity 1.1.1, picture bubbles: a group of six picture bubbles rises among decorative ones; the speak
// button says a word and the child taps its picture. A wrong bubble turns red and the sheep is sad for
// a moment; the right one turns green, the sheep cheers and the group rises away for the next. Every
// word once, in random order, completes a cycle, and a new one starts; it never leaves by itself.

#include <string>
#include <string_view>
#include <vector>

#include "activities/letters/a_1_1_1/datamodel/bubble_groups_data.h"
#include "engine/events/event.h"
#include "engine/math/math.h"
#include "engine/scene/handle.h"
#include "framework/interface/sheep_animation_controller.h"
#include "framework/interface/ui_tutorial_item.h"
#include "framework/logic/activity.h"

namespace a_1_1_1::Interface {
class Bubble;
class LocutionButton;
class MiddleBubble;
}  // namespace a_1_1_1::Interface

namespace a_1_1_1::Logic {

class Container;

// The data must fit the scene: groups of one to six bubbles, each locution a whole number other than
// 0 (the id of the bubble to find and of its clip). A group smaller than six hides the bubbles it
// leaves over.
class Activity_1_1_1 : public Common::Logic::Activity {
 public:
  static constexpr std::string_view kTypeName = "a_1_1_1.Logic.Activity_1_1_1";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr std::string_view kDataRoot = "bubble_groups_data";
  static constexpr std::size_t kBubbleCount = 6;

  // Scene values.
  engine::Handle<Common::Interface::UITutorialItem> tutorialItem;
  engine::Handle<Interface::LocutionButton> locutionButton;
  engine::Handle<Container> bubbleContainer;
  std::vector<engine::Vec3> positionsList;
  std::vector<engine::Vec3> middlePositionsList;
  std::vector<engine::Vec3> littlePositionsList;
  engine::Handle<Common::Logic::SheepAnimationController> sheepController;

  Common::Interface::UITutorialItem* TutorialItem() const { return tutorialItem.Get(); }
  Common::Logic::SheepAnimationController* SheepController() const { return sheepController.Get(); }
  // The id of the bubble to find; 0 while no word is asked.
  int CorrectId() const { return correctId; }
  void SetCorrectId(int value) { correctId = value; }
  int BubbleGroupSelected() const { return bubbleGroupSelected; }
  DataModel::BubbleGroupData* SelectedGroup();
  const DataModel::BubbleGroupsData& BubbleGroups() const { return bubbleGroups; }
  const std::vector<engine::Handle<Interface::Bubble>>& BubbleList() const { return bubbleList; }
  bool NextBubbleGroup() const { return nextBubbleGroup; }
  // True: no word asked, the group rises away and the next press chooses a new word.
  void SetNextBubbleGroup(bool next);

  void AddBubble(Interface::Bubble& bubble);
  void AddMiddleBubble(Interface::MiddleBubble& bubble);

  // Completes the cycle first when every group has been asked; then a group not asked yet, its
  // pictures on the bubbles in a new order, rising from below.
  void SelectBubbleGroup();
  int SelectRandomGroup() const;
  bool CheckAllCompleted() const;
  void ResetLists();
  // The picture bubbles' colliders, and with alsoLocution the speak button too.
  void ChangeColliders(bool activate, bool alsoLocution);
  void ChangeLocution(bool activate);
  void OnItemSet(Interface::LocutionButton& sender);

  void DoReset() override {}
  void Validate() override {}
  void OnActivityLoaded() override;

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 private:
  void OnData(DataModel::BubbleGroupsData groups);
  std::string Refusal(const DataModel::BubbleGroupsData& groups) const;

  DataModel::BubbleGroupsData bubbleGroups;
  int correctId = 0;
  int bubbleGroupSelected = -1;
  bool nextBubbleGroup = false;
  std::vector<engine::Handle<Interface::Bubble>> bubbleList;
  std::vector<engine::Handle<Interface::MiddleBubble>> middleBubbleList;
  bool firstGroup = true;
  engine::ScopedConnection itemSet_;
  engine::ScopedConnection selected_;
};

}  // namespace a_1_1_1::Logic
