#pragma once
// Hold-to-scroll arrows beside a scroll view: while an arrow is held the view moves one fixed step
// toward that arrow's end every frame, and an arrow goes dim and stops taking touches once the view
// has reached its end.

#include <string_view>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"
#include "engine/ui/ui_scroll_view.h"
#include "framework/interface/ui_button.h"

namespace Common::Interface {

// A button that adds only this: inside an animated window, each change of its enabled state is
// recorded with the window, so the window's own switching of colliders (hide, show) gives it back.
class Arrow : public engine::Cloneable<Arrow, UIButton> {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.Arrow";
  std::string_view TypeName() const override { return kTypeName; }

  void SetIsEnabled(bool enabled) override;
};

// The amount is a single-precision sum of steps, not a product: twenty steps of 0.05 from 0 give a
// little more than 1, so the twentieth pass dims the next arrow and leaves the view where the
// nineteenth put it (0.95). An arrow is dimmed only by the pass that would carry the amount past its
// own end; sitting exactly on the end leaves it lit.
class ArrowsController : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.ArrowsController";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr std::string_view kCheckMovement = "CheckMovement";

  // Scene values.
  engine::Handle<Arrow> prevButton;  // toward the start of the content
  engine::Handle<Arrow> nextButton;  // toward its end
  engine::Handle<engine::UIScrollView> scrollView;
  float offset = 0.05f;  // the step of every pass

  // The position last asked for: 0 the start of the content, 1 its end.
  float currentScrollAmount = 0;

  // Amount 0, previous arrow off, next arrow on; the view is not moved.
  void DoReset();
  // The arrows' press handlers: down starts "CheckMovement" toward that arrow's end; a release of
  // either arrow stops every running "CheckMovement", whichever arrow started it.
  void OnButtonPrev(engine::Object& sender, bool pressed);
  void OnButtonNext(engine::Object& sender, bool pressed);
  // One step back or forward.
  void Rewind();
  void Forward();

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  // Listens to the two arrows' presses, then DoReset.
  void Awake() override;

 private:
  // A pass at once, then one every frame until stopped; one offset a frame, whatever the frame time.
  engine::Routine CheckMovement(int sign);
  void Scroll();

  engine::ScopedConnection prevPress_;
  engine::ScopedConnection nextPress_;
};

}  // namespace Common::Interface
