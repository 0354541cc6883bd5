/*
 * Fills a report tile from an activity and fades its root widget. Enabling sets the alpha to 0,
 * Show fades it up and Hide fades it out, each stopping the running tweens first so that two fades
 * never pull on the same alpha.
 */
#include "framework/interface/ui_report_activity_item.h"

#include <string>
#include <utility>

#include "engine/scene/object.h"
#include "engine/text/format.h"
#include "engine/tween/tween.h"
#include "foundation/ui/ui_extensions.h"
#include "framework/interface/shell_services.h"
#include "framework/interface/tile_animation.h"
#include "framework/logic/activity_controller.h"

namespace Common::Interface {

// The activity and the texture fitter are not copied: the copy finds the fitter of its own icon in
// Awake and gets its activity from SetData.
UIReportActivityItem::UIReportActivityItem(const UIReportActivityItem& other)
    : Cloneable(other), root(other.root), icon(other.icon), label(other.label) {}

// A null activity is stored, but the tile keeps its former name, icon and title. Otherwise one
// string names both object and sprite: category 2, level 1, id 14 give "a_2_1_14". The fit follows
// the sprite change because it has to work on the new image.
void UIReportActivityItem::SetData(Common::DataModel::ActivityDataPtr activity) {
  data = std::move(activity);
  if (data == nullptr) return;
  const std::string name = engine::text::Format("a_{0}_{1}_{2}", data->Category(), data->Level(), data->Id());
  object().SetName(name);
  if (engine::UISprite* sprite = icon.Get()) sprite->SetSpriteName(name);
  if (StretchTexture* fit = stretch.Get()) fit->DoStretch();
  const Common::Logic::ActivityController* controller = ShellServices::Controller();
  // The title comes from the controller's own entry for the activity, and is blank if there is
  // none; without a controller the tile's own data serves.
  const auto listed =
      controller != nullptr ? controller->GetActivityData(data->Category(), data->Level(), data->Id()) : data;
  if (engine::UILabel* title = label.Get())
    title->SetText(listed != nullptr ? listed->Title().ToString() : "");
}

void UIReportActivityItem::Show(float delay) {
  engine::UIWidget* w = root.Get();
  if (w == nullptr) return;
  StopAnimations();
  UIExtensions::TweenParams fade;
  fade.prop = engine::Prop::Alpha;
  fade.value = 1.f;
  fade.delay = delay;
  UIExtensions::Animate(*w, AnimTime, fade);
}

void UIReportActivityItem::Hide(float delay, float time, HideCallback callback) {
  StopAnimations();
  // Only faded: the report's tiles keep their size.
  TileAnimation::Hide(*this, root.Get(), std::nullopt, delay, time, AnimTime, std::move(callback));
}

void UIReportActivityItem::StopAnimations() {
  if (engine::UIWidget* w = root.Get()) engine::Tween::KillAll(*w);
}

void UIReportActivityItem::Awake() {
  if (engine::UISprite* sprite = icon.Get()) stretch = sprite->object().GetComponent<StretchTexture>();
}

void UIReportActivityItem::OnEnable() {
  if (engine::UIWidget* w = root.Get()) w->SetAlpha(0);
}

void UIReportActivityItem::OnDisable() { StopAnimations(); }

void UIReportActivityItem::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(root);
  visitor(icon);
  visitor(label);
  visitor(stretch);
}

}  // namespace Common::Interface
