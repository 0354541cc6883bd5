#pragma once
// One font size for a set of labels: the largest at which every one of them fits its rectangle, so
// a page of titles reads evenly instead of each title shrinking on its own.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class UILabel;

// Sits on the object whose children are the items (tiles of a grid); every label of an active
// child counts, shown or not, so that showing one does not resize the others. The labels share one
// font and one size of rectangle, and shrink their content to fit (UILabel::Overflow::ShrinkContent).
class UISharedFontSize : public Cloneable<UISharedFontSize, Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "engine.UISharedFontSize";
  std::string_view TypeName() const override { return kTypeName; }

  // The largest size a label takes.
  int fontSize = 30;

  // The size the labels share now (0 before the first layout).
  int sharedSize() const { return shared_; }

 protected:
  // After the frame's work has set the texts. A text is measured the first time it is seen.
  void LateUpdate() override;

 private:
  void Collect(Object& object);

  std::unordered_map<std::string, int> fits_;
  std::vector<UILabel*> labels_;
  int shared_ = 0;
};

}  // namespace engine
