#pragma once
// The first screen of the app: a loading indicator until the activity list has loaded, then the start
// button (leading to the level selector) with the credits, requirements and language buttons.

#include <string_view>

#include "engine/events/event.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_widget.h"
#include "foundation/locale/i_intro_screen.h"
#include "framework/interface/ui_base_screen.h"

namespace Common::Interface {

class UIIntro : public UIBaseScreen, public IIntroScreen {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.UIIntro";
  std::string_view TypeName() const override { return kTypeName; }
  static constexpr float kFadeTime = 0.5f;

  // Scene values.
  engine::Handle<engine::UIPanel> contentPanel;       // invisible until Init
  engine::Handle<engine::UIWidget> loadingIndicator;  // its parent object goes off after Init
  // Hidden while the intro is shown, shown again when it hides.
  engine::Handle<engine::Object> closeButton;
  engine::Handle<engine::Object> button;  // the start button

  // The base show, then the close button off.
  void Show() override;
  // Hides the window, then the close button on.
  void Hide() override;
  // The back key never leaves the intro.
  void OnReturn() override {}
  // The start button: the intro hides and the level selector shows, together.
  void OnButtonClick();
  // Once the activity list has loaded: the indicator fades out and the content in.
  void Init();
  bool Initialized() const { return initialized_; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  bool initialized_ = false;
  engine::ScopedConnection listLoaded_;
};

}  // namespace Common::Interface
