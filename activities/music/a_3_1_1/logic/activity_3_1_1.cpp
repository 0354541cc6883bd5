#include "activities/music/a_3_1_1/logic/activity_3_1_1.h"

#include <string>

#include "activities/music/a_3_1_1/interface/ui_piano_key.h"
#include "activities/music/a_3_1_1/logic/stave.h"

namespace a_3_1_1::Logic {

namespace {
constexpr const char* kDoPlay = "DoPlay";
}  // namespace

void Activity_3_1_1::VisitReferences(engine::ReferenceVisitor& visitor) {
  Activity::VisitReferences(visitor);
  visitor(keysContainer);
  visitor(pianoAudio);
  visitor(stave);
  visitor(playButton);
  visitor(clearButton);
  visitor(keys);
}

void Activity_3_1_1::Awake() {
  Activity::Awake();
  keys.clear();
  if (engine::Object* container = keysContainer.Get()) {
    for (Interface::UIPianoKey* key : container->GetComponentsInChildren<Interface::UIPianoKey>(true)) {
      keys.emplace_back(key);
    }
  }
}

std::shared_ptr<engine::AudioClip> Activity_3_1_1::GetClip(int keyId) const {
  if (keyId < 1 || keyId > static_cast<int>(clips.size())) return nullptr;
  return clips[static_cast<std::size_t>(keyId - 1)];
}

void Activity_3_1_1::OnActivityLoaded() {
  clips.clear();
  for (int k = 1; k <= kKeyCount; ++k) clips.push_back(Audio(std::to_string(k)));
  Stave* board = stave.Get();
  for (const auto& handle : keys) {
    if (Interface::UIPianoKey* key = handle.Get()) {
      key->Init(board != nullptr ? board->GetColor(key->Id() - 1) : engine::Color::White());
      key->SetIsEnabled(true);
    }
  }
  SetButtons(false);
  if (board != nullptr) {
    board->OnCleared.Connect([self = engine::Handle<Activity_3_1_1>(this)](Stave&) {
      if (Activity_3_1_1* activity = self.Get()) activity->SetButtons(false);
    });
  }
}

void Activity_3_1_1::AddKey(int keyId) {
  Stave* board = stave.Get();
  if (board == nullptr || board->Full()) return;
  data.push_back({keyId});
  board->Add(keyId);
}

void Activity_3_1_1::SetButtons(bool enabled) {
  if (auto* button = playButton.Get()) button->SetIsEnabled(enabled);
  if (auto* button = clearButton.Get()) button->SetIsEnabled(enabled);
}

void Activity_3_1_1::EnableButtons() {
  if (!playing) SetButtons(true);
}

void Activity_3_1_1::ToggleKeys(bool enabled) {
  for (const auto& handle : keys) {
    if (Interface::UIPianoKey* key = handle.Get()) key->SetIsEnabled(enabled);
  }
}

void Activity_3_1_1::PlaySequence() {
  if (playing) return;
  MarkAsCompleted();
  playing = true;
  SetButtons(false);
  ToggleKeys(false);
  StartCoroutine(kDoPlay, DoPlay());
}

void Activity_3_1_1::ClearSequence() {
  // The buttons are off during a playback; a clear that comes anyway would pull the notes from under it.
  if (playing) return;
  data.clear();
  SetButtons(false);
  if (Stave* board = stave.Get()) board->Clear();
}

engine::Routine Activity_3_1_1::DoPlay() {
  const std::vector<KeyData> sequence = data;
  for (std::size_t index = 0; index < sequence.size(); ++index) {
    const std::shared_ptr<engine::AudioClip> clip = GetClip(sequence[index].Id);
    if (auto* source = pianoAudio.Get()) {
      source->SetClip(clip);
      source->Play();
    }
    if (Stave* board = stave.Get()) board->Blink(static_cast<int>(index));
    const float length = clip != nullptr ? clip->Length() : 0.f;
    co_await engine::WaitSeconds(length * waitFactorBetweenKeys);
  }
  if (Stave* board = stave.Get()) board->StopBlink();
  playing = false;
  SetButtons(true);
  ToggleKeys(true);
}

}  // namespace a_3_1_1::Logic
