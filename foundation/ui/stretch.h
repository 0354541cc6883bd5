#pragma once
// Fitting of run-time pictures into the boxes of the layout: the base that re-fits its target every
// frame, knowing the UI root above it for the screen's size in UI units.

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_root.h"

class Stretch : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "Stretch";
  std::string_view TypeName() const override { return kTypeName; }

  // The UI root among this object and its ancestors, found again each time it is enabled.
  engine::Handle<engine::UIRoot> uiRoot;

  // Fits the target now.
  virtual void DoStretch() = 0;

 protected:
  Stretch() = default;
  Stretch(const Stretch&) = default;

  void Awake() override {}
  void OnEnable() override;
  void Update() override { DoStretch(); }
};
