/*
 * Fills the bars with dropped tiles and plays them one after another. NotifyDrop gives a tile to
 * the first bar with room. Play queues the bars that hold something in auxBarList; PlayNextBar
 * takes the front one and listens for its end, and OnBarCompleted either starts the next or
 * unlocks the controls. The buttons and the palette are locked while the queue plays, so the score
 * cannot change under it.
 */
#include "activities/music/a_3_2_2/logic/activity_3_2_2.h"

#include <string>

#include "activities/music/a_3_2_2/logic/music_item_draggable.h"
#include "framework/interface/game_feedback.h"

namespace a_3_2_2::Logic {

namespace {
constexpr float kBlinkSize = 1.1f;
}

void Activity_3_2_2::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(sliderPool);
  visitor(bars);
  visitor(clearButton);
  visitor(playButton);
  visitor(tutorialItemDrop);
  visitor(aSourceController);
  visitor(musicItemList);
  visitor(auxBarList);
}

// The first bar stands for all of them; 0 means that there is no bar to ask.
int Activity_3_2_2::ItemPerBar() const {
  const Bar* first = bars.empty() ? nullptr : bars.front().Get();
  return first != nullptr ? first->MaxElement() : 0;
}

bool Activity_3_2_2::HasSpaceLeft() const {
  for (const auto& handle : bars) {
    if (handle.Get() != nullptr && handle->HasSpaceLeft()) return true;
  }
  return false;
}

void Activity_3_2_2::OnActivityLoaded() {
  // Every instrument of the palette needs its own track to be heard.
  const int count = Var("itemCount");
  const auto* controller = aSourceController.Get();
  const int tracks = controller != nullptr ? static_cast<int>(controller->ASourceList().size()) : 0;
  // With 5 tracks, an itemCount from 1 to 5 is accepted. 0 or 6 leaves the activity unplayable,
  // and the palette is not initialised.
  if (count < 1 || count > tracks) {
    Common::Logic::LeaveUnplayable("Activity_3_2_2: \"" + GetConfigPath(category, level, id) +
                                   "\" has var \"itemCount\" " + std::to_string(count) + " for the " +
                                   std::to_string(tracks) + " tracks of the band");
    return;
  }
  if (auto* palette = sliderPool.Get()) palette->Init();
}

// Where on the score the tile lands does not matter: bars are searched in order. Return is called
// whether or not a bar took the tile.
void Activity_3_2_2::NotifyDrop(MusicItemDraggable& draggable) {
  Bar* bar = nullptr;
  for (const auto& handle : bars) {
    if (handle.Get() != nullptr && handle->HasSpaceLeft()) {
      bar = handle.Get();
      break;
    }
  }
  if (bar == nullptr) {
    draggable.Return();
    return;
  }
  bar->Add(draggable);
  draggable.Return();
  if (auto* button = clearButton.Get()) button->SetIsEnabled(true);
  if (auto* button = playButton.Get()) {
    button->SetIsEnabled(true);
    // Later drops find the button blinking already and leave it alone.
    if (!button->IsBlinking()) button->Blink(kBlinkSize, -1);
  }
  // Checked after the tile is added, so the one that fills the last slot also switches the palette
  // off.
  if (!HasSpaceLeft()) {
    if (auto* palette = sliderPool.Get()) palette->ToggleAll(false);
  }
  if (auto* hint = tutorialItemDrop.Get()) hint->Hide();
}

void Activity_3_2_2::Clear() {
  for (const auto& handle : bars) {
    if (auto* bar = handle.Get()) bar->Clear();
  }
  if (auto* button = clearButton.Get()) button->SetIsEnabled(false);
  if (auto* button = playButton.Get()) {
    button->SetIsEnabled(false);
    button->StopBlink(true);
  }
  if (auto* palette = sliderPool.Get()) {
    palette->ToggleAll(true);
    palette->EnableArrows(true);
  }
  // Otherwise PlaySequence would go on setting the length of items from the emptied score.
  musicItemList.clear();
}

