#pragma once
// A sprite widget animated through its atlas's names: every sprite whose name begins with a prefix, in
// string order, one after another at a fixed rate, for one pass, a number of passes or for ever. It
// runs on real time, so it goes on while the game's time scale is 0, and at its end the last frame
// stays on the widget.

#include <string>
#include <string_view>
#include <vector>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_sprite.h"

namespace a_4_1_1::Logic {

class UICustomSpriteAnimation : public engine::Cloneable<UICustomSpriteAnimation, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_4_1_1.Logic.UICustomSpriteAnimation";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene values.
  int mFPS = 30;
  std::string mPrefix;  // empty: every sprite of the atlas
  bool mLoop = true;
  int loopCount = -1;                        // passes of a looping animation; -1: endless
  bool mSnap = true;                         // each frame shown takes the sprite's own pixel size
  engine::Handle<engine::UISprite> mSprite;  // the one on the same object when left empty

  engine::Event<UICustomSpriteAnimation&> OnChanged;
  engine::Event<UICustomSpriteAnimation&> OnCompleted;

  int frames() const { return static_cast<int>(mSpriteNames.size()); }
  int framesPerSecond() const { return mFPS; }
  void SetFramesPerSecond(int fps) { mFPS = fps; }
  const std::string& namePrefix() const { return mPrefix; }
  // A new prefix rebuilds the frames; neither the frame shown nor the playing state changes.
  void SetNamePrefix(std::string_view prefix);
  bool loop() const { return mLoop; }
  void SetLoop(bool value) { mLoop = value; }
  void SetLoopCount(int count) { loopCount = count; }
  bool isPlaying() const { return mActive; }
  int Index() const { return mIndex; }
  const std::vector<std::string>& SpriteNames() const { return mSpriteNames; }

  // The names of the widget's own atlas that begin with the prefix, sorted as strings ("a10" before
  // "a2"); none without a widget or an atlas.
  void RebuildSpriteList();
  void Play(bool reset);
  // Frame, index and passes stay.
  void Pause() { mActive = false; }
  // Not playing, at the first frame and pass; the widget shows the first frame.
  void Stop();
  void ResetToBeginning();

  void VisitReferences(engine::ReferenceVisitor& visitor) override { visitor(mSprite); }

 protected:
  void Start() override;
  void Update() override;

 private:
  void Show(int index);

  float mDelta = 0;
  int mIndex = 0;
  int mLoopIndex = 0;
  bool mActive = true;
  bool built_ = false;
  std::vector<std::string> mSpriteNames;
};

}  // namespace a_4_1_1::Logic
