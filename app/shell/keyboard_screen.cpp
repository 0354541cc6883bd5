#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "app/shell/shell_builders.h"
#include "app/shell/ui_factory.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/files/files.h"
#include "engine/files/paths.h"
#include "engine/text/casing.h"
#include "engine/text/utf8.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_widget.h"
#include "framework/interface/ui_screen_keyboard.h"

namespace app::shell {

using Common::Interface::UIScreenKeyboard;
using Common::Interface::UIScreenKeyboardKey;

namespace {

// In alphabetical order, as children learn the letters; Ñ after N.
constexpr std::array<std::string_view, 3> kRows = {"ABCDEFGHIJ", "KLMNÑOPQRS", "TUVWXYZÇ"};

constexpr engine::Vec2 kKeySize{116, 100};
constexpr float kPitchX = 130;
constexpr float kPitchY = 112;
constexpr engine::Vec2 kPlateSize{1400, 488};
// The keys' centre above the screen's bottom edge.
constexpr float kRaise = kPlateSize.y / 2 + 10;
constexpr float kSpaceWidth = 640;

namespace key_depth {
constexpr int kPlate = 0;
constexpr int kKey = 2;
constexpr int kLetter = 4;
}  // namespace key_depth

const engine::Color kPlateColour{0.93f, 0.95f, 1.f, 0.96f};

// A key: its picture, a collider over it, the press-scale, and what it does; named by its key.
UIScreenKeyboardKey& AddKey(engine::Object& keys, UIScreenKeyboard& keyboard, std::string name,
                            engine::Vec2 at, std::string_view sprite, engine::Vec2 size) {
  engine::Object& node = Node(keys, std::move(name), at);
  Common::Kit::AddButton(
      node, {.sprite = sprite, .depth = key_depth::kKey, .size = size, .pressed = {1.1f, 1.1f, 1}});
  AddClickSound(node);
  auto& key = node.AddComponent<UIScreenKeyboardKey>();
  key.keyboard = keyboard;
  return key;
}

float RowX(int index, int count) {
  return (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * kPitchX;
}

}  // namespace

UIScreenKeyboard& BuildScreenKeyboard(engine::Object& root) {
  engine::Object& screen = Node(root, "Keyboard");
  auto& keyboard = screen.AddComponent<UIScreenKeyboard>();
  auto& source = screen.AddComponent<engine::AudioSource>();
  if (const auto bytes = engine::Files::ReadBytes(
          engine::Paths::Join(engine::Paths::ShippedDataFolder(), "audios/click.mp3"))) {
    source.SetClip(engine::AudioClip::FromMp3(*bytes, "click"));
  }
  keyboard.clickSource = source;

  // Tied to the screen's bottom edge, so it sits there on every screen shape.
  engine::Object& keys = Node(screen, "Keys");
  auto& holder = keys.AddComponent<engine::UIWidget>();
  holder.SetDimensions(0, 0);
  holder.SetAnchors(engine::UIAnchors::Point(root, {0.5f, 0}, {0, kRaise}));
  keys.AddComponent<engine::UIPanel>().SetDepth(depth::kScreenKeyboard);
  keyboard.keys = keys;

  // The plate takes the taps that fall between the keys, so none reaches the activity under it.
  auto& plate =
      StretchedSprite(keys, "Plate", "dialog/panel", {}, kPlateSize, key_depth::kPlate, kPlateColour);
  plate.type = engine::UISprite::Type::Sliced;
  AddBoxCollider(plate.object(), kPlateSize);

  const LabelStyle letter{
      .fontSize = 62, .width = 110, .height = 90, .bold = true, .depth = key_depth::kLetter};
  const float top = 1.5f * kPitchY;
  for (std::size_t row = 0; row < kRows.size(); ++row) {
    const std::vector<std::string> letters = engine::text::Characters(kRows[row]);
    // The last row ends with the delete key.
    const int count = static_cast<int>(letters.size()) + (row + 1 == kRows.size() ? 1 : 0);
    const float y = top - static_cast<float>(row) * kPitchY;
    for (int i = 0; i < static_cast<int>(letters.size()); ++i) {
      const std::string& name = letters[static_cast<std::size_t>(i)];
      auto& key = AddKey(keys, keyboard, name, {RowX(i, count), y}, "selector/tile/background", kKeySize);
      key.kind = UIScreenKeyboardKey::Kind::Character;
      key.character = engine::text::ToLower(name);
      LabelNode(key.object(), "Label", {0, 2}, letter, name);
    }
    if (count > static_cast<int>(letters.size())) {
      AddKey(keys, keyboard, "Delete", {RowX(count - 1, count), y}, "menu/arrow_left", {100, 100}).kind =
          UIScreenKeyboardKey::Kind::Delete;
    }
  }
  const float bottom = top - 3 * kPitchY;
  AddKey(keys, keyboard, "Space", {-160, bottom}, "selector/tile/background", {kSpaceWidth, kKeySize.y})
      .kind = UIScreenKeyboardKey::Kind::Space;
  AddKey(keys, keyboard, "OK", {380, bottom}, "menu/button_ok", {}).kind = UIScreenKeyboardKey::Kind::OK;
  return keyboard;
}

}  // namespace app::shell
