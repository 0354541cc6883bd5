#include "framework/scene/activity_widgets.h"

#include <string>
#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_texture.h"
#include "framework/interface/ui_texture_animation.h"

namespace Common::Kit {

namespace {

constexpr engine::Color kOutline{1, 1, 1, 1};

}  // namespace

std::string FramePicture(std::string_view prefix, std::string_view name, int frame) {
  return std::string(prefix) + std::string(name) + "_" + (frame < 10 ? "0" : "") + std::to_string(frame) +
         ".png";
}

Common::Interface::UITextureAnimation& AddFrameAnimation(engine::Object& object, engine::UITexture& widget,
                                                         SceneFiles& files, const FrameAnimationDef& def) {
  auto& animation = object.AddComponent<Common::Interface::UITextureAnimation>();
  animation.id = def.id;
  animation.target = widget;
  for (int frame = 1; frame <= def.frames; ++frame)
    animation.textures.push_back(files.Picture(FramePicture(def.prefix, def.name, frame)));
  animation.fps = def.fps;
  animation.loop = def.loop;
  animation.loopCount = def.loops;
  animation.snap = def.snap;
  animation.restartOnEnd = true;
  return animation;
}

Common::Interface::UILocutionButton& AddLocutionButton(engine::Object& object, const LocutionButtonDef& def) {
  const Button parts = AddButton(object, {.sprite = "menu/button_speak",
                                          .depth = def.depth,
                                          .size = def.size,
                                          .enabled = def.enabled,
                                          .audioSource = true});
  auto& button = object.AddComponent<Common::Interface::UILocutionButton>();
  button.root = parts.sprite;
  return button;
}

Common::Interface::UICounter& AddCounter(engine::Object& object, Common::Logic::Activity& activity,
                                         int depth) {
  auto& counter = object.AddComponent<Common::Interface::UICounter>();
  counter.activity = &activity;
  counter.background =
      AddSprite(Node(object, "Background"), {.sprite = "counter/background", .depth = depth});
  counter.border = AddSprite(Node(object, "Border"), {.sprite = "counter/border", .depth = depth + 1});
  counter.label = AddLabel(Node(object, "Number", {0, 4}), {.fontSize = 64,
                                                            .width = 110,
                                                            .height = 90,
                                                            .bold = true,
                                                            .color = engine::Color::White(),
                                                            .depth = depth + 2});
  return counter;
}

Common::Interface::UIAnimatedText& AddAnimatedText(engine::Object& object, const AnimatedTextDef& def) {
  AddAudioSource(object, {.clip = def.clip});
  engine::UILabel& label = AddLabel(object, {.fontSize = def.fontSize,
                                             .width = 1400,
                                             .height = def.fontSize + 60,
                                             .bold = true,
                                             .depth = def.depth});
  label.SetOutline(6, kOutline);
  auto& text = object.AddComponent<Common::Interface::UIAnimatedText>();
  text.label = label;
  return text;
}

Common::Interface::UITutorialItem& AddTutorialHint(engine::Object& object, const TutorialHintDef& def) {
  engine::Object& icon = Node(object, "Icon");
  AddSprite(icon, {.sprite = Common::Interface::UITutorialItem::kArrowSprite, .depth = def.depth});
  icon.transform().SetLocalEulerAngles({0, 0, def.angle});
  auto& item = object.AddComponent<Common::Interface::UITutorialItem>();
  item.target = def.target;
  item.trigger = def.trigger;
  // The arrow points left at angle 0: it bobs along the way it points.
  const bool across = def.angle == 0 || def.angle == 180 || def.angle == -180;
  item.moveAxis =
      across ? Common::Interface::UITutorialItem::Axis::X : Common::Interface::UITutorialItem::Axis::Y;
  item.moveOffset = 30;
  object.SetActive(false);
  return item;
}

Common::Logic::SheepAnimationController& AddSheep(engine::Object& object, SceneFiles& files,
                                                  const SheepDef& def) {
  auto& widget = AddTexture(object, {.depth = def.depth});
  AddFrameAnimation(
      object, widget, files,
      {.prefix = def.prefix, .name = "happy", .frames = def.happyFrames, .fps = def.fps, .loops = def.loops});
  AddFrameAnimation(object, widget, files,
                    {.prefix = def.prefix,
                     .name = "sad",
                     .frames = def.sadFrames,
                     .id = 1,
                     .fps = def.fps,
                     .loops = def.loops});
  // The first happy frame shows while no animation plays.
  widget.SetMainTexture(files.Picture(FramePicture(def.prefix, "happy", 1)));
  widget.MakePixelPerfect();
  return object.AddComponent<Common::Logic::SheepAnimationController>();
}

Common::Interface::Sheeps& AddFlock(engine::Object& object, const FlockDef& def) {
  auto& flock = object.AddComponent<Common::Interface::Sheeps>();
  for (int i = 0; i < def.count; ++i) {
    const float x = (static_cast<float>(i) - static_cast<float>(def.count - 1) / 2.f) * def.spacing;
    engine::Object& sheep = Node(object, "Sheep" + std::to_string(i + 1), {x, 0});
    AddTexture(sheep, {.texture = def.picture, .depth = def.depth, .size = def.size});
    flock.sheepList.emplace_back(&sheep.AddComponent<Common::Interface::SheepController>());
  }
  return flock;
}

void AddWalkingAnimals(engine::Object& parent, SceneFiles& files, const WalkingAnimalsDef& def) {
  engine::Object& line = Node(parent, "Animals");
  std::vector<Common::Interface::AnimalController*> animals;
  for (std::size_t i = 0; i < def.names.size(); ++i) {
    const std::string name(def.names[i]);
    engine::Object& object = Node(line, name, {def.startX - def.gap * static_cast<float>(i), def.y});
    auto& widget = AddTexture(object, {.texture = files.Picture("animals/" + name + "_1.png"),
                                       .depth = def.depth,
                                       .size = {def.size, def.size}});
    auto& walk = object.AddComponent<Common::Interface::UITextureAnimation>();
    walk.target = widget;
    for (int frame = 1; frame <= def.frames; ++frame)
      walk.textures.push_back(files.Picture("animals/" + name + "_" + std::to_string(frame) + ".png"));
    walk.fps = def.fps;
    walk.snap = false;
    object.AddComponent<Common::Logic::SheepAnimationController>().animations.emplace_back(walk);
    auto& animal = object.AddComponent<Common::Interface::AnimalController>();
    animal.velocity = def.speed;
    animal.myTexture = widget;
    animals.push_back(&animal);
  }
  // The last of the line, the one furthest behind, leads every turn.
  for (std::size_t i = 0; i + 1 < animals.size(); ++i) animals[i]->lastAnimal = animals.back();
}

}  // namespace Common::Kit
