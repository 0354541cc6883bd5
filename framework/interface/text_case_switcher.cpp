/*
 * Keeps a set of labels and label pairs in one letter case. Awake collects them from the
 * containers and the explicit targets and applies the default case; the Add overloads extend the
 * set at run time and apply the current case again. Switching goes through ToUpper or ToLower to
 * Apply, which rewrites plain labels, refreshes the pairs and then raises OnStateChanged.
 */
#include "framework/interface/text_case_switcher.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/text/casing.h"
#include "foundation/extensions/string_extensions.h"
#include "framework/interface/ui_multiple_label.h"

namespace Common::Interface {

std::string TextCaseSwitcher::ToCase(std::string_view text, Case textCase) {
  // The lower form cannot restore what capitals replaced: "Hello" becomes "HELLO" and stays so
  // when switched back.
  return textCase == Case::Upper ? engine::text::ToUpper(text) : StringExtensions::ToTitleCase(text, false);
}

void TextCaseSwitcher::Awake() {
  labels.clear();
  multiples.clear();
  for (const auto& container : containers) {
    if (auto* o = container.Get()) {
      for (auto* label : o->GetComponentsInChildren<engine::UILabel>(true)) labels.emplace_back(label);
    }
  }
  // A label that is both a target and under a container is listed twice; it is then rewritten
  // twice with the same result.
  labels.insert(labels.end(), targets.begin(), targets.end());
  for (const auto& container : containers) {
    if (auto* o = container.Get()) {
      for (auto* pair : o->GetComponentsInChildren<UIMultipleLabel>(true)) multiples.emplace_back(pair);
    }
  }
  multiples.insert(multiples.end(), targetsMultiple.begin(), targetsMultiple.end());
  // Comes after both lists are filled, because Apply needs the pairs to know which labels to leave
  // alone. Listeners already connected are notified of this first switch too.
  if (defaultCase == Case::Lower) {
    ToLower();
  } else {
    ToUpper();
  }
}

void TextCaseSwitcher::ToUpper() {
  upper = true;
  Apply(Case::Upper);
}

void TextCaseSwitcher::ToLower() {
  upper = false;
  Apply(Case::Lower);
}

void TextCaseSwitcher::Apply(Case textCase) {
  for (const auto& handle : labels) {
    auto* label = handle.Get();
    // Checked at each switch and not while collecting, so a pair added later also protects labels
    // that are already listed.
    if (label == nullptr || IsFormOfPair(*label)) continue;
    label->SetText(ToCase(label->text(), textCase));
  }
  for (const auto& handle : multiples) {
    if (auto* pair = handle.Get()) pair->Refresh(textCase);
  }
  OnStateChanged.Raise(*this);
}

bool TextCaseSwitcher::IsFormOfPair(const engine::UILabel& label) const {
  return std::any_of(multiples.begin(), multiples.end(), [&](const engine::Handle<UIMultipleLabel>& handle) {
    const auto* pair = handle.Get();
    return pair != nullptr && (pair->labelUp.label.Get() == &label || pair->labelDown.label.Get() == &label);
  });
}

void TextCaseSwitcher::Toggle() {
  upper = !upper;
  if (upper) {
    ToUpper();
  } else {
    ToLower();
  }
}

void TextCaseSwitcher::Refresh() {
  if (upper) {
    ToUpper();
  } else {
    ToLower();
  }
}

void TextCaseSwitcher::Add(engine::Object& object, Type type) {
  switch (type) {
    case Type::UILabel:
      for (auto* label : object.GetComponentsInChildren<engine::UILabel>(true)) labels.emplace_back(label);
      break;
    case Type::Text:
      // Nothing is collected, yet the Refresh below still runs and raises OnStateChanged.
      break;
    case Type::UIMultipleLabel:
      for (auto* pair : object.GetComponentsInChildren<UIMultipleLabel>(true)) multiples.emplace_back(pair);
      break;
  }
  Refresh();
}

void TextCaseSwitcher::Add(engine::UILabel& label) {
  labels.emplace_back(&label);
  Refresh();
}

void TextCaseSwitcher::Add(UIMultipleLabel& label) {
  multiples.emplace_back(&label);
  Refresh();
}

}  // namespace Common::Interface
