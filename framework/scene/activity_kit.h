#pragma once
// The kit every scene builder uses, the shell's menus and the activities alike: where scenes draw
// (layers, camera depths, the virtual screen), one definition struct with defaults and one function
// for each thing a scene makes, and the reader of an activity's own pictures and clips.
//
// Call sites name only what differs from the defaults:
//   Kit::AddSprite(Kit::Node(ui, "Board", {0, 150}), {.sprite = "dialog/panel", .size = {1440, 500}});

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/math/math.h"
#include "engine/random/shuffle.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_widget.h"
#include "framework/datamodel/activity_id.h"

namespace engine {
class AudioSource;
class BoxCollider2D;
class CircleCollider2D;
class Object;
class UITexture;
}  // namespace engine

namespace Common::Kit {

// Layers. The shell's menus take touches on kUiLayer; their backdrop is drawn first of all on
// kBackgroundLayer; every activity scene draws on kActivityLayer, under its own camera, so neither the
// menus' camera nor the activity's sees the other's widgets.
inline constexpr int kUiLayer = 5;
inline constexpr int kBackgroundLayer = 6;
inline constexpr int kActivityLayer = 8;

// Camera depths: the menus' backdrop under everything, the activity between, the menus and the header
// over everything.
inline constexpr float kBackgroundCameraDepth = -100;
inline constexpr float kActivityCameraDepth = 0;
inline constexpr float kMenuCameraDepth = 100;

// Every UI is laid out for a screen this many units tall, 16:9 (so 1920 wide), origin at its centre.
inline constexpr int kVirtualHeight = 1080;
inline constexpr int kVirtualWidth = 1920;
inline constexpr float kHalfWidth = kVirtualWidth / 2.f;
inline constexpr float kHalfHeight = kVirtualHeight / 2.f;

// The game's text colour, the labels' default.
inline constexpr engine::Color kTextColour{0.20f, 0.22f, 0.38f, 1.f};

// A child at a local position, on its parent's layer.
engine::Object& Node(engine::Object& parent, std::string name, engine::Vec2 position = {});

struct SpriteDef {
  // Found in the activity's atlas, then in the shell's.
  std::string_view sprite;
  int depth = 0;
  // The picture's natural size when zero; else stretched (or sliced) over this box.
  engine::Vec2 size;
  float scale = 1;  // on the object's transform
  engine::Color color = engine::Color::White();
  engine::UISprite::Type type = engine::UISprite::Type::Simple;
};
engine::UISprite& AddSprite(engine::Object& object, const SpriteDef& def);

struct TextureDef {
  // Widgets hold pictures weakly: keep it alive elsewhere (SceneFiles keeps what it reads).
  engine::TexturePtr texture;
  int depth = 0;
  engine::Vec2 size;  // the picture's natural size when zero
  engine::Color color = engine::Color::White();
};
engine::UITexture& AddTexture(engine::Object& object, const TextureDef& def);

struct LabelDef {
  int fontSize = 48;
  int width = 800;
  int height = 80;
  bool bold = false;
  engine::Color color = kTextColour;
  engine::UILabel::Overflow overflow = engine::UILabel::Overflow::ShrinkContent;
  engine::UIWidget::Pivot pivot = engine::UIWidget::Pivot::Center;
  int depth = 10;
  std::string_view text;
  // With a key, the label shows that localised text in every culture.
  std::string_view textId;
};
engine::UILabel& AddLabel(engine::Object& object, const LabelDef& def);

struct BoxColliderDef {
  engine::Vec2 size{1, 1};  // in the object's own units
  engine::Vec2 offset;
  bool enabled = true;
  bool isTrigger = false;
};
engine::BoxCollider2D& AddBoxCollider(engine::Object& object, const BoxColliderDef& def);

struct CircleColliderDef {
  float radius = 0.5f;
  engine::Vec2 offset;
  bool enabled = true;
  bool isTrigger = false;
};
engine::CircleCollider2D& AddCircleCollider(engine::Object& object, const CircleColliderDef& def);

struct AudioSourceDef {
  std::shared_ptr<engine::AudioClip> clip;
  float volume = 1;
  bool loop = false;
  bool playOnAwake = false;
};
engine::AudioSource& AddAudioSource(engine::Object& object, const AudioSourceDef& def = {});

// A tappable sprite: a collider over its picture, and it grows a little while pressed.
struct ButtonDef {
  std::string_view sprite;
  int depth = 0;
  engine::Vec2 size;  // the picture's natural size when zero
  float scale = 1;
  engine::Vec3 pressed{1.05f, 1.05f, 1.05f};  // factor of its scale while pressed
  // Off: the button takes no touches until its behaviour turns the collider on.
  bool enabled = true;
  // An audio source of its own for its click, with `clip` when given.
  bool audioSource = false;
  std::shared_ptr<engine::AudioClip> clip;
};
struct Button {
  engine::UISprite& sprite;
  engine::BoxCollider2D& collider;
  engine::AudioSource* source;  // none unless asked for
};
Button AddButton(engine::Object& object, const ButtonDef& def);

struct GridDef {
  engine::UIGrid::Arrangement arrangement = engine::UIGrid::Arrangement::Horizontal;
  int maxPerLine = 0;  // 0: one line
  float cellWidth = 200;
  float cellHeight = 200;
  engine::UIWidget::Pivot pivot = engine::UIWidget::Pivot::TopLeft;
  bool hideInactive = true;
  engine::UIGrid::Sorting sorting = engine::UIGrid::Sorting::None;
};
engine::UIGrid& AddGrid(engine::Object& object, const GridDef& def);

// The shipped fonts.
std::string FontPath(bool bold);

// Free draws: where a draw is to be repeated "until" an entry not yet used comes up, which never ends
// once the data runs short, draw once, uniformly, among the entries still free; none when none is left.
//   if (auto pick = Kit::PickFree(cards.size(), [&](std::size_t i) { return !used[i]; })) Show(*pick);
using engine::random::PickFree;

// What a scene reads while it is built, kept for as long as the scene lives: widgets and frame
// animations hold pictures weakly.
class ScenePictures : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "Common.Kit.ScenePictures";
  std::string_view TypeName() const override { return kTypeName; }

  std::vector<engine::TexturePtr> pictures;
};

// Reads an activity's own pictures and clips while its scene is built, in the language of the app's
// current culture ("es" without one). Every file that is missing or does not decode is logged as an
// error naming its path ("Activity_2_1_1: no picture in \"...\""), and answers none.
class SceneFiles {
 public:
  SceneFiles(Common::DataModel::ActivityId activity, ScenePictures& keep);

  // "<activity>/textures/<language>/<path>", read and decoded once however often the scene asks.
  engine::TexturePtr Picture(std::string_view path);
  // "<activity>/audios/<language>/<name>.mp3".
  std::shared_ptr<engine::AudioClip> Clip(std::string_view name);
  // A sound every scene shares, "<shipped data>/<name>.mp3" ("audios/click").
  std::shared_ptr<engine::AudioClip> SharedClip(std::string_view name);
  const std::string& Language() const { return language_; }

 private:
  std::shared_ptr<engine::AudioClip> ReadClip(const std::string& file, std::string_view name);

  Common::DataModel::ActivityId activity_;
  ScenePictures& keep_;
  std::string language_;
  std::unordered_map<std::string, engine::TexturePtr> read_;
};

}  // namespace Common::Kit
