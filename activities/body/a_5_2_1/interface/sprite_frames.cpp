#include "activities/body/a_5_2_1/interface/sprite_frames.h"

#include "engine/scene/object.h"
#include "engine/time/clock.h"

namespace a_5_2_1::Interface {

void SpriteFrames::VisitReferences(engine::ReferenceVisitor& visitor) { visitor(sprite); }

void SpriteFrames::OnEnable() {
  index_ = 0;
  elapsed_ = 0;
  Show();
}

void SpriteFrames::Update() {
  if (frames.size() < 2 || fps <= 0) return;
  elapsed_ += engine::Time::deltaTime();
  const float rate = 1.f / fps;
  if (elapsed_ < rate) return;
  // One frame a step at most: a slow frame holds the dance back rather than skipping poses.
  elapsed_ -= rate;
  if (elapsed_ > rate) elapsed_ = 0;
  index_ = (index_ + 1) % static_cast<int>(frames.size());
  Show();
}

void SpriteFrames::Show() {
  auto* target = sprite.Get();
  if (target == nullptr || frames.empty()) return;
  target->SetSpriteName(frames[static_cast<std::size_t>(index_)]);
}

}  // namespace a_5_2_1::Interface
