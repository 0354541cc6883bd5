#pragma once
// The shared widgets the activity scenes build again and again, each made whole by one call: the
// speaking button, the round counter, the popping closing text, a tutorial hint, the level's sheep with
// its happy and sad frame animations, and a row of small jumping sheep.
//
//   auto& speak = Kit::AddLocutionButton(Kit::Node(root.ui, "Locution", {-700, -300}));
//   auto& counter = Kit::AddCounter(Kit::Node(root.ui, "Counter", {820, 330}), root.activity);

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/object.h"
#include "framework/interface/animal_controller.h"
#include "framework/interface/sheep_animation_controller.h"
#include "framework/interface/sheeps.h"
#include "framework/interface/ui_animated_text.h"
#include "framework/interface/ui_counter.h"
#include "framework/interface/ui_locution_button.h"
#include "framework/interface/ui_texture_animation.h"
#include "framework/interface/ui_tutorial_item.h"
#include "framework/logic/activity.h"
#include "framework/scene/activity_kit.h"

namespace Common::Kit {

struct LocutionButtonDef {
  int depth = 20;
  engine::Vec2 size{150, 150};
  bool enabled = true;
};
// The speak sprite with its collider, the press-scale and an audio source for the words it is given.
Common::Interface::UILocutionButton& AddLocutionButton(engine::Object& object,
                                                       const LocutionButtonDef& def = {});

// The round badge in the activity's level colours, its number empty until the first value.
Common::Interface::UICounter& AddCounter(engine::Object& object, Common::Logic::Activity& activity,
                                         int depth = 20);

// A big outlined text that pops up and away again; its clip plays with the pop.
struct AnimatedTextDef {
  int fontSize = 140;
  int depth = 60;
  std::shared_ptr<engine::AudioClip> clip;
};
Common::Interface::UIAnimatedText& AddAnimatedText(engine::Object& object, const AnimatedTextDef& def = {});

// A bouncing arrow beside `target`, inactive until shown. It points left unless `angle` turns it (90:
// down, -90: up, 180: right); it bobs along the axis it points in.
struct TutorialHintDef {
  engine::Object* target = nullptr;
  float angle = 0;
  int depth = 70;
  Common::Interface::UITutorialItem::Trigger trigger = Common::Interface::UITutorialItem::Trigger::OnClick;
};
Common::Interface::UITutorialItem& AddTutorialHint(engine::Object& object, const TutorialHintDef& def);

// A frame animation of `widget` over the activity's own pictures `<prefix><name>_NN.png`, NN from 01,
// played `loops` passes (-1: endless; once when `loop` is off) and ended on its first frame.
struct FrameAnimationDef {
  std::string_view prefix = "sheep/";
  std::string_view name;
  int frames = 1;
  int id = 0;
  int fps = 10;
  bool loop = true;
  int loops = 1;
  bool snap = true;
};
Common::Interface::UITextureAnimation& AddFrameAnimation(engine::Object& object, engine::UITexture& widget,
                                                         SceneFiles& files, const FrameAnimationDef& def);
// The file of one frame: `<prefix><name>_NN.png`.
std::string FramePicture(std::string_view prefix, std::string_view name, int frame);

// The level's sheep as frame animations read from the activity's own pictures: animation 0 plays
// `<prefix>happy_NN.png`, animation 1 `<prefix>sad_NN.png` (NN from 01), each `loops` passes.
struct SheepDef {
  std::string_view prefix = "sheep/";
  int happyFrames = 6;
  int sadFrames = 8;
  int fps = 10;
  int loops = 2;
  int depth = 30;
};
Common::Logic::SheepAnimationController& AddSheep(engine::Object& object, SceneFiles& files,
                                                  const SheepDef& def = {});

// `count` sheep in a row, centred on the object, each the same picture, jumping together when launched.
struct FlockDef {
  engine::TexturePtr picture;
  int count = 5;
  float spacing = 130;
  engine::Vec2 size{120, 120};
  int depth = 30;
};
Common::Interface::Sheeps& AddFlock(engine::Object& object, const FlockDef& def);

// A line of animals walking in at the bottom of the screen, one after another `gap` apart, each a
// frame animation of `animals/<name>_N.png` (N from 1); the last of the line leads every turn at the
// screen's sides. The line is the object "Animals" under `parent`, each animal named by its name.
struct WalkingAnimalsDef {
  std::span<const std::string_view> names;
  float y = -455;
  float startX = -1400;
  float gap = 230;
  float size = 130;
  float speed = 150;
  int frames = 4;
  int fps = 8;
  int depth = 30;
};
void AddWalkingAnimals(engine::Object& parent, SceneFiles& files, const WalkingAnimalsDef& def);

}  // namespace Common::Kit
