#pragma once
// The stave: a pool of notes written one after another in the colours and at the heights of their
// keys, blinked one by one in a playback and cleared all at once.

#include <string_view>
#include <vector>

#include "activities/music/a_3_1_1/interface/ui_note.h"
#include "engine/events/event.h"
#include "engine/math/math.h"
#include "engine/scene/handle.h"
#include "engine/time/routine.h"
#include "foundation/pools/pooleable_typed_behaviour.h"

namespace a_3_1_1::Logic {

// Full while it clears (0.5 s, its creation included) and once it holds maxNoteCount notes. Colours and
// heights are read by key id; an id they do not cover gets white at the height of the stave's middle.
class Stave : public PooleableTypedBehaviour<Interface::UINote> {
 public:
  static constexpr std::string_view kTypeName = "a_3_1_1.Logic.Stave";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kClearTime = 0.5f;

  // Scene values.
  float offsetX = 80;
  int maxNoteCount = 12;
  std::vector<engine::Color> colors;  // index k - 1: the colour of key k
  std::vector<float> positionsY;      // index k - 1: the height of a note of key k

  // Raised when a clear has finished.
  engine::Event<Stave&> OnCleared;

  bool Full() const;
  bool Busy() const { return busy; }
  int NoteIndex() const { return noteIndex; }
  const std::vector<engine::Handle<Interface::UINote>>& Notes() const { return notes; }
  // The colour of key index + 1.
  engine::Color GetColor(int index) const;

  // Writes the next note, "Note - 00", "Note - 01" ..., for key `id`.
  void Add(int id);
  // Every note shrinks out; after 0.5 s the pool takes back what is left and OnCleared is raised.
  void Clear() override;
  // The note before `index` stops pulsing, the note at `index` starts; nothing for a note not there.
  void Blink(int index);
  // The last note written stops pulsing.
  void StopBlink();

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 private:
  Interface::UINote* NoteAt(int index) const;
  engine::Routine DelayClear();

  std::vector<engine::Handle<Interface::UINote>> notes;
  int noteIndex = 0;
  bool busy = false;
};

}  // namespace a_3_1_1::Logic
