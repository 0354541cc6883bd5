#pragma once
// A character drawn as a sequence of whole pictures: a texture widget shows one picture after another
// at a fixed number of pictures per second, once, a number of passes, or for ever.

#include <optional>
#include <string_view>
#include <vector>

#include "engine/events/event.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_texture.h"

namespace Common::Interface {

// Stopped (index 0), playing, paused (index kept) or ended (not playing, index 0, first picture shown
// when restartOnEnd). At most one picture advances per frame, whatever the frame time, so a slow frame
// holds the sequence back rather than skipping pictures.
class UITextureAnimation : public engine::Cloneable<UITextureAnimation, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.UITextureAnimation";
  std::string_view TypeName() const override { return kTypeName; }

  // Pictures are held weakly, as widgets hold them: the activity that loaded them owns them.
  using TextureList = std::vector<engine::TextureRef>;

  // Scene values.
  int id = 0;
  engine::Handle<engine::UITexture> target;  // the one on the same object when left empty
  int fps = 30;
  bool loop = true;
  int loopCount = -1;  // passes to play when looping; -1: endless
  bool snap = true;    // the widget takes each picture's pixel size
  bool restartOnEnd = true;
  TextureList textures;

  // A picture was put on the widget; the animation ended.
  engine::Event<UITextureAnimation&> OnChanged;
  engine::Event<UITextureAnimation&> OnCompleted;

  bool IsPlaying() const { return mActive; }
  int Id() const { return id; }
  void SetFps(int value) { fps = value; }
  void SetLoop(bool value) { loop = value; }
  void SetLoopCount(int value) { loopCount = value; }
  const TextureList& Textures() const { return textures; }

  // Plays `textures` (or the list given); with reset, Stop(applyTexture) first.
  void Play(bool reset, bool applyTexture);
  void Play(bool reset, bool applyTexture, TextureList list);
  // Keeps the picture and the index.
  void Pause() { mActive = false; }
  // Back to the first picture and the first pass; with applyTexture the first picture is shown and
  // OnChanged raised (when there is a widget and a picture).
  void Stop(bool applyTexture);
  void ResetToBeginning(bool applyTexture);

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Show(int index);

  bool mActive = false;
  float mDelta = 0;
  int mIndex = 0;
  int mLoopIndex = 0;
  // The sequence being played; none until the first Play or Stop.
  std::optional<TextureList> list_;
};

}  // namespace Common::Interface
