/*
 * Enabling replaces the stored root, so an earlier one is not kept.
 */
#include "foundation/ui/stretch.h"

#include "engine/scene/object.h"

void Stretch::OnEnable() { uiRoot = engine::UIRoot::Find(object()); }
