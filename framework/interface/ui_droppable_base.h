#pragma once
// A place a draggable piece can be dropped on: a 2D collider to be found under the finger, a number
// the activity gives it, and whether it is free.

#include <string_view>

#include "engine/physics/collider2d.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace Common::Interface {

class UIDroppableBase : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.UIDroppableBase";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene value, or set by a derived class.
  int id = 0;

  int Id() const { return id; }
  // Whether its 2D collider is enabled (a disabled one cannot be hit).
  bool IsEnabled() const {
    const auto* collider = object().GetComponent<engine::Collider2D>();
    return collider != nullptr && collider->enabled();
  }
  void SetIsEnabled(bool enabled) {
    if (auto* collider = object().GetComponent<engine::Collider2D>()) collider->SetEnabled(enabled);
  }
  virtual bool IsEmpty() const = 0;

 protected:
  UIDroppableBase() = default;
  UIDroppableBase(const UIDroppableBase&) = default;
};

}  // namespace Common::Interface
