/*
 * Runs the rounds of a matching game. OnActivityLoaded gathers the shadows, checks the scene and
 * deals the first set with Reload; Update then waits for the instructions to vanish before it
 * opens input. Each drop comes back through OnCharacterDropped, and the last right one starts
 * CleanScene, which clears the board and calls Reload again. The shadows' identifiers and
 * transformsList record what is already taken during a deal.
 */
#include "activities/body/a_5_1_3/logic/activity_5_1_3.h"

#include <algorithm>
#include <string>

#include "activities/body/a_5_1_3/interface/character.h"
#include "activities/body/a_5_1_3/interface/colour_character.h"
#include "activities/body/a_5_1_3/interface/draggable_character.h"
#include "engine/log/log.h"
#include "framework/interface/game_feedback.h"
#include "framework/scene/activity_kit.h"

namespace a_5_1_3::Logic {

using Interface::Character;
using Interface::ColourCharacter;
using Interface::DraggableCharacter;

namespace {
// Null when the handle is empty or the draggable has found no ColourCharacter on its object, so
// callers test the result.
ColourCharacter* Colour(const engine::Handle<DraggableCharacter>& handle) {
  const DraggableCharacter* draggable = handle.Get();
  return draggable != nullptr ? draggable->GetColourCharacter() : nullptr;
}
}  // namespace

void Activity_5_1_3::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(shadeParent);
  visitor(dragCharacters);
  visitor(positions);
  visitor(tutorialPanel);
  visitor(audioSource);
  visitor(dropCharacters);
}

void Activity_5_1_3::OnActivityLoaded() {
  canDrag = false;
  dropCharacters.clear();
  if (const engine::Object* parent = shadeParent.Get()) {
    for (int i = 0; i < parent->childCount(); ++i) {
      const engine::Object& child = parent->child(i);
      // Shadows switched off in the scene take no part. The list is made once per load, so hiding
      // a matched shadow later doesn't shorten it.
      if (!child.activeSelf()) continue;
      if (auto* shadow = child.GetComponent<Character>()) dropCharacters.emplace_back(shadow);
    }
  }
  const auto wanted = static_cast<std::size_t>(totalImages);
  if (dropCharacters.size() < wanted || positions.size() < wanted || dragCharacters.size() < wanted) {
    Common::Logic::LeaveUnplayable(
        "Activity_5_1_3: the scene holds " + std::to_string(dropCharacters.size()) + " shadows, " +
        std::to_string(positions.size()) + " home slots and " + std::to_string(dragCharacters.size()) +
        " characters; it needs " + std::to_string(totalImages) + " of each");
    // `started` is still false here, so Update does nothing in a scene that falls short.
    return;
  }
  const engine::Handle<Activity_5_1_3> self(this);
  for (const auto& handle : dragCharacters) {
    // No character can be grabbed until Update turns the colliders on.
    if (ColourCharacter* colour = Colour(handle)) colour->EnableCollider(false);
    if (DraggableCharacter* draggable = handle.Get()) {
      draggable->OnDropped.Connect([self](DraggableCharacter& sender) {
        if (auto* activity = self.Get()) activity->OnCharacterDropped(sender);
      });
    }
  }
  // Has to be false before Reload, so that the first deal records where shadow 1 lies.
  tutorialInitialized = false;
  started = true;
  Reload();
}

void Activity_5_1_3::Update() {
  // The body past the panel check runs once per load, as canDrag then stays true.
  if (!started || canDrag) return;
  if (const engine::UIWidget* panel = tutorialPanel.Get(); panel != nullptr && panel->finalAlpha() > 0)
    return;
  canDrag = true;
  EnableColliders(true);
  if (Character* shadow = Shadow(tutorialDropPos)) shadow->ShowTutorialItem();
  // `started` means the size check passed, so front() has an element.
  if (ColourCharacter* first = Colour(dragCharacters.front())) first->ShowTutorialItem();
  // From now on deals leave tutorialDropPos alone, and the hints are not shown again.
  tutorialInitialized = true;
}

void Activity_5_1_3::EnableColliders(bool enabled) {
  for (const auto& handle : dragCharacters) {
    if (ColourCharacter* colour = Colour(handle)) colour->EnableCollider(enabled);
  }
}

// The range check covers tutorialDropPos too, which is -1 until the first deal.
Character* Activity_5_1_3::Shadow(int index) const {
  if (index < 0 || index >= static_cast<int>(dropCharacters.size())) return nullptr;
  return dropCharacters[static_cast<std::size_t>(index)].Get();
}

// A shadow whose handle is empty counts as taken and is never dealt to.
bool Activity_5_1_3::Isfree(int position) const {
  const Character* shadow = Shadow(position);
  return shadow != nullptr && shadow->Identifier() == 0;
}

