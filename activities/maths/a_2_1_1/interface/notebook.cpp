#include "activities/maths/a_2_1_1/interface/notebook.h"

#include <algorithm>

#include "activities/maths/a_2_1_1/logic/activity_2_1_1.h"
#include "engine/audio/audio_source.h"

namespace a_2_1_1::Interface {

const engine::MessageTable& Notebook::Messages() const {
  static const engine::MessageTable table =
      engine::MessageTable::For<Notebook>(Behaviour::Messages(), {{"OnClick", &Notebook::OnClick}});
  return table;
}

void Notebook::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(spritesList);
  visitor(activity);
}

int Notebook::Number() const {
  for (int i = 0; i < PageCount(); ++i) {
    const engine::Object* page = spritesList[static_cast<std::size_t>(i)].Get();
    if (page != nullptr && page->activeSelf()) return i;
  }
  return 0;
}

void Notebook::ShowPage(int index) {
  for (int i = 0; i < PageCount(); ++i) {
    if (engine::Object* page = spritesList[static_cast<std::size_t>(i)].Get()) page->SetActive(i == index);
  }
}

void Notebook::NextNumber(int dif) {
  const Logic::Activity_2_1_1* owner = activity.Get();
  // A limit above the page count would turn to pages that are not there: the pages end the round.
  const int limit = std::min(owner != nullptr ? owner->Limit(dif) : 0, PageCount());
  if (limit < 1) return;
  const int current = Number();
  // At or past the last page of the limit (a page left from a larger limit too) the first comes back.
  ShowPage(current + 1 >= limit ? 0 : current + 1);
}

void Notebook::OnClick() {
  if (const auto* owner = activity.Get()) NextNumber(owner->Difficulty());
  if (auto* source = object().GetComponent<engine::AudioSource>()) source->Play();
}

}  // namespace a_2_1_1::Interface
