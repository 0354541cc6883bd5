/*
 * Leads the search from place to place. Loading checks every place and opens the first;
 * LoadNextPanel resets its insects and listens to them, and i_OnClickedInsect counts the finds.
 * The last find of a place moves currentPanel on at once and starts either DelayNext, which goes
 * through FadeInit and FadeEnd back to LoadNextPanel, or DelayEnd after the final place.
 */
#include "activities/nature/a_8_2_1/logic/activity_8_2_1.h"

#include <string>

#include "activities/nature/a_8_2_1/interface/insect.h"
#include "activities/nature/a_8_2_1/interface/insects_panel.h"
#include "engine/audio/audio_source.h"
#include "foundation/ui/ui_extensions.h"
#include "framework/interface/game_feedback.h"

namespace a_8_2_1::Logic {

using Interface::Insect;
using Interface::InsectsPanel;

namespace {

constexpr std::string_view kWhere = "Activity_8_2_1: ";

}  // namespace

void Activity_8_2_1::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(insectsPanels);
  visitor(fadeTexture);
  visitor(tutorialItem);
  visitor(sheepController);
  visitor(animatedText);
  visitor(insects);
}

void Activity_8_2_1::OnActivityLoaded() {
  // A place with fewer insects could never be finished, one with more would end before all are found.
  if (insectsPanels.empty()) {
    Common::Logic::LeaveUnplayable(std::string(kWhere) + "the scene holds no place to search");
    return;
  }
  for (std::size_t p = 0; p < insectsPanels.size(); ++p) {
    const InsectsPanel* panel = insectsPanels[p].Get();
    // An empty handle counts as 0 insects and fails the check, which is why the code after this
    // loop can use the panels without testing them. The lists are filled in the panels' Awake, so
    // that must have run by now.
    const std::size_t count = panel != nullptr ? panel->Insects().size() : 0;
    if (count != totalInsects) {
      Common::Logic::LeaveUnplayable(std::string(kWhere) + "place " + std::to_string(p + 1) + " hides " +
                                     std::to_string(count) + " insects, not " + std::to_string(totalInsects));
      return;
    }
  }
  for (const auto& handle : insectsPanels) handle.Get()->Show(false);
  currentPanel = 0;
  tutorialInitialized = false;
  if (auto* fade = fadeTexture.Get()) fade->SetAlpha(0);
  LoadNextPanel();
}

void Activity_8_2_1::LoadNextPanel() {
  currentInsects = 0;
  InsectsPanel* panel = insectsPanels[static_cast<std::size_t>(currentPanel)].Get();
  insects = panel->Insects();
  // Drops the listeners of the previous place, so only the insects of the current one are counted.
  connections_.clear();
  const engine::Handle<Activity_8_2_1> self(this);
  for (const auto& handle : insects) {
    Insect* insect = handle.Get();
    if (insect == nullptr) continue;
    insect->ResetInsect();
    connections_.emplace_back(insect->OnClickedInsect.Connect([self](Insect& sender) {
      if (auto* activity = self.Get()) activity->i_OnClickedInsect(sender);
    }));
  }
  panel->Show(true);
  // Still false only until the first tap, so the hint appears at the first place and not at later
  // ones.
  if (!tutorialInitialized) {
    if (auto* hint = tutorialItem.Get()) hint->Show();
  }
}

void Activity_8_2_1::i_OnClickedInsect(Insect& /*sender*/) {
  if (!tutorialInitialized) {
    if (auto* hint = tutorialItem.Get(); hint != nullptr && hint->object().activeSelf()) hint->Hide();
    tutorialInitialized = true;
  }
  ++currentInsects;
  if (currentInsects != totalInsects) return;
  if (auto* sheep = sheepController.Get()) sheep->Play(0, true, true);
  Common::Logic::PlayFeedback(object().GetComponent<engine::AudioSource>(), successClip);
  // From here on currentPanel names the coming place. With three places, finishing the second
  // gives 2, which is below 3 and loads the last one; finishing that gives 3 and ends the game.
  ++currentPanel;
  if (currentPanel < static_cast<int>(insectsPanels.size())) {
    StartCoroutine("DelayNext", DelayNext());
  } else {
    StartCoroutine("DelayEnd", DelayEnd());
  }
}

engine::Routine Activity_8_2_1::DelayNext() {
  co_await engine::WaitSeconds(correctWaitTime);
  FadeInit();
  // The finished place is one below currentPanel. Without a fade texture FadeInit has already
  // loaded and shown the next place, and hiding this one leaves that untouched.
  if (auto* finished = insectsPanels[static_cast<std::size_t>(currentPanel - 1)].Get()) finished->Show(false);
}

void Activity_8_2_1::FadeInit() {
  auto* fade = fadeTexture.Get();
  if (fade == nullptr) {
    FadeEnd();
    return;
  }
  const engine::Handle<Activity_8_2_1> self(this);
  // The next place is loaded only once the texture is fully opaque, so the change happens behind
  // it.
  UIExtensions::Animate(*fade, kFadeTime, engine::Prop::Alpha, 1.f).OnComplete([self] {
    if (auto* activity = self.Get()) activity->FadeEnd();
  });
}

void Activity_8_2_1::FadeEnd() {
  LoadNextPanel();
  if (auto* fade = fadeTexture.Get()) UIExtensions::Animate(*fade, kFadeTime, engine::Prop::Alpha, 0.f);
}

engine::Routine Activity_8_2_1::DelayEnd() {
  co_await engine::WaitSeconds(showTextTime);
  auto* text = animatedText.Get();
  if (text != nullptr) {
    // When no words are found for the key, the label keeps what it has and the game still ends.
    if (const auto words = Text(kTextKey)) text->SetText(*words);
  }
  Common::Logic::EndGame(*this, object().GetComponent<engine::AudioSource>(), applauseClip, text);
}

}  // namespace a_8_2_1::Logic
