#include "framework/scene/activity_root.h"

#include "engine/files/paths.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_system.h"

namespace Common::Kit::detail {

namespace {

void AddUIRoot(engine::Object& object) {
  object.AddComponent<engine::UIRoot>().manualHeight = kVirtualHeight;
}

}  // namespace

RootObjects BuildRootObjects(engine::World& world, engine::Scene& scene,
                             Common::DataModel::ActivityId activity, const ActivityRootDef& def) {
  auto& ui = world.Service<engine::UISystem>();
  if (!ui.defaultAtlas) {
    ui.defaultAtlas = ui.LoadAtlas(engine::Paths::Join(engine::Paths::ShippedDataFolder(), "atlas"));
  }
  if (ui.defaultFontPath.empty()) ui.defaultFontPath = FontPath(false);

  engine::Object& root = world.CreateObject(def.name.empty() ? activity.Name() : def.name, scene);
  root.layer = kActivityLayer;
  if (def.uiRootName.empty()) AddUIRoot(root);
  engine::Object& music = Node(root, "Music");
  if (def.musicSource) AddAudioSource(music);
  engine::Object& sounds = Node(root, def.soundsName);
  return {&root, &music, &sounds};
}

RootUi BuildRootUi(engine::World& world, engine::Scene& scene, Common::DataModel::ActivityId activity,
                   const ActivityRootDef& def, const RootObjects& objects,
                   Common::Logic::Activity& component) {
  engine::Object* ui = objects.sounds;
  if (!def.uiRootName.empty()) {
    ui = &world.CreateObject(def.uiRootName, scene);
    ui->layer = kActivityLayer;
    AddUIRoot(*ui);
  }
  const engine::Color levelColour = Common::Logic::Activity::GetLevelColor(activity.level).ToColor();
  // The camera clears to the level's colour, so a scene run alone never shows an old frame.
  engine::UICamera& camera =
      engine::AddUICamera(Node(*ui, "Camera"), {.depth = kActivityCameraDepth,
                                                .clearFlags = engine::CameraClearFlags::SolidColor,
                                                .backgroundColor = levelColour,
                                                .cullingMask = engine::LayerMask(kActivityLayer),
                                                .eventReceiverMask = engine::LayerMask(kActivityLayer)});
  engine::UISprite& background = AddSprite(Node(*ui, "Background"), {.sprite = kBackgroundSprite,
                                                                     .depth = kBackgroundDepth,
                                                                     .size = kBackgroundSize,
                                                                     .color = levelColour});

  auto& helper = objects.root->AddComponent<Common::Logic::ActivityHelper>();
  helper.activity = component;
  helper.uiCamera = camera;
  auto& pictures = objects.root->AddComponent<ScenePictures>();
  return {ui, &camera, &background, &helper, &pictures};
}

}  // namespace Common::Kit::detail
