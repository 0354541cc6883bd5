#include "activities/maths/a_2_1_1/scene.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "activities/maths/a_2_1_1/interface/back_difficulty_button.h"
#include "activities/maths/a_2_1_1/interface/level.h"
#include "activities/maths/a_2_1_1/interface/notebook.h"
#include "activities/maths/a_2_1_1/interface/scene_pictures.h"
#include "activities/maths/a_2_1_1/logic/activity_2_1_1.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/files/files.h"
#include "engine/image/image.h"
#include "engine/log/log.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_button_scale.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_texture.h"
#include "engine/ui/ui_widget.h"
#include "foundation/locale/locale_manager.h"
#include "framework/interface/ui_texture_animation.h"
#include "framework/interface/ui_validate_button.h"

namespace a_2_1_1 {

namespace {

using Logic::Activity_2_1_1;

constexpr int kCategory = 2;
constexpr int kLevel = 1;
constexpr int kId = 1;

// The activity draws and takes touches on a layer of its own, under the shell's menus and header.
constexpr int kLayer = 8;
constexpr float kCameraDepth = 0;
constexpr int kVirtualHeight = 1080;

constexpr int kDifficultyCount = 3;
constexpr int kNotebookCount = 4;
// As many pages as the largest page limit of config.xml.
constexpr int kPageCount = 9;
constexpr int kSheepFrames = 6;

namespace depth {
constexpr int kBackground = 0;
constexpr int kTile = 10;
constexpr int kPage = 10;
constexpr int kButton = 20;
constexpr int kSheep = 30;
}  // namespace depth

constexpr float kTileX = 420;
constexpr float kTileY = -40;
constexpr float kNotebookSpacing = 340;
constexpr float kNotebookY = 10;
constexpr engine::Vec2 kNotebookSize{260, 340};
constexpr engine::Vec2 kCheckPosition{0, -340};
constexpr engine::Vec2 kBackPosition{-820, -400};
constexpr engine::Vec2 kSheepPosition{790, -310};

// The sheep cheers two passes of its happy frames.
constexpr int kSheepFps = 10;
constexpr int kSheepLoops = 2;

// Reads the scene's pictures and sounds from the activity's data folder, in the current language.
class SceneFiles {
 public:
  explicit SceneFiles(Interface::ScenePictures& keep) : keep_(keep) {
    const auto culture = LocaleManager::CurrentCulture();
    code_ = culture ? std::string(culture->TwoLetterCode()) : std::string("es");
  }

  engine::TexturePtr Picture(const std::string& path) {
    const std::string file =
        Common::Logic::Activity::GetTexturesPath(kCategory, kLevel, kId) + "/" + code_ + "/" + path;
    const auto bytes = engine::Files::ReadBytes(file);
    auto image = bytes ? engine::Image::Decode(*bytes) : std::nullopt;
    if (!image) {
      engine::log::Error("Activity_2_1_1: no picture in \"" + file + "\"");
      return nullptr;
    }
    auto texture = engine::Texture::Create(std::move(*image), path);
    keep_.pictures.push_back(texture);
    return texture;
  }

  std::shared_ptr<engine::AudioClip> Clip(const std::string& name) {
    const std::string file =
        Common::Logic::Activity::GetAudiosPath(kCategory, kLevel, kId) + "/" + code_ + "/" + name + ".mp3";
    const auto bytes = engine::Files::ReadBytes(file);
    auto clip = bytes ? engine::AudioClip::FromMp3(*bytes, name) : nullptr;
    if (clip == nullptr) engine::log::Error("Activity_2_1_1: no sound in \"" + file + "\"");
    return clip;
  }

