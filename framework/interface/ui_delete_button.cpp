#include "framework/interface/ui_delete_button.h"

#include "engine/text/format.h"

namespace Common::Interface {

const engine::MessageTable& UIDeleteButton::Messages() const {
  static const engine::MessageTable table = engine::MessageTable::For<UIDeleteButton>(
      Behaviour::Messages(), {{"OnClick", &UIDeleteButton::OnClick}});
  return table;
}

void UIDeleteButton::OnClick() {
  Common::Logic::Gallery* shown = gallery.Get();
  if (shown == nullptr) return;
  const Common::Logic::Gallery::DataPtr data = shown->CurrentData();
  if (data == nullptr) return;
  const int index = shown->CurrentPageIndex();
  // Remove deletes exactly the stored path, once it has checked that the file is one of the gallery's.
  shown->Remove(*data);
  const int count = shown->PageCount();
  if (count == 0) {
    shown->Hide();
    return;
  }
  const bool following = index < count;
  const int next = following ? index : index - 1;
  shown->SlideTo(next, following);
  if (auto* text = label.Get()) text->SetText(engine::text::Format("{0} / {1}", next + 1, count));
  shown->UpdateButtons();
}

}  // namespace Common::Interface
