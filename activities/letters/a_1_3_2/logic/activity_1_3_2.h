#pragma once
// Activity 1.3.2, the spelling walk: a word shown and spoken, its letters scattered on the floor among
// others; the child steers the sheep over them in the word's order, and each complete word sends the
// flock off with the sheep. After the last word it shows its text, counts as completed and leads back.

#include <string_view>

#include "activities/letters/a_1_3_2/datamodel/words_data.h"
#include "engine/scene/handle.h"
#include "framework/logic/activity.h"

namespace a_1_3_2::Logic {

class GameLogic;

// config.xml holds the element "data" (the alphabet and the words, each naming its picture and its
// spoken clip) and the Var "sheep_speed". The rules are GameLogic's, on the same object.
class Activity_1_3_2 : public Common::Logic::Activity {
 public:
  static constexpr std::string_view kTypeName = "a_1_3_2.Logic.Activity_1_3_2";
  std::string_view TypeName() const override { return kTypeName; }

  const DataModel::WordsData& Words() const { return wordsData; }
  GameLogic* Logic() const { return gameLogic.Get(); }

  void OnActivityLoaded() override;
  void Validate() override {}
  void DoReset() override {}

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;

 private:
  DataModel::WordsData wordsData;
  engine::Handle<GameLogic> gameLogic;
};

}  // namespace a_1_3_2::Logic
