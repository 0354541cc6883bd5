/*
 * Runs the rounds from Init() to the last ResetGame(). Init() reads the alphabet and the vars,
 * then SetGame() deals letters to the slots. CheckLetter() removes each copy picked up from
 * itemLetterList and counts lettersToCompleteRound down; at zero the door opens and roundComplete
 * blocks further pickups until ResetGame() deals again or leaves. Meanwhile BlinkTimeCounter()
 * counts the ticks since the last pickup and makes the nearest copy blink when there are too many.
 */
#include "activities/letters/a_1_2_2/logic/game_logic.h"

#include <algorithm>
#include <set>

#include "activities/letters/a_1_2_2/logic/door_controller.h"
#include "activities/letters/a_1_2_2/logic/item_letter.h"
#include "activities/letters/a_1_2_2/logic/sheep_controller.h"
#include "activities/letters/a_1_2_2/logic/start_point_controller.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/random/shuffle.h"
#include "framework/scene/activity_kit.h"

namespace a_1_2_2::Logic {

namespace {

// Entries are neither trimmed nor dropped: "a, b" gives "a" and " b", "a,,b" has an empty entry in
// the middle, and an empty text gives one empty entry.
std::vector<std::string> SplitAtCommas(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t comma = text.find(','); comma != std::string::npos; comma = text.find(',', start)) {
    out.push_back(text.substr(start, comma - start));
    start = comma + 1;
  }
  out.push_back(text.substr(start));
  return out;
}

// Returns the squared distance, which sorts the same way without a root; points 3 and 4 apart give
// 25, so use it for comparison only.
float Distance2D(const engine::Object& a, const engine::Object& b) {
  const engine::Vec3 p = a.transform().position();
  const engine::Vec3 q = b.transform().position();
  const engine::Vec2 d{p.x - q.x, p.y - q.y};
  return d.x * d.x + d.y * d.y;
}

}  // namespace

void GameLogic::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(letterContainer);
  visitor(door);
  visitor(currentLetterLabel);
  visitor(startPointController);
  visitor(counter);
  visitor(animatedText);
  visitor(caseSwitcher);
  visitor(tutorialItem);
  visitor(sheepController);
  visitor(activity);
  visitor(itemLetterList);
  visitor(blinkingLetter);
  visitor(arrowLetter);
}

void GameLogic::Awake() {
  if (auto* label = currentLetterLabel.Get()) label->SetText("");
}

bool GameLogic::CheckData(std::size_t slots) const {
  const std::string where = "Activity_1_2_2: config.xml, ";
  const std::set<std::string> distinct(characters.begin(), characters.end());
  if (distinct.size() < 2) {
    engine::log::Error(where + "\"labyrinth_data\" alphabet has fewer than two different letters");
    return false;
  }
  // A round completes on a pickup, so zero copies could not end it. The upper bound is exclusive,
  // hence equal bounds are refused as well.
  if (lettersToCompleteRoundMin < 1 || lettersToCompleteRoundMin >= lettersToCompleteRoundMax) {
    engine::log::Error(where + "vars \"lettersToCompleteRoundMin\" " +
                       std::to_string(lettersToCompleteRoundMin) + " and \"lettersToCompleteRoundMax\" " +
                       std::to_string(lettersToCompleteRoundMax) +
                       " leave no copy count (min from 1, below max)");
    return false;
  }
  if (static_cast<int>(slots) <= lettersToCompleteRoundMax - 1) {
    engine::log::Error(where + "var \"lettersToCompleteRoundMax\" " +
                       std::to_string(lettersToCompleteRoundMax) + " asks for up to " +
                       std::to_string(lettersToCompleteRoundMax - 1) + " copies, and the labyrinth has " +
                       std::to_string(slots) + " slots");
    return false;
  }
  if (roundsToWin < 1) {
    engine::log::Error(where + "var \"roundsToWin\" is " + std::to_string(roundsToWin) + ", below 1");
    return false;
  }
  return true;
}

