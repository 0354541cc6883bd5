/*
 * Runs one-line fields around one shared focus handle: Select takes the focus from the previous
 * field, and Update works only for the field that holds it. Typed text goes through Insert and
 * Append, Backspace cuts the end and SetValue replaces the whole; a change of the value ends in
 * Changed, which refreshes label and caret before it raises onChange. ShowCaret sets only the
 * caret's alpha, PlaceCaret only its local x.
 */
#include "engine/ui/ui_input.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/text/utf8.h"
#include "engine/time/clock.h"

namespace engine {

namespace {

// One focused field at a time. A handle, so a field destroyed with its world reads as none.
Handle<UIInput>& Focused() {
  static Handle<UIInput> focused;
  return focused;
}

// Control characters (a line feed, a tab) have no place in a one-line field.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

// The text cut to its first `limit` code points; the whole text for a limit of 0 or less.
std::string_view FirstCodePoints(std::string_view text, int limit) {
  if (limit <= 0) return text;
  int count = 0;
  for (const text::CodePoint c : text::CodePoints(text)) {
    if (count == limit) return text.substr(0, c.offset);
    ++count;
  }
  return text;
}

// Where the label's text starts and ends along x, in the label's own space.
struct TextSpan {
  float left;
  float right;
};
TextSpan SpanOf(UILabel& label) {
  // Laid out before the rectangle is read, since a label that resizes to its text changes its
  // rectangle here.
  label.ProcessText();
  const Rect rect = label.localRect();
  const float width = label.printedSize().x;
  UILabel::Alignment align = label.alignment();
  if (align == UILabel::Alignment::Automatic) {
    const float x = UIWidget::PivotOffset(label.pivot).x;
    align = x < 0.25f ? UILabel::Alignment::Left
                      : (x > 0.75f ? UILabel::Alignment::Right : UILabel::Alignment::Center);
  }
  switch (align) {
    case UILabel::Alignment::Left:
      return {rect.x, rect.x + width};
    case UILabel::Alignment::Right:
      return {rect.x + rect.width - width, rect.x + rect.width};
    default:
      break;
  }
  const float centre = rect.x + rect.width / 2;
  return {centre - width / 2, centre + width / 2};
}

}  // namespace

const MessageTable& UIInput::Messages() const {
  static const MessageTable table =
      MessageTable::For<UIInput>(Behaviour::Messages(), {{"OnClick", &UIInput::OnClick}});
  return table;
}

void UIInput::VisitReferences(ReferenceVisitor& visitor) {
  visitor(label);
  visitor(caret);
}

void UIInput::Awake() {
  UpdateLabel();
  ShowCaret(false);
}

void UIInput::Start() {
  UpdateLabel();
  ShowCaret(isFocused());
}

// Select refuses a field that is not active and enabled; this keeps the same rule for one already
// focused.
void UIInput::OnDisable() { Deselect(); }

void UIInput::OnClick() { Select(); }

UIInput* UIInput::selection() { return Focused().Get(); }

bool UIInput::isFocused() const { return Focused().Get() == this; }

void UIInput::Select() {
  if (isFocused() || !isActiveAndEnabled()) return;
  // The previous field is deselected while it still holds the handle, since Deselect does nothing
  // for a field without the focus.
  if (UIInput* previous = Focused().Get()) previous->Deselect();
  Focused() = this;
  // Restarts the blink, so the caret begins with its visible half.
  caretClock_ = 0;
  PlaceCaret();
  ShowCaret(true);
}

void UIInput::Deselect() {
  if (!isFocused()) return;
  Focused().Reset();
  ShowCaret(false);
}

void UIInput::SetDefaultText(std::string_view text) {
  defaultText_ = std::string(text);
  UpdateLabel();
}

void UIInput::SetValue(std::string_view text) {
  const std::string_view kept = FirstCodePoints(text, characterLimit);
  if (kept == value_) {
    // The value stays the same, but the refresh still shows a changed colour or a newly given
    // label, without raising onChange.
    UpdateLabel();
    return;
  }
  value_ = std::string(kept);
  Changed();
}

bool UIInput::Append(char32_t character) {
  if (IsControl(character)) return false;
  // Text is added only at the end, so the count of code points is also the position the validator
  // receives.
  const auto count = static_cast<int>(text::CodePointCount(value_));
  if (characterLimit > 0 && count >= characterLimit) return false;
  if (onValidate) character = onValidate(value_, count, character);
  if (character == 0) return false;
  text::AppendUtf8(value_, character);
  return true;
}

void UIInput::Insert(std::string_view text) {
  bool added = false;
  // Append stands first in the condition, so it runs for every code point even after one was
  // added; onChange then comes once for the whole text.
  for (const text::CodePoint c : text::CodePoints(text)) added = Append(c.value) || added;
  if (added) Changed();
}

void UIInput::Backspace() {
  if (value_.empty()) return;
  std::size_t last = 0;
  // Ends on the byte offset of the last code point, so erasing from there removes it whole: in
  // "añ" last is 1, and both bytes of the ñ go.
  for (const text::CodePoint c : text::CodePoints(value_)) last = c.offset;
  value_.erase(last);
  Changed();
}

void UIInput::Changed() {
  UpdateLabel();
  onChange.Raise(*this);
}

void UIInput::UpdateLabel() {
  UILabel* shown = label.Get();
  if (shown == nullptr) return;
  if (value_.empty()) {
    shown->SetText(defaultText_);
    Color faded = activeTextColor;
    faded.a *= placeholderAlpha;
    shown->SetColor(faded);
  } else {
    shown->SetText(value_);
    shown->SetColor(activeTextColor);
  }
  PlaceCaret();
}

void UIInput::PlaceCaret() {
  UIWidget* mark = caret.Get();
  UILabel* shown = label.Get();
  if (mark == nullptr || shown == nullptr) return;
  const TextSpan span = SpanOf(*shown);
  // A caret 2 wide has its origin 5 past the end of the text, or 5 before the placeholder while
  // the value is empty.
  const float gap = static_cast<float>(mark->width()) / 2 + 4;
  Vec3 at = mark->transform().localPosition();
  at.x = value_.empty() ? span.left - gap : span.right + gap;
  mark->transform().SetLocalPosition(at);
}

void UIInput::ShowCaret(bool shown) {
  if (UIWidget* mark = caret.Get()) mark->SetAlpha(shown ? 1.f : 0.f);
}

void UIInput::Update() {
  if (!isFocused()) return;
  if (const auto* collider = object().GetComponentInChildren<Collider2D>(true);
      collider != nullptr && !collider->enabled()) {
    Deselect();
    return;
  }
  const Input& input = Input::Current();
  if (!input.inputString().empty()) Insert(input.inputString());
  if (input.GetKeyDown(KeyCode::Backspace)) Backspace();
  if (input.GetKeyDown(KeyCode::Return)) {
    Deselect();
    return;
  }
  caretClock_ += Time::unscaledDeltaTime();
  // With half a blink of 0.5, a clock of 0.3 shows the caret, 0.7 hides it, and 1.2 shows it again
  // as its remainder is 0.2.
  ShowCaret(std::fmod(caretClock_, 2 * kCaretBlinkSeconds) < kCaretBlinkSeconds);
}

}  // namespace engine
