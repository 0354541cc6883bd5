/*
 * Shows one picture of the menu and marks it when chosen. Awake makes the button transparent, and
 * SetData later stores the puzzle, sets its picture and fades the button in. Enabled buttons
 * register in one static list shared by all instances, which is how OnClick reaches the other
 * frames to turn them white. OnEnable and OnDisable keep that list up to date.
 */
#include "framework/interface/slice_puzzle/ui_picture_button.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "foundation/ui/ui_extensions.h"

namespace a_4_2_3::Interface {

const engine::MessageTable& UIPictureButton::Messages() const {
  // Built on the first call and shared by all picture buttons; it extends the base table, so the
  // inherited messages still work.
  static const engine::MessageTable table = engine::MessageTable::For<UIPictureButton>(
      Behaviour::Messages(), {{"OnClick", &UIPictureButton::OnClick}});
  return table;
}

void UIPictureButton::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(tutorialItem);
  visitor(root);
  visitor(frame);
  visitor(uiTexture);
  visitor(stretch);
}

std::vector<engine::Handle<UIPictureButton>>& UIPictureButton::Buttons() {
  // A function-local static is created on first use, so it exists whenever the first button
  // enables.
  static std::vector<engine::Handle<UIPictureButton>> buttons;
  return buttons;
}

void UIPictureButton::Awake() {
  if (engine::UIWidget* look = root.Get()) look->SetAlpha(0);
  if (engine::UITexture* picture = uiTexture.Get())
    stretch = picture->object().GetComponent<StretchTexture>();
  if (isTutorialItem) {
    if (auto* hint = tutorialItem.Get()) hint->Show();
  }
}

void UIPictureButton::OnEnable() {
  DoReset();
  auto& buttons = Buttons();
  // Gone buttons of earlier scenes leave the list here.
  std::erase_if(buttons, [](const engine::Handle<UIPictureButton>& b) { return b.Get() == nullptr; });
  buttons.emplace_back(this);
}

void UIPictureButton::OnDisable() {
  // Removes this button along with any entries whose button is gone, so a button that is enabled
  // again is not listed twice.
  std::erase_if(Buttons(), [this](const engine::Handle<UIPictureButton>& b) {
    const UIPictureButton* button = b.Get();
    return button == nullptr || button == this;
  });
}

void UIPictureButton::DoReset() {
  if (engine::UIWidget* border = frame.Get()) border->SetColor(engine::Color::White());
}

void UIPictureButton::SetData(const DataModel::PuzzleData& puzzle) {
  data = puzzle;
  if (engine::UITexture* picture = uiTexture.Get()) picture->SetMainTexture(puzzle.texture);
  // The fit comes after the picture is set, so it runs with the new texture in place.
  if (StretchTexture* fit = stretch.Get()) fit->DoStretch();
  if (engine::UIWidget* look = root.Get()) UIExtensions::Animate(*look, kFadeTime, engine::Prop::Alpha, 1.f);
}

void UIPictureButton::OnClick() {
  for (const auto& handle : Buttons()) {
    if (UIPictureButton* button = handle.Get()) button->DoReset();
  }
  // Must follow the loop: this button is normally in the list as well, and resetting it afterwards
  // would wipe out the mark.
  if (engine::UIWidget* border = frame.Get()) border->SetColor(selectedColor);
  if (auto* source = object().GetComponent<engine::AudioSource>()) source->Play();
}

}  // namespace a_4_2_3::Interface
