/*
 * Turns the name into a row of pooled letters and paints the tapped one with the picked colour.
 * Load fills the row hidden and without taps; a frame later Delay sizes, measures and shows it.
 * After that two events drive it: a pick in optionsPool moves the hints on and starts the pulse,
 * and a tap on a letter ends the pulse, paints and raises OnSelected.
 */
#include "activities/creative/a_7_2_1/logic/labels_pooleable.h"

#include <string>

#include "activities/creative/a_7_2_1/logic/options_pooleable.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/text/casing.h"
#include "engine/text/utf8.h"

namespace a_7_2_1::Logic {

namespace {

// "03 - Letter", "11 - Letter".
std::string LetterName(int index) { return (index <= 9 ? "0" : "") + std::to_string(index) + " - Letter"; }

}  // namespace

// "Ana" gets size 200 at height 220; nine letters get 180 at 200 in capitals, or 150 at 230 in
// mixed case.
LabelsPooleable::RowLayout LabelsPooleable::LayoutFor(int letters, bool isUpper) {
  if (letters <= 8) return isUpper ? RowLayout{200, 190} : RowLayout{200, 220};
  return isUpper ? RowLayout{180, 200} : RowLayout{150, 230};
}

void LabelsPooleable::VisitReferences(engine::ReferenceVisitor& visitor) {
  PooleableTypedBehaviour::VisitReferences(visitor);
  visitor(tutorialItemPicker);
  visitor(tutorialItemName);
  visitor(optionsPool);
  visitor(horizontalLayout);
}

void LabelsPooleable::Start() {
  if (auto* options = optionsPool.Get()) {
    const engine::Handle<LabelsPooleable> self(this);
    picked_ = options->OnSelected.Connect([self](OptionsPooleable&) {
      if (auto* owner = self.Get()) owner->OnOptionsSelected();
    });
  }
  // Connected first, hidden last: the subscription stays in place while the screen is off.
  object().SetActive(false);
}

int LabelsPooleable::Length() const { return static_cast<int>(engine::text::CodePointCount(userName)); }

void LabelsPooleable::Load(std::string_view name, bool isUpper) {
  userName = std::string(name);
  upper = isUpper;
  if (!tutorialShown) {
    if (auto* hint = tutorialItemPicker.Get()) hint->Show();
  }
  int index = 0;
  for (engine::text::CodePoint c : engine::text::CodePoints(userName)) {
    NameLabel* label = Get();
    // A pool that gives no label ends the row early; the letters already made stay.
    if (label == nullptr) break;
    label->object().SetName(LetterName(index));
    // The first letter is raised whatever the case, so "ana" shows as "A", "n", "a".
    label->Init(index == 0 ? engine::text::ToUpper(c.value) : c.value);
    const engine::Handle<LabelsPooleable> self(this);
    letters_.emplace_back(label->OnSelected.Connect([self](NameLabel& sender) {
      if (auto* owner = self.Get()) owner->OnLabelSelected(sender);
    }));
    ++index;
  }
  ToggleLabels(false);
  StartCoroutine("Delay", Delay());
}

engine::Routine LabelsPooleable::Delay() {
  co_await engine::NextFrame();
  if (auto* layout = horizontalLayout.Get()) {
    layout->childForceExpandWidth = false;
    const RowLayout row = LayoutFor(Length(), upper);
    engine::Vec3 at = layout->transform().localPosition();
    at.y = row.rowY;
    layout->transform().SetLocalPosition(at);
    const auto labels = GetUsedItems();
    float width = 0;
    for (NameLabel* label : labels) {
      label->SetAlpha(1);
      // The size has to be set before LabelWidth, which measures the text at its current font
      // size.
      label->SetTextSize(row.fontSize);
      width += label->LabelWidth();
    }
    // Twelve wide capitals at the table's size would run past the paper and off a narrow screen:
    // such a row takes the size that fits maxWidth.
    if (maxWidth > 0 && width > maxWidth) {
      // At size 180, a row 2400 wide with maxWidth 2000 gets 180 * 2000 / 2400 = 150. The cast
      // rounds down, towards the narrower side.
      const int fitted = static_cast<int>(static_cast<float>(row.fontSize) * maxWidth / width);
      for (NameLabel* label : labels) label->SetTextSize(fitted);
    }
    // Widths are measured again because the size may just have changed; Reposition comes after
    // them so that it places the letters by the final values.
    for (NameLabel* label : labels) label->SetPreferredWidth(label->LabelWidth());
    layout->Reposition();
  }
}

void LabelsPooleable::ToggleLabels(bool enabled) {
  for (NameLabel* label : GetUsedItems()) label->SetIsEnabled(enabled);
}

void LabelsPooleable::OnOptionsSelected() {
  if (!tutorialShown) {
    tutorialShown = true;
    if (auto* hint = tutorialItemPicker.Get()) hint->Hide();
    if (auto* hint = tutorialItemName.Get()) hint->Show();
  }
  if (upper) {
    for (NameLabel* label : GetUsedItems()) label->Blink(true, kBlinkSize, -1);
  }
}

void LabelsPooleable::OnLabelSelected(NameLabel& sender) {
  // The tapped letter has already stopped its own pulse at scale 1; the others ease back.
  for (NameLabel* label : GetUsedItems()) label->StopBlink(false);
  if (auto* hint = tutorialItemName.Get()) hint->Hide();
  const OptionsPooleable* options = optionsPool.Get();
  // Without a picked option the letter keeps its look, yet OnSelected is still raised.
  if (const PatternOption* picked = options != nullptr ? options->SelectedOption() : nullptr) {
    sender.Set(picked->Color());
  }
  OnSelected.Raise(*this);
}

}  // namespace a_7_2_1::Logic
