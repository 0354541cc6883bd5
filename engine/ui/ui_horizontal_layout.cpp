/*
 * Lays active children out in a row in two passes: the first adds up the widths they ask for, the
 * second places them from left to right. Both passes use the same filter and the same
 * PreferredWidth, so the total matches the cells placed.
 */
#include "engine/ui/ui_horizontal_layout.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_layout_element.h"
#include "engine/ui/ui_widget.h"

namespace engine {

namespace {

bool TakesACell(const Object& child) { return child.activeSelf() && !child.destroying(); }

}  // namespace

float UIHorizontalLayout::PreferredWidth(const Object& child) {
  // A disabled element or a negative preferredWidth leaves the choice to the label or the widget.
  if (const auto* element = child.GetComponent<UILayoutElement>();
      element != nullptr && element->enabled() && element->preferredWidth >= 0) {
    return element->preferredWidth;
  }
  if (auto* label = child.GetComponent<UILabel>()) {
    // Brings printedSize up to date with the label's text before it is read.
    label->ProcessText();
    return label->printedSize().x;
  }
  if (const auto* widget = child.GetComponent<UIWidget>()) return static_cast<float>(widget->width());
  return 0;
}

void UIHorizontalLayout::Reposition() {
  int count = 0;
  float wanted = 0;
  object().ForEachChild([&](const Object& child) {
    if (!TakesACell(child)) return;
    ++count;
    wanted += PreferredWidth(child);
  });
  if (count == 0) return;
  const float gaps = spacing * static_cast<float>(count - 1);
  float width = 0;
  float centre = 0;
  if (const auto* widget = object().GetComponent<UIWidget>()) {
    const Rect rect = widget->localRect();
    width = rect.width;
    centre = rect.x + rect.width / 2;
  }
  // A width of 300 for children asking 50 and 70 with spacing 10 leaves 170, so extra is 85: the
  // cells are 135 and 155 wide and the row starts 150 left of the centre.
  const float extra =
      childForceExpandWidth ? std::max(0.f, width - wanted - gaps) / static_cast<float>(count) : 0.f;
  float x = centre - (wanted + gaps + extra * static_cast<float>(count)) / 2;
  object().ForEachChild([&](Object& child) {
    if (!TakesACell(child)) return;
    const float cell = PreferredWidth(child) + extra;
    Vec3 at = child.transform().localPosition();
    at.x = x + cell / 2;
    child.transform().SetLocalPosition(at);
    x += cell + spacing;
  });
}

}  // namespace engine
