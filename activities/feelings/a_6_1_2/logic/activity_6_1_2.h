#pragma once
// Activity 6.1.2, the picture board for two: both children type their names, then take turns dragging
// pictures from the sources onto the board's empty squares; the board flashes in the colour of the
// child whose turn it is. Undo takes the last picture back; a double tap empties a square. A full
// board fades the music, pops up a congratulation and sets every picture moving; the board can be
// saved to the gallery from the first pass of the turn on. Play never returns by itself.

#include <functional>
#include <string_view>
#include <vector>

#include "activities/feelings/a_6_1_2/logic/player.h"
#include "engine/audio/audio_source.h"
#include "engine/math/math.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"
#include "engine/tween/sequence.h"
#include "engine/ui/ui_sprite.h"
#include "framework/interface/gallery.h"
#include "framework/interface/ui_animated_text.h"
#include "framework/interface/ui_button.h"
#include "framework/interface/ui_gallery_save_button.h"
#include "framework/interface/ui_print_button.h"
#include "framework/interface/ui_tutorial_item.h"
#include "framework/logic/activity.h"

namespace a_6_1_2::Interface {
class UICellDraggableCreator;
class UIGameStartButton;
}  // namespace a_6_1_2::Interface

namespace a_6_1_2::Logic {

class DroppablesPooleable;

// texts.xml gives the name fields' placeholder "ui_name"; config.xml lists nothing. The music plays on
// the root's "Music" source.
class Activity_6_1_2 : public Common::Logic::Activity {
 public:
  static constexpr std::string_view kTypeName = "a_6_1_2.Logic.Activity_6_1_2";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kMusicFadeTime = 0.5f;
  static constexpr float kPopupAnimTime = 1.f;

  // Scene values.
  engine::Handle<engine::AudioSource> audioLoop;
  engine::Handle<Common::Interface::UIAnimatedText> animatedText;
  engine::Handle<Player> player1;
  engine::Color player1Color = engine::Color::White();
  engine::Handle<Player> player2;
  engine::Color player2Color = engine::Color::White();
  engine::Handle<engine::UISprite> gridSprite;
  engine::Handle<Interface::UIGameStartButton> startButton;
  engine::Handle<Common::Interface::UITutorialItem> tutorialItemStart;
  engine::Handle<Common::Interface::UITutorialItem> tutorialItemDrag;
  engine::Handle<DroppablesPooleable> droppables;
  engine::Handle<engine::Object> creatorsContainer;
  engine::Handle<Common::Interface::UIGallerySaveButton> gallerySaveButton;
  engine::Handle<Common::Interface::UIPrintButton> printButton;
  engine::Handle<Common::Logic::Gallery> gallery;
  engine::Handle<engine::BoxCollider2D> galleryButton;

  Player* CurrentPlayer() const { return currentPlayer.Get(); }
  const std::vector<engine::Handle<Interface::UICellDraggableCreator>>& Creators() const { return creators; }

  // After `time` seconds: both name fields off, the first turn, the sources usable, the drag hint
  // shown, then `callback`.
  void DelayRun(float time, std::function<void()> callback);
  // Passes the turn with the board's tint; a pass after the first enables the save button.
  void Advance(bool first);
  // The board is full: the music fades out, the congratulation pops up, the sources are off and the
  // activity is completed.
  void End();
  void ToggleCreators(bool enabled);
  // The first press on a source: the drag hint gives way to the board's.
  void HideDragTutorialItem();

  void DoReset() override {}
  void Validate() override {}
  void OnActivityLoaded() override;

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  // Gathers the sources.
  void Awake() override;
  // The save button stays off until the first pass, also once the gallery has been listed.
  void Start() override;
  // The gallery button takes no tap while the gallery is empty.
  void Update() override;

  std::vector<engine::Handle<Interface::UICellDraggableCreator>> creators;
  engine::Handle<Player> currentPlayer;
  bool dragTutorialHide = false;
  engine::Sequence sequence;

 private:
  void OnInputChanged(Player& sender);
  void startButton_OnSelected(Common::Interface::UIButton& sender);
  engine::Routine Run(float time, std::function<void()> callback);

  engine::ScopedConnection player1Changed_;
  engine::ScopedConnection player2Changed_;
  engine::ScopedConnection started_;
  engine::ScopedConnection saveInitialized_;
};

}  // namespace a_6_1_2::Logic
