#include "activities/nature/a_8_2_1/scene.h"

#include <array>
#include <string>
#include <string_view>

#include "activities/nature/a_8_2_1/interface/insect.h"
#include "activities/nature/a_8_2_1/interface/insects_panel.h"
#include "activities/nature/a_8_2_1/logic/activity_8_2_1.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_widget.h"
#include "framework/interface/ui_tutorial_item.h"
#include "framework/scene/activity_kit.h"
#include "framework/scene/activity_root.h"
#include "framework/scene/activity_widgets.h"

namespace a_8_2_1 {

namespace {

namespace Kit = Common::Kit;
using Interface::Insect;
using Interface::InsectsPanel;
using Logic::Activity_8_2_1;

namespace depth {
constexpr int kPanel = 10;  // each place's own panel; its picture and insects are ordered within it
constexpr int kPicture = 1;
constexpr int kShade = 5;
constexpr int kColour = 6;
constexpr int kSheepPanel = 30;
constexpr int kFrontPanel = 40;
constexpr int kFade = 80;
constexpr int kText = 90;
}  // namespace depth

constexpr engine::Vec2 kArea{1560, 878};
constexpr float kPanelY = -50;
constexpr float kInsect = 120;
// Far larger than any screen shape shows of the activity: the cover hides the whole place.
constexpr engine::Vec2 kFadeSize{4200, 2400};

// An insect by its place in the picture (0 to 1 from the left and from the top), its flips and its
// second place (the same measure; none when it does not move).
struct InsectDef {
  std::string_view name;
  float u, v;
  bool flipH, flipV;
  float moveU = 0, moveV = 0;
};
struct PanelDef {
  std::string_view picture;
  std::array<InsectDef, Activity_8_2_1::totalInsects> insects;
};

// The hint points at the second insect of the first place, which never moves.
constexpr int kHinted = 1;

constexpr std::array<PanelDef, 3> kPanels{{
    {"garden",
     {{{"ladybird", 0.12f, 0.62f, false, false, 0.86f, 0.66f},
       {"bee", 0.3f, 0.52f, true, false},
       {"butterfly", 0.62f, 0.4f, true, true, 0.1f, 0.42f},
       {"ant", 0.5f, 0.86f, true, true},
       {"caterpillar", 0.72f, 0.7f, true, false, 0.36f, 0.9f},
       {"snail", 0.9f, 0.84f, true, false},
       {"beetle", 0.2f, 0.9f, true, false, 0.56f, 0.68f},
       {"spider", 0.34f, 0.3f, false, true}}}},
    {"meadow",
     {{{"cricket", 0.15f, 0.7f, true, false, 0.7f, 0.8f},
       {"bee", 0.65f, 0.55f, true, false},
       {"butterfly", 0.4f, 0.45f, true, false, 0.85f, 0.62f},
       {"ladybird", 0.46f, 0.62f, false, true},
       {"ant", 0.66f, 0.86f, true, false},
       {"mosquito", 0.3f, 0.2f, true, false, 0.6f, 0.15f},
       {"beetle", 0.9f, 0.88f, true, true},
       {"caterpillar", 0.1f, 0.86f, true, false, 0.52f, 0.94f}}}},
    {"pond",
     {{{"mosquito", 0.5f, 0.35f, true, false, 0.3f, 0.25f},
       {"butterfly", 0.52f, 0.7f, true, false},
       {"spider", 0.1f, 0.6f, false, true, 0.92f, 0.55f},
       {"snail", 0.85f, 0.45f, true, false},
       {"cricket", 0.2f, 0.45f, true, false, 0.7f, 0.42f},
       {"beetle", 0.3f, 0.64f, true, true},
       {"ladybird", 0.62f, 0.58f, false, false, 0.76f, 0.74f},
       {"bee", 0.14f, 0.25f, true, false}}}},
}};

engine::Vec2 PlaceIn(float u, float v) { return {(u - 0.5f) * kArea.x, (0.5f - v) * kArea.y}; }

Insect& AddInsect(engine::Object& parent, const std::string& name, const InsectDef& def,
                  Kit::SceneFiles& files) {
  engine::Object& object = Kit::Node(parent, name, PlaceIn(def.u, def.v));
  object.AddComponent<engine::UIWidget>().SetDimensions(static_cast<int>(kInsect), static_cast<int>(kInsect));
  Kit::AddBoxCollider(object, {.size = {kInsect, kInsect}});
  Kit::AddAudioSource(object, {.clip = files.Clip("insects/" + std::string(def.name))});
  const std::string sprite = "insects/" + std::string(def.name);
  auto& shade =
      Kit::AddSprite(Kit::Node(object, "Shade"),
                     {.sprite = sprite + "_shade", .depth = depth::kShade, .size = {kInsect, kInsect}});
  auto& colour = Kit::AddSprite(Kit::Node(object, "Colour"),
                                {.sprite = sprite, .depth = depth::kColour, .size = {kInsect, kInsect}});
  colour.SetAlpha(0);
  auto& insect = object.AddComponent<Insect>();
  insect.colourSprite = colour;
  insect.shadeSprite = shade;
  insect.canFlipHorizontally = def.flipH;
  insect.canFlipVertically = def.flipV;
  insect.area = kArea;
  if (def.moveU > 0) {
    // The second place as the offsets of the insect's left and bottom edges from the picture's.
    insect.canMove = true;
    insect.movePositionX = static_cast<int>(def.moveU * kArea.x - kInsect / 2);
    insect.movePositionY = static_cast<int>((1 - def.moveV) * kArea.y - kInsect / 2);
  }
  return insect;
}

}  // namespace

void BuildScene(engine::World& world, engine::Scene& scene) {
  auto root = Kit::BuildActivityRoot<Activity_8_2_1>(world, scene, kActivity);
  Activity_8_2_1& activity = root.activity;
  // The success and applause clips play on the activity's own object.
  Kit::AddAudioSource(root.root);
  activity.successClip = root.files.Clip("success");
  activity.applauseClip = root.files.Clip("applause");
  // The closing text pops for 3 s (grow, hold, shrink) before the activity leads back to the menus.
  activity.selectorReturnDelay = 3;

  engine::Object& places = Kit::Node(root.ui, "Panels", {0, kPanelY});
  for (std::size_t p = 0; p < kPanels.size(); ++p) {
    const PanelDef& def = kPanels[p];
    engine::Object& object = Kit::Node(places, "Panel" + std::to_string(p + 1));
    object.AddComponent<engine::UIPanel>().SetDepth(depth::kPanel + static_cast<int>(p));
    Kit::AddTexture(Kit::Node(object, "Picture"),
                    {.texture = root.files.Picture("panels/" + std::string(def.picture) + ".png"),
                     .depth = depth::kPicture,
                     .size = kArea});
    for (std::size_t i = 0; i < def.insects.size(); ++i)
      AddInsect(object, "Insect" + std::to_string(i + 1), def.insects[i], root.files);
    activity.insectsPanels.emplace_back(object.AddComponent<InsectsPanel>());
  }

  // Over every place: the hint, the cover and the text, under a panel of their own; the sheep below them.
  engine::Object& corner = root.Anchored(root.ui, "BottomLeft", Kit::at::kBottomLeft, {150, 150});
  corner.AddComponent<engine::UIPanel>().SetDepth(depth::kSheepPanel);
  activity.sheepController = Kit::AddSheep(Kit::Node(corner, "Sheep"), root.files);
  engine::Object& front = Kit::Node(root.ui, "Front");
  front.AddComponent<engine::UIPanel>().SetDepth(depth::kFrontPanel);

  const InsectDef& hinted = kPanels[0].insects[kHinted];
  const engine::Vec2 target = PlaceIn(hinted.u, hinted.v);
  engine::Object& hint = Kit::Node(front, "Hint", {target.x - kInsect, target.y + kPanelY});
  activity.tutorialItem =
      Kit::AddTutorialHint(hint, {.angle = 180, .trigger = Common::Interface::UITutorialItem::Trigger::None});
  hint.SetActive(false);

  auto& fade =
      Kit::AddTexture(Kit::Node(front, "Fade"),
                      {.texture = root.files.Picture("fade.png"), .depth = depth::kFade, .size = kFadeSize});
  fade.SetAlpha(0);
  activity.fadeTexture = fade;
  activity.animatedText = Kit::AddAnimatedText(Kit::Node(front, "AnimatedText"), {.depth = depth::kText});
}

}  // namespace a_8_2_1
