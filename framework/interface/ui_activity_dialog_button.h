#pragma once
// The help button of the header: in the menus, the kinds of activities with their icons; inside an
// activity, its instructions with the spoken help, the music lowered and the effects muted meanwhile.

#include <string_view>

#include "engine/events/event.h"
#include "engine/messages/message.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Common::Logic {
class Activity;
}

namespace Common::Interface {

class UIActivityDialogButton : public engine::Cloneable<UIActivityDialogButton, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.UIActivityDialogButton";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr int kHelpTitleFontSize = 90;

  UIActivityDialogButton() = default;
  UIActivityDialogButton(const UIActivityDialogButton& other)
      : Cloneable(other), originalMusicVolume(other.originalMusicVolume) {}

  // The activity's music volume before the help lowered it.
  float originalMusicVolume = 1;

  void OnClick();
  // The help lowered the music and has not given it back yet.
  bool MusicLowered() const { return musicLowered_; }

  const engine::MessageTable& Messages() const override;

 protected:
  void OnDestroy() override;

 private:
  void OnDialogShown();
  void OnDialogHidden();
  // Gives the activity its music and effects back, once per lowering.
  void Restore();
  // The activity is being left: its clip and its sources go with it, so the help goes first.
  void OnUnloadStarted();
  void Release();

  engine::Handle<Common::Logic::Activity> activity_;
  bool musicLowered_ = false;
  engine::ScopedConnection dialogShown_;
  engine::ScopedConnection dialogHidden_;
  engine::ScopedConnection unloadStarted_;
};

}  // namespace Common::Interface
