#pragma once
// The magnifying glass: a camera of the scene draws, enlarged, into a texture of its own, and the lens
// shows the middle of that texture, so what lies under the lens looks `zoom` times larger.

#include <string_view>

#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_texture.h"

namespace a_8_3_1::Logic {

// On the glass's object; the zoom camera is a child of it, so it follows the glass wherever the child
// moves it. The lens is on a layer the zoom camera does not draw. `depth` is the bits of a depth buffer:
// this renderer draws in order and keeps none, so it only documents what was asked for.
//
// Orthographic size 1 / zoom is a view `zoom` times closer than that of a UI camera of size 1; the UI
// camera here measures in UI units (half the screen's height), so the zoom camera takes the view
// camera's size divided by the zoom, and follows it when the screen changes.
class Glass : public engine::Cloneable<Glass, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_8_3_1.Logic.Glass";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene values.
  int width = 0;   // of the render texture, in pixels; 0: the screen's
  int height = 0;  // likewise
  int depth = 24;
  float zoom = 2;
  engine::Handle<engine::Camera> zoomCamera;
  engine::Handle<engine::UITexture> uiTexture;  // the lens
  // The camera whose view the glass enlarges: the zoom camera's orthographic size is its size / zoom.
  engine::Handle<engine::Camera> viewCamera;

  const engine::TexturePtr& RenderTexture() const { return renderTexture; }

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  // The render texture, the camera drawing into it, the lens showing it.
  void Awake() override;
  // The zoom camera's size, and the part of the texture under the lens, for this frame's screen.
  void LateUpdate() override;

 private:
  void FollowView();

  engine::TexturePtr renderTexture;
};

}  // namespace a_8_3_1::Logic
