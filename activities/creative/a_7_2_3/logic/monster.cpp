/*
 * Steps the two halves of the figure through the entries in data. A button handler advances its
 * index and passes it, cast to a name, to the overload that looks the entry up and updates the
 * widget, and Changed() follows each successful update. The stored index moves only with the
 * button handlers; a direct call by name leaves it where it was.
 */
#include "activities/creative/a_7_2_3/logic/monster.h"

#include <string>
#include "engine/audio/audio_source.h"

#include "engine/log/log.h"

namespace a_7_2_3::Logic {

void Monster::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(activity);
  visitor(headTexture);
  visitor(bodyTexture);
}

const Monster::MonsterData* Monster::Find(MonsterName name) const {
  for (const MonsterData& entry : data) {
    if (entry.name == name) return &entry;
  }
  engine::log::Error("a_7_2_3: the scene has no monster number " + std::to_string(static_cast<int>(name)));
  return nullptr;
}

void Monster::ChangeHead(engine::Object&) {
  if (Count() == 0) return;
  // With six entries, index 4 goes to 5 and 5 wraps to 0. The cast needs an entry for each name
  // from 0 to Count() - 1, in whatever order, as Find() compares names.
  headIndex = headIndex + 1 >= Count() ? 0 : headIndex + 1;
  ChangeHead(static_cast<MonsterName>(headIndex));
}

void Monster::ChangeBody(engine::Object&) {
  if (Count() == 0) return;
  bodyIndex = bodyIndex + 1 >= Count() ? 0 : bodyIndex + 1;
  ChangeBody(static_cast<MonsterName>(bodyIndex));
}

void Monster::ChangeHead(MonsterName name) {
  const MonsterData* entry = Find(name);
  engine::UITexture* widget = headTexture.Get();
  if (entry == nullptr || widget == nullptr) return;
  widget->transform().SetLocalPosition({entry->headOffset.x, entry->headOffset.y, 0});
  widget->SetMainTexture(entry->headTexture);
  widget->MakePixelPerfect();
  // Set before Changed(), which reads both flags, so the press that changes the second half
  // already completes the activity.
  headChanged = true;
  Changed();
}

void Monster::ChangeBody(MonsterName name) {
  const MonsterData* entry = Find(name);
  engine::UITexture* widget = bodyTexture.Get();
  if (entry == nullptr || widget == nullptr) return;
  widget->transform().SetLocalPosition({entry->bodyOffset.x, entry->bodyOffset.y, 0});
  widget->SetMainTexture(entry->bodyTexture);
  widget->MakePixelPerfect();
  bodyChanged = true;
  Changed();
}

void Monster::Changed() {
  if (auto* source = object().GetComponent<engine::AudioSource>()) source->Play();
  if (headChanged && bodyChanged) {
    if (auto* owner = activity.Get()) owner->MarkAsCompleted();
  }
}

}  // namespace a_7_2_3::Logic
