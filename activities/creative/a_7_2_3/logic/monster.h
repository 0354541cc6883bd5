#pragma once
// The monster of two halves: the head and the body buttons each step their half through the six
// monsters, back to the first after the last. Each change plays the monster's own sound; once both
// halves have changed, every change marks the activity completed.

#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_texture.h"
#include "framework/logic/activity.h"

namespace a_7_2_3::Logic {

class Monster : public engine::Cloneable<Monster, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_7_2_3.Logic.Monster";
  std::string_view TypeName() const override { return kTypeName; }

  enum class MonsterName { Dracula = 0, Frankenstein = 1, Mummy = 2, Swamp = 3, Werewolf = 4, Witch = 5 };

  // One monster's two halves and where each stands, in the monster's local units.
  struct MonsterData {
    MonsterName name = MonsterName::Dracula;
    engine::TextureRef headTexture;
    engine::TextureRef bodyTexture;
    engine::Vec2 headOffset;
    engine::Vec2 bodyOffset;
  };

  // Scene values.
  engine::Handle<Common::Logic::Activity> activity;
  std::vector<MonsterData> data;
  engine::Handle<engine::UITexture> headTexture;
  engine::Handle<engine::UITexture> bodyTexture;

  int Count() const { return static_cast<int>(data.size()); }
  int HeadIndex() const { return headIndex; }
  int BodyIndex() const { return bodyIndex; }
  bool HeadChanged() const { return headChanged; }
  bool BodyChanged() const { return bodyChanged; }

  // The buttons' handlers: the next monster's half, the first after the last.
  void ChangeHead(engine::Object& sender);
  void ChangeBody(engine::Object& sender);
  // Shows that monster's half; a name with no entry logs an error and shows nothing new.
  void ChangeHead(MonsterName name);
  void ChangeBody(MonsterName name);

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 private:
  const MonsterData* Find(MonsterName name) const;
  // Both halves changed: the activity is completed, again at every later change.
  void Changed();

  bool headChanged = false;
  bool bodyChanged = false;
  int headIndex = 0;
  int bodyIndex = 0;
};

}  // namespace a_7_2_3::Logic
