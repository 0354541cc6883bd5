#pragma once
// The shell's short forms of the scene kit (framework/scene/activity_kit.h): nodes on the UI layer,
// sprites at their natural size, labels in the shipped fonts, tappable buttons, groups held at the
// screen's sides and corners, title plates, and the window every screen shows and hides with.

#include <string>
#include <string_view>

#include "engine/math/math.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/windows/ui_animated_window.h"
#include "framework/scene/activity_kit.h"
#include "framework/scene/screen_anchors.h"

namespace app::shell {

using Common::Kit::kBackgroundCameraDepth;
using Common::Kit::kBackgroundLayer;
using Common::Kit::kHalfHeight;
using Common::Kit::kHalfWidth;
using Common::Kit::kMenuCameraDepth;
using Common::Kit::kUiLayer;
using Common::Kit::kVirtualHeight;
using Common::Kit::kVirtualWidth;
// The menus are laid out on a content area of kVirtualWidth x kVirtualHeight units that every screen
// shows whole (Common::Kit::KeepContentArea); what belongs at an edge or in a corner is anchored there.
namespace at = Common::Kit::at;

// Panel depths: whole screens draw in this order, the last on top.
namespace depth {
inline constexpr int kBackground = -100;
inline constexpr int kLevelSelector = 10;
inline constexpr int kIntro = 12;
inline constexpr int kActivitySelector = 20;
inline constexpr int kHeader = 100;
inline constexpr int kCloseButton = 110;
// Over the activities and the header, under the loading screen and the dialogs.
inline constexpr int kScreenKeyboard = 150;
inline constexpr int kLoadingScreen = 200;
inline constexpr int kMessageDialog = 300;
inline constexpr int kExitConfirmation = 400;
}  // namespace depth

namespace colour {
inline constexpr engine::Color kText = Common::Kit::kTextColour;
inline constexpr engine::Color kLightText{1.f, 1.f, 1.f, 1.f};
inline constexpr engine::Color kIntro{0.60f, 0.83f, 0.97f, 1.f};
inline constexpr engine::Color kLevelSelector{0.72f, 0.89f, 0.60f, 1.f};
inline constexpr engine::Color kLoading{0.99f, 0.94f, 0.80f, 1.f};
inline constexpr engine::Color kDim{0.05f, 0.05f, 0.15f, 0.55f};
}  // namespace colour

// A child on the UI layer at a local position.
engine::Object& Node(engine::Object& parent, std::string name, engine::Vec2 position = {});

// A group held at a point of `target` (the UI root's object: the screen), moved by `offset` units;
// its children are placed from that point.
engine::Object& AnchoredNode(engine::Object& parent, std::string name, engine::Object& target,
                             engine::Vec2 point, engine::Vec2 offset = {});
// Ties every side of `widget` to the screen's (or `target`'s) edges: a backdrop. A locked aspect
// ratio makes it cover instead. A box collider on it follows.
void CoverScreen(engine::UIWidget& widget, engine::Object& target, int outset = 0);

// The light bar along the top or the bottom edge (`edge`: at::kTop or at::kBottom) of every screen
// shape, under a row of buttons; a little longer than the screen is wide.
inline constexpr int kEdgeBarHeight = 130;
engine::UISprite& EdgeBar(engine::Object& parent, engine::Object& root, std::string name, engine::Vec2 edge,
                          int depth = 1);

// A sprite at its natural size (times `scale`, on the object's transform).
engine::UISprite& AddSprite(engine::Object& object, std::string_view spriteName, int depth, float scale = 1);
engine::UISprite& SpriteNode(engine::Object& parent, std::string name, std::string_view spriteName,
                             engine::Vec2 position, int depth, float scale = 1);
// A sprite stretched over a box (backdrops, bars, dimming).
engine::UISprite& StretchedSprite(engine::Object& parent, std::string name, std::string_view spriteName,
                                  engine::Vec2 position, engine::Vec2 size, int depth, engine::Color color);

using LabelStyle = Common::Kit::LabelDef;
// A label showing `text`, or, with `textId`, the localised text of that key in every culture.
engine::UILabel& LabelNode(engine::Object& parent, std::string name, engine::Vec2 position,
                           const LabelStyle& style, std::string_view text = {}, std::string_view textId = {});

// The title plate under a tile's icon, tinted with the category's colour: white letters with a dark
// outline, readable on every category colour; long titles take two lines. Narrower than a grid
// cell, so that plates side by side never cover each other.
struct TitlePlate {
  engine::Object* container;
  engine::UISprite* background;
  engine::UILabel* label;
};
inline constexpr int kTitlePlateWidth = 214;
TitlePlate TitlePlateNode(engine::Object& tileRoot, float y, int depth);

// A tap on the object clicks (the menus' click sound); every button, tile and toggle has it.
void AddClickSound(engine::Object& object);

// A tappable sprite: its collider covers the picture and it grows a little while pressed; it clicks.
engine::Object& ButtonNode(engine::Object& parent, std::string name, std::string_view spriteName,
                           engine::Vec2 position, int depth, float scale = 1);
// A collider over a box, in the object's own units.
engine::BoxCollider2D& AddBoxCollider(engine::Object& object, engine::Vec2 size);

struct WindowStyle {
  int panelDepth = 0;
  float animTime = 0.35f;
  bool startsVisible = false;
  bool scale = false;  // a dialog also grows in from small
  // What the window shows and hides, with the panel on it; none: the screen's own object.
  engine::Object* target = nullptr;
};
// The screen's window: a panel of its own, faded in and out as a whole.
UIAnimatedWindow& AddScreenWindow(engine::Object& screen, const WindowStyle& style);

using Common::Kit::FontPath;

}  // namespace app::shell
