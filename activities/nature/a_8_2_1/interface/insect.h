#pragma once
// One hidden insect: its shade shows until a tap turns it to colour. Each showing of its place may flip
// it and move it to a second place.

#include <string_view>

#include "engine/events/event.h"
#include "engine/math/math.h"
#include "engine/messages/message.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_widget.h"

namespace a_8_2_1::Interface {

// On an object with its own widget, a 2D collider and an audio source whose clip is the insect's sound;
// the two sprites lie at the same place under it. The second place is given as the offsets of the
// widget's left and bottom edges from those of its place's picture (`area`, centred on the parent's
// origin): a 0 leaves that side where it is.
class Insect : public engine::Cloneable<Insect, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_8_2_1.Interface.Insect";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kShowTime = 0.5f;

  // Scene values.
  engine::Handle<engine::UISprite> colourSprite;
  engine::Handle<engine::UISprite> shadeSprite;
  bool canFlipHorizontally = false;
  bool canFlipVertically = false;
  bool canMove = false;
  int movePositionX = 0;
  int movePositionY = 0;
  engine::Vec2 area;

  engine::Event<Insect&> OnClickedInsect;

  engine::UIWidget* MyWidget() const { return myWidget.Get(); }
  // Where the scene put it: a showing that draws no move leaves it there.
  engine::Vec3 FirstPlace() const { return firstPlace; }
  engine::UIFlip Flip() const;
  bool TakesTaps() const;

  // Draws the flips and the move again, and shows the shade.
  void ResetInsect();
  void OnClick();
  void ShowInsect();

  const engine::MessageTable& Messages() const override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;

 private:
  void SetFlip(engine::UIFlip flip);
  void EnableCollider(bool enabled);

  engine::Handle<engine::UIWidget> myWidget;
  engine::Vec3 firstPlace;
};

}  // namespace a_8_2_1::Interface
