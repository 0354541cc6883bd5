/*
 * Builds the palette's tiles from the activity's data and scrolls them while an arrow is held.
 * Init fills tiles from the pool, and a coroutine lays them out a frame later, resets the scroll
 * and sets the arrows. A press starts CheckMovement, which calls Forward or Rewind once a frame
 * until release or an end. Both change and clamp currentScrollAmount, the position they share.
 */
#include "activities/music/a_3_2_2/logic/music_items_pooleable.h"

#include <memory>
#include <string>
#include <vector>

#include "activities/music/a_3_2_2/logic/activity_3_2_2.h"
#include "engine/ui/ui_event_listener.h"

namespace a_3_2_2::Logic {

namespace {
constexpr int kNotes = 15;  // clips per instrument
}

void MusicItemsPooleable::VisitReferences(engine::ReferenceVisitor& visitor) {
  PooleableTypedBehaviour<MusicItemCreator>::VisitReferences(visitor);
  visitor(activity);
  visitor(prevButton);
  visitor(nextButton);
  visitor(grid);
  visitor(scrollView);
  visitor(draggablesContainer);
  visitor(tutorialItemPress);
}

Activity_3_2_2* MusicItemsPooleable::Activity() const { return activity.Get(); }

void MusicItemsPooleable::Awake() {
  PooleableTypedBehaviour<MusicItemCreator>::Awake();
  // The callbacks hold a handle instead of `this`, so a press arriving after the palette has gone
  // finds null and does nothing.
  const engine::Handle<MusicItemsPooleable> self(this);
  if (SliderButton* prev = prevButton.Get()) {
    prevPress_ = engine::UIEventListener::Get(prev->object())
                     .onPress.Connect([self](engine::Object& sender, bool pressed) {
                       if (auto* palette = self.Get()) palette->OnButtonPrev(sender, pressed);
                     });
  }
  if (SliderButton* next = nextButton.Get()) {
    nextPress_ = engine::UIEventListener::Get(next->object())
                     .onPress.Connect([self](engine::Object& sender, bool pressed) {
                       if (auto* palette = self.Get()) palette->OnButtonNext(sender, pressed);
                     });
  }
}

void MusicItemsPooleable::Start() { EnableArrows(false); }

void MusicItemsPooleable::Init() {
  if (auto* hint = tutorialItemPress.Get()) hint->Show();
  auto* owner = activity.Get();
  if (owner == nullptr) return;
  const int count = owner->Var("itemCount");
  // Counts from 1, since the number becomes the tile's id and, in Bar::Add, the InstrumentType.
  for (int i = 1; i <= count; ++i) {
    const std::string number = std::to_string(i);
    engine::TexturePtr texture = owner->Texture(number);
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    for (int k = 0; k < kNotes; ++k) {
      const std::string clipId = number + "_" + std::to_string(k);
      // A missing clip is logged by the query; its slot is left without a clip.
      auto clip = owner->Audio(clipId);
      if (clip != nullptr) clip->SetName(clipId);
      // A null clip is pushed too, so that position k stays clip k: "3_8" is found at 8 even when
      // "3_7" is missing.
      clips.push_back(std::move(clip));
    }
    MusicItemCreator* tile = Get();
    if (tile == nullptr) return;
    tile->object().SetName((i < 10 ? "0" : "") + number + " - Creator");
    tile->Init(i, std::move(texture), std::move(clips));
  }
  StartCoroutine("DelayReposition", DelayReposition());
}

engine::Routine MusicItemsPooleable::DelayReposition() {
  co_await engine::NextFrame();
  if (auto* tiles = grid.Get()) tiles->Reposition();
  if (auto* view = scrollView.Get()) view->ResetPosition();
  // The amount and the arrows must match the view, which is back at its start with nothing to
  // rewind.
  currentScrollAmount = 0;
  if (auto* prev = prevButton.Get()) prev->SetIsEnabled(false);
  if (auto* next = nextButton.Get()) next->SetIsEnabled(true);
}

void MusicItemsPooleable::ToggleAll(bool enabled) {
  for (MusicItemCreator* tile : GetUsedItems()) tile->SetIsEnabled(enabled);
}

void MusicItemsPooleable::EnableArrows(bool enabled) {
  if (auto* prev = prevButton.Get()) prev->SetIsEnabled(enabled);
  if (auto* next = nextButton.Get()) next->SetIsEnabled(enabled);
}

void MusicItemsPooleable::OnButtonPrev(engine::Object& /*sender*/, bool pressed) {
  if (pressed) {
    // Both arrows use one coroutine name, so releasing either stops the movement, whichever way it
    // goes.
    StartCoroutine(std::string(kCheckMovement), CheckMovement(-1));
  } else {
    StopCoroutine(kCheckMovement);
  }
}

void MusicItemsPooleable::OnButtonNext(engine::Object& /*sender*/, bool pressed) {
  if (pressed) {
    StartCoroutine(std::string(kCheckMovement), CheckMovement(1));
  } else {
    StopCoroutine(kCheckMovement);
  }
}

engine::Routine MusicItemsPooleable::CheckMovement(int sign) {
  while (true) {
    // The step comes before the end test: from amount 0, testing first would end a forward scroll
    // before it moved.
    if (sign > 0) {
      Forward();
    } else {
      Rewind();
    }
    // At either end the arrow held is off and takes no release: nothing is left to scroll.
    if (currentScrollAmount <= 0 || currentScrollAmount >= rightLimit) co_return;
    co_await engine::NextFrame();
  }
}

void MusicItemsPooleable::Forward() {
  currentScrollAmount += offset;
  if (auto* prev = prevButton.Get()) prev->SetIsEnabled(true);
  // With offset 0.05 and speed 4, the first step from 0 gives the view a drag amount of 0.2; the
  // limit of 0.25 corresponds to 1.
  if (currentScrollAmount <= rightLimit) {
    if (auto* view = scrollView.Get()) view->SetDragAmount(currentScrollAmount * speed, 0, false);
    if (auto* next = nextButton.Get()) next->SetIsEnabled(true);
  } else {
    // A step past the limit is not sent to the view; clamping the amount to the limit also makes
    // CheckMovement stop.
    currentScrollAmount = rightLimit;
    if (auto* next = nextButton.Get()) next->SetIsEnabled(false);
  }
}

void MusicItemsPooleable::Rewind() {
  currentScrollAmount -= offset;
  // A step back leaves the right end, so the next arrow is turned on again, as Forward does for
  // the previous one.
  if (auto* next = nextButton.Get()) next->SetIsEnabled(true);
  if (currentScrollAmount >= 0) {
    if (auto* view = scrollView.Get()) view->SetDragAmount(currentScrollAmount * speed, 0, false);
    if (auto* prev = prevButton.Get()) prev->SetIsEnabled(true);
  } else {
    // Clamping to 0 keeps the amount from going negative and meets CheckMovement's end test.
    currentScrollAmount = 0;
    if (auto* prev = prevButton.Get()) prev->SetIsEnabled(false);
  }
}

}  // namespace a_3_2_2::Logic
