#include "framework/logic/player.h"

#include "engine/audio/audio_source.h"
#include "engine/log/log.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/text/casing.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_label.h"

namespace Common::Logic {

void Player::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(circle);
  visitor(input);
  visitor(inputCollider);
}

void Player::Awake() {
  engine::UIInput* field = input.Get();
  if (field == nullptr) {
    engine::log::Error("Player on '" + object().name() + "': no name field set");
    return;
  }
  inputCollider = field->object().GetComponentInChildren<engine::BoxCollider2D>(true);
  if (auto* sprite = circle.Get()) sprite->SetColor(color);
  if (auto* label = field->label.Get()) label->SetColor(color);
  field->activeTextColor = color;
  field->SetValue("");
  field->UpdateLabel();
  field->onValidate = [](std::string_view, int, char32_t added) { return engine::text::ToUpper(added); };
  changed_ = field->onChange.Connect([self = engine::Handle<Player>(this)](engine::UIInput&) {
    if (Player* player = self.Get(); player != nullptr && player->OnInputChanged.HasListeners()) {
      player->OnInputChanged.Raise(*player);
    }
  });
}

void Player::SetDefaultText(std::string_view text) {
  if (auto* field = input.Get()) field->SetDefaultText(text);
}

bool Player::HasName() const {
  const engine::UIInput* field = input.Get();
  return field != nullptr && !field->value().empty();
}

void Player::Select() {
  if (auto* source = object().GetComponent<engine::AudioSource>(); source != nullptr && source->clip()) {
    source->Play();
  }
  if (auto* sprite = circle.Get()) {
    engine::Tween::To(sprite->transform(), engine::Prop::LocalScale,
                      engine::Vec3{kPulseScale, kPulseScale, kPulseScale}, kPulseTime)
        .Loops(-1, engine::LoopType::Yoyo);
  }
}

void Player::Unselect() {
  if (auto* sprite = circle.Get()) {
    engine::Tween::KillAll(sprite->transform());
    sprite->transform().SetLocalScale({1, 1, 1});
  }
}

void Player::DisableInput() {
  if (auto* collider = inputCollider.Get()) collider->SetEnabled(false);
}

}  // namespace Common::Logic
