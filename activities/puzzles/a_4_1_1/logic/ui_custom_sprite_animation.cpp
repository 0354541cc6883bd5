/*
 * Steps a sprite through the atlas names that share a prefix. The list is built once on first
 * need, by Start, Stop or Update, whichever runs first, and again when the prefix changes. Update
 * gathers real time, advances the index and raises the events, while Show puts a name on the
 * widget.
 */
#include "activities/puzzles/a_4_1_1/logic/ui_custom_sprite_animation.h"

#include <algorithm>

#include "engine/render/texture_atlas.h"
#include "engine/scene/object.h"
#include "engine/time/clock.h"

namespace a_4_1_1::Logic {

void UICustomSpriteAnimation::Start() {
  if (!built_) RebuildSpriteList();
}

void UICustomSpriteAnimation::SetNamePrefix(std::string_view prefix) {
  // The same prefix on a built list costs nothing, so callers may set it freely.
  if (built_ && prefix == mPrefix) return;
  mPrefix = std::string(prefix);
  RebuildSpriteList();
}

void UICustomSpriteAnimation::RebuildSpriteList() {
  built_ = true;
  if (!mSprite) mSprite = object().GetComponent<engine::UISprite>();
  mSpriteNames.clear();
  const engine::UISprite* sprite = mSprite.Get();
  if (sprite == nullptr || sprite->atlas() == nullptr) return;
  for (const std::string& name : sprite->atlas()->Names()) {
    if (name.starts_with(mPrefix)) mSpriteNames.push_back(name);
  }
  std::sort(mSpriteNames.begin(), mSpriteNames.end());
}

void UICustomSpriteAnimation::Play(bool reset) {
  if (reset) Stop();
  mActive = true;
}

void UICustomSpriteAnimation::Stop() {
  // Stop may be called before Start; without the list there would be no first frame to show.
  if (!built_) RebuildSpriteList();
  mActive = false;
  mIndex = 0;
  mLoopIndex = 0;
  if (!mSpriteNames.empty()) Show(0);
}

void UICustomSpriteAnimation::ResetToBeginning() {
  Stop();
  mActive = true;
}

void UICustomSpriteAnimation::Update() {
  if (!built_) RebuildSpriteList();
  // With fewer than two names or a rate of 0 nothing advances: OnCompleted is not raised and
  // isPlaying stays true.
  if (!mActive || mSpriteNames.size() < 2 || mFPS <= 0) return;
  mDelta += engine::Time::unscaledDeltaTime();
  // At 12 frames a second the period is about 0.083 s; a gathered 0.2 s moves one frame and leaves
  // about 0.117 s for the next update.
  const float period = 1.f / static_cast<float>(mFPS);
  if (!(mDelta > period)) return;
  // One frame change a frame at most; the surplus is carried over.
  mDelta -= period;
  ++mIndex;
  if (mIndex >= frames()) {
    mIndex = 0;
    ++mLoopIndex;
    // With mLoop on and loopCount 3, the third wrap makes mLoopIndex 3 and ends it; with mLoop off
    // the first wrap does.
    mActive = mLoop && (loopCount == -1 || mLoopIndex < loopCount);
    if (!mActive) OnCompleted.Raise(*this);
  }
  // The reset index is not shown at the end, so the last frame stays; a listener that started the
  // animation again gets its first frame.
  if (mActive) {
    Show(mIndex);
    OnChanged.Raise(*this);
  }
}

void UICustomSpriteAnimation::Show(int index) {
  engine::UISprite* sprite = mSprite.Get();
  if (sprite == nullptr || index < 0 || index >= frames()) return;
  sprite->SetSpriteName(mSpriteNames[static_cast<std::size_t>(index)]);
  if (mSnap) sprite->MakePixelPerfect();
}

}  // namespace a_4_1_1::Logic
