#pragma once
// The intro's language chooser: one button makes "es" current and the other "ca"; either hides the
// intro screen and the chooser itself.

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "foundation/locale/i_intro_screen.h"

class ChangeLanguajeUI : public engine::Cloneable<ChangeLanguajeUI, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "ChangeLanguajeUI";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene values. `intro` is a component that implements IIntroScreen; any other is not hidden.
  engine::Handle<engine::Object> button;
  engine::Handle<engine::Object> esButton;
  engine::Handle<engine::Object> caButton;
  engine::Handle<engine::Component> intro;

  void OnEsButtonClick(engine::Object& clicked);
  void OnCaButtonClick(engine::Object& clicked);

  void VisitReferences(engine::ReferenceVisitor& visitor) override {
    visitor(button);
    visitor(esButton);
    visitor(caButton);
    visitor(intro);
  }

 protected:
  void Start() override;

 private:
  void Choose(std::string_view cultureName);
};
