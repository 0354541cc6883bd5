/*
 * Builds the objects common to every activity scene in two steps. BuildRootObjects makes the root
 * with its music and sounds children; BuildRootUi then takes those objects and the activity
 * component and adds the camera, background, helper and picture keeper. The definition's
 * uiRootName decides where the UI root lives: on the scene root when empty, on a separate object
 * otherwise. Both steps must therefore be given the same definition.
 */
#include "framework/scene/activity_root.h"

#include "engine/files/files.h"
#include "engine/files/paths.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_system.h"
#include "framework/scene/screen_anchors.h"

namespace Common::Kit::detail {

namespace {

// The content area is whole on every screen shape, as the shell's menus are.
engine::UIRoot& AddUIRoot(engine::Object& object) {
  auto& root = object.AddComponent<engine::UIRoot>();
  KeepContentArea(root, kVirtualWidth, kVirtualHeight);
  return root;
}

}  // namespace

RootObjects BuildRootObjects(engine::World& world, engine::Scene& scene,
                             Common::DataModel::ActivityId activity, const ActivityRootDef& def) {
  auto& ui = world.Service<engine::UISystem>();
  // The atlas and font belong to the world's UI system, so they are filled in only when not yet
  // set; a value set earlier, by the shell for instance, is kept.
  if (!ui.defaultAtlas) {
    ui.defaultAtlas = ui.LoadAtlas(engine::Paths::Join(engine::Paths::ShippedDataFolder(), "atlas"));
  }
  if (ui.defaultFontPath.empty()) ui.defaultFontPath = FontPath(false);

  engine::Object& root = world.CreateObject(def.name.empty() ? activity.Name() : def.name, scene);
  // Set before any child is made, because Node copies the layer from the parent.
  root.layer = kActivityLayer;
  // With a name given, the UI root is left to BuildRootUi, so the scene gets one and not two.
  if (def.uiRootName.empty()) AddUIRoot(root);
  engine::Object& music = Node(root, "Music");
  if (def.musicSource) AddAudioSource(music);
  engine::Object& sounds = Node(root, def.soundsName);
  return {&root, &music, &sounds};
}

RootUi BuildRootUi(engine::World& world, engine::Scene& scene, Common::DataModel::ActivityId activity,
                   const ActivityRootDef& def, const RootObjects& objects,
                   Common::Logic::Activity& component) {
  // Without a separate UI object, the camera and background hang under the sounds object, which
  // sits below the root carrying the UIRoot.
  engine::Object* ui = objects.sounds;
  // Null when the definition names a separate UI root; the branch below then replaces it before it
  // is used.
  engine::UIRoot* uiRoot = objects.root->GetComponent<engine::UIRoot>();
  if (!def.uiRootName.empty()) {
    // Created at the top of the scene and not through Node, so it inherits no layer and needs its
    // own.
    ui = &world.CreateObject(def.uiRootName, scene);
    ui->layer = kActivityLayer;
    uiRoot = &AddUIRoot(*ui);
  }
  const std::string atlasFolder =
      Common::Logic::Activity::ResolvePath(activity.category, activity.level, activity.id) + "/atlas";
  // An activity's own atlas is optional. Without the folder uiRoot->atlas is left as it was, and
  // sprite names are looked up in the shell's atlas.
  if (engine::Files::FolderExists(atlasFolder)) {
    uiRoot->atlas = world.Service<engine::UISystem>().LoadAtlas(atlasFolder);
  }
  const engine::Color levelColour = Common::Logic::Activity::GetLevelColor(activity.level).ToColor();
  // The camera clears to the level's colour, so a scene run alone never shows an old frame.
  engine::UICamera& camera =
      engine::AddUICamera(Node(*ui, "Camera"), {.depth = kActivityCameraDepth,
                                                .clearFlags = engine::CameraClearFlags::SolidColor,
                                                .backgroundColor = levelColour,
                                                .cullingMask = engine::LayerMask(kActivityLayer),
                                                .eventReceiverMask = engine::LayerMask(kActivityLayer)});
  // Tinted with the same colour the camera clears to, so any area the sprite leaves bare does not
  // stand out.
  engine::UISprite& background = AddSprite(Node(*ui, "Background"), {.sprite = kBackgroundSprite,
                                                                     .depth = kBackgroundDepth,
                                                                     .size = kBackgroundSize,
                                                                     .color = levelColour});
  // The height leads and the width follows from it, so the picture is not distorted when the
  // background is resized.
  background.SetKeepAspectRatio(engine::UIWidget::AspectRatioSource::BasedOnHeight);
  CoverTarget(background, uiRoot->object());

  // Helper and pictures go on the scene root even when the UI has its own object, so they live as
  // long as the root does.
  auto& helper = objects.root->AddComponent<Common::Logic::ActivityHelper>();
  helper.activity = component;
  helper.uiCamera = camera;
  auto& pictures = objects.root->AddComponent<ScenePictures>();
  return {ui, &uiRoot->object(), &camera, &background, &helper, uiRoot->atlas, &pictures};
}

}  // namespace Common::Kit::detail
