/*
 * Drives one reusable activity tile from filling to pop-in, taps and pop-out. SetData dresses it
 * from the activity's data, Show schedules the pop-in, and Hide cancels whatever is pending and
 * hands the tile to a callback. Enabled tiles register in a static list, which Select walks so
 * that one tile at a time is selected. OnEnable resets the look and the selection, so a tile
 * switched on again starts unselected and transparent.
 */
#include "framework/interface/ui_activity_item.h"

#include <algorithm>
#include <utility>

#include "engine/text/format.h"
#include "foundation/ui/ui_widget_extensions.h"
#include "framework/interface/shell_services.h"
#include "framework/interface/tile_animation.h"
#include "framework/logic/activity_controller.h"

namespace Common::Interface {

using Common::Logic::ActivityController;

// The copy takes the scene handles and the icon position but not the data, selection, collider or
// OnSelected listeners; Awake finds the copy's own collider.
UIActivityItem::UIActivityItem(const UIActivityItem& other)
    : Cloneable(other),
      root(other.root),
      border(other.border),
      icon(other.icon),
      statusContainer(other.statusContainer),
      labelContainer(other.labelContainer),
      labelBackground(other.labelBackground),
      label(other.label),
      defaultIconPos(other.defaultIconPos) {}

// Returns a snapshot of plain pointers, skipping handles whose tile has gone; do not keep it
// beyond the moment of use.
std::vector<UIActivityItem*> UIActivityItem::Items() {
  std::vector<UIActivityItem*> out;
  for (const auto& item : items) {
    if (auto* i = item.Get()) out.push_back(i);
  }
  return out;
}

void UIActivityItem::SetData(Common::DataModel::ActivityDataPtr activity) {
  data = std::move(activity);
  SetData();
}

void UIActivityItem::SetData() {
  // Without data the tile keeps its previous look.
  if (data == nullptr) return;
  const int c = data->Category();
  const int l = data->Level();
  const int a = data->Id();
  // Category 2, level 1 and id 14 give "a_2_1_14", which names both the object and its sprite, so
  // the sprite names must follow this pattern.
  const std::string name = engine::text::Format("a_{0}_{1}_{2}", c, l, a);
  object().SetName(name);
  const engine::Color colour = ActivityController::GetColorFromCategory(c);
  if (engine::UIWidget* b = border.Get()) UIWidgetExtensions::SetColorWithoutAlpha(*b, colour);
  if (engine::UISprite* sprite = icon.Get()) {
    const engine::Vec2 offset = data->Offset();
    const engine::Vec3 p = sprite->transform().localPosition();
    // Offsets start from the stored position, not the current one, so refilling a tile does not
    // add them up: a default of (10, 5) with offset (3, -2) gives (13, 3) each time. The depth is
    // kept.
    sprite->transform().SetLocalPosition({defaultIconPos.x + offset.x, defaultIconPos.y + offset.y, p.z});
    sprite->SetSpriteName(name);
    sprite->MakePixelPerfect();
    const float scale = data->IconScale();
    sprite->transform().SetLocalScale({scale, scale, scale});
  }
  if (engine::UIWidget* plate = labelBackground.Get())
    UIWidgetExtensions::SetColorWithoutAlpha(*plate, colour);
  if (engine::UILabel* title = label.Get()) title->SetText(data->Title().ToString());
  if (engine::Object* status = statusContainer.Get()) status->SetActive(data->Completed());
  if (engine::Object* plate = labelContainer.Get()) plate->SetActive(false);
}

void UIActivityItem::Show(float delay) {
  if (engine::Collider2D* c = collider.Get()) c->SetEnabled(data != nullptr && data->Interactable());
  engine::Handle<UIActivityItem> self(this);
  // The name given here is the one Hide cancels.
  Invoke("StartAnimations", delay, [self] {
    if (auto* item = self.Get()) item->StartAnimations();
  });
}

void UIActivityItem::StartAnimations() {
  engine::UIWidget* w = root.Get();
  if (w == nullptr) return;
  StopAnimations();
  const bool interactable = data != nullptr && data->Interactable();
  TileAnimation::PopIn(*w, initialSize, kAnimTime, interactable ? kInteractableAlpha : kNotInteractableAlpha);
}

void UIActivityItem::Hide(float delay, float time, HideCallback callback) {
  // A tile on its way out takes no tap, whatever the window's own collider list holds.
  if (engine::Collider2D* c = collider.Get()) c->SetEnabled(false);
  // A tile hidden before its delay has run out would otherwise pop in again during or after the
  // hide.
  CancelInvoke("StartAnimations");
  StopAnimations();
  TileAnimation::Hide(*this, root.Get(), initialSize, delay, time, kAnimTime, std::move(callback));
}

void UIActivityItem::Select() {
  // This unselects the tile itself too, so its own plate and flag have to be set afterwards.
  for (UIActivityItem* item : Items()) item->Unselect();
  if (engine::Object* plate = labelContainer.Get()) plate->SetActive(true);
  selected = true;
}

void UIActivityItem::Unselect() {
  if (engine::Object* plate = labelContainer.Get()) plate->SetActive(false);
  selected = false;
}

void UIActivityItem::OnClick() {
  if (!selected) {
    Select();
    return;
  }
  OnSelected.Raise(*this);
}

void UIActivityItem::StopAnimations() {
  if (engine::UIWidget* w = root.Get()) TileAnimation::Stop(*w);
}

void UIActivityItem::Awake() {
  collider = object().GetComponent<engine::Collider2D>();
  // Read at creation, before SetData can move the icon.
  if (const engine::UISprite* sprite = icon.Get()) {
    const engine::Vec3 p = sprite->transform().localPosition();
    defaultIconPos = {p.x, p.y};
  }
}

void UIActivityItem::OnEnable() {
  items.emplace_back(this);
  if (engine::UIWidget* w = root.Get()) {
    // Full scale but transparent, so nothing is seen until the pop-in.
    w->transform().SetLocalScale({1, 1, 1});
    w->SetAlpha(0);
  }
  Unselect();
}

void UIActivityItem::OnDisable() {
  StopAnimations();
  const engine::Handle<UIActivityItem> self(this);
  // Handles of tiles that have gone are swept out along with this one.
  std::erase_if(items,
                [&self](const engine::Handle<UIActivityItem>& h) { return h == self || h.Get() == nullptr; });
}

const engine::MessageTable& UIActivityItem::Messages() const {
  static const engine::MessageTable table = engine::MessageTable::For<UIActivityItem>(
      Behaviour::Messages(), {{"OnClick", &UIActivityItem::OnClick}});
  return table;
}

void UIActivityItem::VisitReferences(engine::ReferenceVisitor& visitor) {
  // Only the handles set in the scene are visited; the collider is looked up in Awake.
  visitor(root);
  visitor(border);
  visitor(icon);
  visitor(statusContainer);
  visitor(labelContainer);
  visitor(labelBackground);
  visitor(label);
}

}  // namespace Common::Interface
