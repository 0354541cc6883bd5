#pragma once
// One-line text fields: a value shown on a label (a placeholder while it is empty), a caret blinking
// after the text while the field is focused, a limit of characters and a check of every character
// typed. A tap on the field's collider focuses it; typed text, Backspace and Return go to the
// focused field of the world alone, one code point at a time (ñ, ç, à and the ŀ of "l·l" are one each).

#include <functional>
#include <string>
#include <string_view>

#include "engine/events/event.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_widget.h"

namespace engine {

class UIInput : public Cloneable<UIInput, Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "engine.UIInput";
  std::string_view TypeName() const override { return kTypeName; }

  // The old text, the code point index the character would take, and the character: the character
  // to add in its place, or 0 to drop it.
  using Validator = std::function<char32_t(std::string_view text, int position, char32_t added)>;

  // Half a blink: the caret shows this long, then hides this long.
  static constexpr float kCaretBlinkSeconds = 0.5f;

  // Scene values.
  // Shows the value, or the placeholder while the value is empty.
  Handle<UILabel> label;
  // Optional, a widget on a child of the label's object: placed after the text and blinking while
  // the field is focused, hidden otherwise.
  Handle<UIWidget> caret;
  // The value's colour; the placeholder shows in it at placeholderAlpha of its alpha.
  Color activeTextColor{0.2f, 0.2f, 0.2f, 1};
  float placeholderAlpha = 0.5f;
  // Most code points the value holds; 0 for no limit.
  int characterLimit = 0;
  // Checks each character typed; none takes every character as it comes.
  Validator onValidate;

  // Raised after every change of the value, typed or set.
  Event<UIInput&> onChange;

  UIInput() = default;
  // A copy keeps the scene values and the value, never the focus or the listeners.
  UIInput(const UIInput& other)
      : Cloneable(other),
        label(other.label),
        caret(other.caret),
        activeTextColor(other.activeTextColor),
        placeholderAlpha(other.placeholderAlpha),
        characterLimit(other.characterLimit),
        onValidate(other.onValidate),
        value_(other.value_),
        defaultText_(other.defaultText_) {}

  const std::string& value() const { return value_; }
  // Sets the value as it is, cut to characterLimit, without the check; onChange only when it differs.
  void SetValue(std::string_view text);
  // The placeholder.
  const std::string& defaultText() const { return defaultText_; }
  void SetDefaultText(std::string_view text);

  bool isFocused() const;
  // Focuses this field (the one focused before loses the focus).
  void Select();
  // Gives the focus up, when it has it.
  void Deselect();
  // The focused field of the running world, or none.
  static UIInput* selection();

  // Types `text` into the field at its end, as the keys do: every code point goes through the check
  // and is dropped when the check gives 0 or the value holds characterLimit code points.
  void Insert(std::string_view text);
  // Removes the last code point, when there is one.
  void Backspace();

  // Shows the value (or the placeholder) on the label and places the caret; changes do it themselves.
  void UpdateLabel();

  const MessageTable& Messages() const override;
  void VisitReferences(ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;
  // Again, for a field whose label or caret was given after its creation.
  void Start() override;
  // Reads the frame's typed text and keys while focused. A field whose collider has been switched off
  // can no longer be touched, and gives the focus up.
  void Update() override;
  void OnDisable() override;

 private:
  void OnClick();
  // Appends one code point through the check and the limit; whether it was added.
  bool Append(char32_t character);
  void Changed();
  void PlaceCaret();
  void ShowCaret(bool shown);

  std::string value_;
  std::string defaultText_;
  float caretClock_ = 0;
};

}  // namespace engine
