#pragma once
// The button every activity uses: a 2D collider to tap, a click sound, an optional widget whose alpha
// shows whether the button is enabled, and a blinking pulse that invites the child to press it.

#include <functional>
#include <memory>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/events/event.h"
#include "engine/messages/message.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_button_scale.h"
#include "engine/ui/ui_widget.h"

namespace Common::Interface {

// Its object carries the 2D collider, and may carry an audio source holding the click clip and the
// toolkit's press-scale behaviour. Enabled means the collider is enabled: the look follows with a fade.
class UIButton : public engine::Cloneable<UIButton, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.UIButton";
  std::string_view TypeName() const override { return kTypeName; }

  using SelectHandler = std::function<void(UIButton& sender)>;

  static constexpr float kFadeTime = 0.5f;
  static constexpr float kBlinkTime = 0.5f;
  static constexpr float kStartBlinkSize = 1.1f;

  // Scene values.
  engine::Handle<engine::UIWidget> root;  // faded by SetIsEnabled; optional
  bool startsBlinking = false;

  // Raised by a click, after the click sound has started.
  engine::Event<UIButton&> OnSelected;

  // The audio source's clip: the click sound. None without a source.
  std::shared_ptr<engine::AudioClip> Clip() const;
  void SetClip(std::shared_ptr<engine::AudioClip> clip);

  // The alpha of the disabled look.
  virtual float minAlpha() const { return 0.5f; }
  // Whether the 2D collider is enabled.
  virtual bool IsEnabled() const;
  // Switches the collider, and fades `root` to 1 or minAlpha over 0.5 s.
  virtual void SetIsEnabled(bool enabled);
  // Whether a tween runs on the button's transform (the pulse, or anything else moving it).
  bool IsBlinking() const;

  // The press-scale behaviour off, scale 1, then a pulse to `size` and back, 0.5 s each way, for
  // `loops` passes (-1: until stopped).
  void Blink(float size, int loops);
  // Stops every tween on the button's transform; with `resetTransform` the scale goes back to 1.
  void StopBlink(bool resetTransform);

  // The toolkit's messages. A press stops the pulse where it is and gives the press-scale behaviour
  // back; a release does nothing. A click plays the click sound, then raises OnSelected.
  virtual void OnPress(bool pressed);
  virtual void OnClick();
  // Raises OnSelected without the sound.
  void CallSelectHandler() { OnSelected.Raise(*this); }

  engine::Collider2D* Collider() const;
  engine::AudioSource* Source() const;

  const engine::MessageTable& Messages() const override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  // Takes the press-scale behaviour, starts the pulse when startsBlinking, and shows a button that
  // starts disabled at minAlpha at once. Derived buttons run it first.
  void Awake() override;

  engine::Handle<engine::UIButtonScale> buttonScale;
};

}  // namespace Common::Interface
