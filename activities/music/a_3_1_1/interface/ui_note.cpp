#include "activities/music/a_3_1_1/interface/ui_note.h"

#include "activities/music/a_3_1_1/logic/stave.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace a_3_1_1::Interface {

std::string_view UINote::SpriteFor(int id) {
  if (id == 1) return "piano_music_do";
  if (id == 8) return "piano_music_do_sharp";
  if (id >= 9 && id <= 12) return "piano_music_01_sharp";
  return "piano_music_01";
}

void UINote::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(sprite);
  visitor(pooleable);
}

void UINote::OnEnable() { transform().SetLocalScale({kHiddenScale, kHiddenScale, 1}); }

void UINote::Start() { pooleable = object().GetComponentInParent<Logic::Stave>(); }

void UINote::SetColor(engine::Color color) {
  if (auto* picture = sprite.Get()) picture->SetColor(color);
}

void UINote::SetId(int id) {
  if (auto* picture = sprite.Get()) picture->SetSpriteName(SpriteFor(id));
}

void UINote::Show() {
  engine::Tween::To(transform(), engine::Prop::LocalScale, engine::Vec3{1, 1, 1}, animTime)
      .Ease(engine::Ease::InOutExpo);
}

void UINote::Hide() {
  engine::Tween::To(transform(), engine::Prop::LocalScale, engine::Vec3{kHiddenScale, kHiddenScale, 1},
                    animTime)
      .Ease(engine::Ease::InOutExpo)
      .OnComplete([self = engine::Handle<UINote>(this)] {
        UINote* note = self.Get();
        if (note == nullptr) return;
        Logic::Stave* stave = note->pooleable.Get();
        if (stave == nullptr) stave = note->object().GetComponentInParent<Logic::Stave>();
        if (stave != nullptr) stave->Return(*note);
      });
}

void UINote::Blink() {
  transform().SetLocalScale({1, 1, 1});
  engine::Tween::To(transform(), engine::Prop::LocalScale, engine::Vec3{kBlinkScale, kBlinkScale, 1},
                    animTime)
      .Loops(-1, engine::LoopType::Yoyo);
}

void UINote::StopBlink(bool resetTransform) {
  engine::Tween::KillAll(transform());
  if (resetTransform) transform().SetLocalScale({1, 1, 1});
}

}  // namespace a_3_1_1::Interface