void Activity_3_2_2::PlaySequence() {
  MarkAsCompleted();
  const Bar* first = bars.empty() ? nullptr : bars.front().Get();
  const auto* controller = aSourceController.Get();
  if (first == nullptr || controller == nullptr || first->MaxElement() <= 0) return;
  // One slot's share of the tracks: a length of 14 seconds over 7 slots gives 2 seconds each. The
  // check above keeps the divisor from being 0.
  const float window = controller->Length() / static_cast<float>(first->MaxElement());
  for (const auto& handle : musicItemList) {
    if (auto* item = handle.Get()) item->SetLength(window);
  }
  Play();
}

void Activity_3_2_2::Play() {
  MarkAsCompleted();
  auxBarList.clear();
  for (const auto& handle : bars) {
    if (handle.Get() != nullptr && !handle->IsEmpty()) auxBarList.push_back(handle);
  }
  // Leaves before anything is locked: with no bar to play, no completion would come to unlock the
  // controls.
  if (auxBarList.empty()) return;
  if (auto* button = clearButton.Get()) button->SetIsEnabled(false);
  if (auto* button = playButton.Get()) button->SetIsEnabled(false);
  if (auto* palette = sliderPool.Get()) palette->ToggleAll(false);
  // Looping lets the tracks run on from one bar into the next.
  if (auto* controller = aSourceController.Get()) controller->ToggleLoop(true);
  PlayNextBar();
}

void Activity_3_2_2::PlayNextBar() {
  if (auxBarList.empty()) return;
  Bar* bar = auxBarList.front().Get();
  // Removed before it plays, so an empty queue means that the last bar is running; OnBarCompleted
  // relies on this.
  auxBarList.erase(auxBarList.begin());
  if (bar == nullptr) return;
  const engine::Handle<Activity_3_2_2> self(this);
  // Connected before Play, so that the bar's completion cannot be missed. The handle covers an
  // activity that is gone by then.
  barCompleted_ = bar->OnCompleted.Connect([self](Bar& sender) {
    if (auto* activity = self.Get()) activity->OnBarCompleted(sender);
  });
  bar->Play();
  if (auto* palette = sliderPool.Get()) palette->EnableArrows(false);
}

// Drops the finished bar's connection first, then either ends the run or moves on.
void Activity_3_2_2::OnBarCompleted(Bar& /*sender*/) {
  barCompleted_ = {};
  if (auxBarList.empty()) {
    if (auto* controller = aSourceController.Get()) controller->StopAll();
    if (auto* button = clearButton.Get()) button->SetIsEnabled(true);
    if (auto* button = playButton.Get()) button->SetIsEnabled(true);
    if (auto* palette = sliderPool.Get()) {
      // A full score keeps its tiles dimmed until clear: there is no slot left to take them.
      palette->ToggleAll(HasSpaceLeft());
      palette->EnableArrows(true);
    }
    return;
  }
  PlayNextBar();
  // The last bar ends with the tracks instead of wrapping.
  if (auxBarList.empty()) {
    // With two filled bars this happens as the second one starts.
    if (auto* controller = aSourceController.Get()) controller->ToggleLoop(false);
  }
}

// Holds the playing bar while a message window is up. ResumeAll uses the same IsPlaying test, so
// it depends on a paused bar still counting as playing.
void Activity_3_2_2::PauseAll() {
  for (const auto& handle : bars) {
    if (handle.Get() != nullptr && handle->IsPlaying()) handle->Pause();
  }
}

void Activity_3_2_2::ResumeAll() {
  for (const auto& handle : bars) {
    if (handle.Get() != nullptr && handle->IsPlaying()) handle->Resume();
  }
}

void Activity_3_2_2::OnMessageWindowShowStarted(Common::Logic::IMessageDialog& /*sender*/) { PauseAll(); }

void Activity_3_2_2::OnMessageWindowHide(Common::Logic::IMessageDialog& /*sender*/) { ResumeAll(); }

}  // namespace a_3_2_2::Logic