bool GameLogic::Init(Common::Logic::Activity& owner, const std::string& alphabet) {
  // Must be set before SetGame(), which reads the var "blinkLetter" through it.
  activity = &owner;
  characters = SplitAtCommas(alphabet);
  lettersToCompleteRoundMin = owner.Var("lettersToCompleteRoundMin").AsInt();
  lettersToCompleteRoundMax = owner.Var("lettersToCompleteRoundMax").AsInt();
  roundsToWin = owner.Var("roundsToWin").AsInt();
  if (auto* text = animatedText.Get()) text->SetText(owner.Text("ui_animatedText").value_or(""));
  blinkMaxTime = owner.Var("blinkMaxTime").AsFloat();
  std::size_t slots = 0;
  if (auto* container = letterContainer.Get()) {
    // Counts by the same test SetGame() uses to collect slots, an active child with an ItemLetter;
    // keep the two alike.
    container->ForEachChild([&slots](engine::Object& child) {
      if (child.activeSelf() && child.GetComponent<ItemLetter>() != nullptr) ++slots;
    });
  }
  if (!CheckData(slots)) {
    owner.Return();
    return false;
  }
  SetGame();
  // Shown after SetGame(), which has by then linked the next hint and its OnShow handler.
  if (auto* hint = tutorialItem.Get()) hint->Show();
  return true;
}

void GameLogic::SetGame() {
  // Rebuilt from the container each round, because CheckLetter() erases the slots picked up and
  // sorting changes the order.
  itemLetterList.clear();
  if (auto* container = letterContainer.Get()) {
    container->ForEachChild([this](engine::Object& child) {
      if (!child.activeSelf()) return;
      if (auto* slot = child.GetComponent<ItemLetter>()) {
        slot->ResetLetterPosition();
        itemLetterList.emplace_back(slot);
      }
    });
  }
  // The upper bound is excluded, so the index stays in range. An entry listed twice in the
  // alphabet has two chances of being drawn.
  currentLetter =
      characters[static_cast<std::size_t>(engine::random::Range(0, static_cast<int>(characters.size())))];
  if (auto* label = currentLetterLabel.Get()) label->SetText(currentLetter);
  // With bounds 4 and 6 this gives 4 or 5 copies.
  lettersToCompleteRound = engine::random::Range(lettersToCompleteRoundMin, lettersToCompleteRoundMax);
  // The copies go in first and the fillers follow: 5 copies in 12 slots leave 7 fillers. The
  // shuffle below then spreads the copies over the labyrinth.
  letterList.assign(static_cast<std::size_t>(lettersToCompleteRound), currentLetter);
  // Fillers are drawn among the entries that differ from the target, so the draw always ends.
  while (letterList.size() < itemLetterList.size()) {
    const auto pick = Common::Kit::PickFree(characters.size(),
                                            [this](std::size_t i) { return characters[i] != currentLetter; });
    if (!pick) break;
    letterList.push_back(characters[*pick]);
  }
  engine::random::SortByNewGuid(letterList);
  for (std::size_t i = 0; i < itemLetterList.size() && i < letterList.size(); ++i) {
    if (auto* slot = itemLetterList[i].Get()) slot->Init(letterList[i]);
  }
  if (auto* switcher = caseSwitcher.Get()) switcher->ToUpper();
  ++currentRound;
  if (auto* badge = counter.Get()) badge->SetValue(currentRound, true);
  letterBlink = activity.Get() != nullptr && activity->Var("blinkLetter").AsBool();
  blinkTime = 0;
  if (letterBlink) StartCoroutine("BlinkTimeCounter", BlinkTimeCounter());
  // CheckLetter() clears first at the first correct pickup, and a later round needs one, so the
  // hint is wired up in the opening round only.
  if (!first) return;
  // Sorting has to wait until the letters are dealt, since the loop below takes the first slot
  // showing the target as the nearest copy.
  OrderLettersByDistance();
  for (const auto& handle : itemLetterList) {
    ItemLetter* slot = handle.Get();
    if (slot == nullptr || slot->Text() != currentLetter) continue;
    arrowLetter = slot;
    if (auto* hint = tutorialItem.Get()) hint->SetNext(slot->TutorialItem());
    if (auto* arrow = slot->TutorialItem()) {
      const engine::Handle<GameLogic> self(this);
      hintShown.Disconnect();
      hintShown = arrow->OnShow.Connect([self](Common::Interface::UITutorialItem&) {
        if (auto* logic = self.Get()) logic->TutorialItemOnShow();
      });
    }
    break;
  }
}

