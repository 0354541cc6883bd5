/*
 * Shows a number on a badge that changes it only while slid down. Awake takes the level's colours
 * from the activity and works out the two heights, shown and hidden, between which SetValue later
 * moves the badge, so it has to run first. SetValue queues slide out, number change and slide back
 * as one sequence, with an event after each slide.
 */
#include "framework/interface/ui_counter.h"

#include <array>
#include <string>

#include "engine/log/log.h"
#include "engine/scene/object.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"

namespace Common::Interface {

namespace {

using Rgb = std::array<int, 3>;
constexpr std::array<Rgb, 3> kBackground = {{{221, 147, 60}, {215, 151, 123}, {157, 196, 226}}};
constexpr std::array<Rgb, 3> kBorder = {{{221, 110, 0}, {201, 114, 77}, {86, 131, 165}}};

engine::Color LevelColor(const std::array<Rgb, 3>& table, int level, std::string_view which) {
  // Levels count from 1 and the tables from 0, so level 3 reads index 2, while 0 and 4 fall back
  // to white.
  if (level < 1 || level > static_cast<int>(table.size())) {
    engine::log::Warning("UICounter: no " + std::string(which) + " colour for level " +
                         std::to_string(level));
    return engine::Color::White();
  }
  const Rgb& c = table[static_cast<std::size_t>(level - 1)];
  // Scales 0-255 channels to 0-1: the level 1 background 221, 147, 60 becomes about 0.87, 0.58,
  // 0.24.
  return {c[0] / 255.f, c[1] / 255.f, c[2] / 255.f, 1.f};
}

}  // namespace

engine::Color UICounter::GetBackgroundColor(int level) {
  return LevelColor(kBackground, level, "background");
}

engine::Color UICounter::GetBorderColor(int level) { return LevelColor(kBorder, level, "border"); }

void UICounter::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(activity);
  visitor(background);
  visitor(border);
  visitor(label);
}

void UICounter::Awake() {
  const Common::Logic::Activity* owner = activity.Get();
  if (owner == nullptr) {
    engine::log::Error("UICount: no activity set");
    return;
  }
  if (auto* sprite = background.Get()) sprite->SetColor(GetBackgroundColor(owner->Level()));
  if (auto* sprite = border.Get()) sprite->SetColor(GetBorderColor(owner->Level()));
  if (auto* text = label.Get())
    text->SetText(applyDefaultValue ? std::to_string(defaultValue) : std::string());
  // GetValue returns the default even when the label was left empty.
  currentValue = defaultValue;
  // Read before the badge may be moved below, since the scene position is the shown one: a y of 40
  // gives a hidden y of -120.
  defaultPosY = transform().localPosition().y;
  hiddenPosY = defaultPosY - offset;
  isVisible = startsVisible;
  if (!isVisible) {
    engine::Vec3 position = transform().localPosition();
    position.y = hiddenPosY;
    transform().SetLocalPosition(position);
  }
}

void UICounter::ShowNumber() {
  if (auto* text = label.Get()) text->SetText(std::to_string(currentValue));
}

void UICounter::SetValue(int value, bool animated) {
  // GetValue reports the new number at once, while the label follows at the bottom of the slide.
  // ShowNumber prints the value held at that moment, so with overlapping calls the earlier
  // sequence already shows the later number.
  currentValue = value;
  // The callbacks run later, when the badge may be gone, so they go through a handle and not a raw
  // pointer.
  const engine::Handle<UICounter> self(this);
  engine::Sequence sequence =
      engine::Sequence::Create(world())
          .Append(engine::Tween::To(transform(), engine::Prop::LocalPositionY, hiddenPosY, kSlideTime))
          .AppendCallback([self] {
            if (auto* counter = self.Get()) {
              counter->ShowNumber();
              // Set before the event, so that a handler asking IsVisible gets the new state.
              counter->isVisible = false;
              counter->OnHide.Raise(*counter);
            }
          })
          .Append(engine::Tween::To(transform(), engine::Prop::LocalPositionY, defaultPosY, kSlideTime))
          .AppendCallback([self] {
            if (auto* counter = self.Get()) {
              counter->isVisible = true;
              counter->OnShow.Raise(*counter);
            }
          });
  if (!animated) sequence.Complete();
}

}  // namespace Common::Interface
