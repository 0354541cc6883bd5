#pragma once
// Activity 5.2.1, memory pairs: every picture of the list on two face-down cards in random order.
// Two cards turned up that match spin away and the sheep dance; two that differ turn back down after
// a sound. The last pair found records completion and leads back to the menus while the sheep dance
// and a text pops up.

#include <string_view>

#include "activities/body/a_5_2_1/datamodel/images_data.h"
#include "engine/scene/handle.h"
#include "framework/logic/activity.h"

namespace a_5_2_1::Logic {

class GameLogic;

// config.xml: the pictures under "data"; each is the texture named by its id.
class Activity_5_2_1 : public Common::Logic::Activity {
 public:
  static constexpr std::string_view kTypeName = "a_5_2_1.Logic.Activity_5_2_1";
  std::string_view TypeName() const override { return kTypeName; }

  const DataModel::ImagesData& ImagesData() const { return imagesData; }
  GameLogic* Game() const { return gameLogic.Get(); }

  void Validate() override {}
  void DoReset() override {}
  void OnActivityLoaded() override;

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;

 private:
  // Between one picture and as many pairs as the board holds; else said, and back to the selector.
  bool Playable() const;

  DataModel::ImagesData imagesData;
  engine::Handle<GameLogic> gameLogic;
};

}  // namespace a_5_2_1::Logic
