/*
 * Writes notes taken from the inherited pool and keeps a handle to each in writing order, so that
 * Blink can find them by index. noteIndex grows with that list and places the next note. A clear
 * empties the list at once, while the old notes shrink out and go back to the pool in a coroutine.
 */
#include "activities/music/a_3_1_1/logic/stave.h"

#include <string>

#include "engine/scene/object.h"

namespace a_3_1_1::Logic {

namespace {
constexpr const char* kDelayClear = "DelayClear";
}  // namespace

void Stave::VisitReferences(engine::ReferenceVisitor& visitor) {
  PooleableTypedBehaviour<Interface::UINote>::VisitReferences(visitor);
  visitor(notes);
}

bool Stave::Full() const { return busy || UsedItemCount() >= maxNoteCount; }

engine::Color Stave::GetColor(int index) const {
  if (index < 0 || index >= static_cast<int>(colors.size())) return engine::Color::White();
  return colors[static_cast<std::size_t>(index)];
}

void Stave::Add(int id) {
  Interface::UINote* note = Get();
  // Without a note from the pool nothing advances, so noteIndex stays equal to the size of the
  // notes list.
  if (note == nullptr) return;
  note->object().SetName("Note - " + std::string(noteIndex < 10 ? "0" : "") + std::to_string(noteIndex));
  const bool known = id >= 1 && id <= static_cast<int>(positionsY.size());
  const float y = known ? positionsY[static_cast<std::size_t>(id - 1)] : 0.f;
  note->transform().SetLocalPosition({offsetX * static_cast<float>(noteIndex), y, 0});
  note->SetColor(GetColor(id - 1));
  note->SetId(id);
  note->Show();
  ++noteIndex;
  notes.emplace_back(note);
}

void Stave::Clear() {
  busy = true;
  noteIndex = 0;
  notes.clear();
  // A second clear during the wait starts the 0.5 s afresh, and OnCleared is raised once for both.
  StopCoroutine(kDelayClear);
  StartCoroutine(kDelayClear, DelayClear());
}

engine::Routine Stave::DelayClear() {
  for (Interface::UINote* note : GetUsedItems()) note->Hide();
  co_await engine::WaitSeconds(kClearTime);
  // Reset before the event, so that a listener finds the stave no longer busy.
  busy = false;
  PooleableTypedBehaviour<Interface::UINote>::Clear();
  OnCleared.Raise(*this);
}

Interface::UINote* Stave::NoteAt(int index) const {
  if (index < 0 || index >= static_cast<int>(notes.size())) return nullptr;
  return notes[static_cast<std::size_t>(index)].Get();
}

void Stave::Blink(int index) {
  if (Interface::UINote* previous = NoteAt(index - 1)) previous->StopBlink(true);
  if (Interface::UINote* note = NoteAt(index)) note->Blink();
}

void Stave::StopBlink() {
  // Right after a clear noteIndex is 0, so NoteAt(-1) finds no note and nothing happens.
  if (Interface::UINote* last = NoteAt(noteIndex - 1)) last->StopBlink(true);
}

}  // namespace a_3_1_1::Logic