 private:
  Interface::ScenePictures& keep_;
  std::string code_;
};

engine::Object& Node(engine::Object& parent, std::string name, engine::Vec2 position = {}) {
  engine::Object& node = parent.AddChild(std::move(name));
  node.layer = kLayer;
  node.transform().SetLocalPosition({position.x, position.y, 0});
  return node;
}

engine::UITexture& AddPicture(engine::Object& object, const engine::TexturePtr& picture, int widgetDepth) {
  auto& widget = object.AddComponent<engine::UITexture>();
  widget.SetMainTexture(picture);
  widget.MakePixelPerfect();
  widget.SetDepth(widgetDepth);
  return widget;
}

engine::BoxCollider2D& AddCollider(engine::Object& object, engine::Vec2 size, bool enabled = true) {
  auto& collider = object.AddComponent<engine::BoxCollider2D>();
  collider.size = size;
  collider.SetEnabled(enabled);
  return collider;
}

engine::AudioSource& AddSource(engine::Object& object, std::shared_ptr<engine::AudioClip> clip = nullptr) {
  auto& source = object.AddComponent<engine::AudioSource>();
  source.SetClip(std::move(clip));
  return source;
}

// A plain widget whose alpha fades everything under it.
engine::UIWidget& AddPanel(engine::Object& object, float alpha) {
  auto& widget = object.AddComponent<engine::UIWidget>();
  widget.SetDimensions(1920, kVirtualHeight);
  widget.SetAlpha(alpha);
  return widget;
}

void BuildCamera(engine::Object& parent) {
  engine::AddUICamera(Node(parent, "Camera"), {.depth = kCameraDepth,
                                               .clearFlags = engine::CameraClearFlags::DepthOnly,
                                               .cullingMask = engine::LayerMask(kLayer),
                                               .eventReceiverMask = engine::LayerMask(kLayer)});
}

void BuildBackground(engine::Object& parent) {
  auto& sprite = Node(parent, "Background").AddComponent<engine::UISprite>();
  sprite.SetSpriteName("menu/background");
  // Wider than the widest screen the UI is laid out for, so no edge shows.
  sprite.SetDimensions(2600, kVirtualHeight + 40);
  sprite.SetDepth(depth::kBackground);
  sprite.SetColor(Common::Logic::Activity::GetLevelColor(kLevel).ToColor());
}

void BuildDifficultyPanel(engine::Object& parent, Activity_2_1_1& activity, SceneFiles& files) {
  engine::Object& panel = Node(parent, "DifficultyPanel");
  activity.difficultyPanel = AddPanel(panel, 1);
  const auto select = files.Clip("select");
  for (int dif = 1; dif <= kDifficultyCount; ++dif) {
    const float x = (static_cast<float>(dif) - (kDifficultyCount + 1) / 2.f) * kTileX;
    engine::Object& tileObject = Node(panel, "Level" + std::to_string(dif), {x, kTileY});
    const engine::UITexture& picture =
        AddPicture(tileObject, files.Picture("difficulty/" + std::to_string(dif) + ".png"), depth::kTile);
    AddSource(tileObject);
    tileObject.AddComponent<engine::UIButtonScale>();
    auto& tile = tileObject.AddComponent<Interface::Level>();
    tile.activity = activity;
    tile.difficulty = dif;
    tile.select = select;
    tile.difCollider = AddCollider(tileObject, picture.localSize());
    activity.levelList.emplace_back(tile);
  }
}

void BuildNotebooksPanel(engine::Object& parent, Activity_2_1_1& activity, SceneFiles& files) {
  engine::Object& panel = Node(parent, "NotebooksPanel");
  activity.notebooksPanel = AddPanel(panel, 0);
  for (int n = 1; n <= kNotebookCount; ++n) {
    const float x = (static_cast<float>(n) - (kNotebookCount + 1) / 2.f) * kNotebookSpacing;
    engine::Object& notebookObject = Node(panel, "Notebook" + std::to_string(n), {x, kNotebookY});
    AddCollider(notebookObject, kNotebookSize);
    AddSource(notebookObject);
    notebookObject.AddComponent<engine::UIButtonScale>();
    auto& notebook = notebookObject.AddComponent<Interface::Notebook>();
    notebook.activity = activity;
    for (int page = 1; page <= kPageCount; ++page) {
      engine::Object& pageObject = Node(notebookObject, "Page" + std::to_string(page));
      AddPicture(pageObject,
                 files.Picture("notebooks/" + std::to_string(n) + "/" + std::to_string(page) + ".png"),
                 depth::kPage);
      pageObject.SetActive(page == 1);
      notebook.spritesList.emplace_back(pageObject);
    }
    activity.notebookList.emplace_back(notebook);
  }

  // Both buttons wait, off, until a difficulty is chosen.
  engine::Object& check = Node(panel, "ButtonCheck", kCheckPosition);
  auto& checkSprite = check.AddComponent<engine::UISprite>();
  checkSprite.SetSpriteName("menu/button_check");
  checkSprite.MakePixelPerfect();
  checkSprite.SetDepth(depth::kButton);
  AddCollider(check, checkSprite.localSize(), false);
  AddSource(check, files.Clip("check"));
  check.AddComponent<engine::UIButtonScale>();
  auto& validate = check.AddComponent<Common::Interface::UIValidateButton>();
  validate.activity = &activity;
  validate.root = checkSprite;
  activity.validateButton = validate;

  engine::Object& back = Node(panel, "ButtonBack", kBackPosition);
  auto& backSprite = back.AddComponent<engine::UISprite>();
  backSprite.SetSpriteName("menu/button_back");
  backSprite.MakePixelPerfect();
  backSprite.SetDepth(depth::kButton);
  AddSource(back);
  back.AddComponent<engine::UIButtonScale>();
  auto& backButton = back.AddComponent<Interface::BackDifficultyButton>();
  backButton.activity = activity;
  backButton.click = files.Clip("back");
  backButton.buttonCollider = AddCollider(back, backSprite.localSize(), false);
  activity.backdifficultyButton = backButton;
}

void BuildSheep(engine::Object& parent, Activity_2_1_1& activity, SceneFiles& files) {
  engine::Object& sheepObject = Node(parent, "Sheep", kSheepPosition);
  Common::Interface::UITextureAnimation::TextureList frames;
  engine::TexturePtr first;
  for (int frame = 1; frame <= kSheepFrames; ++frame) {
    const std::string number = (frame < 10 ? "0" : "") + std::to_string(frame);
    engine::TexturePtr picture = files.Picture("sheep/happy_" + number + ".png");
    if (first == nullptr) first = picture;
    frames.push_back(picture);
  }
  auto& widget = AddPicture(sheepObject, first, depth::kSheep);
  auto& animation = sheepObject.AddComponent<Common::Interface::UITextureAnimation>();
  animation.target = widget;
  animation.textures = std::move(frames);
  animation.fps = kSheepFps;
  animation.loop = true;
  animation.loopCount = kSheepLoops;
  animation.snap = true;
  animation.restartOnEnd = true;
  activity.sheep = animation;
}

}  // namespace

void BuildScene_2_1_1(engine::World& world, engine::Scene& scene) {
  engine::Object& root = world.CreateObject("Activity_2_1_1", scene);
  root.layer = kLayer;
  root.AddComponent<engine::UIRoot>().manualHeight = kVirtualHeight;
  auto& activity = root.AddComponent<Activity_2_1_1>();
  activity.category = kCategory;
  activity.level = kLevel;
  activity.id = kId;
  // The answer sounds play on the activity's own object.
  AddSource(root);
  auto& pictures = root.AddComponent<Interface::ScenePictures>();
  SceneFiles files(pictures);
  activity.ok = files.Clip("ok");
  activity.wrong = files.Clip("wrong");

  // The first child would carry the music (this activity plays none); every sound under the second is
  // an effect, silenced while the help dialog speaks.
  Node(root, "Music");
  engine::Object& ui = Node(root, "UI");
  BuildCamera(ui);
  BuildBackground(ui);
  BuildDifficultyPanel(ui, activity, files);
  BuildNotebooksPanel(ui, activity, files);
  BuildSheep(ui, activity, files);
}

}  // namespace a_2_1_1
