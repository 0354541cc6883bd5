/*
 * Reads the labyrinth's data once the activity is loaded and hands the alphabet of the app's
 * language to GameLogic, whose Init() starts the first round.
 */
#include "activities/letters/a_1_2_2/logic/activity_1_2_2.h"

#include <string>

#include "activities/letters/a_1_2_2/logic/game_logic.h"
#include "framework/logic/activity_language.h"

namespace a_1_2_2::Logic {

void Activity_1_2_2::VisitReferences(engine::ReferenceVisitor& visitor) { visitor(gameLogic); }

void Activity_1_2_2::Awake() {
  Activity::Awake();
  gameLogic = object().GetComponent<GameLogic>();
}

void Activity_1_2_2::OnActivityLoaded() {
  // The callback holds a handle instead of a bare this, so it does nothing if the activity is gone
  // by then.
  const engine::Handle<Activity_1_2_2> self(this);
  LoadCustomData<DataModel::LabyrinthData>(
      std::string(DataModel::LabyrinthData::kXmlRoot), [self](DataModel::LabyrinthData read) {
        Activity_1_2_2* activity = self.Get();
        if (activity == nullptr) return;
        activity->labyrinthData = std::move(read);
        if (GameLogic* logic = activity->gameLogic.Get()) {
          logic->Init(*activity, activity->labyrinthData.Alphabet()[Common::Logic::AppLanguage(*activity)]);
        }
      });
}

}  // namespace a_1_2_2::Logic
