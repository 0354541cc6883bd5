#pragma once
// A box collider fitted to a widget, for pieces, cards and shapes whose size is set at run time.

#include "engine/physics/collider2d.h"
#include "engine/ui/ui_widget.h"

namespace engine {

// Gives the widget's object a BoxCollider2D over the widget's rectangle as it stands now: its size,
// and the offset its pivot gives, in the object's own space. Adds the collider when the object has
// none; one already there keeps its trigger flag, material and enabled state. Call it again after
// a change of pivot or size, or set the widget's autoResizeBoxCollider for sizes to follow.
BoxCollider2D& FitBoxCollider(UIWidget& widget);

}  // namespace engine
