/*
 * Runs the judging game as a chain of callbacks and timed routines. Loading the icons wires the
 * buttons, fixes the game's length and draws the first picture, which waits for the start button.
 * A face tap locks both faces and starts PlayMusic; a right one also starts HideIcon, which then
 * draws the next picture or ends the game. The parts share currentIcon: it counts right answers,
 * indexes the circle to light and tells the first draw from later ones.
 */
#include "activities/creative/a_7_1_3/logic/activity_7_1_3.h"

#include <algorithm>
#include <string>
#include <utility>

#include "activities/creative/a_7_1_3/interface/board_texture.h"
#include "activities/creative/a_7_1_3/interface/circle.h"
#include "activities/creative/a_7_1_3/interface/common_button.h"
#include "activities/creative/a_7_1_3/interface/sheep.h"
#include "engine/audio/audio_source.h"
#include "engine/log/log.h"
#include "engine/random/shuffle.h"
#include "framework/interface/game_feedback.h"

namespace a_7_1_3::Logic {

namespace {

constexpr std::string_view kDataRoot = "icons";
constexpr std::string_view kWhere = "Activity_7_1_3: ";
constexpr std::string_view kEndTextId = "game_end";

}  // namespace

void Activity_7_1_3::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(circlesGrid);
  visitor(startButton);
  visitor(goodButton);
  visitor(badButton);
  visitor(boardTexture);
  visitor(animatedText);
  visitor(sheeps);
  visitor(circles);
}

void Activity_7_1_3::OnActivityLoaded() {
  // A handle instead of a bare this, so the callback can check that the activity still exists
  // before touching it.
  engine::Handle<Activity_7_1_3> self(this);
  LoadCustomData<DataModel::IconsData>(std::string(kDataRoot), [self](DataModel::IconsData icons) {
    Activity_7_1_3* activity = self.Get();
    if (activity == nullptr || !activity->TakeIcons(std::move(icons))) return;
    activity->currentIcon = 0;
    activity->LoadGame();
  });
}

bool Activity_7_1_3::TakeIcons(DataModel::IconsData icons) {
  iconsData = std::move(icons);
  totalIcons = static_cast<int>(iconsData.icons.size());
  if (auto* text = animatedText.Get()) text->SetText(Text(kEndTextId).value_or(""));
  engine::Handle<Activity_7_1_3> self(this);
  // Dropping the old connections first keeps a repeated load from wiring a button twice, which
  // would handle one tap two times.
  connections_.clear();
  if (auto* start = startButton.Get()) {
    connections_.emplace_back(start->OnStartClicked.Connect([self](Interface::StartButton&) {
      if (auto* activity = self.Get()) activity->OnStartClicked();
    }));
  }
  for (const bool good : {true, false}) {
    if (auto* face = (good ? goodButton : badButton).Get()) {
      connections_.emplace_back(face->OnFaceClicked.Connect([self, good] {
        if (auto* activity = self.Get()) activity->OnFaceClicked(good);
      }));
    }
  }
  // The order collected here is the order of lighting, as currentIcon indexes this list.
  circles.clear();
  if (const engine::Object* grid = circlesGrid.Get()) {
    for (auto* circle : grid->GetComponentsInChildren<Interface::Circle>(true)) circles.emplace_back(circle);
  }
  // Each right answer takes a picture not shown before and lights its own circle: a game holds no more
  // than either.
  gameLength = std::min({totalIconsGame, totalIcons, static_cast<int>(circles.size())});
  const std::string file = "\"" + GetConfigPath(category, level, id) + "\"";
  // With 10 asked for, 7 pictures and 10 circles, the length is 7 and the warning below is logged.
  // Without a picture or a circle it is 0, and returning false keeps LoadGame from running.
  if (gameLength < 1) {
    Common::Logic::LeaveUnplayable(std::string(kWhere) + file + " has " + std::to_string(totalIcons) +
                                   " <icon> under <icons> for " + std::to_string(circles.size()) +
                                   " circles: nothing to play");
    return false;
  }
  if (gameLength < totalIconsGame) {
    engine::log::Warning(std::string(kWhere) + file + " has " + std::to_string(totalIcons) + " <icon> for " +
                         std::to_string(circles.size()) + " circles: a game is " +
                         std::to_string(gameLength) + " pictures, not " + std::to_string(totalIconsGame));
  }
  return true;
}

