#pragma once
// A label pair that keeps both case forms of its text ready, capitals and ordinary writing, and shows
// one of them, so that it switches back and forth without losing anything.

#include <string>
#include <string_view>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_label.h"
#include "framework/interface/text_case_switcher.h"

namespace Common::Interface {

// Showing a form enables its label component and disables the other's; their objects stay active.
class UIMultipleLabel : public engine::Cloneable<UIMultipleLabel, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.UIMultipleLabel";
  std::string_view TypeName() const override { return kTypeName; }

  using Case = TextCaseSwitcher::Case;

  // One form: the label that shows it, which writes whatever it receives in its own case.
  struct LabelData {
    Case caseType = Case::Upper;
    engine::Handle<engine::UILabel> label;
  };

  // Scene values.
  LabelData labelUp{Case::Upper, {}};
  LabelData labelDown{Case::Lower, {}};

  const std::string& Text() const { return text; }
  // The upper form goes to labelUp, the lower form to labelDown.
  void SetText(std::string_view value);
  engine::Color Color() const { return color; }
  void SetColor(engine::Color value);
  float Alpha() const { return alpha; }
  void SetAlpha(float value);

  // Shows the form of that case while visible.
  void Refresh(Case textCase);
  void Refresh() { Refresh(lastCase); }
  void Show();
  void Hide();

  Case LastCase() const { return lastCase; }
  bool Visible() const { return visible; }

  void VisitReferences(engine::ReferenceVisitor& visitor) override {
    visitor(labelUp.label);
    visitor(labelDown.label);
  }

 protected:
  std::string text;
  engine::Color color = engine::Color::White();
  float alpha = 1;
  Case lastCase = Case::Upper;
  bool visible = true;
};

}  // namespace Common::Interface
