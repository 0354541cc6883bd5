#pragma once
// Activity 6.1.1, matching faces to feeling robots: behind two doors eight robots each show a picture
// of a feeling (joy, sadness, anger, fear). The red button opens the doors; the child drags each
// robot its own face from the row below. A right drop names the feeling in the label and gives the
// replay button its spoken word. With every robot served: the end text, everything hidden, completion,
// the doors close, the sheep celebrates and walks off, and the way back.

#include <string>
#include <string_view>
#include <vector>

#include "activities/feelings/a_6_1_1/datamodel/feelings_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_widget.h"
#include "framework/interface/sheep_animation_controller.h"
#include "framework/interface/ui_animated_text.h"
#include "framework/interface/ui_locution_button.h"
#include "framework/logic/activity.h"

namespace a_6_1_1::Interface {
class Door;
class FaceDraggable;
class Robot;
class Sheep;
}  // namespace a_6_1_1::Interface

namespace a_6_1_1::Logic {

// config.xml: the feelings under "feelings"; the pictures are the textures "first" to
// "first" + "count" - 1 of each feeling, and each feeling names its word's clip per language.
class Activity_6_1_1 : public Common::Logic::Activity {
 public:
  static constexpr std::string_view kTypeName = "a_6_1_1.Logic.Activity_6_1_1";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kDisabledAlpha = 0.5f;
  static constexpr int kRightAnimation = 0;
  static constexpr int kWalkAnimation = 1;
  static constexpr int kEndLoops = 3;

  // Scene values.
  engine::Handle<engine::UIWidget> tutorialPanel;
  engine::Handle<engine::Object> robotsGrid;
  engine::Handle<engine::Object> facesParent;
  engine::Handle<engine::UILabel> expressionLabel;
  engine::Handle<Common::Interface::UILocutionButton> audioButton;
  engine::Handle<Common::Logic::SheepAnimationController> animController;
  engine::Handle<Interface::Door> door;
  engine::Handle<Common::Interface::UIAnimatedText> animatedText;

  const std::vector<engine::Handle<Interface::Robot>>& Robots() const { return robots; }
  const std::vector<engine::Handle<Interface::FaceDraggable>>& Faces() const { return faces; }
  int TotalRobots() const { return totalRobots; }
  int RobotsPlaced() const { return robotsPlaced; }
  bool CanPress() const { return canPress; }
  bool DataLoaded() const { return dataLoaded; }

  void ShowElements(bool show);
  void ActiveAudioButton(bool active);
  void ShowLabel(bool show);
  void FaceOnDropped(const std::string& word, std::shared_ptr<engine::AudioClip> wordClip);

  void DoReset() override {}
  void Validate() override {}
  void OnActivityLoaded() override;

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void PlaceFeelings();
  void GatherFaces();
  engine::Routine Finish();
  engine::Routine AnimateRobot();

  DataModel::FeelingsData feelingsData;
  std::vector<engine::Handle<Interface::Robot>> robots;
  std::vector<engine::Handle<Interface::FaceDraggable>> faces;
  int totalRobots = 0;
  int robotsPlaced = 0;
  std::vector<int> robotsUsedList;
  bool canPress = false;
  bool dataLoaded = false;
  engine::Handle<engine::UISprite> audioSprite;
  engine::Handle<Interface::Sheep> sheep;
};

}  // namespace a_6_1_1::Logic
