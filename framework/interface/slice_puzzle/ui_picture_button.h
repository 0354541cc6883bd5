#pragma once
// A picture button of the slice-puzzle menu: invisible until the activity gives it its picture; a tap
// marks it chosen with a grey frame, every other picture button's frame white again.

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/messages/message.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_texture.h"
#include "engine/ui/ui_widget.h"
#include "foundation/ui/stretch_texture.h"
#include "framework/datamodel/puzzles_data.h"
#include "framework/interface/ui_tutorial_item.h"

namespace a_4_2_3::Interface {

// Carries a 2D collider and an audio source with its click sound.
class UIPictureButton : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "a_4_2_3.Interface.UIPictureButton";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr engine::Color selectedColor{150 / 255.f, 150 / 255.f, 150 / 255.f, 1};
  static constexpr float kFadeTime = 0.5f;

  // Scene values.
  int id = 0;
  bool isTutorialItem = false;
  engine::Handle<Common::Interface::UITutorialItem> tutorialItem;
  engine::Handle<engine::UIWidget> root;
  engine::Handle<engine::UIWidget> frame;
  engine::Handle<engine::UITexture> uiTexture;

  int Id() const { return id; }
  const std::optional<DataModel::PuzzleData>& Data() const { return data; }
  // Shows the puzzle's picture, fitted at once, and fades the button in over 0.5 s.
  void SetData(const DataModel::PuzzleData& puzzle);
  // The frame white.
  void DoReset();

  void OnClick();
  const engine::MessageTable& Messages() const override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The picture buttons enabled now, in every scene.
  static std::vector<engine::Handle<UIPictureButton>>& Buttons();

  engine::Handle<StretchTexture> stretch;
  std::optional<DataModel::PuzzleData> data;
};

}  // namespace a_4_2_3::Interface
