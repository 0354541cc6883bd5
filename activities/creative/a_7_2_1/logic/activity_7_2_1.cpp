/*
 * Leads the child from the name field to the letters screen. The name and the palette arrive
 * independently, and Update turns the check button on only when both are there. Validate tests the
 * same conditions, then starts Delay, which swaps the two screens, fills the letter and colour
 * pools and marks the activity completed. Callbacks hold a handle to the activity, not a bare
 * pointer, because they can run after it is gone.
 */
#include "activities/creative/a_7_2_1/logic/activity_7_2_1.h"

#include <string>

#include "activities/creative/a_7_2_1/logic/labels_pooleable.h"
#include "activities/creative/a_7_2_1/logic/options_pooleable.h"
#include "engine/log/log.h"
#include "engine/text/casing.h"
#include "engine/ui/ui_widget.h"
#include "foundation/extensions/string_extensions.h"
#include "foundation/ui/ui_extensions.h"
#include "foundation/windows/ui_animated_window.h"

namespace a_7_2_1::Logic {

using Common::Interface::TextCaseSwitcher;

void Activity_7_2_1::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(captureManager);
  visitor(gallery);
  visitor(nameCanvas);
  visitor(caseSwitcher);
  visitor(nameInput);
  visitor(namePrint);
  visitor(nameSelector);
  visitor(nameScreen);
  visitor(namePool);
  visitor(optionsPool);
  visitor(validateButton);
}

LabelsPooleable* Activity_7_2_1::NamePool() const { return namePool.Get(); }

void Activity_7_2_1::Start() {
  Activity::Start();
  const engine::Handle<Activity_7_2_1> self(this);
  if (auto* capture = captureManager.Get(); capture != nullptr && gallery.Get() != nullptr) {
    capture->SetImageFolder(gallery->ImagesPath());
  }
  if (auto* field = nameInput.Get()) {
    field->characterLimit = kNameLimit;
    nameChanged_ = field->onChange.Connect([self](engine::UIInput&) {
      if (auto* activity = self.Get()) activity->OnNameChanged();
    });
  }
  if (auto* switcher = caseSwitcher.Get()) {
    caseChanged_ = switcher->OnStateChanged.Connect([self](TextCaseSwitcher& sender) {
      if (auto* activity = self.Get()) activity->OnCaseChanged(sender);
    });
  }
  if (UIAnimatedWindow* window = gallery.Get() != nullptr ? gallery->Window() : nullptr) {
    // SetCanvasAlpha also kills a fade still waiting from an earlier close, so letters cannot
    // reappear over a gallery that was quickly opened again.
    galleryShows_ = window->OnShowStarted.Connect([self](UIWindow&) {
      if (auto* activity = self.Get()) activity->SetCanvasAlpha(0);
    });
    // Read once here and copied into the handler. With an animTime of 0.5 the canvas starts to
    // fade in 0.5 s after the hide begins and is full at 0.8 s.
    const float delay = window->animTime;
    galleryHides_ = window->OnHideStarted.Connect([self, delay](UIWindow&) {
      auto* activity = self.Get();
      engine::UIPanel* canvas = activity != nullptr ? activity->nameCanvas.Get() : nullptr;
      if (canvas == nullptr) return;
      UIExtensions::Animate(*canvas, kCanvasFadeTime,
                            {.prop = engine::Prop::Alpha, .value = 1.f, .delay = delay});
    });
  }
}

void Activity_7_2_1::OnActivityLoaded() {
  const engine::Handle<Activity_7_2_1> self(this);
  LoadCustomData<DataModel::PatternsData>(std::string(DataModel::PatternsData::kXmlRoot),
                                          [self](DataModel::PatternsData patterns) {
                                            if (auto* activity = self.Get())
                                              activity->OnPatterns(std::move(patterns));
                                          });
  if (auto* field = nameInput.Get()) field->SetDefaultText(Text("ui_name").value_or(""));
  // The button starts off whatever the field holds; Update turns it on once OnPatterns has stored
  // a palette.
  if (auto* button = validateButton.Get()) button->SetIsEnabled(false);
  buttonActive = false;
}

void Activity_7_2_1::OnPatterns(DataModel::PatternsData patterns) {
  int colours = 0;
  // Only type 1 counts: types 0, 0, 1 give one colour and pass, while a palette of pictures or
  // unknown types gives 0 and is refused.
  for (const DataModel::PatternData& pattern : patterns.Patterns()) colours += pattern.IsColor() ? 1 : 0;
  if (colours == 0) {
    // The letters could never be painted: the child goes back to choose another activity.
    engine::log::Error("Activity_7_2_1: " + GetConfigPath(category, level, id) +
                       ": <patterns> offers no colour (type 1) to paint with");
    // patternsData stays empty on this path, so PatternsLoaded remains false and the check button
    // cannot come on while the activity closes.
    Return();
    return;
  }
  patternsData = std::move(patterns);
}

