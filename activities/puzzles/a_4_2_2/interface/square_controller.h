#pragma once
// The squares of the picture-positions grids: a left square shows a picture, a right square hides
// one until it is tapped, then shows it on a coloured square (found) or with a cross for a moment.

#include <string_view>

#include "engine/events/event.h"
#include "engine/math/math.h"
#include "engine/messages/message.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_texture.h"
#include "engine/ui/ui_widget.h"
#include "framework/interface/ui_tutorial_item.h"

namespace a_4_2_2::Interface {

// On the square's object, whose widget's alpha shows and hides the whole square; the picture is a
// child's texture widget.
class SquareController : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "a_4_2_2.Interface.SquareController";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float animTime = 0.5f;

  // Scene values.
  int position = 0;  // the square's index in its grid
  engine::Handle<engine::UITexture> myTexture;

  int Position() const { return position; }
  // The picture on the square; 0 for none.
  int Id() const { return id; }

  void SetSquare(int pictureId, const engine::TextureRef& texture, bool enabled);
  virtual void ResetSquare();
  void Show();
  virtual void Hide();
  bool PictureShown() const;

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;
  void ShowPicture(bool shown);

  int id = 0;
  engine::Handle<engine::UIWidget> myWidget;
};

// Carries the 2D collider the child taps.
class RightSquareController : public SquareController {
 public:
  static constexpr std::string_view kTypeName = "a_4_2_2.Interface.RightSquareController";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float hideTime = 1;
  static constexpr std::string_view kHideWrong = "HideWrong";

  // Scene values.
  engine::Handle<engine::UIWidget> background;
  engine::Handle<engine::UISprite> cross;
  engine::Color okColor = engine::Color::White();
  engine::Handle<Common::Interface::UITutorialItem> tutorialItem;

  engine::Event<RightSquareController&> OnSelected;

  bool Marked() const { return marked; }
  // Hint hidden, not found, cross hidden, and the rest as any square.
  void ResetSquare() override;
  // The background white again, then faded out.
  void Hide() override;
  // Found: the background in okColor, the picture shown.
  void SetOk();
  // The hidden picture with the cross, both hidden again after a second ("HideWrong").
  void SetWrong();
  void ShowTutorialItem();
  bool IsEnabled() const;
  void SetIsEnabled(bool enabled);

  void OnClick();
  const engine::MessageTable& Messages() const override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 private:
  engine::Routine HideWrong();

  bool marked = false;
};

}  // namespace a_4_2_2::Interface
