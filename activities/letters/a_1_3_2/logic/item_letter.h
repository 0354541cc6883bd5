#pragma once
// A slot of the word's header: its letter hidden until the floor letter that fills it has landed, then
// faded in with a sparkle and a chime. Slots are pooled and handed out anew for every word.

#include <string>
#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "foundation/pools/pooleable_typed_behaviour.h"
#include "framework/interface/ui_multiple_label.h"

namespace a_1_3_2::Logic {

class ItemLetter : public engine::Cloneable<ItemLetter, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_1_3_2.Logic.ItemLetter";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kShowTime = 0.5f;

  // Scene values.
  engine::Handle<Common::Interface::UIMultipleLabel> letterLabel;
  engine::Handle<engine::Object> effect;
  engine::Handle<engine::AudioSource> audioSource;

  const std::string& Letter() const { return letter; }
  bool Shown() const;

  // The letter, hidden; the sparkle of the slot's last use switched off, so a reused slot does not
  // sparkle before its letter lands.
  void Init(std::string_view value);
  void HideLetter();
  void ShowLetter();

  void VisitReferences(engine::ReferenceVisitor& visitor) override {
    visitor(letterLabel);
    visitor(effect);
    visitor(audioSource);
  }

 private:
  std::string letter;
};

class LetterManager : public engine::Cloneable<LetterManager, PooleableTypedBehaviour<ItemLetter>> {
 public:
  static constexpr std::string_view kTypeName = "a_1_3_2.Logic.LetterManager";
  std::string_view TypeName() const override { return kTypeName; }
};

}  // namespace a_1_3_2::Logic
