/*
 * Keeps the on-screen keys in step with the text focus and turns taps into edits. The keyboard
 * polls the selected field in Update to switch the holder of the keys, and a tapped key hands
 * itself to Press, which edits whichever field is selected at that moment.
 */
#include "framework/interface/ui_screen_keyboard.h"

#include "engine/ui/ui_input.h"

namespace Common::Interface {

void UIScreenKeyboard::Awake() {
  if (auto* holder = keys.Get()) holder->SetActive(engine::UIInput::selection() != nullptr);
}

bool UIScreenKeyboard::IsShown() const {
  const engine::Object* holder = keys.Get();
  return holder != nullptr && holder->activeSelf();
}

void UIScreenKeyboard::Update() {
  engine::Object* holder = keys.Get();
  const bool wanted = engine::UIInput::selection() != nullptr;
  // Compared first, so that SetActive runs only when the focus has come or gone and not in every
  // frame.
  if (holder != nullptr && holder->activeSelf() != wanted) holder->SetActive(wanted);
}

void UIScreenKeyboard::Press(const UIScreenKeyboardKey& key) {
  engine::UIInput* field = engine::UIInput::selection();
  // A tap can still arrive between the loss of focus and the next Update; it is dropped before the
  // click sounds.
  if (field == nullptr) return;
  if (auto* source = clickSource.Get(); source != nullptr && source->clip() != nullptr) {
    source->PlayOneShot(source->clip());
  }
  switch (key.kind) {
    case UIScreenKeyboardKey::Kind::Character:
      field->Insert(key.character);
      break;
    case UIScreenKeyboardKey::Kind::Space:
      field->Insert(" ");
      break;
    case UIScreenKeyboardKey::Kind::Delete:
      field->Backspace();
      break;
    case UIScreenKeyboardKey::Kind::OK:
      field->Deselect();
      break;
  }
}

const engine::MessageTable& UIScreenKeyboardKey::Messages() const {
  static const engine::MessageTable table = engine::MessageTable::For<UIScreenKeyboardKey>(
      Behaviour::Messages(), {{"OnClick", &UIScreenKeyboardKey::OnClick}});
  return table;
}

void UIScreenKeyboardKey::OnClick() {
  if (UIScreenKeyboard* owner = keyboard.Get()) owner->Press(*this);
}

}  // namespace Common::Interface