// Polls the field each frame. buttonActive makes the enabling and the pulse happen once per change
// from empty to filled; without it Blink would start again every frame. Clearing the field resets
// it, so the next name starts a new pulse.
void Activity_7_2_1::Update() {
  const engine::UIInput* field = nameInput.Get();
  auto* button = validateButton.Get();
  if (field == nullptr || button == nullptr) return;
  if (field->value().empty()) {
    if (button->IsEnabled()) button->SetIsEnabled(false);
    button->StopBlink(true);
    buttonActive = false;
  } else if (!buttonActive && PatternsLoaded()) {
    button->SetIsEnabled(true);
    button->Blink(kCheckBlinkSize, -1);
    buttonActive = true;
  }
}

// Rewrites the text after each edit in the case the switch shows: "ana" becomes "ANA" with
// capitals on and "Ana" otherwise. The rewrite is itself a change and comes back here, where the
// comparison ends the loop.
void Activity_7_2_1::OnNameChanged() {
  engine::UIInput* field = nameInput.Get();
  if (field == nullptr) return;
  const TextCaseSwitcher* switcher = caseSwitcher.Get();
  const bool upper = switcher != nullptr && switcher->Upper();
  const std::string& text = field->value();
  std::string shown = upper ? engine::text::ToUpper(text) : StringExtensions::ToTitleCase(text, false);
  // Setting the same text again changes nothing and raises nothing.
  if (shown != text) field->SetValue(shown);
}

// Turning capitals off makes "ANA" into "ana"; that change then passes through OnNameChanged,
// which restores the capital at the start.
void Activity_7_2_1::OnCaseChanged(TextCaseSwitcher& sender) {
  engine::UIInput* field = nameInput.Get();
  if (field == nullptr) return;
  const std::string& text = field->value();
  const std::string converted = sender.Upper() ? engine::text::ToUpper(text) : engine::text::ToLower(text);
  if (converted != text) field->SetValue(converted);
}

void Activity_7_2_1::Validate() {
  const engine::UIInput* field = nameInput.Get();
  // loading refuses further taps during the 0.25 s before the letters screen opens, so only one
  // Delay is started.
  if (field == nullptr || field->value().empty() || loading || !PatternsLoaded()) return;
  loading = true;
  if (auto* print = namePrint.Get()) print->SetText(field->value());
  StartCoroutine("Delay", Delay());
  if (auto* button = validateButton.Get()) {
    if (auto* widget = button->object().GetComponentInParent<engine::UIWidget>()) widget->SetAlpha(0);
  }
}

engine::Routine Activity_7_2_1::Delay() {
  co_await engine::WaitSeconds(kOpenDelay);
  loading = false;
  if (auto* field = nameInput.Get()) field->Deselect();
  if (auto* selector = nameSelector.Get()) selector->SetActive(false);
  // The screen must be active before the pool loads: LabelsPooleable sits on that object, hid it
  // in its own Start, and runs a coroutine from Load.
  if (auto* screen = nameScreen.Get()) screen->SetActive(true);
  const engine::UIInput* field = nameInput.Get();
  const TextCaseSwitcher* switcher = caseSwitcher.Get();
  if (auto* letters = namePool.Get(); letters != nullptr && field != nullptr) {
    letters->Load(field->value(), switcher != nullptr && switcher->Upper());
  }
  if (auto* options = optionsPool.Get(); options != nullptr && patternsData)
    options->Load(patternsData->Patterns());
  MarkAsCompleted();
}

// Running tweens go first; a delayed fade would otherwise overwrite the value set here a moment
// later.
void Activity_7_2_1::SetCanvasAlpha(float alpha) {
  if (auto* canvas = nameCanvas.Get()) {
    engine::Tween::KillAll(*canvas);
    canvas->SetAlpha(alpha);
  }
}

void Activity_7_2_1::OnMessageWindowShowStarted(Common::Logic::IMessageDialog&) { SetCanvasAlpha(0); }

void Activity_7_2_1::OnMessageWindowHide(Common::Logic::IMessageDialog&) { SetCanvasAlpha(1); }

void Activity_7_2_1::OnUnloadStarted(Common::Logic::ActivityController& sender) {
  Activity::OnUnloadStarted(sender);
  if (auto* canvas = nameCanvas.Get()) canvas->object().SetActive(false);
}

}  // namespace a_7_2_1::Logic
