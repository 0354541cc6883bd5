#pragma once
// One tile of the report of completed activities: the activity's icon fitted into its box and its
// title; it fades in and out.

#include <functional>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_widget.h"
#include "foundation/ui/stretch_texture.h"
#include "framework/datamodel/activity_data.h"

namespace Common::Interface {

class UIReportActivityItem : public engine::Cloneable<UIReportActivityItem, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.UIReportActivityItem";
  std::string_view TypeName() const override { return kTypeName; }

  using HideCallback = std::function<void(UIReportActivityItem&)>;

  // The length of the show and hide fades.
  static constexpr float AnimTime = 0.1f;

  UIReportActivityItem() = default;
  UIReportActivityItem(const UIReportActivityItem& other);

  // Scene values (on the tile template).
  engine::Handle<engine::UIWidget> root;  // faded
  engine::Handle<engine::UISprite> icon;
  engine::Handle<engine::UILabel> label;
  // The texture fitter on the icon's object, taken at creation.
  engine::Handle<StretchTexture> stretch;

  const Common::DataModel::ActivityDataPtr& Data() const { return data; }
  // Stores the activity and fills the tile: named "a_{0}_{1}_{2}", that icon, the listed title.
  void SetData(Common::DataModel::ActivityDataPtr activity);

  // After `delay`, the fade in.
  void Show(float delay);
  // `time` 0: gone at once and `callback` at once; otherwise after `delay` a fade out over `time`
  // (0.1 s when negative), then `callback`.
  void Hide(float delay, float time, HideCallback callback);

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void StopAnimations();

  Common::DataModel::ActivityDataPtr data;
};

}  // namespace Common::Interface
