#pragma once
// The start of every activity scene: the activity's root object with its component, the child whose
// sounds are the activity's own (the help dialog mutes them), the UI root, the camera on the activity
// layer, the background tinted by the level, the ActivityHelper, and the activity's own atlas.
//
// The UI root keeps a kVirtualWidth x kVirtualHeight content area whole on every screen shape from 4:3
// to 21:9 (a narrower screen shows more above and below it, a wider one more on its sides); the
// background covers the whole screen. What belongs in a corner or at a side of the screen hangs from
// an anchored group, so it stays there and on screen:
//
//   auto root = Kit::BuildActivityRoot<Logic::Activity_2_1_1>(world, scene, kActivity);
//   BuildNotebooks(root.ui, root.activity, root.files);
//   engine::Object& corner = root.Anchored(root.ui, "BottomLeft", Kit::at::kBottomLeft, {100, 140});
//   Kit::AddButton(Kit::Node(corner, "ButtonBack"), {.sprite = "menu/button_back"});

#include <memory>
#include <string>
#include <utility>

#include "engine/render/texture_atlas.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_sprite.h"
#include "framework/datamodel/activity_id.h"
#include "framework/logic/activity.h"
#include "framework/logic/activity_helper.h"
#include "framework/scene/activity_kit.h"
#include "framework/scene/screen_anchors.h"

namespace Common::Kit {

// The backdrop's shape; it is held over the whole screen, keeping that shape, so no edge shows on any
// screen.
inline constexpr engine::Vec2 kBackgroundSize{kVirtualWidth, kVirtualHeight};
inline constexpr int kBackgroundDepth = -10;
inline constexpr std::string_view kBackgroundSprite = "menu/background";

struct ActivityRootDef {
  // The root object; empty: "Activity_C_L_A".
  std::string name;
  // The root's second child. Every audio source under it is an effect the help dialog mutes.
  std::string soundsName = "UI";
  // Empty: the root is the UI root and the scene's widgets go under the sounds child, so every sound
  // they play is muted with the others. Else a root object of its own of this name holds the camera,
  // the background and the widgets, beside the activity's.
  std::string uiRootName;
  // The root's first child, "Music", carries an audio source for the activity's music.
  bool musicSource = false;
};

// What the builder made, for the scene builder to go on from.
template <class TActivity>
struct ActivityRoot {
  engine::Object& root;
  engine::Object& music;
  engine::Object& sounds;
  // Where the scene's widgets go: the camera and the background are its first two children.
  engine::Object& ui;
  // The UI root's object, whose rectangle is the screen: the target of anchors to its sides and corners.
  engine::Object& screen;
  engine::UICamera& camera;
  engine::UISprite& background;
  TActivity& activity;
  Common::Logic::ActivityHelper& helper;
  // The activity's atlas, every PNG under "a_C_L_A/atlas" named by its path as in the shell's "atlas";
  // none when the activity has no such folder. Sprites under `ui` find their names there first, then
  // in the shell's atlas. The UI root holds it, so it goes when the scene unloads.
  std::shared_ptr<const engine::TextureAtlas> atlas;
  SceneFiles files;

  // A group under `parent` held at a point of the screen (Kit::at::kBottomLeft ...), moved by `offset`
  // units towards the inside; its children are placed from that point.
  engine::Object& Anchored(engine::Object& parent, std::string name, engine::Vec2 point,
                           engine::Vec2 offset = {}) {
    return AnchoredNode(parent, std::move(name), {.target = &screen, .point = point, .offset = offset});
  }
};

namespace detail {

struct RootObjects {
  engine::Object* root;
  engine::Object* music;
  engine::Object* sounds;
};
RootObjects BuildRootObjects(engine::World& world, engine::Scene& scene,
                             Common::DataModel::ActivityId activity, const ActivityRootDef& def);

struct RootUi {
  engine::Object* ui;
  engine::Object* screen;
  engine::UICamera* camera;
  engine::UISprite* background;
  Common::Logic::ActivityHelper* helper;
  std::shared_ptr<const engine::TextureAtlas> atlas;
  ScenePictures* pictures;
};
RootUi BuildRootUi(engine::World& world, engine::Scene& scene, Common::DataModel::ActivityId activity,
                   const ActivityRootDef& def, const RootObjects& objects,
                   Common::Logic::Activity& component);

}  // namespace detail

// Run alone (without the shell), the scene also takes the shell's atlas and fonts when the UI has none.
template <class TActivity>
ActivityRoot<TActivity> BuildActivityRoot(engine::World& world, engine::Scene& scene,
                                          Common::DataModel::ActivityId activity,
                                          const ActivityRootDef& def = {}) {
  const detail::RootObjects objects = detail::BuildRootObjects(world, scene, activity, def);
  auto& component = objects.root->AddComponent<TActivity>();
  component.category = activity.category;
  component.level = activity.level;
  component.id = activity.id;
  const detail::RootUi ui = detail::BuildRootUi(world, scene, activity, def, objects, component);
  return {*objects.root,
          *objects.music,
          *objects.sounds,
          *ui.ui,
          *ui.screen,
          *ui.camera,
          *ui.background,
          component,
          *ui.helper,
          ui.atlas,
          SceneFiles(activity, *ui.pictures)};
}

}  // namespace Common::Kit
