#pragma once
// One slot showing one piece of clothing: in a row, where a tap wears the piece or takes it off, or
// on the sheep, where it shows what the sheep wears.

#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/messages/message.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_sprite.h"

namespace a_7_1_1::Logic {

class Activity_7_1_1;
class Cloths;

// A row's slot carries a 2D collider and an audio source with its click; the sheep's slots have
// neither and no row.
class SheepCloth : public engine::Cloneable<SheepCloth, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_7_1_1.Logic.SheepCloth";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene values.
  engine::Handle<Activity_7_1_1> activity;
  engine::Handle<engine::UISprite> sprite;
  engine::Handle<engine::Object> selection;  // the marker shown while this piece is worn
  engine::Handle<Cloths> cloths;

  // The list position it shows.
  int Id() const { return id; }
  void SetId(int value) { id = value; }
  bool Selected() const;
  // -1 hides the picture and keeps the position; any other shows that piece.
  void SetImage(int clothId);
  void SelectionState(bool shown);
  void SetColliderEnabled(bool enabled);

  // The toolkit's click: the click sound, then the piece worn, or taken off when it was.
  void OnClick();

  const engine::MessageTable& Messages() const override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Start() override;

 private:
  int id = -1;
  engine::Handle<engine::AudioSource> clothSound;
};

}  // namespace a_7_1_1::Logic
