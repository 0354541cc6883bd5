#pragma once
// Activity 7.2.1, paint your name: the child types a name (the case button switches capitals), checks
// it, and paints its letters with the colours of the palette; the painted name can be saved to the
// activity's gallery. Animals walk across the screen meanwhile. Opening the letters screen completes
// the activity; play never ends by itself.

#include <optional>
#include <string_view>

#include "activities/creative/a_7_2_1/datamodel/patterns_data.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_panel.h"
#include "foundation/windows/ui_window.h"
#include "framework/interface/gallery.h"
#include "framework/interface/text_case_switcher.h"
#include "framework/interface/ui_validate_button.h"
#include "framework/logic/activity.h"
#include "framework/logic/capture_manager.h"

namespace a_7_2_1::Logic {

class LabelsPooleable;
class OptionsPooleable;

// config.xml gives the palette under "patterns"; texts.xml the field's placeholder "ui_name". The
// check button takes a tap only once the palette has arrived and while the field holds a name, so the
// letters screen never opens without colours to paint with; a palette without one colour is an error
// that leads back to the selector.
class Activity_7_2_1 : public Common::Logic::Activity {
 public:
  static constexpr std::string_view kTypeName = "a_7_2_1.Logic.Activity_7_2_1";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kOpenDelay = 0.25f;
  static constexpr float kCheckBlinkSize = 1.1f;
  static constexpr float kCanvasFadeTime = 0.3f;
  // Letters a name may have: a longer row would not fit the narrowest screen.
  static constexpr int kNameLimit = 12;

  // Scene values.
  engine::Handle<Common::Logic::CaptureManager> captureManager;
  engine::Handle<Common::Logic::Gallery> gallery;
  engine::Handle<engine::UIPanel> nameCanvas;
  engine::Handle<Common::Interface::TextCaseSwitcher> caseSwitcher;
  engine::Handle<engine::UIInput> nameInput;
  engine::Handle<engine::UILabel> namePrint;
  engine::Handle<engine::Object> nameSelector;
  engine::Handle<engine::Object> nameScreen;
  engine::Handle<LabelsPooleable> namePool;
  engine::Handle<OptionsPooleable> optionsPool;
  engine::Handle<Common::Interface::UIValidateButton> validateButton;

  LabelsPooleable* NamePool() const;
  bool PatternsLoaded() const { return patternsData.has_value(); }
  bool Loading() const { return loading; }
  bool ButtonActive() const { return buttonActive; }

  void DoReset() override {}
  // The check button: opens the letters screen 0.25 s later, once.
  void Validate() override;
  void OnActivityLoaded() override;
  void OnMessageWindowShowStarted(Common::Logic::IMessageDialog& sender) override;
  void OnMessageWindowHide(Common::Logic::IMessageDialog& sender) override;
  void OnUnloadStarted(Common::Logic::ActivityController& sender) override;

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  // The capture into the gallery's folder, the name field's case, and the letters hidden while the
  // gallery shows.
  void Start() override;
  // The check button follows the field: enabled and pulsing while it holds a name.
  void Update() override;

  std::optional<DataModel::PatternsData> patternsData;
  bool loading = false;
  bool buttonActive = false;

 private:
  void OnPatterns(DataModel::PatternsData data);
  void OnNameChanged();
  void OnCaseChanged(Common::Interface::TextCaseSwitcher& sender);
  void SetCanvasAlpha(float alpha);
  engine::Routine Delay();

  engine::ScopedConnection nameChanged_;
  engine::ScopedConnection caseChanged_;
  engine::ScopedConnection galleryShows_;
  engine::ScopedConnection galleryHides_;
};

}  // namespace a_7_2_1::Logic
