#pragma once
// A row of children centred in the layout's widget, each in a cell as wide as it asks (its layout
// element's preferred width, else its label's printed width, else its widget's width), with the
// spacing between cells. With forced expansion the cells share out the room the row leaves, so the
// row spans the layout's whole width.

#include <string_view>

#include "engine/scene/component.h"

namespace engine {

class Object;

class UIHorizontalLayout : public Cloneable<UIHorizontalLayout, Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "engine.UIHorizontalLayout";
  std::string_view TypeName() const override { return kTypeName; }

  float spacing = 0;
  bool childForceExpandWidth = true;

  // Puts each active child's origin on the centre of its cell now (its y and z stay); the layout does
  // it every frame after the frame's updates, so children that change their size are followed.
  void Reposition();

  // The width a child asks for.
  static float PreferredWidth(const Object& child);

 protected:
  void Start() override { Reposition(); }
  void LateUpdate() override { Reposition(); }
};

}  // namespace engine
