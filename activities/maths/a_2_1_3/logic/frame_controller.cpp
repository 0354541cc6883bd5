/*
 * Turns four filled slots into one running sequence. AddDraggable and RemoveDraggable keep the
 * list of copies and switch the buttons over when it fills up or stops being full. Play starts the
 * first clip, and from there the animations drive things through their events: each completed clip
 * starts the next, until the last one empties the slots and completes the activity. animCompleted
 * is both the count of finished clips and the position of the one now playing.
 */
#include "activities/maths/a_2_1_3/logic/frame_controller.h"

#include <algorithm>

#include "activities/maths/a_2_1_3/interface/ui_anim_button.h"
#include "activities/maths/a_2_1_3/interface/ui_anim_draggable.h"
#include "activities/maths/a_2_1_3/interface/ui_anim_droppable.h"
#include "engine/time/clock.h"
#include "foundation/extensions/audio_source_extensions.h"

namespace a_2_1_3::Logic {

using Interface::UIAnimDraggable;

void FrameController::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(activity);
  visitor(stretch);
  visitor(tutorialItem);
  visitor(animAudio);
  visitor(animButtons);
  visitor(stateButtons);
  visitor(droppables);
  visitor(animations);
  visitor(draggables);
}

// Wires up only the animations already on this object and overwrites their frame rate and loop
// settings with the controller's. The handlers hold a handle, so an event that comes after the
// controller has gone does nothing.
void FrameController::Awake() {
  Singleton<FrameController>::Awake();
  animations.clear();
  const engine::Handle<FrameController> self(this);
  for (auto* animation : object().GetComponents<Common::Interface::UITextureAnimation>()) {
    animation->fps = fps;
    animation->loop = loop;
    animation->loopCount = loopCount;
    animation->OnChanged.Connect([self](Common::Interface::UITextureAnimation&) {
      if (auto* controller = self.Get()) controller->OnAnimChanged();
    });
    animation->OnCompleted.Connect([self](Common::Interface::UITextureAnimation&) {
      if (auto* controller = self.Get()) controller->OnAnimCompleted();
    });
    animations.emplace_back(animation);
  }
}

void FrameController::AddDraggable(UIAnimDraggable& copy) {
  draggables.emplace_back(&copy);
  // Copies may arrive in any order: with indices 2, 0, 3, 1 they end up as 0, 1, 2, 3, the order
  // they play in. A handle that has gone counts as 0.
  std::stable_sort(draggables.begin(), draggables.end(), [](const auto& a, const auto& b) {
    return (a.Get() != nullptr ? a.Get()->Index() : 0) < (b.Get() != nullptr ? b.Get()->Index() : 0);
  });
  if (auto* hint = tutorialItem.Get(); hint != nullptr && hint->object().activeSelf()) hint->Hide();
  if (Full()) {
    SetState(StateType::Play, true);
    SetState(StateType::Pause, false);
    ToggleAnimButtons(false);
  }
}

void FrameController::RemoveDraggable(UIAnimDraggable& copy) {
  // Handles that have gone are dropped too, as they would still count towards Full.
  std::erase_if(draggables,
                [&](const auto& handle) { return handle.Get() == &copy || handle.Get() == nullptr; });
  if (!Full()) {
    ToggleStateButtons(false);
    ToggleAnimButtons(true);
  }
}

void FrameController::Play() {
  // isPlaying stays true through a pause, so Play then only lets time run again; otherwise it
  // starts from the first copy.
  if (isPlaying) {
    engine::Time::SetTimeScale(1);
  } else {
    animCompleted = 0;
    PlayNextAnimation(true);
  }
  SetState(StateType::Play, false);
  SetState(StateType::Pause, true);
  isPlaying = true;
  if (auto* music = animAudio.Get()) {
    music->SetVolume(0);
    music->Play();
    AudioSourceExtensions::FadeIn(*music, kMusicFade, 1, true);
  }
}

