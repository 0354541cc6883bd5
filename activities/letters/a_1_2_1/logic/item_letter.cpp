/*
 * Carries a tap from one tile to the rest of the board. Init gives the tile its texts, id, word,
 * animation and the two objects it works with; until then a tap does nothing. OnClick plays the
 * letter's clip, moves the highlight, hands the word to the activity and ends in PlayAnimation.
 * The activity remembers the animation shown last, which lets any tile hide what another one
 * showed.
 */
#include "activities/letters/a_1_2_1/logic/item_letter.h"

#include "activities/letters/a_1_2_1/logic/activity_1_2_1.h"
#include "activities/letters/a_1_2_1/logic/grid_controller.h"
#include "activities/letters/a_1_2_1/logic/item_animation.h"
#include "engine/scene/object.h"
#include "engine/text/casing.h"

namespace a_1_2_1::Logic {

const engine::MessageTable& ItemLetter::Messages() const {
  static const engine::MessageTable table =
      engine::MessageTable::For<ItemLetter>(Behaviour::Messages(), {{"OnClick", &ItemLetter::OnClick}});
  return table;
}

void ItemLetter::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(textUpper);
  visitor(textLower);
  visitor(background);
}

void ItemLetter::Init(std::string_view txt, std::string_view letter, Activity_1_2_1& owner,
                      GridController& grid, ItemAnimation* anim, std::string_view exampleWord) {
  if (auto* label = textUpper.Get()) label->SetText(engine::text::ToUpper(txt));
  if (auto* label = textLower.Get()) label->SetText(engine::text::ToLower(txt));
  id = std::string(letter);
  activity = &owner;
  gridController = &grid;
  itemAnimation = anim;
  word = std::string(exampleWord);
  object().SetName("Letter_" + id);
}

void ItemLetter::SetColor(bool defaultColor) {
  const Color32 back = defaultColor ? defaultLetterBackgroundColor : clickLetterBackgroundColor;
  const Color32 letters = defaultColor ? defaultLetterColor : clickLetterColor;
  if (auto* sprite = background.Get()) sprite->SetColor(back.ToColor());
  if (auto* label = textUpper.Get()) label->SetColor(letters.ToColor());
  if (auto* label = textLower.Get()) label->SetColor(letters.ToColor());
}

ItemAnimation* ItemLetter::Animation() const { return itemAnimation.Get(); }

void ItemLetter::OnClick() {
  Activity_1_2_1* owner = activity.Get();
  if (owner == nullptr) return;  // not yet given its letter
  if (auto clip = owner->Audio(id)) {
    if (auto* source = owner->FxAudioSource()) source->PlayOneShot(clip);
  }
  // Resetting comes first because the list includes this tile: the other way round, its own
  // highlight would be wiped.
  if (GridController* grid = gridController.Get()) grid->ResetAllLetterColor();
  SetColor(false);
  owner->SetWord(word);
  PlayAnimation();
}

void ItemLetter::PlayAnimation() {
  Activity_1_2_1* owner = activity.Get();
  if (owner == nullptr) return;
  // Hiding comes before showing so that a second tap on the same letter switches its animation off
  // and on again, which restarts it through OnEnable.
  if (engine::Object* last = owner->LastAnimation()) last->SetActive(false);
  ItemAnimation* animation = itemAnimation.Get();
  if (animation != nullptr) animation->object().SetActive(true);
  // A letter without an animation stores null, so the next tap has nothing to hide.
  owner->SetLastAnimation(animation != nullptr ? &animation->object() : nullptr);
  engine::AudioSource* source = owner->AnimationFxAudioSource();
  if (source == nullptr) return;
  // Stops the previous letter's sound even when this one has none to play.
  source->Stop();
  if (animation != nullptr && animation->AudioClip() != nullptr) source->PlayOneShot(animation->AudioClip());
}

}  // namespace a_1_2_1::Logic
