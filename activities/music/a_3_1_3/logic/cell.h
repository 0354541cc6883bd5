#pragma once
// A cell of the sound board: it shows one of its pictures; a tap shows another, drawn at random among
// the others, and plays that picture's sound.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/messages/message.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_widget.h"

namespace a_3_1_3::Logic {

// Its object carries the collider that takes the taps and the audio source of the sounds. Picture i
// sounds clip i of the list Init gives; exactly one picture is active at a time.
//
// A cell never shows the same picture twice in a row, and starts on a picture other than its own id's.
// With a single picture there is nothing else to draw: it keeps that picture and says so in the log.
class Cell : public engine::Cloneable<Cell, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_3_1_3.Logic.Cell";
  std::string_view TypeName() const override { return kTypeName; }

  using ClipList = std::vector<std::shared_ptr<engine::AudioClip>>;

  static constexpr float kFadeTime = 0.5f;
  static constexpr float kDisabledAlpha = 0.5f;

  // Scene values.
  int id = 1;
  std::vector<engine::Handle<engine::Object>> pictures;
  engine::Handle<engine::UIWidget> root;  // its alpha shows whether the cell takes taps

  int CurrentIndex() const { return currentIndex; }
  int PictureCount() const { return static_cast<int>(pictures.size()); }

  // Keeps the clips, puts the current picture's clip on the source, and takes taps.
  void Init(ClipList list);
  // Another picture, drawn uniformly among the others; the old one off, the new one on.
  void Change();
  // The source takes the clip of the current picture (none past the end of the list).
  void ChangeAudio();

  // Whether the collider is enabled; setting it also fades `root` to 1 or 0.5 over 0.5 s.
  bool IsEnabled() const;
  void SetIsEnabled(bool enabled);

  // The toolkit's click: another picture and its sound.
  void OnClick();

  const engine::MessageTable& Messages() const override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  // Starts on a picture other than its own id's, with the look of the collider's state.
  void Awake() override;

 private:
  void ShowOnly(int index);

  int currentIndex = 0;
  ClipList clips;
};

}  // namespace a_3_1_3::Logic
