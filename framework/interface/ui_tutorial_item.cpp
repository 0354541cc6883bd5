/*
 * Drives one hint in a chain of tutorial hints, from picture set-up to dismissal. Awake picks the
 * sprite, records the rest position and attaches listeners to the targets; OnEnable and OnDisable
 * start and stop the bobbing as the object is switched on and off. A gesture on a target, or
 * Execute, leads to Process, which detaches listeners, hides this hint and its companions and
 * shows the following one. AddTrigger, RemoveTrigger and OnDestroy share the listener list, which
 * keeps the connections needed for detaching.
 */
#include "framework/interface/ui_tutorial_item.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_event_listener.h"
#include "engine/ui/ui_widget.h"

namespace Common::Interface {

void UITutorialItem::DisplayObject::Change(Icon shown) const {
  engine::UISprite* picture = sprite.Get();
  // A hint drawn with another UI graphic has an empty handle here and keeps its look.
  if (picture == nullptr) return;
  switch (shown) {
    case Icon::Arrow:
      picture->SetSpriteName(kArrowSprite);
      picture->flip = engine::UIFlip::Horizontally;
      break;
    case Icon::Drag:
      picture->SetSpriteName(kDragSprite);
      picture->flip = engine::UIFlip::Nothing;
      break;
    case Icon::Drop:
      picture->SetSpriteName(kDropSprite);
      picture->flip = engine::UIFlip::Nothing;
      break;
  }
  // Comes after the name is set, since the natural size is that of the sprite now shown.
  picture->MakePixelPerfect();
}

// listeners_ is left out because its connections call back into the original; a copy attaches its
// own in Awake. A new scene field has to be added to this list to be copied.
UITutorialItem::UITutorialItem(const UITutorialItem& other)
    : engine::Cloneable<UITutorialItem, engine::Behaviour>(other),
      icon(other.icon),
      displayObject(other.displayObject),
      trigger(other.trigger),
      target(other.target),
      moveOffset(other.moveOffset),
      additionalTargets(other.additionalTargets),
      moveAxis(other.moveAxis),
      disableOnClick(other.disableOnClick),
      next(other.next),
      OnShow(other.OnShow),
      OnHide(other.OnHide),
      defaultPos(other.defaultPos) {}

void UITutorialItem::VisitReferences(engine::ReferenceVisitor& visitor) {
  if (displayObject) visitor(displayObject->sprite);
  visitor(target);
  visitor(additionalTargets);
  visitor(disableOnClick);
  visitor(next);
}

void UITutorialItem::Awake() {
  if (!displayObject) {
    const auto sprites = object().GetComponentsInChildren<engine::UISprite>(true);
    if (!sprites.empty()) {
      displayObject = DisplayObject{engine::Handle<engine::UISprite>(sprites.front())};
    } else if (!object().GetComponentsInChildren<engine::UIWidget>(true).empty()) {
      // An empty DisplayObject records that a plain graphic was found: Change then does nothing,
      // but set-up goes on.
      displayObject = DisplayObject{};
    } else {
      engine::log::Error("UITutorialItem: '" + object().Path() + "' has no sprite or UI graphic");
      return;
    }
  }
  displayObject->Change(icon);
  const engine::Vec3 position = transform().localPosition();
  defaultPos = moveAxis == Axis::X ? position.x : position.y;
  if (trigger != Trigger::None) {
    engine::Object* main = target.Get();
    if (main == nullptr) {
      engine::log::Error("UITutorialItem: No target set");
      return;
    }
    AddTrigger(*main);
  }
  for (const auto& extra : additionalTargets) {
    if (auto* other = extra.Get()) AddTrigger(*other);
  }
}

void UITutorialItem::OnEnable() {
  // OnDisable may have killed the tween midway, so the axis first goes back to rest; otherwise the
  // swing would start from wherever it stopped. With defaultPos 20 and moveOffset 50 the hint
  // moves from 20 to 70 and back to 20.
  engine::Vec3 position = transform().localPosition();
  (moveAxis == Axis::X ? position.x : position.y) = defaultPos;
  transform().SetLocalPosition(position);
  const engine::Prop axis = moveAxis == Axis::X ? engine::Prop::LocalPositionX : engine::Prop::LocalPositionY;
  engine::Tween::To(transform(), axis, defaultPos + moveOffset, animTime).Loops(-1, engine::LoopType::Yoyo);
}

void UITutorialItem::OnDisable() { engine::Tween::KillAll(transform()); }

void UITutorialItem::OnDestroy() {
  for (auto& listener : listeners_) listener.connection.Disconnect();
  listeners_.clear();
}

void UITutorialItem::Show() {
  object().SetActive(true);
  OnShow.Raise(*this);
}

void UITutorialItem::Hide() {
  object().SetActive(false);
  OnHide.Raise(*this);
}

void UITutorialItem::Execute() {
  if (trigger != Trigger::None) Process();
}

void UITutorialItem::AddTarget(engine::Object& object) {
  additionalTargets.emplace_back(&object);
  AddTrigger(object);
}

// Takes away one list entry and one listener per call, so an object added twice needs two
// removals.
void UITutorialItem::RemoveTarget(engine::Object& object) {
  const engine::Handle<engine::Object> handle(&object);
  if (auto it = std::find(additionalTargets.begin(), additionalTargets.end(), handle);
      it != additionalTargets.end()) {
    additionalTargets.erase(it);
  }
  RemoveTrigger(object);
}

void UITutorialItem::AddTrigger(engine::Object& object) {
  // The closures hold a handle instead of this, so a gesture arriving after the hint is gone finds
  // null and does nothing.
  const engine::Handle<UITutorialItem> self(this);
  auto& events = engine::UIEventListener::Get(object);
  switch (trigger) {
    case Trigger::OnClick:
      listeners_.push_back({&object, Trigger::OnClick, events.onClick.Connect([self](engine::Object& sender) {
                              if (auto* item = self.Get()) item->OnItemClick(sender);
                            })});
      break;
    case Trigger::OnPress:
      listeners_.push_back(
          {&object, Trigger::OnPress, events.onPress.Connect([self](engine::Object& sender, bool pressed) {
             if (auto* item = self.Get()) item->OnItemPress(sender, pressed);
           })});
      break;
    case Trigger::None:
      break;
  }
}

void UITutorialItem::RemoveTrigger(engine::Object& object) {
  if (trigger == Trigger::None) return;
  const engine::Handle<engine::Object> handle(&object);
  // One listener of the present kind, as each AddTrigger added one.
  auto it = std::find_if(listeners_.begin(), listeners_.end(), [&](const Listener& listener) {
    return listener.object == handle && listener.kind == trigger;
  });
  if (it == listeners_.end()) return;
  // Disconnect first: erasing the entry drops the connection through which the listener can be
  // reached.
  it->connection.Disconnect();
  listeners_.erase(it);
}

void UITutorialItem::OnItemPress(engine::Object& /*object*/, bool pressed) {
  // The release also arrives here, with pressed false, and is ignored.
  if (pressed) Process();
}

void UITutorialItem::OnItemClick(engine::Object& /*object*/) { Process(); }

void UITutorialItem::Process() {
  // Detaching comes before Hide, so OnHide listeners find the hint already off its targets.
  if (auto* main = target.Get()) RemoveTrigger(*main);
  // A copy: a companion's Hide may reach this hint's lists through its listeners.
  const auto extras = additionalTargets;
  for (const auto& extra : extras) {
    if (auto* other = extra.Get()) RemoveTrigger(*other);
  }
  Hide();
  const auto companions = disableOnClick;
  for (const auto& companion : companions) {
    if (auto* item = companion.Get()) item->Hide();
  }
  if (auto* following = next.Get()) {
    following->Show();
    // Cleared after Show, so listeners of the following hint's OnShow still see the link; a later
    // Execute then shows nothing further.
    next = engine::Handle<UITutorialItem>();
  }
}

}  // namespace Common::Interface
