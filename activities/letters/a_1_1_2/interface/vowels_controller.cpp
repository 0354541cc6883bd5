/*
 * Runs the round of one picture for all the vowels. A tap sets anyVowelClicked, PlayName says the
 * name, and CheckVowel compares the vowel with correctVowelId, which the activity sets for each
 * picture. A right answer shows the word, holds it, fades it out and asks the activity for the
 * next picture; a wrong one shows the mark and gives the buttons back for the same picture. Init
 * must run first, since the other methods walk the list it fills.
 */
#include "activities/letters/a_1_1_2/interface/vowels_controller.h"

#include <string>

#include "activities/letters/a_1_1_2/interface/change_vowels.h"
#include "activities/letters/a_1_1_2/interface/vowel.h"
#include "activities/letters/a_1_1_2/logic/activity_1_1_2.h"
#include "engine/scene/object.h"
#include "foundation/ui/ui_extensions.h"

namespace a_1_1_2::Interface {

void VowelsController::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(activity);
  visitor(switcher);
  visitor(changeVowels);
  visitor(sheepLauncher);
  visitor(nameLocution);
  visitor(vowelList);
}

void VowelsController::Awake() { nameLocution = object().GetComponent<engine::AudioSource>(); }

void VowelsController::Init() {
  Logic::Activity_1_1_2* owner = activity.Get();
  // Both lists are emptied so that a second Init neither doubles the vowels nor leaves each tap
  // heard twice; dropping a scoped connection disconnects it.
  vowelList.clear();
  clicks_.clear();
  const engine::Handle<VowelsController> self(this);
  for (int i = 0; i < object().childCount(); ++i) {
    if (Vowel* vowel = object().child(i).GetComponent<Vowel>()) {
      vowelList.emplace_back(vowel);
      clicks_.emplace_back(vowel->OnVowelClick.Connect([self](Vowel& sender) {
        if (auto* controller = self.Get()) controller->OnVowelClick(sender);
      }));
    }
  }
  // Read before RenameVowels, which builds the sprite names from it. Without an activity the case
  // is small.
  vowelsCase = owner != nullptr && owner->Var(kVowelsVar).AsBool();
  if (auto* words = switcher.Get()) {
    if (vowelsCase) {
      words->ToUpper();
    } else {
      words->ToLower();
    }
  }
  RenameVowels();
  for (std::size_t i = 0; i < vowelList.size(); ++i) {
    Vowel* vowel = vowelList[i].Get();
    if (vowel == nullptr) continue;
    if (auto* source = vowel->Locution(); source != nullptr && owner != nullptr) {
      // This clip goes by the child's place, so the first child gets audio "1"; PlayName goes by
      // vowelId instead. CheckVowel later replaces it with the right or wrong sound.
      source->SetClip(owner->Audio(std::to_string(i + 1)));
    }
    vowel->vowelsController = this;
  }
}

void VowelsController::RenameVowels() {
  for (const auto& handle : vowelList) {
    const Vowel* vowel = handle.Get();
    if (vowel == nullptr) continue;
    if (engine::UISprite* letter = vowel->Sprite()) {
      // Vowel 3 becomes "3_may" in capitals and "3_min" in small letters. The widget is then
      // resized to the new sprite, as the letters need not share one size.
      letter->SetSpriteName(std::to_string(vowel->vowelId) + (vowelsCase ? "_may" : "_min"));
      letter->MakePixelPerfect();
    }
  }
}

void VowelsController::ChangeColliders(bool activate) {
  for (const auto& handle : vowelList) {
    if (Vowel* vowel = handle.Get()) vowel->SetColliderEnabled(activate);
  }
  // The full name is needed here: inside this class, plain ChangeVowels means the method, which
  // hides the type.
  if (const ::a_1_1_2::Interface::ChangeVowels* button = changeVowels.Get()) {
    if (auto* collider = button->collider2d.Get()) collider->SetEnabled(activate);
  }
  if (Logic::Activity_1_1_2* owner = activity.Get()) {
    if (auto* button = owner->locutionButton.Get()) {
      if (auto* collider = button->Collider()) collider->SetEnabled(activate);
    }
  }
}

