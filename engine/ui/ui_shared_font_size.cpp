/*
 * After the frame's work, gathers the enabled labels below the active children, measures each text
 * not met before, and gives every gathered label the smallest size found. Measured sizes are kept
 * by text in fits_, so a repeated text costs a lookup instead of a layout.
 */
#include "engine/ui/ui_shared_font_size.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/ui/ui_label.h"

namespace engine {

void UISharedFontSize::Collect(Object& object) {
  if (auto* label = object.GetComponent<UILabel>(); label != nullptr && label->enabled())
    labels_.push_back(label);
  for (int i = 0; i < object.transform().childCount(); ++i) Collect(object.transform().GetChild(i).object());
}

void UISharedFontSize::LateUpdate() {
  labels_.clear();
  for (int i = 0; i < transform().childCount(); ++i) {
    Object& item = transform().GetChild(i).object();
    if (item.activeSelf()) Collect(item);
  }
  int shared = fontSize;
  for (UILabel* label : labels_) {
    if (label->text().empty()) continue;
    auto it = fits_.find(label->text());
    if (it == fits_.end()) {
      // A label may still hold an earlier shared size, and shrinking from that would measure too
      // small, so it is measured from the full size.
      label->SetFontSize(fontSize);
      label->ProcessText();
      it = fits_.emplace(label->text(), label->finalFontSize()).first;
    }
    shared = std::min(shared, it->second);
  }
  shared_ = shared;
  for (UILabel* label : labels_) label->SetFontSize(shared);
}

}  // namespace engine