void FrameController::Pause() {
  if (isPlaying) {
    engine::Time::SetTimeScale(0);
    if (auto* music = animAudio.Get()) {
      const engine::Handle<engine::AudioSource> source(music);
      // The source pauses only when the fade is over, and it may have gone by then, hence the
      // handle.
      AudioSourceExtensions::FadeOut(*music, kMusicFade, 0, true, [source] {
        if (auto* s = source.Get()) s->Pause();
      });
    }
  }
  SetState(StateType::Play, true);
  SetState(StateType::Pause, false);
}

void FrameController::PlayNextAnimation(bool first) {
  // A position outside the list, a copy that has gone or a clip number no animation has starts
  // nothing.
  if (animCompleted < 0 || animCompleted >= static_cast<int>(draggables.size())) return;
  const UIAnimDraggable* copy = draggables[static_cast<std::size_t>(animCompleted)].Get();
  if (copy == nullptr) return;
  for (const auto& handle : animations) {
    auto* animation = handle.Get();
    if (animation == nullptr || animation->Id() != copy->Id()) continue;
    // A later clip of 14 pictures plays 13 of them. A clip of one picture is played whole, since
    // nothing would be left of it.
    if (first || animation->Textures().size() < 2) {
      animation->Play(true, true);
    } else {
      // A later clip goes on from where the one before it ended, so it skips its standing picture.
      Common::Interface::UITextureAnimation::TextureList rest(animation->Textures().begin() + 1,
                                                              animation->Textures().end());
      animation->Play(true, true, std::move(rest));
    }
    return;
  }
}

void FrameController::OnAnimChanged() {
  if (auto* fit = stretch.Get()) fit->DoStretch();
  for (const auto& handle : draggables) {
    UIAnimDraggable* copy = handle.Get();
    if (copy == nullptr) continue;
    // Index is compared with a position in the list, so the indices have to run from 0 without
    // gaps for each copy to move in its turn.
    if (copy->Index() == animCompleted) {
      copy->Animate();
    } else {
      copy->Stop();
    }
  }
}

void FrameController::OnAnimCompleted() {
  ++animCompleted;
  // With four copies the first three completions make the count 1, 2 and 3 and start another clip;
  // the fourth makes it 4 and ends the sequence.
  if (animCompleted != static_cast<int>(draggables.size())) {
    PlayNextAnimation(false);
    return;
  }
  ToggleAnimButtons(true);
  ToggleStateButtons(false);
  ClearDroppables();
  if (auto* owner = activity.Get()) owner->MarkAsCompleted();
  // Cleared so that the next Play starts a new sequence instead of resuming this one.
  isPlaying = false;
  if (auto* music = animAudio.Get()) {
    const engine::Handle<engine::AudioSource> source(music);
    AudioSourceExtensions::FadeOut(*music, kMusicFade, 0, true, [source] {
      if (auto* s = source.Get()) s->Stop();
    });
  }
}

Interface::UIStateButton* FrameController::GetStateButton(StateType type) const {
  for (const auto& handle : stateButtons) {
    if (auto* button = handle.Get(); button != nullptr && button->type == type) return button;
  }
  return nullptr;
}

void FrameController::SetState(StateType type, bool enabled) {
  if (auto* button = GetStateButton(type)) button->SetIsEnabled(enabled);
}

void FrameController::ToggleAnimButtons(bool enabled) {
  for (const auto& handle : animButtons) {
    if (auto* button = handle.Get()) button->SetIsEnabled(enabled);
  }
}

void FrameController::ToggleStateButtons(bool enabled) {
  for (const auto& handle : stateButtons) {
    if (auto* button = handle.Get()) button->SetIsEnabled(enabled);
  }
}

void FrameController::ClearDroppables() {
  for (const auto& handle : droppables) {
    if (auto* slot = handle.Get()) slot->Clear();
  }
}

}  // namespace a_2_1_3::Logic
