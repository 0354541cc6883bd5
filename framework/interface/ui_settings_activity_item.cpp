/*
 * Shows one activity as a tile and lets a tap flip its choice. SetData stores the activity and
 * fills in the name, colours, icon and title, after which Show and Hide animate the root widget.
 * OnEnable makes the tile transparent, so it stays unseen until StartAnimations runs. The choice
 * shown is kept apart from the activity's own flag: a tap changes only the tile and reports to the
 * handler.
 */
#include "framework/interface/ui_settings_activity_item.h"

#include <string>
#include <utility>

#include "engine/text/format.h"
#include "foundation/ui/ui_widget_extensions.h"
#include "framework/interface/tile_animation.h"
#include "framework/logic/activity_controller.h"

namespace Common::Interface {

using Common::Logic::ActivityController;

// The activity, the selected state and the handler are left out on purpose of the copy: a clone
// starts empty, unselected and deaf to taps until it is given its own.
UISettingsActivityItem::UISettingsActivityItem(const UISettingsActivityItem& other)
    : Cloneable(other),
      root(other.root),
      background(other.background),
      border(other.border),
      icon(other.icon),
      statusContainer(other.statusContainer),
      statusBackground(other.statusBackground),
      labelContainer(other.labelContainer),
      labelBackground(other.labelBackground),
      label(other.label),
      defaultIconPos(other.defaultIconPos) {}

void UISettingsActivityItem::SetData(Common::DataModel::ActivityDataPtr activity) {
  data = std::move(activity);
  Refresh();
}

void UISettingsActivityItem::Refresh() {
  if (data == nullptr) return;
  // Values of 2, 1 and 5 give a_2_1_5, which names both the object and the icon's sprite, so the
  // sprite must exist under exactly this pattern.
  const std::string name = engine::text::Format("a_{0}_{1}_{2}", data->Category(), data->Level(), data->Id());
  object().SetName(name);
  const engine::Color colour = ActivityController::GetColorFromCategory(data->Category());
  if (engine::UIWidget* b = border.Get()) UIWidgetExtensions::SetColorWithoutAlpha(*b, colour);
  if (engine::UIWidget* plate = labelBackground.Get())
    UIWidgetExtensions::SetColorWithoutAlpha(*plate, colour);
  if (engine::UISprite* sprite = icon.Get()) {
    const engine::Vec2 offset = data->Offset();
    const float z = sprite->transform().localPosition().z;
    // Added to the rest position from Awake and not to the present one, so a tile filled
    // repeatedly does not drift. From a rest of (10, 20), an offset of (3, -4) gives (13, 16) each
    // time.
    sprite->transform().SetLocalPosition({defaultIconPos.x + offset.x, defaultIconPos.y + offset.y, z});
    sprite->SetSpriteName(name);
    // Follows SetSpriteName because the size is fitted to the sprite just named; the activity's
    // own scale is then applied on top.
    sprite->MakePixelPerfect();
    const float scale = data->IconScale();
    sprite->transform().SetLocalScale({scale, scale, scale});
  }
  if (engine::UILabel* title = label.Get()) title->SetText(data->Title().ToString());
  // The one place where the tile takes its state from the activity. After a tap the two differ
  // until the activity's flag is changed elsewhere, and a new SetData goes back to that flag.
  if (data->Selected()) {
    Select();
  } else {
    Unselect();
  }
}

void UISettingsActivityItem::Show(float delay) {
  engine::Handle<UISettingsActivityItem> self(this);
  Invoke("StartAnimations", delay, [self] {
    if (auto* item = self.Get()) item->StartAnimations();
  });
}

void UISettingsActivityItem::StartAnimations() {
  engine::UIWidget* w = root.Get();
  if (w == nullptr) return;
  // Ends an animation still running on the root, so that two do not drive its scale and alpha at
  // once.
  StopAnimations();
  TileAnimation::PopIn(*w, initialSize, AnimTime, 1.f);
}

void UISettingsActivityItem::Hide(float delay, float time, HideCallback callback) {
  // Covers a pop-in still waiting for its delay, under the name Show gave to Invoke;
  // StopAnimations covers one already running. Either would bring the tile back while it is being
  // hidden.
  CancelInvoke("StartAnimations");
  StopAnimations();
  TileAnimation::Hide(*this, root.Get(), initialSize, delay, time, AnimTime, std::move(callback));
}

void UISettingsActivityItem::Select() {
  if (engine::Object* plate = labelContainer.Get()) plate->SetActive(true);
  if (engine::Object* mark = statusContainer.Get()) mark->SetActive(true);
  selected = true;
}

void UISettingsActivityItem::Unselect() {
  if (engine::Object* plate = labelContainer.Get()) plate->SetActive(false);
  if (engine::Object* mark = statusContainer.Get()) mark->SetActive(false);
  selected = false;
}

void UISettingsActivityItem::OnClick() {
  // A tile on its way out has no handler: flipping it then would show a choice that is never saved.
  if (!OnStatusChanged) return;
  // The tile flips before the handler is called, so the value passed on is the new state.
  if (selected) {
    Unselect();
  } else {
    Select();
  }
  // Copied first: the handler may clear the slot (a page change hides this tile).
  const StatusHandler handler = OnStatusChanged;
  if (handler) handler(*this, selected);
}

void UISettingsActivityItem::StopAnimations() {
  if (engine::UIWidget* w = root.Get()) TileAnimation::Stop(*w);
}

// The rest position has to be read before Refresh moves the icon. Read later, it would already
// hold one activity's offset, and the next would be added to it.
void UISettingsActivityItem::Awake() {
  if (const engine::UISprite* sprite = icon.Get()) {
    const engine::Vec3 p = sprite->transform().localPosition();
    defaultIconPos = {p.x, p.y};
  }
}

void UISettingsActivityItem::OnEnable() {
  if (engine::UIWidget* w = root.Get()) {
    // An animation cut short can leave the scale anywhere between 1 and 1.3, so a tile used again
    // starts from a known size.
    w->transform().SetLocalScale({1, 1, 1});
    w->SetAlpha(0);
  }
}

void UISettingsActivityItem::OnDisable() { StopAnimations(); }

const engine::MessageTable& UISettingsActivityItem::Messages() const {
  static const engine::MessageTable table = engine::MessageTable::For<UISettingsActivityItem>(
      Behaviour::Messages(), {{"OnClick", &UISettingsActivityItem::OnClick}});
  return table;
}

// Lists the same nine handles as the copy constructor; a new scene handle belongs in both places.
void UISettingsActivityItem::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(root);
  visitor(background);
  visitor(border);
  visitor(icon);
  visitor(statusContainer);
  visitor(statusBackground);
  visitor(labelContainer);
  visitor(labelBackground);
  visitor(label);
}

}  // namespace Common::Interface
