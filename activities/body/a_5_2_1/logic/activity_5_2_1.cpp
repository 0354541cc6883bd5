/*
 * Loads the picture list and starts the game with it. Awake finds the GameLogic on the same
 * object; once the activity is loaded, the data callback stores the list, checks its size and only
 * then deals through GameLogic::Init. Awake must come first, since without a GameLogic the limit
 * is 0 and any list is refused.
 */
#include "activities/body/a_5_2_1/logic/activity_5_2_1.h"

#include <string>
#include <utility>

#include "activities/body/a_5_2_1/logic/game_logic.h"
#include "engine/scene/object.h"
#include "framework/interface/game_feedback.h"

namespace a_5_2_1::Logic {

namespace {
constexpr std::string_view kDataRoot = "data";
}  // namespace

void Activity_5_2_1::VisitReferences(engine::ReferenceVisitor& visitor) {
  Activity::VisitReferences(visitor);
  visitor(gameLogic);
}

void Activity_5_2_1::Awake() {
  Activity::Awake();
  gameLogic = object().GetComponent<GameLogic>();
}

void Activity_5_2_1::OnActivityLoaded() {
  // The callback holds a handle instead of this, so data that arrives after the activity is gone
  // is dropped.
  engine::Handle<Activity_5_2_1> self(this);
  LoadCustomData<DataModel::ImagesData>(std::string(kDataRoot), [self](DataModel::ImagesData images) {
    Activity_5_2_1* activity = self.Get();
    if (activity == nullptr) return;
    activity->imagesData = std::move(images);
    if (!activity->Playable()) return;
    if (auto* game = activity->gameLogic.Get()) game->Init(activity->imagesData.Images, *activity);
  });
}

// With maxCards at 16 the limit is 16 / 2 = 8: lists of 1 to 8 images pass, 0 or 9 are refused.
bool Activity_5_2_1::Playable() const {
  const GameLogic* game = gameLogic.Get();
  const int images = static_cast<int>(imagesData.Images.size());
  const int most = game != nullptr ? game->maxCards / 2 : 0;
  if (images >= 1 && images <= most) return true;
  // No card to deal would leave a game that never ends; more than the board holds would hang off it.
  Common::Logic::LeaveUnplayable("Activity_5_2_1: \"" + GetConfigPath(category, level, id) + "\" has " +
                                 std::to_string(images) + " <image> under <data><images>, for 1 to " +
                                 std::to_string(most) + " pairs on the board");
  return false;
}

}  // namespace a_5_2_1::Logic