void Activity_5_1_3::Reload() {
  for (const auto& handle : dropCharacters) {
    if (Character* shadow = handle.Get()) shadow->ResetCharacter();
  }
  for (const auto& handle : dragCharacters) {
    if (ColourCharacter* colour = Colour(handle)) colour->ResetCharacter();
  }
  currentCoincidences = 0;
  transformsList.clear();
  for (int n = 1; n <= totalImages; ++n) {
    // Shadow and slot are picked separately. If n = 1 draws shadow 4 and slot 7, shadow 4 gets
    // identifier 1 and "Shade/1", while dragCharacters[0] gets "Colour/1" and moves to
    // positions[7].
    const auto shade = Common::Kit::PickFree(dropCharacters.size(),
                                             [this](std::size_t i) { return Isfree(static_cast<int>(i)); });
    const auto home = Common::Kit::PickFree(static_cast<std::size_t>(totalImages), [this](std::size_t i) {
      return std::find(transformsList.begin(), transformsList.end(), static_cast<int>(i)) ==
             transformsList.end();
    });
    if (!shade || !home) {
      engine::log::Error("Activity_5_1_3: no free shadow or home slot for character " + std::to_string(n));
      return;
    }
    const int d = static_cast<int>(*shade);
    // Giving the identifier here is what makes Isfree skip this shadow for the next n.
    Shadow(d)->SetCharacter(n, std::string(SHADE_NAME) + std::to_string(n), nullptr);
    if (!tutorialInitialized && n == 1) tutorialDropPos = d;
    transformsList.push_back(static_cast<int>(*home));
    const engine::Object* slot = positions[*home].Get();
    if (ColourCharacter* colour = Colour(dragCharacters[static_cast<std::size_t>(n - 1)]))
      colour->SetCharacter(n, std::string(COLOUR_NAME) + std::to_string(n),
                           slot ? &slot->transform() : nullptr);
  }
  // Fading in waits until the whole set is dealt, so no half-dealt board appears.
  for (const auto& handle : dropCharacters) {
    if (Character* shadow = handle.Get()) shadow->Show();
  }
  for (const auto& handle : dragCharacters) {
    if (ColourCharacter* colour = Colour(handle)) colour->Show();
  }
}

void Activity_5_1_3::HideDragTutorialItem() {
  if (!dragCharacters.empty()) {
    if (ColourCharacter* first = Colour(dragCharacters.front())) first->HideTutorialItem();
  }
}

void Activity_5_1_3::HideDropTutorialItem() {
  if (Character* shadow = Shadow(tutorialDropPos)) shadow->HideTutorialItem();
}

void Activity_5_1_3::OnCharacterDropped(DraggableCharacter& sender) {
  if (!sender.Coincidence()) return;
  ++currentCoincidences;
  sender.ChangeDepth();
  // The eighth right drop makes 8 and returns; the ninth makes 9 and goes on to the closing.
  if (currentCoincidences != totalImages) return;
  if (auto* source = audioSource.Get()) source->Play();
  for (const auto& handle : dragCharacters) {
    if (ColourCharacter* colour = Colour(handle)) {
      // The copies in the home slots go, leaving only the hopping characters on the board.
      colour->ShowCopy(false);
      colour->PlayAnimation();
    }
  }
  StartCoroutine(CleanScene());
}

// With the default times and a clip of 3 s, the new deal comes after 3 + 1 + 0.5 + 0.5 = 5 s. The
// 0.5 s of returnTime equals both the fade and the glide home, so a change to one should be
// weighed against the others.
engine::Routine Activity_5_1_3::CleanScene() {
  const engine::AudioSource* source = audioSource.Get();
  const auto clip = source != nullptr ? source->clip() : nullptr;
  // Without a source or clip the wait is 0 and the hops stop almost at once.
  co_await engine::WaitSeconds(clip != nullptr ? clip->Length() : 0.f);
  for (const auto& handle : dragCharacters) {
    if (ColourCharacter* colour = Colour(handle)) colour->StopAnimation();
  }
  co_await engine::WaitSeconds(hideTime);
  for (const auto& handle : dragCharacters) {
    if (ColourCharacter* colour = Colour(handle)) colour->Hide();
  }
  co_await engine::WaitSeconds(returnTime);
  for (const auto& handle : dragCharacters) {
    // Silent, and out of sight because the fade has ended. The end of the glide also turns the
    // colliders on for the next set.
    if (DraggableCharacter* draggable = handle.Get()) draggable->ReturnHome(false);
  }
  co_await engine::WaitSeconds(returnTime);
  for (const auto& handle : dropCharacters) {
    // Matched shadows were switched off one by one; they must be active again before the next deal
    // shows them.
    if (Character* shadow = handle.Get()) shadow->ShowCharacter(true);
  }
  MarkAsCompleted();
  Reload();
}

}  // namespace a_5_1_3::Logic
