#pragma once
// Activity 1.3.3, code words: a word written in symbols, one slot a letter, and the key of the
// alphabet. The child drags letters from the key onto the slots and checks; every word solved opens
// the door for the sheep, and after the last one the curtain opens on the treasure.

#include <string_view>

#include "activities/letters/a_1_3_3/datamodel/words_data.h"
#include "engine/scene/handle.h"
#include "framework/logic/activity.h"

namespace a_1_3_3::Logic {

class GameLogic;

// config.xml holds the element "data" (the alphabet and the words); the textures "0" to "n - 1" are
// the words' pictures. The rules are GameLogic's, on the same object.
class Activity_1_3_3 : public Common::Logic::Activity {
 public:
  static constexpr std::string_view kTypeName = "a_1_3_3.Logic.Activity_1_3_3";
  std::string_view TypeName() const override { return kTypeName; }

  const DataModel::WordsData& Words() const { return wordsData; }
  GameLogic* Logic() const { return gameLogic.Get(); }

  void OnActivityLoaded() override;
  void Validate() override;
  void DoReset() override {}

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;

 private:
  DataModel::WordsData wordsData;
  engine::Handle<GameLogic> gameLogic;
};

}  // namespace a_1_3_3::Logic
