/*
 * Runs the game from the typing of the names to the full board. Once loaded it listens to both
 * players and the start button; selecting the button drops those connections, and DelayRun opens
 * the first turn and the sources. Advance then moves currentPlayer and the board's tint from child
 * to child until End closes the game. The callbacks hold a handle to the activity and check it
 * before use.
 */
#include "activities/feelings/a_6_1_2/logic/activity_6_1_2.h"

#include <string>
#include <utility>

#include "activities/feelings/a_6_1_2/interface/ui_cell_draggable_creator.h"
#include "activities/feelings/a_6_1_2/interface/ui_game_start_button.h"
#include "activities/feelings/a_6_1_2/logic/droppables_pooleable.h"
#include "foundation/extensions/audio_source_extensions.h"
#include "framework/logic/player_turns.h"

namespace a_6_1_2::Logic {

using Common::Interface::UIButton;
using Common::Interface::UIGallerySaveButton;

void Activity_6_1_2::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(audioLoop);
  visitor(animatedText);
  visitor(player1);
  visitor(player2);
  visitor(gridSprite);
  visitor(startButton);
  visitor(tutorialItemStart);
  visitor(tutorialItemDrag);
  visitor(droppables);
  visitor(creatorsContainer);
  visitor(gallerySaveButton);
  visitor(printButton);
  visitor(gallery);
  visitor(galleryButton);
  visitor(creators);
  visitor(currentPlayer);
}

void Activity_6_1_2::Awake() {
  Activity::Awake();
  // The list is rebuilt from the container, so earlier entries never stand beside the ones found
  // here.
  creators.clear();
  if (engine::Object* container = creatorsContainer.Get()) {
    for (auto* creator : container->GetComponentsInChildren<Interface::UICellDraggableCreator>(true)) {
      creators.emplace_back(creator);
    }
  }
}

void Activity_6_1_2::Start() {
  Activity::Start();
  // Nothing to save before the children have played a turn.
  if (UIGallerySaveButton* save = gallerySaveButton.Get()) {
    if (save->Initialized()) {
      save->SetIsEnabled(false);
    } else {
      const engine::Handle<Activity_6_1_2> self(this);
      saveInitialized_ = save->OnInitialized.Connect([self](UIGallerySaveButton& sender) {
        // Disconnecting at the first call keeps a later OnInitialized from switching off a save
        // button that Advance has already enabled.
        if (auto* activity = self.Get()) activity->saveInitialized_.Disconnect();
        sender.SetIsEnabled(false);
      });
    }
  }
}

void Activity_6_1_2::Update() {
  const Common::Logic::Gallery* pictures = gallery.Get();
  if (pictures != nullptr && pictures->ItemList().empty()) {
    if (auto* collider = galleryButton.Get(); collider != nullptr && collider->enabled())
      collider->SetEnabled(false);
  }
}

void Activity_6_1_2::OnActivityLoaded() {
  const std::string placeholder = Text("ui_name").value_or("");
  const engine::Handle<Activity_6_1_2> self(this);
  // Each pair points at a player handle and at the member that keeps its connection, so one loop
  // body serves both and startButton_OnSelected can disconnect them later.
  for (auto [handle, connection] :
       {std::pair{&player1, &player1Changed_}, std::pair{&player2, &player2Changed_}}) {
    if (Player* player = handle->Get()) {
      player->SetDefaultText(placeholder);
      *connection = player->OnInputChanged.Connect([self](Player& sender) {
        if (auto* activity = self.Get()) activity->OnInputChanged(sender);
      });
    }
  }
  if (auto* button = startButton.Get()) {
    started_ = button->OnSelected.Connect([self](UIButton& sender) {
      if (auto* activity = self.Get()) activity->startButton_OnSelected(sender);
    });
  }
  if (auto* loop = audioLoop.Get(); loop != nullptr && loop->clip() != nullptr) loop->Play();
}

