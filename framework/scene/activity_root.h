#pragma once
// The start of every activity scene: the activity's root object with its component, the child whose
// sounds are the activity's own (the help dialog mutes them), the UI root, the camera on the activity
// layer, the background tinted by the level, the ActivityHelper, and the activity's own atlas.
//
//   auto root = Kit::BuildActivityRoot<Logic::Activity_2_1_1>(world, scene, kActivity);
//   BuildNotebooks(root.ui, root.activity, root.files);

#include <memory>
#include <string>

#include "engine/render/texture_atlas.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_sprite.h"
#include "framework/datamodel/activity_id.h"
#include "framework/logic/activity.h"
#include "framework/logic/activity_helper.h"
#include "framework/scene/activity_kit.h"

namespace Common::Kit {

// The backdrop is wider and taller than the widest screen the UI is laid out for (21:9), so no edge
// shows on any screen.
inline constexpr engine::Vec2 kBackgroundSize{2600, kVirtualHeight + 40};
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
  engine::UICamera& camera;
  engine::UISprite& background;
  TActivity& activity;
  Common::Logic::ActivityHelper& helper;
  // The activity's atlas, every PNG under "a_C_L_A/atlas" named by its path as in the shell's "atlas";
  // none when the activity has no such folder. Sprites under `ui` find their names there first, then
  // in the shell's atlas. The UI root holds it, so it goes when the scene unloads.
  std::shared_ptr<const engine::TextureAtlas> atlas;
  SceneFiles files;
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
  return {*objects.root,  *objects.music, *objects.sounds, *ui.ui,   *ui.camera,
          *ui.background, component,      *ui.helper,      ui.atlas, SceneFiles(activity, *ui.pictures)};
}

}  // namespace Common::Kit
