#pragma once
// A second layer of an activity's widgets, drawn by the activity's camera together with
// kActivityLayer but unseen by any other camera the activity adds: a magnifier's lens drawn into the
// picture it shows would show itself, frame after frame.
//
//   camera.camera()->cullingMask |= engine::LayerMask(Kit::kActivityOverlayLayer);
//   lens.layer = Kit::kActivityOverlayLayer;

namespace Common::Kit {

inline constexpr int kActivityOverlayLayer = 9;

}  // namespace Common::Kit
