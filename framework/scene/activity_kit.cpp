/*
 * Builds scene objects from definition structs and reads an activity's pictures and sounds from
 * disk. Each Add function attaches one component to an object the caller supplies, usually made by
 * Node, copies the definition into it and returns a reference for further changes. AddButton is
 * put together from the sprite, collider and audio functions. SceneFiles works beside them: it
 * finds files by activity and language, decodes them, and hands its textures to a ScenePictures
 * component that holds them for the scene.
 */
#include "framework/scene/activity_kit.h"

#include <optional>
#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/files/files.h"
#include "engine/files/paths.h"
#include "engine/image/image.h"
#include "engine/log/log.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_button_scale.h"
#include "engine/ui/ui_texture.h"
#include "foundation/locale/i18n_ui_label.h"
#include "foundation/locale/locale_manager.h"
#include "framework/logic/activity.h"

namespace Common::Kit {

namespace {

// Only a size with both sides zero means natural size; {100, 0} is taken literally as 100 by 0.
bool IsZero(engine::Vec2 size) { return size.x == 0 && size.y == 0; }

void SetScale(engine::Object& object, float scale) {
  // A scale of 1 leaves the transform untouched, so a scale set earlier on the object survives.
  // The z scale stays 1.
  if (scale != 1) object.transform().SetLocalScale({scale, scale, 1});
}

}  // namespace

engine::Object& Node(engine::Object& parent, std::string name, engine::Vec2 position) {
  engine::Object& node = parent.AddChild(std::move(name));
  // Cameras draw by layer, so a child must take its parent's layer to be seen by the same camera.
  // It is copied once: changing the parent's layer later does not move existing children.
  node.layer = parent.layer;
  node.transform().SetLocalPosition({position.x, position.y, 0});
  return node;
}

engine::UISprite& AddSprite(engine::Object& object, const SpriteDef& def) {
  auto& sprite = object.AddComponent<engine::UISprite>();
  sprite.type = def.type;
  // The name is set before the size, because MakePixelPerfect measures the picture the sprite
  // shows.
  sprite.SetSpriteName(def.sprite);
  if (IsZero(def.size)) {
    sprite.MakePixelPerfect();
  } else {
    // Dimensions are whole units and the cast drops the fraction: 99.9 becomes 99.
    sprite.SetDimensions(static_cast<int>(def.size.x), static_cast<int>(def.size.y));
  }
  sprite.SetDepth(def.depth);
  sprite.SetColor(def.color);
  SetScale(object, def.scale);
  return sprite;
}

engine::UITexture& AddTexture(engine::Object& object, const TextureDef& def) {
  auto& widget = object.AddComponent<engine::UITexture>();
  // As with sprites, the texture has to be in place before its natural size can be taken.
  widget.SetMainTexture(def.texture);
  if (IsZero(def.size)) {
    widget.MakePixelPerfect();
  } else {
    widget.SetDimensions(static_cast<int>(def.size.x), static_cast<int>(def.size.y));
  }
  widget.SetDepth(def.depth);
  widget.SetColor(def.color);
  return widget;
}

engine::UILabel& AddLabel(engine::Object& object, const LabelDef& def) {
  auto& label = object.AddComponent<engine::UILabel>();
  label.pivot = def.pivot;
  label.SetFont(FontPath(def.bold));
  label.SetFontSize(def.fontSize);
  label.SetOverflowMethod(def.overflow);
  label.SetDimensions(def.width, def.height);
  label.SetColor(def.color);
  label.SetDepth(def.depth);
  label.SetText(def.text);
  // The localising component is added only when there is a key; a label without one keeps def.text
  // as given.
  if (!def.textId.empty()) object.AddComponent<I18nUILabel>().textId = std::string(def.textId);
  return label;
}

engine::BoxCollider2D& AddBoxCollider(engine::Object& object, const BoxColliderDef& def) {
  auto& collider = object.AddComponent<engine::BoxCollider2D>();
  collider.size = def.size;
  collider.offset = def.offset;
  collider.isTrigger = def.isTrigger;
  // Switched off after the setup, so the size and offset are already right when a behaviour
  // enables the collider.
  if (!def.enabled) collider.SetEnabled(false);
  return collider;
}

engine::CircleCollider2D& AddCircleCollider(engine::Object& object, const CircleColliderDef& def) {
  auto& collider = object.AddComponent<engine::CircleCollider2D>();
  collider.radius = def.radius;
  collider.offset = def.offset;
  collider.isTrigger = def.isTrigger;
  if (!def.enabled) collider.SetEnabled(false);
  return collider;
}

engine::AudioSource& AddAudioSource(engine::Object& object, const AudioSourceDef& def) {
  auto& source = object.AddComponent<engine::AudioSource>();
  source.SetClip(def.clip);
  // Volume and looping are written only where they differ from the definition's defaults, 1 and
  // off.
  if (def.volume != 1) source.SetVolume(def.volume);
  if (def.loop) source.SetLoop(true);
  source.playOnAwake = def.playOnAwake;
  return source;
}

Button AddButton(engine::Object& object, const ButtonDef& def) {
  engine::UISprite& sprite =
      AddSprite(object, {.sprite = def.sprite, .depth = def.depth, .size = def.size, .scale = def.scale});
  // The collider takes its size from the finished sprite, so it fits even when def.size is zero
  // and the picture sets the size. localSize is used without def.scale, since the transform
  // already scales sprite and collider together.
  auto& collider = AddBoxCollider(object, {.size = sprite.localSize(), .enabled = def.enabled});
  engine::AudioSource* source = nullptr;
  // A clip alone is enough to get a source; audioSource without a clip gives an empty one to be
  // filled later. With neither, Button::source stays null and callers must check it.
  if (def.audioSource || def.clip != nullptr) source = &AddAudioSource(object, {.clip = def.clip});
  object.AddComponent<engine::UIButtonScale>().pressed = def.pressed;
  return {sprite, collider, source};
}

engine::UIGrid& AddGrid(engine::Object& object, const GridDef& def) {
  auto& grid = object.AddComponent<engine::UIGrid>();
  grid.arrangement = def.arrangement;
  grid.maxPerLine = def.maxPerLine;
  grid.cellWidth = def.cellWidth;
  grid.cellHeight = def.cellHeight;
  grid.pivot = def.pivot;
  grid.hideInactive = def.hideInactive;
  grid.sorting = def.sorting;
  return grid;
}

std::string FontPath(bool bold) {
  return engine::Paths::Join(engine::Paths::ShippedDataFolder(),
                             bold ? "fonts/Andika-Bold.ttf" : "fonts/Andika-Regular.ttf");
}

// The language is fixed here: a reader made before a change of culture goes on reading the old
// language's files. `keep` is held by reference and must outlive this reader.
SceneFiles::SceneFiles(Common::DataModel::ActivityId activity, ScenePictures& keep)
    : activity_(activity), keep_(keep) {
  const auto culture = LocaleManager::CurrentCulture();
  language_ = culture ? std::string(culture->TwoLetterCode()) : std::string("es");
}

engine::TexturePtr SceneFiles::Picture(std::string_view path) {
  // Frames and pictures shared by several widgets are asked for again and again; a miss is not kept,
  // so each ask for it is logged.
  if (auto found = read_.find(std::string(path)); found != read_.end()) return found->second;
  const std::string file =
      Common::Logic::Activity::GetTexturesPath(activity_.category, activity_.level, activity_.id) + "/" +
      language_ + "/" + std::string(path);
  const auto bytes = engine::Files::ReadBytes(file);
  // A missing file and one that does not decode both end as an empty image, so one error line
  // covers both.
  auto image = bytes ? engine::Image::Decode(*bytes, file) : std::nullopt;
  if (!image) {
    engine::log::Error(activity_.Name() + ": no picture in \"" + file + "\"");
    return nullptr;
  }
  auto texture = engine::Texture::Create(std::move(*image), std::string(path));
  // Two holders with different lives: keep_ keeps the texture alive with the scene, while read_
  // serves repeated asks and goes with this reader.
  keep_.pictures.push_back(texture);
  read_.emplace(std::string(path), texture);
  return texture;
}

// Clips are not cached, unlike pictures: each call reads and decodes the file again, so a clip
// needed in several places is best asked for once and shared.
std::shared_ptr<engine::AudioClip> SceneFiles::Clip(std::string_view name) {
  return ReadClip(Common::Logic::Activity::GetAudiosPath(activity_.category, activity_.level, activity_.id) +
                      "/" + language_ + "/" + std::string(name) + ".mp3",
                  name);
}

std::shared_ptr<engine::AudioClip> SceneFiles::SharedClip(std::string_view name) {
  return ReadClip(engine::Paths::Join(engine::Paths::ShippedDataFolder(), std::string(name) + ".mp3"), name);
}

std::shared_ptr<engine::AudioClip> SceneFiles::ReadClip(const std::string& file, std::string_view name) {
  const auto bytes = engine::Files::ReadBytes(file);
  // The clip keeps the short name, while the error below gives the full path.
  auto clip = bytes ? engine::AudioClip::FromMp3(*bytes, std::string(name)) : nullptr;
  if (clip == nullptr) engine::log::Error(activity_.Name() + ": no sound in \"" + file + "\"");
  return clip;
}

}  // namespace Common::Kit
