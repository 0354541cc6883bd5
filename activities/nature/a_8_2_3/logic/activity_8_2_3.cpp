/*
 * Runs the game as a loop: LoadNextCycle picks an unplayed cycle, deals its stages to the pictures
 * at random and shows the board. OnItemDropped only counts drops; the fourth opens the check
 * button. Validate then reads Coincidence from the pictures and goes to SequenceWrong, which
 * reopens the board for the same cycle, or to SequenceOk, which returns to LoadNextCycle through
 * DelayNext or ends the activity. cyclesList carries the progress and already includes the cycle
 * in play.
 */
#include "activities/nature/a_8_2_3/logic/activity_8_2_3.h"

#include <algorithm>
#include <set>

#include "activities/nature/a_8_2_3/interface/draggable_item.h"
#include "activities/nature/a_8_2_3/interface/drop_item.h"
#include "engine/audio/audio_source.h"
#include "engine/random/shuffle.h"
#include "framework/interface/game_feedback.h"

namespace a_8_2_3::Logic {

using Interface::DraggableItem;
using Interface::DropItem;

namespace {

constexpr std::string_view kWhere = "Activity_8_2_3: ";

void ShowHint(Common::Interface::UITutorialItem* hint) {
  if (hint != nullptr) hint->Show();
}

}  // namespace

void Activity_8_2_3::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(animatedText);
  visitor(dropItems);
  visitor(draggableItems);
  visitor(validateButton);
  visitor(firstDropItem);
  visitor(dragTutorial);
}

DropItem* Activity_8_2_3::FirstDropItem() const { return firstDropItem.Get(); }
DraggableItem* Activity_8_2_3::DragTutorial() const { return dragTutorial.Get(); }

std::string Activity_8_2_3::SceneProblem() const {
  if (static_cast<int>(dropItems.size()) != totalImages ||
      static_cast<int>(draggableItems.size()) != totalImages)
    return "the scene holds " + std::to_string(dropItems.size()) + " slots and " +
           std::to_string(draggableItems.size()) + " pictures, not " + std::to_string(totalImages) +
           " of each";
  // A set merges duplicates and a missing slot adds nothing, so four slots pass only with all four
  // stages: 1, 2, 2, 4 gives {1, 2, 4} and is refused.
  std::set<int> orders;
  for (const auto& handle : dropItems) {
    if (const DropItem* slot = handle.Get()) orders.insert(slot->Order());
  }
  for (const auto& handle : draggableItems) {
    // OnActivityLoaded uses each picture handle without a null check, so a missing one has to be
    // refused here.
    if (handle.Get() == nullptr) return "a picture of the scene is missing";
  }
  if (orders != std::set<int>{1, 2, 3, 4}) return "the slots do not take the stages 1 to 4";
  return {};
}

void Activity_8_2_3::OnActivityLoaded() {
  if (const std::string problem = SceneProblem(); !problem.empty()) {
    Common::Logic::LeaveUnplayable(std::string(kWhere) + problem);
    return;
  }
  tutorialInitialized = false;
  cyclesList.clear();
  // The old connections go before new ones are made, so that loading again does not count one drop
  // twice.
  connections_.clear();
  const engine::Handle<Activity_8_2_3> self(this);
  for (const auto& handle : draggableItems) {
    connections_.emplace_back(handle.Get()->OnDropped.Connect([self](DraggableItem& sender) {
      if (auto* activity = self.Get()) activity->OnItemDropped(sender);
    }));
  }
  LoadNextCycle();
}

void Activity_8_2_3::LoadNextCycle() {
  if (auto* button = validateButton.Get()) button->SetIsEnabled(false);
  // Indexes start at 0, cycle numbers at 1: a pick of 2 gives currentCycle 3 and the folder
  // "hen/".
  const auto pick = engine::random::PickFree(totalCycles, [&](std::size_t i) {
    return std::ranges::count(cyclesList, static_cast<int>(i) + 1) == 0;
  });
  if (!pick) return;  // every cycle has been played: the game is over
  currentCycle = static_cast<int>(*pick) + 1;
  cyclesList.push_back(currentCycle);
  folder = std::string(kFolders[*pick]);
  for (const auto& handle : dropItems) {
    if (DropItem* slot = handle.Get()) {
      slot->EnableCollider(true);
      slot->Show();
    }
  }
  for (const auto& handle : draggableItems) {
    if (DraggableItem* item = handle.Get()) {
      // 0 marks a picture as free for OrderImages. With the last cycle's stages still set it would
      // find none free and leave the old sprites.
      item->SetOrder(0);
      item->Show();
    }
  }
  OrderImages();
  if (!tutorialInitialized) {
    firstDropItem = dropItems.front();
    if (DropItem* slot = firstDropItem.Get()) ShowHint(slot->TutorialItem());
    // Has to follow OrderImages, which decides the picture that holds stage 1.
    dragTutorial = GetDraggableItem(1);
    if (DraggableItem* item = dragTutorial.Get()) ShowHint(item->TutorialItem());
  }
  imagesSet = 0;
}

