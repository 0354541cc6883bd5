/*
 * Keeps the state of one square and shows it in two independent ways: the alpha of the square's
 * widget fades the whole square, while the active flag of the picture's object hides or reveals
 * the picture alone. A right square adds the tap, the found mark and the cross. SetSquare deals a
 * picture, SetOk or SetWrong answers a tap, and ResetSquare returns the square to empty before the
 * next deal.
 */
#include "activities/puzzles/a_4_2_2/interface/square_controller.h"

#include <string>

#include "engine/physics/collider2d.h"
#include "foundation/ui/ui_extensions.h"

namespace a_4_2_2::Interface {

void SquareController::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(myTexture);
  visitor(myWidget);
}

// ResetSquare is virtual, so a right square also clears its cross, hint and mark here.
void SquareController::Awake() {
  myWidget = object().GetComponent<engine::UIWidget>();
  ResetSquare();
}

void SquareController::ShowPicture(bool shown) {
  if (engine::UITexture* picture = myTexture.Get()) picture->object().SetActive(shown);
}

// Looks at the picture's own flag only, so a square faded out by Hide can still count as showing
// its picture.
bool SquareController::PictureShown() const {
  const engine::UITexture* picture = myTexture.Get();
  return picture != nullptr && picture->object().activeSelf();
}

// The id is stored even when the picture stays hidden; that is how a right square knows what it
// hides.
void SquareController::SetSquare(int pictureId, const engine::TextureRef& texture, bool enabled) {
  id = pictureId;
  if (engine::UITexture* picture = myTexture.Get()) picture->SetMainTexture(texture);
  ShowPicture(enabled);
}

// The old texture stays on the widget, merely hidden. Id 0 is what marks the square as free.
void SquareController::ResetSquare() {
  id = 0;
  ShowPicture(false);
}

void SquareController::Show() {
  if (engine::UIWidget* widget = myWidget.Get())
    UIExtensions::Animate(*widget, animTime, engine::Prop::Alpha, 1.f);
}

void SquareController::Hide() {
  if (engine::UIWidget* widget = myWidget.Get())
    UIExtensions::Animate(*widget, animTime, engine::Prop::Alpha, 0.f);
}

const engine::MessageTable& RightSquareController::Messages() const {
  static const engine::MessageTable table = engine::MessageTable::For<RightSquareController>(
      Behaviour::Messages(), {{"OnClick", &RightSquareController::OnClick}});
  return table;
}

void RightSquareController::VisitReferences(engine::ReferenceVisitor& visitor) {
  SquareController::VisitReferences(visitor);
  visitor(background);
  visitor(cross);
  visitor(tutorialItem);
}

// A HideWrong still waiting from the last level is stopped, or it would later hide the picture of
// the next one. The background's colour is left to Hide.
void RightSquareController::ResetSquare() {
  SquareController::ResetSquare();
  if (auto* hint = tutorialItem.Get()) hint->Hide();
  marked = false;
  StopCoroutine(kHideWrong);
  if (engine::UISprite* mark = cross.Get()) mark->object().SetActive(false);
}

void RightSquareController::Hide() {
  if (engine::UIWidget* plate = background.Get()) plate->SetColor(engine::Color::White());
  SquareController::Hide();
}

void RightSquareController::SetOk() {
  if (engine::UIWidget* plate = background.Get()) plate->SetColor(okColor);
  ShowPicture(true);
  marked = true;
}

void RightSquareController::SetWrong() {
  ShowPicture(true);
  if (engine::UISprite* mark = cross.Get()) mark->object().SetActive(true);
  // A second wrong tap starts the wait afresh, so the earlier routine cannot cut the new display
  // short.
  StopCoroutine(kHideWrong);
  StartCoroutine(std::string(kHideWrong), HideWrong());
}

engine::Routine RightSquareController::HideWrong() {
  co_await engine::WaitSeconds(hideTime);
  ShowPicture(false);
  if (engine::UISprite* mark = cross.Get()) mark->object().SetActive(false);
}

void RightSquareController::ShowTutorialItem() {
  if (auto* hint = tutorialItem.Get()) hint->Show();
}

bool RightSquareController::IsEnabled() const {
  const auto* collider = object().GetComponent<engine::Collider2D>();
  return collider != nullptr && collider->enabled();
}

// Switches the collider only; the square looks the same while it takes no taps.
void RightSquareController::SetIsEnabled(bool enabled) {
  if (auto* collider = object().GetComponent<engine::Collider2D>()) collider->SetEnabled(enabled);
}

// The square does not judge the tap: it passes itself to the listener, which answers with SetOk or
// SetWrong.
void RightSquareController::OnClick() { OnSelected.Raise(*this); }

}  // namespace a_4_2_2::Interface
