#include "app/shell/ui_factory.h"

#include "engine/ui/ui_panel.h"
#include "foundation/windows/ui_window_panel_fade_effect.h"
#include "foundation/windows/ui_window_scale_effect.h"

namespace app::shell {

engine::Object& Node(engine::Object& parent, std::string name, engine::Vec2 position) {
  engine::Object& node = Common::Kit::Node(parent, std::move(name), position);
  node.layer = kUiLayer;
  return node;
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

engine::UILabel& LabelNode(engine::Object& parent, std::string name, engine::Vec2 position,
                           const LabelStyle& style, std::string_view text, std::string_view textId) {
  LabelStyle def = style;
  def.text = text;
  def.textId = textId;
  return Common::Kit::AddLabel(Node(parent, std::move(name), position), def);
}

engine::BoxCollider2D& AddBoxCollider(engine::Object& object, engine::Vec2 size) {
  return Common::Kit::AddBoxCollider(object, {.size = size});
}

engine::Object& ButtonNode(engine::Object& parent, std::string name, std::string_view spriteName,
                           engine::Vec2 position, int depth, float scale) {
  engine::Object& node = Node(parent, std::move(name), position);
  Common::Kit::AddButton(node, {.sprite = spriteName, .depth = depth, .scale = scale});
  return node;
}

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
  if (style.scale) screen.AddComponent<UIWindowScaleEffect>().from = 0.85f;
  target.AddComponent<engine::UIPanel>().SetDepth(style.panelDepth);
  return window;
}

}  // namespace app::shell