void Activity_7_1_3::LoadGame() {
  // Positions already in texturesUsedList are turned down, so no picture repeats until the list is
  // cleared at the game's end.
  const auto pick = engine::random::PickFree(static_cast<std::size_t>(totalIcons), [this](std::size_t i) {
    return std::find(texturesUsedList.begin(), texturesUsedList.end(), static_cast<int>(i)) ==
           texturesUsedList.end();
  });
  if (!pick) return;  // never, as a game is no longer than the pictures
  const int position = static_cast<int>(*pick);
  texturesUsedList.push_back(position);
  if (auto* board = boardTexture.Get()) {
    // Positions count from 0 and texture names from 1: position 4 loads texture "5" and takes its
    // answer from icons[4].
    board->SetTexture(Texture(std::to_string(position + 1)), iconsData.icons[*pick].good);
  }
  if (currentIcon == 0) {
    if (auto* start = startButton.Get()) start->EnabledButton(true);
  } else {
    ShowIcon();
  }
}

void Activity_7_1_3::ShowIcon() {
  if (auto* board = boardTexture.Get()) board->Show();
  for (auto* face : {goodButton.Get(), badButton.Get()}) {
    // A right answer left the colliders off; this turns them on again for the new picture.
    if (face != nullptr) face->EnabledButton(true);
  }
}

void Activity_7_1_3::OnStartClicked() {
  if (auto* board = boardTexture.Get()) board->Show();
  Common::Logic::PlayFeedback(object().GetComponent<engine::AudioSource>(), counterClip);
  for (const auto& handle : circles) {
    if (auto* circle = handle.Get()) circle->Show();
  }
  for (auto* face : {goodButton.Get(), badButton.Get()}) {
    if (face == nullptr) continue;
    face->EnabledButton(true);
    face->ShowTutorial(true);
  }
}

void Activity_7_1_3::OnFaceClicked(bool good) {
  optionSelected = good;
  // Locked at once, before any delay, so a quick second tap cannot start another HideIcon and
  // advance currentIcon twice.
  ToggleOptions(false);
  // The tapped face drops its own hint in OnClick; the other one's has to be hidden from here.
  if (auto* other = (good ? badButton : goodButton).Get()) other->ShowTutorial(false);
  const auto* board = boardTexture.Get();
  if (board != nullptr && optionSelected == board->Good()) {
    StartCoroutine("PlayMusic", PlayMusic(okClip, true));
    StartCoroutine("HideIcon", HideIcon(okClip));
  } else {
    StartCoroutine("PlayMusic", PlayMusic(wrongClip, false));
  }
}

void Activity_7_1_3::ToggleOptions(bool enabled) {
  for (auto* face : {goodButton.Get(), badButton.Get()}) {
    if (face != nullptr) face->EnableCollider(enabled);
  }
}

engine::Routine Activity_7_1_3::PlayMusic(std::shared_ptr<engine::AudioClip> clip, bool coincidence) {
  co_await engine::WaitSeconds(kAnswerDelay);
  Common::Logic::PlayFeedback(object().GetComponent<engine::AudioSource>(), clip);
  if (coincidence) {
    if (currentIcon >= 0 && currentIcon < static_cast<int>(circles.size())) {
      if (auto* circle = circles[static_cast<std::size_t>(currentIcon)].Get()) circle->ActiveCircle(true);
    }
  } else {
    // A wrong answer reopens the faces for another try at the same picture; after a right one they
    // stay locked until ShowIcon.
    ToggleOptions(true);
  }
  for (const auto& handle : sheeps) {
    if (auto* sheep = handle.Get()) coincidence ? sheep->PlayHappy() : sheep->PlayUnhappy();
  }
}

engine::Routine Activity_7_1_3::HideIcon(std::shared_ptr<engine::AudioClip> clip) {
  co_await engine::WaitSeconds(kHideDelay);
  if (auto* board = boardTexture.Get()) board->Hide();
  // Waiting out the clip before the count moves lets PlayMusic light the circle of the picture
  // just judged: with a 2 second clip, the sound starts at 0.5 s and currentIcon rises at 2.5 s.
  co_await engine::WaitSeconds(clip != nullptr ? clip->Length() : 0.f);
  ++currentIcon;
  if (currentIcon < gameLength) {
    LoadGame();
    co_return;
  }
  texturesUsedList.clear();
  Common::Logic::EndGame(*this, object().GetComponent<engine::AudioSource>(), applauseClip,
                         animatedText.Get());
}

}  // namespace a_7_1_3::Logic
