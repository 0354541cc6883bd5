#include "activities/body/a_5_2_3/interface/drop_panel.h"

#include "engine/tween/tween.h"

namespace a_5_2_3::Interface {

void DropPanel::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(tutorialItem);
  visitor(widget);
  visitor(background);
}

void DropPanel::Fade(float alpha, engine::Color colour) {
  // Out-quadratic, every tween's default.
  // The last fade asked for wins over one still under way.
  faceFade.Kill();
  boardFade.Kill();
  if (auto* face = widget.Get()) faceFade = engine::Tween::To(*face, engine::Prop::Alpha, alpha, animTime);
  if (auto* board = background.Get())
    boardFade = engine::Tween::To(*board, engine::Prop::Color, colour, animTime);
}

void DropPanel::Show() { Fade(1, showColor); }

void DropPanel::Hide() { Fade(0, hideColor); }

}  // namespace a_5_2_3::Interface
