/*
 * Wraps the general node, sprite, label and button helpers of Common::Kit with the conventions of
 * the menus: the UI layer on every node, a click sound on every button, a common window setup for
 * the screens. The larger helpers are built from the smaller ones, so nearly all objects pass
 * through Node or AnchoredNode. Each call adds its objects or components at once and returns
 * references or pointers to them, which the screen builders store in their own components.
 */
#include "app/shell/ui_factory.h"

#include "engine/ui/ui_panel.h"
#include "foundation/windows/ui_window_panel_fade_effect.h"
#include "foundation/windows/ui_window_scale_effect.h"
#include "framework/interface/ui_menu_sounds.h"

namespace app::shell {

// The layer is set here on each node by itself; a node made directly through Common::Kit has to be
// given it separately.
engine::Object& Node(engine::Object& parent, std::string name, engine::Vec2 position) {
  engine::Object& node = Common::Kit::Node(parent, std::move(name), position);
  node.layer = kUiLayer;
  return node;
}

engine::Object& AnchoredNode(engine::Object& parent, std::string name, engine::Object& target,
                             engine::Vec2 point, engine::Vec2 offset) {
  engine::Object& node = Common::Kit::AnchoredNode(parent, std::move(name),
                                                   {.target = &target, .point = point, .offset = offset});
  node.layer = kUiLayer;
  return node;
}

void CoverScreen(engine::UIWidget& widget, engine::Object& target, int outset) {
  Common::Kit::CoverTarget(widget, target, outset);
}

// The size and position given at creation are only a start: the anchors set below tie all four
// sides to the root. The bar runs 20 units past the left and right edges, so its ends stay out of
// sight.
engine::UISprite& EdgeBar(engine::Object& parent, engine::Object& root, std::string name, engine::Vec2 edge,
                          int depth) {
  constexpr int kOverhang = 20;
  auto& bar = StretchedSprite(parent, std::move(name), "header/bar", {}, {kVirtualWidth, kEdgeBarHeight},
                              depth, {1, 1, 1, 0.92f});
  // An edge.y above one half means the top. With edge.y = 1 the bar reaches from the root's top
  // edge down by its height; with edge.y = 0 it reaches from the bottom edge up by the same
  // amount.
  const bool atTop = edge.y > 0.5f;
  const int inner = atTop ? -kEdgeBarHeight : kEdgeBarHeight;
  bar.SetAnchors({.left = {root, 0, -kOverhang},
                  .right = {root, 1, kOverhang},
                  .bottom = {root, edge.y, atTop ? inner : 0},
                  .top = {root, edge.y, atTop ? 0 : inner}});
  return bar;
}

engine::UISprite& AddSprite(engine::Object& object, std::string_view spriteName, int depth, float scale) {
  return Common::Kit::AddSprite(object, {.sprite = spriteName, .depth = depth, .scale = scale});
}

engine::UISprite& SpriteNode(engine::Object& parent, std::string name, std::string_view spriteName,
                             engine::Vec2 position, int depth, float scale) {
  return AddSprite(Node(parent, std::move(name), position), spriteName, depth, scale);
}

engine::UISprite& StretchedSprite(engine::Object& parent, std::string name, std::string_view spriteName,
                                  engine::Vec2 position, engine::Vec2 size, int depth, engine::Color color) {
  return Common::Kit::AddSprite(Node(parent, std::move(name), position),
                                {.sprite = spriteName, .depth = depth, .size = size, .color = color});
}

// The text and text id arguments replace whatever the style holds in those two fields, so setting
// them in the style has no effect. The caller's style is left unchanged, since the edits go to a
// copy.
engine::UILabel& LabelNode(engine::Object& parent, std::string name, engine::Vec2 position,
                           const LabelStyle& style, std::string_view text, std::string_view textId) {
  LabelStyle def = style;
  def.text = text;
  def.textId = textId;
  return Common::Kit::AddLabel(Node(parent, std::move(name), position), def);
}

// A title plate for a tile, holding up to two lines of outlined text. The label is 16 units
// narrower than the plate, 8 for each side, and 8 units lower in height, 70 of 78. It is drawn one
// depth above the plate, so a caller should keep depth + 1 free as well.
TitlePlate TitlePlateNode(engine::Object& tileRoot, float y, int depth) {
  constexpr int kHeight = 78;
  constexpr int kPadding = 8;
  constexpr engine::Color kOutline{0.10f, 0.10f, 0.20f, 1.f};
  engine::Object& plate = Node(tileRoot, "LabelContainer", {0, y});
  auto& background = StretchedSprite(plate, "Plate", "selector/tile/label", {}, {kTitlePlateWidth, kHeight},
                                     depth, engine::Color::White());
  auto& label = LabelNode(plate, "Label", {0, 1},
                          {.fontSize = 30,
                           .width = kTitlePlateWidth - 2 * kPadding,
                           .height = kHeight - kPadding,
                           .bold = true,
                           .color = colour::kLightText,
                           .depth = depth + 1});
  label.SetMaxLineCount(2);
  label.SetOutline(3, kOutline);
  return {&plate, &background, &label};
}

void AddClickSound(engine::Object& object) { object.AddComponent<Common::Interface::UIClickSound>(); }

engine::BoxCollider2D& AddBoxCollider(engine::Object& object, engine::Vec2 size) {
  return Common::Kit::AddBoxCollider(object, {.size = size});
}

// The click sound is included, so callers add it themselves only to objects that are not made
// here.
engine::Object& ButtonNode(engine::Object& parent, std::string name, std::string_view spriteName,
                           engine::Vec2 position, int depth, float scale) {
  engine::Object& node = Node(parent, std::move(name), position);
  Common::Kit::AddButton(node, {.sprite = spriteName, .depth = depth, .scale = scale});
  AddClickSound(node);
  return node;
}

// The window component and its effects go on the screen object, while the panel goes on the
// target, which is the screen itself unless the style names another object.
UIAnimatedWindow& AddScreenWindow(engine::Object& screen, const WindowStyle& style) {
  auto& window = screen.AddComponent<UIAnimatedWindow>();
  engine::Object& target = style.target != nullptr ? *style.target : screen;
  window.target = target;
  window.animTime = style.animTime;
  window.startsVisible = style.startsVisible;
  window.ease = engine::Ease::OutQuad;
  // Menus keep moving while an activity has stopped time.
  window.realTime = true;
  screen.AddComponent<UIWindowPanelFadeEffect>();
  // The fade is added for every window, the scaling only on request; it starts from 85 percent of
  // the size.
  if (style.scale) screen.AddComponent<UIWindowScaleEffect>().from = 0.85f;
  target.AddComponent<engine::UIPanel>().SetDepth(style.panelDepth);
  return window;
}

}  // namespace app::shell
