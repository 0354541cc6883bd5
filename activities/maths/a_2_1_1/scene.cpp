/*
 * Builds the object tree of the activity and wires its parts together. BuildScene makes the root
 * with the activity on it, then adds the tile panel, the notebook panel and the sheep under the UI
 * node. Each builder gives its components a way back to the activity and stores their handles in
 * the activity's own fields, so that taps travel up and panel changes travel down. The tile panel
 * starts opaque and the notebook panel transparent, which is the state the activity's first fade
 * expects.
 */
#include "activities/maths/a_2_1_1/scene.h"

#include <string>
#include <utility>

#include "activities/maths/a_2_1_1/interface/back_difficulty_button.h"
#include "activities/maths/a_2_1_1/interface/level.h"
#include "activities/maths/a_2_1_1/interface/notebook.h"
#include "activities/maths/a_2_1_1/logic/activity_2_1_1.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_button_scale.h"
#include "engine/ui/ui_texture.h"
#include "engine/ui/ui_widget.h"
#include "framework/interface/ui_texture_animation.h"
#include "framework/interface/ui_validate_button.h"
#include "framework/scene/activity_kit.h"
#include "framework/scene/activity_root.h"
#include "framework/scene/activity_widgets.h"

namespace a_2_1_1 {

namespace {

namespace Kit = Common::Kit;
using Logic::Activity_2_1_1;

// Tiles are numbered 1 to this count, and each needs a page limit in config.xml, or the activity
// logs an error at start.
constexpr int kDifficultyCount = 3;
// Pictures are read from one folder per notebook, "notebooks/1" to "notebooks/4", so a larger
// count needs more folders.
constexpr int kNotebookCount = 4;
// As many pages as the largest page limit of config.xml.
constexpr int kPageCount = 9;
constexpr int kSheepFrames = 6;

namespace depth {
constexpr int kTile = 10;
constexpr int kPage = 10;
constexpr int kButton = 20;
constexpr int kSheep = 30;
}  // namespace depth

constexpr float kTileX = 420;
constexpr float kTileY = -40;
constexpr float kNotebookSpacing = 340;
constexpr float kNotebookY = 10;
// The tap area of a notebook. At a spacing of 340 a width of 260 leaves 80 between neighbours, so
// their areas do not overlap.
constexpr engine::Vec2 kNotebookSize{260, 340};
constexpr engine::Vec2 kCheckPosition{0, -340};
// The back button's distance from the screen's bottom-left corner, where it stays on every shape.
constexpr engine::Vec2 kBackFromCorner{140, 140};
constexpr engine::Vec2 kSheepPosition{790, -310};

// The sheep cheers two passes of its happy frames.
constexpr int kSheepFps = 10;
// Six frames at 10 per second take 0.6 s, so both passes last 1.2 s and end before the 2.5 s after
// which the next pages are dealt.
constexpr int kSheepLoops = 2;

// A plain widget whose alpha fades everything under it.
engine::UIWidget& AddPanel(engine::Object& object, float alpha) {
  // The size covers the whole virtual screen; the starting alpha decides which panel is seen
  // first.
  auto& widget = object.AddComponent<engine::UIWidget>();
  widget.SetDimensions(Kit::kVirtualWidth, Kit::kVirtualHeight);
  widget.SetAlpha(alpha);
  return widget;
}

void BuildDifficultyPanel(engine::Object& parent, Activity_2_1_1& activity, Kit::SceneFiles& files) {
  engine::Object& panel = Kit::Node(parent, "DifficultyPanel");
  activity.difficultyPanel = AddPanel(panel, 1);
  // One clip shared by all the tiles.
  const auto select = files.Clip("select");
  for (int dif = 1; dif <= kDifficultyCount; ++dif) {
    // Centres the row on x = 0: with three tiles the middle is 2, which gives -420, 0 and 420.
    const float x = (static_cast<float>(dif) - (kDifficultyCount + 1) / 2.f) * kTileX;
    engine::Object& tileObject = Kit::Node(panel, "Level" + std::to_string(dif), {x, kTileY});
    const engine::UITexture& picture = Kit::AddTexture(
        tileObject,
        {.texture = files.Picture("difficulty/" + std::to_string(dif) + ".png"), .depth = depth::kTile});
    Kit::AddAudioSource(tileObject);
    tileObject.AddComponent<engine::UIButtonScale>();
    auto& tile = tileObject.AddComponent<Interface::Level>();
    tile.activity = activity;
    tile.difficulty = dif;
    tile.select = select;
    // The collider takes its size from the tile's picture, so the texture has to be added before
    // it.
    tile.difCollider = Kit::AddBoxCollider(tileObject, {.size = picture.localSize()});
    // CheckData and EnableLevels reach the tiles through this list; a tile left out would miss
    // both.
    activity.levelList.emplace_back(tile);
  }
}

void BuildNotebooksPanel(Kit::ActivityRoot<Activity_2_1_1>& root, engine::Object& parent,
                         Activity_2_1_1& activity, Kit::SceneFiles& files) {
  engine::Object& panel = Kit::Node(parent, "NotebooksPanel");
  activity.notebooksPanel = AddPanel(panel, 0);
  for (int n = 1; n <= kNotebookCount; ++n) {
    // With four notebooks the middle is 2.5, which gives -510, -170, 170 and 510.
    const float x = (static_cast<float>(n) - (kNotebookCount + 1) / 2.f) * kNotebookSpacing;
    engine::Object& notebookObject = Kit::Node(panel, "Notebook" + std::to_string(n), {x, kNotebookY});
    // The collider sits on the notebook and not on its pages, so it stays the same whichever page
    // is active.
    Kit::AddBoxCollider(notebookObject, {.size = kNotebookSize});
    Kit::AddAudioSource(notebookObject);
    notebookObject.AddComponent<engine::UIButtonScale>();
    auto& notebook = notebookObject.AddComponent<Interface::Notebook>();
    notebook.activity = activity;
    for (int page = 1; page <= kPageCount; ++page) {
      engine::Object& pageObject = Kit::Node(notebookObject, "Page" + std::to_string(page));
      Kit::AddTexture(pageObject, {.texture = files.Picture("notebooks/" + std::to_string(n) + "/" +
                                                            std::to_string(page) + ".png"),
                                   .depth = depth::kPage});
      // One page is active from the start, so Number has a page to find before the first deal.
      pageObject.SetActive(page == 1);
      // The order of adding is the page order: page 1 becomes index 0, the index that ShowPage and
      // Number work with.
      notebook.spritesList.emplace_back(pageObject);
    }
    // The first notebook added is the one Validate compares the others with.
    activity.notebookList.emplace_back(notebook);
  }

  // Both buttons wait, off, until a difficulty is chosen.
  engine::Object& check = Kit::Node(panel, "ButtonCheck", kCheckPosition);
  const Kit::Button checkButton = Kit::AddButton(check, {.sprite = "menu/button_check",
                                                         .depth = depth::kButton,
                                                         .enabled = false,
                                                         .clip = files.Clip("check")});
  auto& validate = check.AddComponent<Common::Interface::UIValidateButton>();
  validate.activity = &activity;
  validate.root = checkButton.sprite;
  activity.validateButton = validate;

  // The corner hangs from the notebook panel, so the back button fades with the notebooks although
  // its place follows the screen corner.
  engine::Object& corner = root.Anchored(panel, "BottomLeft", Kit::at::kBottomLeft, kBackFromCorner);
  engine::Object& back = Kit::Node(corner, "ButtonBack");
  const Kit::Button backParts = Kit::AddButton(
      back, {.sprite = "menu/button_back", .depth = depth::kButton, .enabled = false, .audioSource = true});
  auto& backButton = back.AddComponent<Interface::BackDifficultyButton>();
  backButton.activity = activity;
  backButton.click = files.Clip("back");
  // The activity turns the back button on and off through this collider; without it
  // SetColliderEnabled would do nothing.
  backButton.buttonCollider = backParts.collider;
  activity.backdifficultyButton = backButton;
}

// The sheep hangs beside the two panels, not under either, so their fades leave it visible. Its
// first happy frame is the picture it is built with.
void BuildSheep(engine::Object& parent, Activity_2_1_1& activity, Kit::SceneFiles& files) {
  engine::Object& sheepObject = Kit::Node(parent, "Sheep", kSheepPosition);
  auto& widget = Kit::AddTexture(
      sheepObject,
      {.texture = files.Picture(Kit::FramePicture("sheep/", "happy", 1)), .depth = depth::kSheep});
  auto& animation = Kit::AddFrameAnimation(
      sheepObject, widget, files,
      {.name = "happy", .frames = kSheepFrames, .fps = kSheepFps, .loops = kSheepLoops});
  activity.sheep = animation;
}

}  // namespace

void BuildScene(engine::World& world, engine::Scene& scene) {
  // This activity plays no music. Every widget sits under the second child, "UI", so every sound but
  // the answers is an effect, silenced while the help dialog speaks.
  auto root = Kit::BuildActivityRoot<Activity_2_1_1>(world, scene, kActivity);
  Activity_2_1_1& activity = root.activity;
  // The answer sounds play on the activity's own object.
  Kit::AddAudioSource(root.root);
  // Both clips share the one source above: the activity sets the fitting clip at each check, then
  // plays it.
  activity.ok = root.files.Clip("ok");
  activity.wrong = root.files.Clip("wrong");

  BuildDifficultyPanel(root.ui, activity, root.files);
  BuildNotebooksPanel(root, root.ui, activity, root.files);
  BuildSheep(root.ui, activity, root.files);
}

}  // namespace a_2_1_1
