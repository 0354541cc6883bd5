#pragma once
// A localised text shown in the UI label of its own object (see I18nUIBase).

#include <string>
#include <string_view>

#include "engine/scene/handle.h"
#include "engine/ui/ui_label.h"
#include "foundation/locale/i18n_ui_base.h"

class I18nUILabel : public engine::Cloneable<I18nUILabel, I18nUIBase> {
 public:
  static constexpr std::string_view kTypeName = "I18nUILabel";
  std::string_view TypeName() const override { return kTypeName; }

  // The label on the same object, taken at creation.
  engine::Handle<engine::UILabel> label;

 protected:
  void Awake() override;
  void SetLabel(const std::string& text) override;
};
