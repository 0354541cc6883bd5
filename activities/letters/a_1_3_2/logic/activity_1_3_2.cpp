/*
 * Loads the spelling words and passes them to the GameLogic that Awake finds on the same object.
 * The read's callback then starts it with the word list, the alphabet in the app's language and
 * the activity itself.
 */
#include "activities/letters/a_1_3_2/logic/activity_1_3_2.h"

#include <string>

#include "activities/letters/a_1_3_2/logic/game_logic.h"
#include "framework/logic/activity_language.h"

namespace a_1_3_2::Logic {

void Activity_1_3_2::VisitReferences(engine::ReferenceVisitor& visitor) { visitor(gameLogic); }

void Activity_1_3_2::Awake() {
  Activity::Awake();
  gameLogic = object().GetComponent<GameLogic>();
}

void Activity_1_3_2::OnActivityLoaded() {
  const engine::Handle<Activity_1_3_2> self(this);
  LoadCustomData<DataModel::WordsData>(
      std::string(DataModel::WordsData::kXmlRoot), [self](DataModel::WordsData read) {
        Activity_1_3_2* activity = self.Get();
        if (activity == nullptr) return;
        // Stored first, because Init is given the list held in this member.
        activity->wordsData = std::move(read);
        if (GameLogic* logic = activity->gameLogic.Get()) {
          logic->Init(activity->wordsData.Words(),
                      activity->wordsData.Alphabet()[Common::Logic::AppLanguage(*activity)], *activity);
        }
      });
}

}  // namespace a_1_3_2::Logic