// Handles one showing only, then disconnects. blinkingLetter stays unset, so BlinkTimeCounter()
// goes on counting beside this blink; if it later picks the same slot, Blink() leaves the running
// tween alone and the slot merely becomes blinkingLetter.
void GameLogic::TutorialItemOnShow() {
  hintShown.Disconnect();
  if (auto* slot = arrowLetter.Get()) slot->Blink(kBlinkSize, -1);
}

void GameLogic::OrderLettersByDistance() {
  const auto* sheep = sheepController.Get();
  if (sheep == nullptr) return;
  const engine::Object& from = sheep->object();
  std::stable_sort(itemLetterList.begin(), itemLetterList.end(),
                   [&from](const engine::Handle<ItemLetter>& a, const engine::Handle<ItemLetter>& b) {
                     // Empty handles sort behind live ones, and two empty ones count as equal,
                     // which keeps the strict ordering std::stable_sort needs.
                     if (a.Get() == nullptr || b.Get() == nullptr) return a.Get() != nullptr;
                     return Distance2D(a->object(), from) < Distance2D(b->object(), from);
                   });
}

// Re-sorts itemLetterList from where the sheep is now, so slot positions in that list must not be
// remembered across calls. Returns null when no copy is left.
ItemLetter* GameLogic::NearestTarget() {
  OrderLettersByDistance();
  for (const auto& handle : itemLetterList) {
    if (ItemLetter* slot = handle.Get(); slot != nullptr && slot->Text() == currentLetter) return slot;
  }
  return nullptr;
}

void GameLogic::CheckLetter(ItemLetter* letter) {
  if (roundComplete || letter == nullptr) return;
  if (letter->Text() != currentLetter) return;
  if (first) {
    first = false;
    for (const auto& handle : itemLetterList) {
      if (auto* slot = handle.Get()) slot->HideTutorialItem();
    }
  }
  letter->Hide();
  --lettersToCompleteRound;
  // The slot keeps its text after Hide(), so it has to leave the list or NearestTarget() could
  // choose it again.
  std::erase(itemLetterList, engine::Handle<ItemLetter>(letter));
  blinkTime = 0;
  // The counter ended itself when this blink began, so it is started anew here. Picking up a
  // different copy leaves the marked one blinking and no counter running.
  if (letter == blinkingLetter.Get()) {
    blinkingLetter = engine::Handle<ItemLetter>();
    StopCoroutine("BlinkTimeCounter");
    if (letterBlink) StartCoroutine("BlinkTimeCounter", BlinkTimeCounter());
    letter->StopBlink(true);
  }
  // Comes after the restart above, so that OnRoundComplete() also stops a counter started a moment
  // ago.
  if (lettersToCompleteRound <= 0) {
    roundComplete = true;
    OnRoundComplete();
  }
}

void GameLogic::OnRoundComplete() {
  if (auto* doorway = door.Get()) doorway->OpenDoor();
  StopCoroutine("BlinkTimeCounter");
}

engine::Routine GameLogic::BlinkTimeCounter() {
  while (letterBlink) {
    co_await engine::WaitSeconds(kBlinkTick);
    ++blinkTime;
    // blinkTime counts ticks, not seconds: with blinkMaxTime at 15 the 16th tick is the first
    // above it, so the blink comes after 16 * 1.5 = 24 seconds.
    if (static_cast<float>(blinkTime) > blinkMaxTime) {
      if (ItemLetter* slot = NearestTarget()) {
        slot->Blink(kBlinkSize, -1);
        blinkingLetter = slot;
      }
      blinkTime = 0;
      co_return;
    }
  }
}

void GameLogic::ResetGame() {
  // From here on roundsToWin is the number of rounds left: starting at 5, the fifth call reaches 0
  // and leads back to the menus.
  --roundsToWin;
  auto* owner = activity.Get();
  if (owner != nullptr) owner->MarkAsCompleted();
  if (roundsToWin > 0) {
    // Cleared before the new deal, as CheckLetter() ignores pickups while it is set. After the
    // last round it stays set.
    roundComplete = false;
    if (auto* text = animatedText.Get()) text->Show(kTextTime);
    letterList.clear();
    itemLetterList.clear();
    if (auto* start = startPointController.Get()) start->MoveToInit();
    if (auto* doorway = door.Get()) doorway->CloseDoor();
    SetGame();
    return;
  }
  if (auto* text = animatedText.Get()) text->Show(kTextTime);
  if (owner != nullptr) owner->Return();
}

}  // namespace a_1_2_2::Logic
