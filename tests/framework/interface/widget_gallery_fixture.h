#pragma once
// A gallery scene of the shared activity widgets, for tests and screenshots only (never shipped):
// buttons, a counter, a pager, a popping text, a static label, tutorial hints and window, drag and
// drop with a creator, and the player deck, laid out on one 1280x720 screen under a UI root.

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/ui_label.h"
#include "framework/interface/ui_pager.h"
#include "tests/framework/interface/ui_widget_scene.h"

namespace widget_test {

// A pager whose pages are only numbers, shown as "n / count" in its label.
class NumberPager : public Common::Interface::UIPager {
 public:
  int pages = 5;
  engine::Handle<engine::UILabel> label;
  int PageCount() const override { return pages; }

 protected:
  void Awake() override;
  void PageChanged() override;
};

struct WidgetGallery {
  Object* root = nullptr;           // "UI Root/Gallery"
  std::vector<std::string> checks;  // what the activity was asked to check
};

// Builds the gallery under `uiRoot` for an activity of level 2 whose texts hold "gallery_title". The
// UI's default atlas and font must be set first (the shipped ones).
void BuildWidgetGallery(Object& uiRoot, WidgetGallery& gallery);

}  // namespace widget_test
