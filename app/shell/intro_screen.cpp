/*
 * Builds the opening screen: logo, loading indicator, start button, two information buttons and
 * the language choice. The indicator and the content panel are handed to the intro component
 * separately, so it can treat waiting and ready as two states of one screen. The close button is
 * made elsewhere and passed in, so it has to exist before this is called.
 */
#include "app/shell/shell_builders.h"
#include "app/shell/ui_factory.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_panel.h"
#include "foundation/locale/locale_data.h"
#include "foundation/locale/locale_switch_ui.h"
#include "framework/interface/ui_intro.h"
#include "framework/interface/ui_intro_button.h"
#include "framework/interface/ui_language_mark.h"

namespace app::shell {

using Common::Interface::UIIntro;
using Common::Interface::UIIntroButton;

namespace {
constexpr float kSpinSeconds = 1.2f;
}

UIIntro& BuildIntro(engine::Object& root, engine::Object& closeButton) {
  engine::Object& screen = Node(root, "Intro");
  AddScreenWindow(screen, {.panelDepth = depth::kIntro});
  auto& intro = screen.AddComponent<UIIntro>();
  intro.backgroundColor = colour::kIntro;
  intro.startsSelected = true;
  intro.closeButton = closeButton;

  SpriteNode(screen, "Logo", "menu/logo", {0, 290}, 5, 1.3f);

  engine::Object& loading = Node(screen, "Loading", {0, -90});
  auto& indicator = SpriteNode(loading, "Indicator", "misc/loading", {}, 5, 1.2f);
  // One full turn takes 1.2 seconds, or 300 degrees a second, and repeats without end. Linear
  // easing keeps the speed even where one turn meets the next, and unscaled time keeps it turning
  // when game time is slowed or stopped.
  engine::Tween::To(indicator.object(), engine::Prop::LocalRotationZ, -360.f, kSpinSeconds)
      .Ease(engine::Ease::Linear)
      .Loops(-1)
      .Unscaled();
  intro.loadingIndicator = indicator;

  engine::Object& content = Node(screen, "Content");
  // The buttons and their labels sit under this panel but the logo and the indicator do not, so
  // changing the panel leaves those two alone.
  auto& panel = content.AddComponent<engine::UIPanel>();
  panel.SetDepth(depth::kIntro);
  intro.contentPanel = panel;

  // The same spot as the loading indicator, whose place it takes.
  engine::Object& start = ButtonNode(content, "ButtonStart", "menu/button_start", {0, -90}, 10);
  intro.button = start;
  LabelNode(content, "StartLabel", {0, -290}, {.fontSize = 80, .width = 700, .height = 110, .bold = true}, "",
            "menu_start");

  engine::Object& bottomLeft = AnchoredNode(content, "BottomLeft", root, at::kBottomLeft, {120, 100});
  ButtonNode(bottomLeft, "ButtonCredits", "menu/button_info", {}, 10).AddComponent<UIIntroButton>().type =
      UIIntroButton::Type::Credits;
  ButtonNode(bottomLeft, "ButtonRequirements", "menu/button_requirements", {140, 0}, 10)
      .AddComponent<UIIntroButton>()
      .type = UIIntroButton::Type::Requirements;

  // Two lasting buttons, so the language can be changed back and forth on the intro; the current one
  // shows in full with a tick.
  engine::Object& bottomRight = AnchoredNode(content, "BottomRight", root, at::kBottomRight, {-120, 100});
  auto& languages = bottomRight.AddComponent<Common::Interface::UILanguageMark>();
  struct Language {
    const char* name;
    const char* code;
    float x;
  };
  for (const Language& language : {Language{"ButtonEs", "es", -140}, Language{"ButtonCa", "ca", 0}}) {
    engine::Object& button = ButtonNode(bottomRight, language.name,
                                        std::string("menu/language_") + language.code, {language.x, 0}, 10);
    auto& choice = button.AddComponent<LocaleSwitchUI>();
    choice.culture = CultureData(std::string(language.code));
    // Buttons and marks are added in the same pass, so equal indexes belong to the same language;
    // keep the two lists in step.
    languages.buttons.emplace_back(choice);
    auto& tick = SpriteNode(button, "Current", "misc/tick", {40, 40}, 11, 0.7f);
    tick.object().SetActive(false);
    languages.marks.emplace_back(tick.object());
  }
  return intro;
}

}  // namespace app::shell
