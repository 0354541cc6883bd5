/*
 * Reports the light's handle to the engine's reference visitor, nothing more.
 */
#include "activities/nature/a_8_3_3/interface/bulb.h"

#include "engine/scene/object.h"

namespace a_8_3_3::Interface {

void Bulb::VisitReferences(engine::ReferenceVisitor& visitor) { visitor(myLight); }

}  // namespace a_8_3_3::Interface
