#pragma once
// The gallery's delete button: a tap deletes the picture shown and moves on to the one that followed
// it (or the one before, after the last), or closes the gallery when none is left.

#include <string_view>

#include "engine/messages/message.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_label.h"
#include "framework/interface/gallery.h"

namespace Common::Interface {

class UIDeleteButton : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.UIDeleteButton";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene values.
  engine::Handle<Common::Logic::Gallery> gallery;
  // The page label, "{0} / {1}".
  engine::Handle<engine::UILabel> label;

  const engine::MessageTable& Messages() const override;

  void OnClick();
};

}  // namespace Common::Interface