// Both fades end in NextImage, which tells them apart by the alpha reached: 1 after the fade in,
// where it does nothing, and 0 after the fade out.
void VowelsController::ShowTextImage(int activate) {
  Logic::Activity_1_1_2* owner = activity.Get();
  engine::UIWidget* box = owner != nullptr ? owner->textBox.Get() : nullptr;
  if (box == nullptr) return;
  const engine::Handle<VowelsController> self(this);
  UIExtensions::Animate(*box, kShowTime,
                        {.prop = engine::Prop::Alpha,
                         .value = static_cast<float>(activate),
                         .ease = engine::Ease::Linear,
                         .onComplete = [self] {
                           if (auto* controller = self.Get()) controller->NextImage();
                         }});
}

void VowelsController::NextImage() {
  Logic::Activity_1_1_2* owner = activity.Get();
  const engine::UIWidget* box = owner != nullptr ? owner->textBox.Get() : nullptr;
  if (box == nullptr || box->alpha() != 0) return;
  // The new picture and its correct vowel are in place before the buttons come back, so no tap is
  // judged against the old one.
  owner->SelectImage();
  ChangeColliders(true);
}

void VowelsController::ChangeVowels() {
  vowelsCase = !vowelsCase;
  RenameVowels();
}

float VowelsController::PlayName(int id) {
  const Logic::Activity_1_1_2* owner = activity.Get();
  engine::AudioSource* source = nameLocution.Get();
  if (owner == nullptr || source == nullptr) return 0;
  auto clip = owner->Audio(std::to_string(id));
  // The length is read before the clip is moved into the source, which leaves the local pointer
  // empty.
  const float length = clip != nullptr ? clip->Length() : 0;
  source->SetClip(std::move(clip));
  source->Play();
  return length;
}

bool VowelsController::IsVowelCorrect(const Vowel& vowel) const { return vowel.vowelId == correctVowelId; }

void VowelsController::CheckVowel(Vowel& vowelClicked) {
  const bool right = IsVowelCorrect(vowelClicked);
  if (auto* source = vowelClicked.Locution()) {
    source->SetClip(right ? vowelClicked.OK : vowelClicked.NO_OK);
    source->Play();
  }
  if (right) {
    StartCoroutine("ShowOK", ShowOK());
  } else {
    // The coroutine gets a handle instead of the reference, because it outlives this call and the
    // vowel could be destroyed during the wait.
    StartCoroutine("ShowWrong", ShowWrong(engine::Handle<Vowel>(&vowelClicked)));
  }
}

// Counted from the judgement: the word is fully in at 1 s, starts to fade at 3 s and is gone at 4
// s, when NextImage follows.
engine::Routine VowelsController::ShowOK() {
  ChangeColliders(false);
  ShowTextImage(1);
  if (auto* flock = sheepLauncher.Get()) flock->LaunchSheeps(kJumps);
  co_await engine::WaitSeconds(kHoldTime);
  ShowTextImage(0);
  // Cleared while the fade out still runs; the colliders stay off until NextImage, so taps remain
  // blocked for that last second.
  anyVowelClicked = false;
}

engine::Routine VowelsController::ShowWrong(engine::Handle<Vowel> vowelClicked) {
  ChangeColliders(false);
  if (const Vowel* vowel = vowelClicked.Get()) {
    if (auto* mark = vowel->wrong.Get()) mark->SetActive(true);
  }
  co_await engine::WaitSeconds(kWrongTime);
  // Looked up again after the wait, since the vowel may be gone by now.
  if (const Vowel* vowel = vowelClicked.Get()) {
    if (auto* mark = vowel->wrong.Get()) mark->SetActive(false);
  }
  ChangeColliders(true);
  anyVowelClicked = false;
}

// Needs the correct vowel of the current picture to be set already. It runs for each picture, but
// each vowel acts on its first call only.
void VowelsController::SetTutorialItem() {
  for (const auto& handle : vowelList) {
    if (Vowel* vowel = handle.Get()) vowel->SetTutorialItem(IsVowelCorrect(*vowel));
  }
}

void VowelsController::OnVowelClick(Vowel& /*sender*/) { anyVowelClicked = true; }

}  // namespace a_1_1_2::Interface
