#pragma once
// The one message dialog of the shell: a title and a scrolling text for every help, credits and
// settings message, with the grid of category icons, the category icon of an activity's help, the
// help clip, and the settings' action button, each shown on request.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/events/event.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_widget.h"
#include "foundation/numeric/range.h"
#include "framework/interface/ui_base_screen.h"
#include "framework/logic/shell_menus.h"

namespace Common::Interface {

// Its flags (ShowIcons, ShowButton) persist from one use to the next, so every caller sets both.
class UIMessageDialog : public UIBaseScreen, public Common::Logic::IMessageDialog {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.UIMessageDialog";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene values.
  Range size;                                   // limits of the body's height
  int padding = 0;                              // added to the two labels' heights
  engine::Handle<engine::UIWidget> background;  // the body, whose height each show sets
  engine::Handle<engine::UIScrollView> scrollView;
  engine::Handle<engine::UILabel> titleLabel;
  engine::Handle<engine::UILabel> textLabel;
  engine::Handle<engine::Object> close;
  engine::Handle<engine::Object> gridContainer;
  // The category icon of an activity's help, and the sprite of each category by number (entry 0 is
  // never shown).
  engine::Handle<engine::UISprite> icon;
  std::vector<std::string> iconList;
  // The action button (the settings' erase button sits on it).
  engine::Handle<engine::UIWidget> buttonWidget;
  // Where the body's top and bottom edges are, for the parts laid out from them; each show puts
  // them at half the new height above and below the body's centre.
  engine::Handle<engine::Object> topAnchor;
  engine::Handle<engine::Object> bottomAnchor;

  bool titleFontChanged = false;
  int defaultTitleSize = 0;

  bool ShowIcons() const { return showIcons; }
  void SetShowIcons(bool show) { showIcons = show; }
  bool ShowButton() const { return showButton; }
  void SetShowButton(bool show) { showButton = show; }
  // Shows the settings message (the teacher's hold-to-open gesture counts only then).
  bool IsSetting() const override { return isSetting; }

  void SetTitle(const std::string& text);
  void SetText(const std::string& text);
  // For the next show only.
  void SetTitleFontSize(int size);
  // Title height + text height + padding.
  int totalHeight() const;
  // The body's height for the labels as they are and the flags (the show applies it).
  int BodyHeight() const;

  void Show() override;
  // The two flags are not applied: the caller sets ShowIcons and ShowButton first.
  void ShowSettings(bool showIcons, bool showButton);
  // Hides the window, stops the dialog's sound, ends the settings mode.
  void Hide() override;
  bool CanReturn() override { return false; }

  void PlayAudio(std::shared_ptr<engine::AudioClip> clip);
  // Stops the sound and lets the clip go (its owner is about to destroy it).
  void StopAudio();
  void SetIcon(int index);

  // The activity logic's view of it.
  bool IsVisible() const override;
  engine::Connection ConnectShowStarted(std::function<void()> handler) override;
  // When the window has finished showing.
  engine::Connection ConnectShown(std::function<void()> handler);
  engine::Connection ConnectHidden(std::function<void()> handler) override;

 protected:
  void Awake() override;
  void OnApplicationPause(bool paused) override;

 private:
  void Layout(int height);
  engine::Routine ResetScroll();

  bool showIcons = false;
  bool showButton = false;
  bool isSetting = false;
  engine::Handle<engine::AudioSource> audioSource;
};

}  // namespace Common::Interface
