#pragma once
// Switches the words of a scene between capitals ("upper") and ordinary writing with a capital initial
// ("lower"), for young readers who know capital letters first.

#include <string>
#include <string_view>
#include <vector>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_label.h"

namespace Common::Interface {

class UIMultipleLabel;

// Plain labels are rewritten in place: upper is the whole text in capitals; lower capitalises the first
// character and leaves every other as it is, so capitals switched to lower stay capitals, and a text of
// one character becomes a small letter. A label pair (UIMultipleLabel) keeps both forms and only shows
// one of them. The labels that a registered pair shows are left to the pair, even when they lie under a
// container, so that switching never overwrites one of its forms with the other.
//
// The switcher is in its default case from its creation on: it gathers its labels and applies that case
// in its creation hook.
class TextCaseSwitcher : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.TextCaseSwitcher";
  std::string_view TypeName() const override { return kTypeName; }

  enum class Case { Upper = 0, Lower = 1 };
  // The kinds of component that Add collects. This UI has one kind of text, the label, so Text
  // collects nothing; the value is kept so that scene data numbering the kinds reads the same.
  enum class Type { UILabel = 0, Text = 1, UIMultipleLabel = 2 };

  // The text in the given case form.
  static std::string ToCase(std::string_view text, Case textCase);

  // Scene values.
  Case defaultCase = Case::Lower;
  std::vector<engine::Handle<engine::Object>> containers;  // every label below these is switched
  std::vector<engine::Handle<engine::UILabel>> targets;
  std::vector<engine::Handle<UIMultipleLabel>> targetsMultiple;

  // Raised after every switch.
  engine::Event<TextCaseSwitcher&> OnStateChanged;

  bool Upper() const { return upper; }

  void ToUpper();
  void ToLower();
  // Flips the case and applies it.
  void Toggle();
  // Applies the current case again.
  void Refresh();
  // Every component of that kind below the object (inactive ones included), then Refresh().
  void Add(engine::Object& object, Type type);
  void Add(engine::UILabel& label);
  void Add(UIMultipleLabel& label);
  void CallStateChangeHandler() { OnStateChanged.Raise(*this); }

 protected:
  void Awake() override;

  bool upper = false;
  std::vector<engine::Handle<engine::UILabel>> labels;
  std::vector<engine::Handle<UIMultipleLabel>> multiples;

 private:
  void Apply(Case textCase);
  bool IsFormOfPair(const engine::UILabel& label) const;
};

}  // namespace Common::Interface
