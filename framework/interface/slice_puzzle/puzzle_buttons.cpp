/*
 * Both handlers run the base click first, then pass the request to the board or the tray if its
 * handle is live.
 */
#include "framework/interface/slice_puzzle/puzzle_buttons.h"

namespace a_4_2_3::Interface {

void UIReturnButton::OnClick() {
  UIButton::OnClick();
  if (auto* board = controller.Get()) board->Return();
}

}  // namespace a_4_2_3::Interface

namespace a_4_2_3::Logic {

void RestoreButton::OnClick() {
  UIButton::OnClick();
  if (auto* tray = dragPool.Get()) tray->Restore();
}

}  // namespace a_4_2_3::Logic