void Activity_8_2_3::OrderImages() {
  for (int stage = 1; stage <= totalImages; ++stage) {
    const auto pick = engine::random::PickFree(draggableItems.size(), [&](std::size_t i) {
      const DraggableItem* item = draggableItems[i].Get();
      return item != nullptr && item->Order() == 0;
    });
    if (!pick) return;
    // Setting the stage also takes the picture out of the next draw, so no picture is dealt two
    // stages. In the folder "hen/", stage 3 shows "hen/3".
    draggableItems[*pick].Get()->SetItem(stage, folder + std::to_string(stage));
  }
}

DraggableItem* Activity_8_2_3::GetDraggableItem(int order) const {
  for (const auto& handle : draggableItems) {
    DraggableItem* item = handle.Get();
    if (item != nullptr && item->Order() == order) return item;
  }
  return nullptr;
}

void Activity_8_2_3::OnItemDropped(DraggableItem& sender) {
  sender.ChangeDepth();
  ++imagesSet;
  if (imagesSet == totalImages) {
    if (auto* button = validateButton.Get()) {
      button->SetIsEnabled(true);
      button->Blink(kBlinkSize, -1);
    }
  }
}

void Activity_8_2_3::Validate() {
  if (auto* button = validateButton.Get()) {
    // The button stays off until the count reaches four again, so one board is checked once.
    button->SetIsEnabled(false);
    button->StopBlink(true);
  }
  validated = std::ranges::all_of(draggableItems, [](const auto& handle) {
    const DraggableItem* item = handle.Get();
    return item != nullptr && item->Coincidence();
  });
  if (validated) {
    SequenceOk();
  } else {
    SequenceWrong();
  }
}

void Activity_8_2_3::Play(const std::shared_ptr<engine::AudioClip>& clip) {
  auto* source = object().GetComponent<engine::AudioSource>();
  if (source != nullptr && clip != nullptr) source->PlayOneShot(clip);
}

void Activity_8_2_3::SequenceOk() {
  // The cycle just solved is already in the list: sizes 1 to 3 lead to another cycle, 4 to the
  // ending.
  if (static_cast<int>(cyclesList.size()) < totalCycles) {
    Play(okClip);
    StartCoroutine("DelayNext", DelayNext());
    return;
  }
  if (auto* text = animatedText.Get()) {
    if (const auto words = Text(kTextKey)) text->SetText(*words);
    text->Show(kTextTime);
  }
  MarkAsCompleted();
  Return();
}

void Activity_8_2_3::SequenceWrong() {
  Play(wrongClip);
  imagesSet = 0;
  for (const auto& handle : draggableItems) {
    if (DraggableItem* item = handle.Get()) item->ReturnHome();
  }
  for (const auto& handle : dropItems) {
    if (DropItem* slot = handle.Get()) {
      slot->EnableLabel(true);
      slot->EnableCollider(true);
    }
  }
}

engine::Routine Activity_8_2_3::DelayNext() {
  for (const auto& handle : dropItems) {
    if (DropItem* slot = handle.Get()) slot->Hide();
  }
  for (const auto& handle : draggableItems) {
    if (DraggableItem* item = handle.Get()) item->Hide();
  }
  // With the defaults of 1 s, each wait outlasts the 0.5 s animation before it: the pictures have
  // faded out before they glide home, and are home before LoadNextCycle deals new sprites.
  co_await engine::WaitSeconds(correctWaitTime);
  for (const auto& handle : draggableItems) {
    if (DraggableItem* item = handle.Get()) item->ReturnHome();
  }
  for (const auto& handle : dropItems) {
    if (DropItem* slot = handle.Get()) slot->EnableLabel(true);
  }
  co_await engine::WaitSeconds(showAgainTime);
  LoadNextCycle();
}

}  // namespace a_8_2_3::Logic
