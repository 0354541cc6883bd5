/*
 * Fades the judged picture by animating its widget's alpha, while the answer is stored apart from
 * the widget.
 */
#include "activities/creative/a_7_1_3/interface/board_texture.h"

#include "engine/scene/object.h"
#include "engine/ui/ui_texture.h"
#include "foundation/ui/ui_extensions.h"

namespace a_7_1_3::Interface {

void BoardTexture::Awake() {
  if (auto* widget = object().GetComponent<engine::UITexture>()) widget->SetAlpha(0);
}

void BoardTexture::SetTexture(const engine::TexturePtr& tex, bool value) {
  if (auto* widget = object().GetComponent<engine::UITexture>()) {
    widget->SetMainTexture(tex);
    widget->MakePixelPerfect();
  }
  // Set outside the widget check, so Good() follows the latest call even on an object that has no
  // texture widget.
  good = value;
}

void BoardTexture::Show() {
  if (auto* widget = object().GetComponent<engine::UITexture>())
    UIExtensions::Animate(*widget, kFadeTime, engine::Prop::Alpha, 1.f);
}

void BoardTexture::Hide() {
  if (auto* widget = object().GetComponent<engine::UITexture>())
    UIExtensions::Animate(*widget, kFadeTime, engine::Prop::Alpha, 0.f);
}

}  // namespace a_7_1_3::Interface
