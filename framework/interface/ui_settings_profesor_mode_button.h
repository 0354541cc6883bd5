#pragma once
// The settings' teacher-mode toggle: while on, children may open only the activities the teacher
// selected, until all of them are completed. The choice is saved at once.

#include <string_view>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_toggle.h"

// Sits on the object of its toggle.
class UISettingsProfesorModeButton : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "UISettingsProfesorModeButton";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene value: whether the object is active from the start.
  bool startEnabled = true;

  // Taken at creation: the toggle on this object.
  engine::Handle<engine::UIToggle> toggle;
  // Until the first enabling, which does not listen yet.
  bool first = true;

  // The toggle changed: teacher mode follows and settings.xml is rewritten.
  void OnToggle(bool on);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // Shows the saved teacher mode, without a notification (it is no new choice).
  void Start() override;

 private:
  engine::ScopedConnection toggleDelegate;
};
