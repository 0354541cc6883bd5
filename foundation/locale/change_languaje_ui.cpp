/*
 * Lets the player pick one of two languages by button. Start connects the clicks, and each click
 * goes through Choose, which sets the culture, hides the intro screen and switches off this
 * object.
 */
#include "foundation/locale/change_languaje_ui.h"

#include "engine/log/log.h"
#include "engine/text/culture.h"
#include "engine/ui/ui_event_listener.h"
#include "foundation/locale/locale_manager.h"

void ChangeLanguajeUI::Start() {
  if (engine::Object* o = button.Get()) o->SetActive(false);
  // The callbacks hold a handle instead of this, so a click that comes after the component is gone
  // does nothing.
  const engine::Handle<ChangeLanguajeUI> self(this);
  if (engine::Object* es = esButton.Get()) {
    engine::UIEventListener::Get(*es).SetOnClick([self](engine::Object& clicked) {
      if (ChangeLanguajeUI* chooser = self.Get()) chooser->OnEsButtonClick(clicked);
    });
  }
  if (engine::Object* ca = caButton.Get()) {
    engine::UIEventListener::Get(*ca).SetOnClick([self](engine::Object& clicked) {
      if (ChangeLanguajeUI* chooser = self.Get()) chooser->OnCaButtonClick(clicked);
    });
  }
}

void ChangeLanguajeUI::OnEsButtonClick(engine::Object& /*clicked*/) { Choose("es"); }

void ChangeLanguajeUI::OnCaButtonClick(engine::Object& /*clicked*/) { Choose("ca"); }

void ChangeLanguajeUI::Choose(std::string_view cultureName) {
  // A culture that is not found leaves the current one in place, and the chooser still closes.
  if (const auto culture = engine::text::Culture::Find(cultureName))
    LocaleManager::SetCurrentCulture(*culture);
  if (auto* screen = dynamic_cast<IIntroScreen*>(intro.Get())) screen->Hide();
  object().SetActive(false);
}
