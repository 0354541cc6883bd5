/*
 * Turns a tap into a judgement in two steps: the controller says the name, and a coroutine of this
 * vowel waits out its length before handing itself to the controller's CheckVowel. The controller
 * holds the flag that lets one tap through at a time.
 */
#include "activities/letters/a_1_1_2/interface/vowel.h"

#include "activities/letters/a_1_1_2/interface/vowels_controller.h"

namespace a_1_1_2::Interface {

const engine::MessageTable& Vowel::Messages() const {
  static const engine::MessageTable table =
      engine::MessageTable::For<Vowel>(Behaviour::Messages(), {{"OnClick", &Vowel::OnClick}});
  return table;
}

void Vowel::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(tutorialItem);
  visitor(sprite);
  visitor(collider2d);
  visitor(wrong);
  visitor(vowelsController);
  visitor(locution);
}

void Vowel::Awake() {
  locution = object().GetComponent<engine::AudioSource>();
  if (auto* hint = tutorialItem.Get()) hint->object().SetActive(false);
}

bool Vowel::ColliderEnabled() const {
  const engine::Collider2D* collider = collider2d.Get();
  return collider != nullptr && collider->enabled();
}

void Vowel::SetColliderEnabled(bool enabled) {
  if (auto* collider = collider2d.Get()) collider->SetEnabled(enabled);
}

void Vowel::OnClick() {
  VowelsController* controller = vowelsController.Get();
  if (controller == nullptr || controller->AnyVowelClicked()) return;
  // Raised before the name starts: the controller's listener sets the flag tested above, which
  // holds off the other vowels until the judgement has run its course.
  OnVowelClick.Raise(*this);
  // Judged once its name has been said: the name's own length, whatever this vowel's source holds.
  const float wait = controller->PlayName(vowelId);
  // Without a clip the wait is 0 and the judgement follows with no name said.
  StartCoroutine("CheckVowel", CheckVowel(wait));
}

engine::Routine Vowel::CheckVowel(float wait) {
  co_await engine::WaitSeconds(wait);
  if (auto* controller = vowelsController.Get()) controller->CheckVowel(*this);
}

void Vowel::SetTutorialItem(bool right) {
  if (tutorialInitialized) return;
  // Set on the first call whether or not this vowel is right, so later pictures leave the hint as
  // it is.
  tutorialInitialized = true;
  if (auto* hint = tutorialItem.Get()) {
    if (right) {
      hint->Show();
    } else {
      hint->Hide();
    }
  }
}

}  // namespace a_1_1_2::Interface
