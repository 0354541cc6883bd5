#pragma once
// The keyboard on the screen for children at a touch screen without keys: capital letters A to Z, Ñ
// and Ç, space, delete and OK. It shows while a text field is focused and types into that field, as
// typed text does; OK gives the focus up, and the keyboard goes.

#include <string>
#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"

namespace Common::Interface {

class UIScreenKeyboardKey;

class UIScreenKeyboard : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.UIScreenKeyboard";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene values.
  // Every key lies under it; active exactly while a field is focused.
  engine::Handle<engine::Object> keys;
  // Plays the keys' click; optional.
  engine::Handle<engine::AudioSource> clickSource;

  bool IsShown() const;
  // What a tap on the key does to the focused field; nothing without one.
  void Press(const UIScreenKeyboardKey& key);

 protected:
  // Hidden until a field is focused.
  void Awake() override;
  // Shows or hides the keys as the focus comes and goes.
  void Update() override;
};

class UIScreenKeyboardKey : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.UIScreenKeyboardKey";
  std::string_view TypeName() const override { return kTypeName; }

  enum class Kind { Character, Space, Delete, OK };

  // Scene values.
  engine::Handle<UIScreenKeyboard> keyboard;
  Kind kind = Kind::Character;
  // What a character key types (UTF-8): the key's letter in small writing, as a keyboard without
  // shift types it; a field that wants capitals turns it in its check.
  std::string character;

  const engine::MessageTable& Messages() const override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override { visitor(keyboard); }

 private:
  void OnClick();
};

}  // namespace Common::Interface
