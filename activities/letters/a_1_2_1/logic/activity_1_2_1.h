#pragma once
// Activity 1.2.1, the alphabet board: one tile per letter of the language's alphabet; a tap speaks the
// letter, lights its tile and shows its example word and animation. Free play: it counts as completed
// once the board is built, and the child leaves with the header's back button.

#include <string>
#include <string_view>
#include <vector>

#include "activities/letters/a_1_2_1/datamodel/abc_data.h"
#include "engine/audio/audio_source.h"
#include "engine/events/event.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_label.h"
#include "framework/interface/text_case_switcher.h"
#include "framework/logic/activity.h"

namespace a_1_2_1::Logic {

class AnimationsController;
class GridController;

class Activity_1_2_1 : public Common::Logic::Activity {
 public:
  static constexpr std::string_view kTypeName = "a_1_2_1.Logic.Activity_1_2_1";
  std::string_view TypeName() const override { return kTypeName; }

  using TextCaseSwitcher = Common::Interface::TextCaseSwitcher;

  // Scene references. caseSwitcher and textWitcher may be the same switcher: the scene's case button
  // toggles it, and the activity never does.
  engine::Handle<engine::UIGrid> grid;
  engine::Handle<GridController> gridController;
  engine::Handle<engine::AudioSource> fxAudioSource;           // the letters' names
  engine::Handle<engine::AudioSource> animationFxAudioSource;  // the animations' sounds
  engine::Handle<AnimationsController> animationsController;
  engine::Handle<TextCaseSwitcher> caseSwitcher;  // the tiles' letters
  engine::Handle<engine::UILabel> wordLabel;
  engine::Handle<TextCaseSwitcher> textWitcher;  // the case of the word label

  Activity_1_2_1() = default;

  engine::AudioSource* FxAudioSource() const { return fxAudioSource.Get(); }
  engine::AudioSource* AnimationFxAudioSource() const { return animationFxAudioSource.Get(); }
  engine::Object* LastAnimation() const { return lastAnimation.Get(); }
  void SetLastAnimation(engine::Object* animation) { lastAnimation = animation; }

  // The two texts in the current culture, and their entries.
  const std::string& AlphabetText() const { return alphabet; }
  const std::string& WordsText() const { return words; }
  const std::vector<std::string>& AlphabetCharList() const { return alphabetCharList; }
  const std::vector<std::string>& WordsList() const { return wordsList; }

  // The two-letter code of the app's current culture; without the app's texts (the scene on its own),
  // that of the activity's own texts.
  std::string CurrentLanguage() const;

  void DoReset() override {}
  void Validate() override {}
  // Asks for the board's data ("abc_data"); the board is built when it arrives.
  void OnActivityLoaded() override;
  void Dispose() override;

  // The data has arrived: one tile per letter, completion, and the layout one frame later.
  void BuildBoard(const DataModel::ABCData& abc);

  // The word label shows `text` all in capitals when textWitcher is upper, else as ToTitleCase does.
  void SetWord(std::string_view text);
  // First character in capitals, every other in small letters; empty stays empty.
  void ToTitleCase(std::string_view mText);
  // textWitcher switched: the word on display again, in the new case.
  void OnStateChanged(TextCaseSwitcher& sender);

 protected:
  // The base's creation, then an empty word label.
  void Awake() override;

 private:
  engine::Routine GridReposition();

  std::string alphabet;
  std::string words;
  std::vector<std::string> alphabetCharList;
  std::vector<std::string> wordsList;
  engine::Handle<engine::Object> lastAnimation;
  engine::ScopedConnection stateChanged_;
};

}  // namespace a_1_2_1::Logic
