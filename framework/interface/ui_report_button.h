#pragma once
// The button that opens the report screen: it slides out of the way while the report is open and
// back once it has closed.

#include <string_view>

#include "engine/events/event.h"
#include "engine/messages/message.h"
#include "engine/scene/component.h"

namespace Common::Interface {

class UIReportButton : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.UIReportButton";
  std::string_view TypeName() const override { return kTypeName; }

  // The length of a slide.
  static constexpr float AnimTime = 0.3f;

  // Its local x at creation.
  float defaultPosX = 0;
  // Scene value: its local x while the report is open.
  float hiddenPosX = 0;

  void OnClick();
  const engine::MessageTable& Messages() const override;

 protected:
  void Awake() override;
  // Listens for the report screen's hide.
  void Start() override;

 private:
  void Slide(float x);

  engine::ScopedConnection reportHidden_;
};

}  // namespace Common::Interface
