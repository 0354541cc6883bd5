#pragma once
// A notebook of the notebooks activity: one scene object per page, one page shown at a time; each tap
// turns it to the next page, and after the last page of the chosen difficulty back to the first.

#include <string_view>
#include <vector>

#include "engine/messages/message.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"

namespace a_2_1_1::Logic {
class Activity_2_1_1;
}

namespace a_2_1_1::Interface {

// Its object carries an audio source (the page sound, set by the activity when it deals) and the
// collider that takes the taps. Page i shows the number i + 1.
class Notebook : public engine::Cloneable<Notebook, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_2_1_1.Interface.Notebook";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene values: the pages in page order, and the activity.
  std::vector<engine::Handle<engine::Object>> spritesList;
  engine::Handle<Logic::Activity_2_1_1> activity;

  const std::vector<engine::Handle<engine::Object>>& SpritesList() const { return spritesList; }
  int PageCount() const { return static_cast<int>(spritesList.size()); }

  // The index of the first active page; 0 when none is.
  int Number() const;
  // Shows only page `index` (none for an index outside the pages).
  void ShowPage(int index);
  // Turns to the next page within the page limit of difficulty `dif` (1-based), or back to the first
  // after the last page of that limit. A difficulty without a limit turns nothing.
  void NextNumber(int dif);

  // The toolkit's click: the next page, then the page sound.
  void OnClick();

  const engine::MessageTable& Messages() const override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override;
};

}  // namespace a_2_1_1::Interface
