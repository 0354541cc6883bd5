#pragma once
// Scene helper: at creation, gives the object of every 3D collider below it a Proxy aimed at this
// object, so the notifications of all child colliders reach it.

#include <string_view>

#include "engine/scene/component.h"

class ProxyCreator : public engine::Cloneable<ProxyCreator, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "ProxyCreator";
  std::string_view TypeName() const override { return kTypeName; }

 protected:
  // Inactive descendants included. This object itself gets none (its notifications are its own
  // already, and a proxy aimed at itself would resend them for ever), and an object that has a
  // Proxy, or several colliders, ends with exactly one.
  void Awake() override;
};
