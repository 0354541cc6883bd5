#pragma once
// The projector's five vowel buttons together: their letters in the chosen case, their names said,
// the judgement of a vowel against the picture's, and every button switched on or off at once.

#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/time/routine.h"
#include "framework/interface/sheeps.h"
#include "framework/interface/text_case_switcher.h"

namespace a_1_1_2::Logic {
class Activity_1_1_2;
}

namespace a_1_1_2::Interface {

class ChangeVowels;
class Vowel;

// On the object whose children are the five vowels; its own audio source says their names.
class VowelsController : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "a_1_1_2.Interface.VowelsController";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr std::string_view kVowelsVar = "vowels";
  static constexpr float kShowTime = 1;   // the word's fade in and out
  static constexpr float kHoldTime = 3;   // from the judgement to the fade out
  static constexpr float kWrongTime = 2;  // the wrong mark, every button off
  static constexpr int kJumps = 20;

  // Scene values.
  engine::Handle<Logic::Activity_1_1_2> activity;
  engine::Handle<Common::Interface::TextCaseSwitcher> switcher;
  engine::Handle<::a_1_1_2::Interface::ChangeVowels> changeVowels;
  engine::Handle<Common::Interface::Sheeps> sheepLauncher;

  const std::vector<engine::Handle<Vowel>>& VowelList() const { return vowelList; }
  bool VowelsCase() const { return vowelsCase; }
  bool AnyVowelClicked() const { return anyVowelClicked; }
  int CorrectVowelId() const { return correctVowelId; }
  void SetCorrectVowelId(int id) { correctVowelId = id; }

  // The vowels found, listened to, given their letters in the case of Var "vowels" and their names.
  void Init();
  // The five vowels, the case button and the speak button.
  void ChangeColliders(bool activate);
  // Fades the word in (1) or out (0); the next picture follows a fade out.
  void ShowTextImage(int activate);
  void NextImage();
  // Toggles the case and renames the five letters.
  void ChangeVowels();
  // Says the vowel's name; answers its length in seconds (0 without a clip).
  float PlayName(int id);
  bool IsVowelCorrect(const Vowel& vowel) const;
  void CheckVowel(Vowel& vowelClicked);
  void SetTutorialItem();
  void OnVowelClick(Vowel& sender);

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;

 private:
  void RenameVowels();
  engine::Routine ShowOK();
  engine::Routine ShowWrong(engine::Handle<Vowel> vowelClicked);

  engine::Handle<engine::AudioSource> nameLocution;
  std::vector<engine::Handle<Vowel>> vowelList;
  bool vowelsCase = true;
  bool anyVowelClicked = false;
  int correctVowelId = 0;
  std::vector<engine::ScopedConnection> clicks_;
};

}  // namespace a_1_1_2::Interface
