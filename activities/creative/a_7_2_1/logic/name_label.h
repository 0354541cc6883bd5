#pragma once
// One letter of the child's name on the letters screen: the letter drawn large (white until it is
// painted, a pale mask over it until then), tappable only while the letters take taps, pulsing while
// they wait for a tap in capitals, and taking the colour picked when tapped.

#include <string_view>

#include "engine/events/event.h"
#include "engine/math/math.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/time/routine.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_layout_element.h"
#include "engine/ui/ui_widget.h"

namespace a_7_2_1::Logic {

// The object carries the widget whose alpha shows the letter (its canvas group), the layout element,
// the box collider that takes the taps and the audio source of its tap; `text` and `textMask` are
// labels on children of it.
class NameLabel : public engine::Cloneable<NameLabel, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_7_2_1.Logic.NameLabel";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kBlinkTime = 0.5f;
  // Room above and below the letter that still takes its tap, as a share of the font size.
  static constexpr float kTapHeight = 1.2f;

  // Scene values.
  engine::Handle<engine::UIWidget> canvasGroup;
  engine::Handle<engine::UILabel> text;
  engine::Handle<engine::UILabel> textMask;
  int textSize = 200;

  engine::Event<NameLabel&> OnSelected;

  NameLabel() = default;
  // A copy keeps the scene values, never the listeners.
  NameLabel(const NameLabel& other)
      : Cloneable(other),
        canvasGroup(other.canvasGroup),
        text(other.text),
        textMask(other.textMask),
        textSize(other.textSize) {}

  // Hidden (alpha 0) and showing `letter` on both texts, the mask shown again.
  void Init(char32_t letter);
  // Paints the letter: the mask goes, the text takes the colour.
  void Set(engine::Color colour);

  std::string_view Text() const;
  int TextSize() const { return textSize; }
  // Both texts at `size`; the collider follows the letter.
  void SetTextSize(int size);
  // Whether the letter takes taps.
  bool IsEnabled() const;
  void SetIsEnabled(bool enabled);
  float Alpha() const;
  void SetAlpha(float alpha);
  // The text's printed width.
  float LabelWidth() const;
  float PreferredWidth() const;
  void SetPreferredWidth(float width);

  // With `resetTransform` the scale first goes back to 1; then a pulse to `size` and back, 0.5 s each
  // way, `loops` times (-1: until stopped).
  void Blink(bool resetTransform, float size, int loops);
  // Only while a pulse runs: stops it, the scale at 1 at once (`resetTransform`) or eased back to 1.
  void StopBlink(bool resetTransform);

  const engine::MessageTable& Messages() const override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;
  // The text shows one frame after the letter comes back from its pool, laid out in its place.
  void OnEnable() override;

  engine::Handle<engine::UILayoutElement> layoutElement;
  engine::Handle<engine::BoxCollider2D> collider;

 private:
  void OnPointerClick();
  void FitCollider();
  void SetTextAlpha(float alpha);
  engine::Routine DelayShow();
};

}  // namespace a_7_2_1::Logic
