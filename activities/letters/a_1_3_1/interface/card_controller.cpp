/*
 * Handles taps on the cards and keeps what the two kinds share. OnClick ignores a card whose pair
 * number is already in PairsMatched; otherwise it raises OnSelected, hides the hint and calls
 * ChangeCard, which colours the card and, by kind, shows the word or plays the clip.
 * ChangeToNoSelected turns the card back but keeps its number, while ResetCard clears the number
 * too.
 */
#include "activities/letters/a_1_3_1/interface/card_controller.h"

#include <algorithm>

#include "engine/physics/collider2d.h"
#include "engine/scene/object.h"

namespace a_1_3_1::Interface {

std::vector<int>& CardController::PairsMatched() {
  // One list for the whole run of the program: it outlives the scene, so a new game starts with
  // whatever numbers it still holds.
  static std::vector<int> matched;
  return matched;
}

const engine::MessageTable& CardController::Messages() const {
  static const auto table = engine::MessageTable::For<CardController>(
      Behaviour::Messages(), {{"OnClick", &CardController::OnClick}});
  return table;
}

void CardController::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(tutorialItem);
  visitor(spriteCard);
}

void CardController::Awake() {
  if (auto* hint = tutorialItem.Get()) hint->object().SetActive(false);
  SetIsEnabled(false);
}

bool CardController::IsEnabled() const {
  const auto* collider = object().GetComponent<engine::Collider2D>();
  return collider != nullptr && collider->enabled();
}

void CardController::SetIsEnabled(bool enabled) {
  if (auto* collider = object().GetComponent<engine::Collider2D>()) collider->SetEnabled(enabled);
}

void CardController::OnClick() {
  const auto& matched = PairsMatched();
  if (std::find(matched.begin(), matched.end(), id) != matched.end()) return;
  // Listeners hear of the tap before the card turns, so a card colour they set here is overwritten
  // by ChangeCard below.
  OnSelected.Raise(*this);
  if (auto* hint = tutorialItem.Get()) hint->Hide();
  ChangeCard();
}

void CardController::ResetCard() {
  id = 0;
  if (auto* sprite = spriteCard.Get()) sprite->SetColor(cardNoSelected);
  if (auto* hint = tutorialItem.Get()) hint->Hide();
}

void CardController::ChangeCard() {
  if (auto* sprite = spriteCard.Get()) sprite->SetColor(cardSelected);
}

void CardController::ChangeToNoSelected() {
  if (auto* sprite = spriteCard.Get()) sprite->SetColor(cardNoSelected);
  HideFace();
}

void WordCard::VisitReferences(engine::ReferenceVisitor& visitor) {
  // The base call passes on the hint and the card sprite; without it the visitor would miss them.
  CardController::VisitReferences(visitor);
  visitor(labelCard);
}

std::string WordCard::Text() const {
  const auto* label = labelCard.Get();
  return label != nullptr ? label->Text() : std::string();
}

void WordCard::SetText(std::string_view text) {
  if (auto* label = labelCard.Get()) label->SetText(text);
}

void WordCard::SetColor(engine::Color color) {
  if (auto* label = labelCard.Get()) label->SetColor(color);
}

bool WordCard::Showing() const {
  const auto* label = labelCard.Get();
  return label != nullptr && label->Visible();
}

void WordCard::SetCard(std::string_view text, int index) {
  SetText(text);
  id = index;
  // Other cards keep their collider as it was, which is off after Awake.
  if (index == 1) {
    if (auto* hint = tutorialItem.Get()) hint->Show();
    SetIsEnabled(true);
  }
}

void WordCard::ResetCard() {
  CardController::ResetCard();
  SetColor(labelColor);
  SetText("");
  HideFace();
}

void WordCard::ChangeCard() {
  CardController::ChangeCard();
  if (auto* label = labelCard.Get()) label->Show();
}

void WordCard::HideFace() {
  if (auto* label = labelCard.Get()) label->Hide();
}

engine::AudioSource* AudioCard::Source() const { return object().GetComponent<engine::AudioSource>(); }

void AudioCard::SetCard(std::shared_ptr<engine::AudioClip> clip, int index) {
  // Without a source the clip is dropped, yet the card still gets its number.
  if (auto* source = Source()) source->SetClip(std::move(clip));
  id = index;
}

void AudioCard::ChangeCard() {
  CardController::ChangeCard();
  if (auto* source = Source()) source->Play();
}

}  // namespace a_1_3_1::Interface
