#include "app/shell/ui_factory.h"

#include "engine/files/paths.h"
#include "engine/ui/ui_button_scale.h"
#include "engine/ui/ui_panel.h"
#include "foundation/locale/i18n_ui_label.h"
#include "foundation/windows/ui_window_panel_fade_effect.h"
#include "foundation/windows/ui_window_scale_effect.h"

namespace app::shell {

engine::Object& Node(engine::Object& parent, std::string name, engine::Vec2 position) {
  engine::Object& node = parent.AddChild(std::move(name));
  node.layer = kUiLayer;
  node.transform().SetLocalPosition({position.x, position.y, 0});
  return node;
}

engine::UISprite& AddSprite(engine::Object& object, std::string_view spriteName, int depth, float scale) {
  auto& sprite = object.AddComponent<engine::UISprite>();
  sprite.SetSpriteName(spriteName);
  sprite.MakePixelPerfect();
  sprite.SetDepth(depth);
  if (scale != 1) object.transform().SetLocalScale({scale, scale, 1});
  return sprite;
}

engine::UISprite& SpriteNode(engine::Object& parent, std::string name, std::string_view spriteName,
                             engine::Vec2 position, int depth, float scale) {
  return AddSprite(Node(parent, std::move(name), position), spriteName, depth, scale);
}

engine::UISprite& StretchedSprite(engine::Object& parent, std::string name, std::string_view spriteName,
                                  engine::Vec2 position, engine::Vec2 size, int depth, engine::Color color) {
  auto& sprite = Node(parent, std::move(name), position).AddComponent<engine::UISprite>();
  sprite.SetSpriteName(spriteName);
  sprite.SetDimensions(static_cast<int>(size.x), static_cast<int>(size.y));
  sprite.SetDepth(depth);
  sprite.SetColor(color);
  return sprite;
}

engine::UILabel& LabelNode(engine::Object& parent, std::string name, engine::Vec2 position,
                           const LabelStyle& style, std::string_view text, std::string_view textId) {
  engine::Object& node = Node(parent, std::move(name), position);
  auto& label = node.AddComponent<engine::UILabel>();
  label.pivot = style.pivot;
  label.SetFont(FontPath(style.bold));
  label.SetFontSize(style.fontSize);
  label.SetOverflowMethod(style.overflow);
  label.SetDimensions(style.width, style.height);
  label.SetColor(style.color);
  label.SetDepth(style.depth);
  label.SetText(text);
  if (!textId.empty()) node.AddComponent<I18nUILabel>().textId = std::string(textId);
  return label;
}

engine::BoxCollider2D& AddBoxCollider(engine::Object& object, engine::Vec2 size) {
  auto& collider = object.AddComponent<engine::BoxCollider2D>();
  collider.size = size;
  return collider;
}

engine::Object& ButtonNode(engine::Object& parent, std::string name, std::string_view spriteName,
                           engine::Vec2 position, int depth, float scale) {
  engine::Object& node = Node(parent, std::move(name), position);
  const engine::UISprite& sprite = AddSprite(node, spriteName, depth, scale);
  AddBoxCollider(node, sprite.localSize());
  node.AddComponent<engine::UIButtonScale>();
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

std::string FontPath(bool bold) {
  return engine::Paths::Join(engine::Paths::ShippedDataFolder(),
                             bold ? "fonts/Andika-Bold.ttf" : "fonts/Andika-Regular.ttf");
}

}  // namespace app::shell
