/*
 * Runs the sing-along from one button that starts, pauses and resumes the song and the dance
 * together. A click passes through OnClick, which drives the audio source, all six sheep and the
 * number buttons. The first click also starts the EndOfSong routine, which watches the song's
 * position across pauses and finally hands over to the activity. From then on isFinished makes
 * every click do nothing.
 */
#include "activities/body/a_5_1_1/interface/ui_play_button.h"

#include "activities/body/a_5_1_1/interface/ui_number_button.h"
#include "activities/body/a_5_1_1/logic/activity_5_1_1.h"
#include "activities/body/a_5_1_1/logic/sheeps_controller.h"

namespace a_5_1_1::Interface {

const engine::MessageTable& UIPlayButton::Messages() const {
  static const engine::MessageTable table =
      engine::MessageTable::For<UIPlayButton>(Behaviour::Messages(), {{"OnClick", &UIPlayButton::OnClick}});
  return table;
}

void UIPlayButton::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(sheepsController);
  visitor(audioSource);
  visitor(controlSprite);
  visitor(numberOneButton);
  visitor(numberTwoButton);
  visitor(numberThreeButton);
  visitor(activity);
  visitor(aimatedText);
}

void UIPlayButton::SetIsPlaying(bool playing) {
  isPlaying = playing;
  if (auto* sprite = controlSprite.Get()) sprite->SetSpriteName(playing ? pauseSpriteName : playSpriteName);
}

// The braced list holds plain pointers looked up at this moment, so a handle that finds no button
// gives null and is skipped.
void UIPlayButton::EnableNumbers(bool enabled) {
  for (auto* button : {numberOneButton.Get(), numberTwoButton.Get(), numberThreeButton.Get()}) {
    if (button != nullptr) button->SetIsEnabled(enabled);
  }
}

void UIPlayButton::OnClick() {
  if (isFinished) return;
  if (isPlaying) {
    SetIsPlaying(false);
    // The number buttons stay enabled during a pause. The speed goes to all six sheep, hidden ones
    // too, so a singer brought into view while paused stands still like the rest.
    SetAudioSource(0, kFadeTime);
    SetSheepsSpeed(0, kFadeTime);
    isPause = true;
    return;
  }
  SetIsPlaying(true);
  isPause = false;
  // A resume within the pause's fade: the fade must not go on to pause the song under a button
  // that shows "pause", nor the dance to slow to a stop.
  fade.Kill();
  if (const auto* choir = sheepsController.Get()) {
    for (auto* sheep : choir->All()) {
      if (sheep != nullptr) sheep->KillSpeedTween();
    }
  }
  if (engine::AudioSource* source = audioSource.Get()) {
    // A pause leaves the volume at 0, or partway down if it was cut short, so it is put back
    // before playing.
    source->SetVolume(1);
    source->Play();
  }
  AnimateSheeps();
  if (const auto* choir = sheepsController.Get()) {
    if (auto* singer = choir->MiddleSheep()) singer->Show();
    if (auto* listener = choir->MiddleSheepIdle()) listener->Hide();
  }
  // Only button one is set, because it is lit in every choice. After a pause with three chosen,
  // two and three are still lit and the choice survives the resume.
  if (auto* one = numberOneButton.Get()) one->SetIsActive(true);
  EnableNumbers(true);
  SetSheepsSpeed(1, 0);
  // One routine serves the whole song; starting another on each resume would finish the activity
  // more than once.
  if (isFirstTime) {
    isFirstTime = false;
    endOfSong = StartCoroutine("EndOfSong", EndOfSong());
  }
}

void UIPlayButton::SetAudioSource(float volume, float time) {
  engine::AudioSource* source = audioSource.Get();
  if (source == nullptr) return;
  // The callback holds a handle instead of the raw pointer, because it runs later and must look
  // the source up again.
  const engine::Handle<engine::AudioSource> song(source);
  fade.Kill();
  // Out-quadratic, every tween's default.
  fade = engine::Tween::To(*source, engine::Prop::Volume, volume, time).OnComplete([song] {
    if (auto* playing = song.Get()) playing->Pause();
  });
}

void UIPlayButton::SetSheepsSpeed(float speed, float time) {
  const auto* choir = sheepsController.Get();
  if (choir == nullptr) return;
  for (auto* sheep : choir->All()) {
    if (sheep != nullptr) sheep->SetAnimationSpeed(speed, time);
  }
}

void UIPlayButton::AnimateSheeps() {
  const auto* choir = sheepsController.Get();
  if (choir == nullptr) return;
  for (auto* sheep : choir->All()) {
    if (sheep != nullptr) sheep->ControlAnimator(true);
  }
}

engine::Routine UIPlayButton::EndOfSong() {
  for (;;) {
    const engine::AudioSource* source = audioSource.Get();
    const auto* clip = source != nullptr ? source->clip().get() : nullptr;
    // A paused song does not advance, so the end waits for it.
    if (clip != nullptr && source->time() >= clip->Length() - kEndLead) break;
    co_await engine::NextFrame();
  }
  // Set before the activity is told, so a tap during the closing text can no longer pause the
  // song.
  isFinished = true;
  EnableNumbers(false);
  if (auto* text = aimatedText.Get()) text->Show(kTextTime);
  if (auto* owner = activity.Get()) {
    owner->MarkAsCompleted();
    owner->Return();
  }
}

}  // namespace a_5_1_1::Interface
