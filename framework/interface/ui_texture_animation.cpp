/*
 * Steps a texture widget through a list of pictures at a set rate. Play and Stop set the list and
 * counters, Update moves the index while active, and Show puts the picture on the widget.
 * OnChanged and OnCompleted tell listeners about steps and the end.
 */
#include "framework/interface/ui_texture_animation.h"

#include <utility>

#include "engine/scene/object.h"
#include "engine/time/clock.h"

namespace Common::Interface {

void UITextureAnimation::Awake() {
  if (!target) target = object().GetComponent<engine::UITexture>();
}

void UITextureAnimation::Play(bool reset, bool applyTexture) { Play(reset, applyTexture, textures); }

void UITextureAnimation::Play(bool reset, bool applyTexture, TextureList list) {
  // Replaced before Stop, so that the picture Stop shows comes from the new list.
  list_ = std::move(list);
  if (reset) Stop(applyTexture);
  mActive = true;
}

void UITextureAnimation::Stop(bool applyTexture) {
  if (!list_) list_ = textures;
  mActive = false;
  mIndex = 0;
  mLoopIndex = 0;
  // Time gathered before the stop would otherwise shorten the first picture of the next run.
  mDelta = 0;
  if (applyTexture && target && !list_->empty()) {
    Show(0);
    OnChanged.Raise(*this);
  }
}

void UITextureAnimation::ResetToBeginning(bool applyTexture) {
  Stop(applyTexture);
  mActive = true;
}

void UITextureAnimation::Update() {
  if (!mActive || !list_ || list_->size() < 2 || fps <= 0) return;
  mDelta += engine::Time::deltaTime();
  const float rate = 1.f / static_cast<float>(fps);
  if (!(mDelta > rate)) return;
  // The remainder is kept: at 10 fps a 0.25 s frame advances one picture and leaves 0.15 s for the
  // next frame.
  mDelta -= rate;
  ++mIndex;
  if (mIndex >= static_cast<int>(list_->size())) {
    mIndex = 0;
    ++mLoopIndex;
    // Three pictures with loopCount 2 run 0 1 2 0 1 2; the second wrap makes mLoopIndex 2 and ends
    // it.
    const bool playing = loop && (loopCount == -1 || mLoopIndex < loopCount);
    if (!playing) {
      // Cleared before OnCompleted, so a listener may call Play and the new run stays active.
      mActive = false;
      if (restartOnEnd) Show(0);
      OnCompleted.Raise(*this);
      return;
    }
  }
  Show(mIndex);
  OnChanged.Raise(*this);
}

void UITextureAnimation::Show(int index) {
  auto* widget = target.Get();
  if (widget == nullptr || !list_ || index >= static_cast<int>(list_->size())) return;
  widget->SetMainTexture((*list_)[static_cast<std::size_t>(index)]);
  if (snap) widget->MakePixelPerfect();
}

}  // namespace Common::Interface