void Activity_6_1_2::OnInputChanged(Player& /*sender*/) {
  // Both names are read again whichever field changed, so emptying one hides the button and the
  // hint even while the other is still filled.
  const bool both =
      player1.Get() != nullptr && player2.Get() != nullptr && player1->HasName() && player2->HasName();
  if (auto* button = startButton.Get()) both ? button->Show() : button->Hide();
  if (auto* hint = tutorialItemStart.Get()) both ? hint->Show() : hint->Hide();
}

void Activity_6_1_2::startButton_OnSelected(UIButton& /*sender*/) {
  // From here on an edited name can no longer bring back the start button or its hint.
  player1Changed_.Disconnect();
  player2Changed_.Disconnect();
  started_.Disconnect();
  if (auto* hint = tutorialItemStart.Get()) hint->Hide();
}

void Activity_6_1_2::DelayRun(float time, std::function<void()> callback) {
  StartCoroutine("DelayRun", Run(time, std::move(callback)));
}

// The callback is a by-value parameter, so the coroutine keeps its own copy alive across the wait.
engine::Routine Activity_6_1_2::Run(float time, std::function<void()> callback) {
  co_await engine::WaitSeconds(time);
  if (Player* player = player1.Get()) player->DisableInput();
  if (Player* player = player2.Get()) player->DisableInput();
  // Passing true leaves the save button off, as no picture has been placed yet.
  Advance(true);
  ToggleCreators(true);
  if (auto* hint = tutorialItemDrag.Get()) hint->Show();
  if (callback) callback();
}

void Activity_6_1_2::Advance(bool first) {
  if (!first) {
    // This comes before the check for missing players, so the save button is enabled even when no
    // turn can be passed.
    if (UIGallerySaveButton* save = gallerySaveButton.Get(); save != nullptr && !save->IsEnabled()) {
      save->SetIsEnabled(true);
    }
  }
  Player* one = player1.Get();
  Player* two = player2.Get();
  if (one == nullptr || two == nullptr) return;
  // On the first pass currentPlayer is still null; afterwards it names the child whose turn is
  // ending. The result has to be stored, since the next pass starts from it and End unselects it.
  Player& next = Common::Logic::PassTurn(currentPlayer.Get(), *one, *two);
  currentPlayer = &next;
  if (auto* board = gridSprite.Get()) {
    Common::Logic::TintTurn(sequence, *board,
                            Common::Logic::TurnColor(next, *one, player1Color, player2Color));
  }
}

void Activity_6_1_2::End() {
  const engine::Handle<Activity_6_1_2> self(this);
  // Handed to the fade as its callback, or run at once when there is no music, so the
  // congratulation does not depend on an audio source.
  auto pop = [self] {
    Activity_6_1_2* activity = self.Get();
    if (activity == nullptr) return;
    if (auto* loop = activity->audioLoop.Get()) loop->Stop();
    if (auto* text = activity->animatedText.Get()) text->Show(kPopupAnimTime);
  };
  if (auto* loop = audioLoop.Get()) {
    AudioSourceExtensions::FadeOut(*loop, kMusicFadeTime, 0, true, pop);
  } else {
    pop();
  }
  if (Player* player = currentPlayer.Get()) player->Unselect();
  ToggleCreators(false);
  MarkAsCompleted();
}

void Activity_6_1_2::ToggleCreators(bool enabled) {
  for (const auto& handle : creators) {
    if (auto* creator = handle.Get()) creator->SetIsEnabled(enabled);
  }
}

void Activity_6_1_2::HideDragTutorialItem() {
  // The flag lets only the first press through. Without it, each later press would bring back the
  // board's hint that a drop had hidden.
  if (dragTutorialHide) return;
  dragTutorialHide = true;
  if (auto* hint = tutorialItemDrag.Get()) hint->Hide();
  if (auto* board = droppables.Get()) board->ShowTutorialItemDrop();
}

}  // namespace a_6_1_2::Logic
