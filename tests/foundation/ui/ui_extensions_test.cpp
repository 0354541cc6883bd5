/*
 * Tests helpers for UI widgets: resizing to a box, tweening a named property, recolouring without
 * touching alpha, and passing a touch in progress to another object. The resize and colour helpers
 * act at once, while the tween tests advance the world's clock and check values partway and after
 * the end. The touch test uses two small components that log the messages they receive, so the
 * order of the handover can be read from one shared log.
 */
#include "foundation/ui/ui_extensions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/testing/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_texture.h"
#include "engine/ui/ui_widget.h"
#include "foundation/ui/ui_camera_extensions.h"
#include "foundation/ui/ui_widget_extensions.h"
#include "tests/engine/ui/ui_scene.h"

namespace {

TEST(UIExtensionsResize, TurnsTheBoxToThePicturesOrientation) {
  struct Case {
    std::string name;
    int width, height;
    int boxWidth, boxHeight;
    int expectedWidth, expectedHeight;
  };
  // For a portrait picture the box is turned on its side, so its width limits the picture's
  // height, whichever box side is longer. In "shrinks too", 300x600 in a box of 100x300 gives
  // min(100 / 600, 300 / 300) = 1/6 and so 50x100. In "cuts to whole units" the factor is 100 /
  // 70, and 30 becomes 42.86, cut to 42.
  const Case cases[] = {
      // Portrait: min(400 / 200, 300 / 100) = 2.
      {"portrait", 100, 200, 400, 300, 200, 400},
      // Landscape: min(300 / 100, 400 / 200) = 2.
      {"landscape", 200, 100, 400, 300, 400, 200},
      {"square counts as landscape", 100, 100, 400, 300, 300, 300},
      {"shrinks too", 300, 600, 100, 300, 50, 100},
      {"cuts to whole units", 30, 70, 100, 100, 42, 100},
      // 11 × (15 ÷ 11) is just under 15 in floating point.
      {"the side that sets the factor comes out whole", 7, 11, 15, 100, 9, 15},
      {"a widget of no size stays so", 0, 0, 400, 300, 0, 0},
  };
  engine::testing::World world;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& widget = world.CreateObject("Picture").AddComponent<engine::UITexture>();
    widget.SetDimensions(c.width, c.height);

    // Starts empty, so a callback that was not called can be told from one that was given zeros,
    // as in the last row.
    std::optional<std::pair<int, int>> given;
    UIExtensions::Resize(widget, c.boxWidth, c.boxHeight, [&](int w, int h) { given = {w, h}; });
    ASSERT_TRUE(given.has_value());
    EXPECT_EQ(*given, std::make_pair(c.expectedWidth, c.expectedHeight));
    EXPECT_EQ(widget.width(), c.width) << "with a callback the widget keeps its size";

    // The call with the callback comes first because this one changes the widget, which would
    // alter the starting size for the other.
    UIExtensions::Resize(widget, c.boxWidth, c.boxHeight);
    EXPECT_EQ(widget.width(), c.expectedWidth);
    EXPECT_EQ(widget.height(), c.expectedHeight);
  }
}

TEST(UIExtensionsAnimate, TweensANamedPropertyOfAWidgetOrPanelAndCallsBackAtTheEnd) {
  engine::testing::World world;
  auto& widget = world.CreateObject("Widget").AddComponent<engine::UIWidget>();
  auto& panel = world.CreateObject("Panel").AddComponent<engine::UIPanel>();
  int widgetDone = 0;
  int panelDone = 0;
  UIExtensions::Animate(widget, 0.5f, engine::Prop::Alpha, 0.f, [&] { ++widgetDone; });
  UIExtensions::Animate(panel, 0.5f, engine::Prop::Alpha, 0.f, [&] { ++panelDone; });

  world.RunFor(0.25f);
  // Halfway through an ease out quad has covered three quarters of the change.
  EXPECT_NEAR(widget.alpha(), 0.25f, 0.02f);
  EXPECT_NEAR(panel.alpha(), 0.25f, 0.02f);
  EXPECT_EQ(widgetDone, 0);

  // The total is now 0.55 seconds, past the end at 0.5, so the final value must be exact and each
  // callback must have run once.
  world.RunFor(0.3f);
  EXPECT_FLOAT_EQ(widget.alpha(), 0.f);
  EXPECT_FLOAT_EQ(panel.alpha(), 0.f);
  EXPECT_EQ(widgetDone, 1);
  EXPECT_EQ(panelDone, 1);
  EXPECT_FALSE(engine::Tween::IsTweening(widget));

  // Without a callback.
  UIExtensions::Animate(widget, 0.5f, engine::Prop::Color, engine::Color(1, 0, 0, 1));
  world.RunFor(0.6f);
  EXPECT_EQ(widget.color(), engine::Color(1, 0, 0, 1));
}

TEST(UIExtensionsAnimate, TheParameterFormBlinksAColourForEver) {
  engine::testing::World world;
  auto& widget = world.CreateObject("Widget").AddComponent<engine::UIWidget>();
  UIExtensions::TweenParams params;
  params.prop = engine::Prop::Color;
  params.value = engine::Color(0, 0, 1, 1);
  // Here -1 means no end, which is why the tween is still running after more than ten seconds.
  params.loops = -1;
  params.loopType = engine::LoopType::Yoyo;
  params.ease = engine::Ease::Linear;
  UIExtensions::Animate(widget, 0.5f, std::move(params));

  // The red channel falls from 1 to 0 in half a second and returns in the next half. It is
  // therefore 0.5 after 0.25 s, 0 after 0.5 s and 1 again after 1 s.
  world.RunFor(0.25f);
  EXPECT_NEAR(widget.color().r, 0.5f, 0.02f);
  world.RunFor(0.25f);
  EXPECT_NEAR(widget.color().r, 0.f, 0.02f);
  world.RunFor(0.5f);
  EXPECT_NEAR(widget.color().r, 1.f, 0.02f) << "a yoyo pass goes back";
  world.RunFor(10.f);
  EXPECT_TRUE(engine::Tween::IsTweening(widget));
}

TEST(UIWidgetExtensions, SetColorWithoutAlphaKeepsTheWidgetsAlpha) {
  engine::testing::World world;
  auto& widget = world.CreateObject("Tile").AddComponent<engine::UIWidget>();
  widget.SetAlpha(0.3f);
  UIWidgetExtensions::SetColorWithoutAlpha(widget, engine::Color(0.2f, 0.4f, 0.6f, 1));
  EXPECT_EQ(widget.color(), engine::Color(0.2f, 0.4f, 0.6f, 0.3f));
  // The alpha passed in is 0 here and 1 above, and in both calls the widget keeps 0.3.
  UIWidgetExtensions::SetColorWithoutAlpha(widget, engine::Color(1, 1, 1, 0));
  EXPECT_EQ(widget.color(), engine::Color(1, 1, 1, 0.3f));
}

using Log = std::vector<std::string>;

// Makes its piece on a press and hands it the touch.
class Creator : public engine::Cloneable<Creator> {
 public:
  Log* log = nullptr;
  engine::Object* piece = nullptr;

  const engine::MessageTable& Messages() const override {
    // Maps message names to member functions and is built once for all instances. OnPress can stay
    // private because its address is taken inside the class.
    static const auto table = engine::MessageTable::For<Creator>({{"OnPress", &Creator::OnPress}});
    return table;
  }

 private:
  void OnPress(bool down) {
    log->push_back(std::string("Creator:OnPress(") + (down ? "true" : "false") + ")");
    // SetDraggable sends this object a release while the press below is still being handled.
    // Without this return, that nested call would start the handover again.
    if (!down) return;
    // The test leaves the piece inactive, so it is switched on before the touch is passed to it.
    piece->SetActive(true);
    UICameraExtensions::SetDraggable(engine::UICamera::current(), *piece);
  }
};

class Piece : public engine::Cloneable<Piece> {
 public:
  Log* log = nullptr;
  engine::UITouch seen;

  const engine::MessageTable& Messages() const override {
    static const auto table =
        engine::MessageTable::For<Piece>({{"OnPress", &Piece::OnPress}, {"OnDrag", &Piece::OnDrag}});
    return table;
  }

 private:
  void OnPress(bool down) {
    log->push_back(std::string("Piece:OnPress(") + (down ? "true" : "false") + ")");
    // Copies the touch by value, so the checks see its state at the moment of the press and not
    // after the later move and release.
    if (down) seen = *engine::UICamera::currentTouch();
  }
  void OnDrag(engine::Vec2 delta) {
    // The casts drop any fraction, which keeps the logged text short and exact to compare.
    log->push_back("Piece:OnDrag(" + std::to_string(static_cast<int>(delta.x)) + "," +
                   std::to_string(static_cast<int>(delta.y)) + ")");
  }
};

class UICameraExtensionsTest : public ui_test::UIScene {};

TEST_F(UICameraExtensionsTest, SetDraggableHandsTheTouchInProgressToTheNewObject) {
  engine::Object& creatorObject = Box("Creator", *root_, {-300, 0}, 100, 100);
  // Silences the recorder that comes with the box, so the shared log holds the entries of Creator
  // and Piece and no doubles.
  creatorObject.GetComponent<ui_test::Recorder>()->log = nullptr;
  auto& creator = creatorObject.AddComponent<Creator>();
  creator.log = &log_;
  engine::Object& pieceObject = creatorObject.AddChild("Piece");
  // The press lands at the creator's own position, so the piece lies (12, -7) away from the
  // finger. The touch is expected to carry that same offset as its delta.
  pieceObject.transform().SetLocalPosition({12, -7, 0});
  pieceObject.AddComponent<engine::UIWidget>();
  auto& piece = pieceObject.AddComponent<Piece>();
  piece.log = &log_;
  pieceObject.SetActive(false);
  creator.piece = &pieceObject;

  Press({-300, 0});
  // The creator's release is logged before the piece's press, so at no point do both objects count
  // as pressed.
  EXPECT_EQ(log_, (Log{"Creator:OnPress(true)", "Creator:OnPress(false)", "Piece:OnPress(true)"}));
  EXPECT_EQ(piece.seen.current.Get(), &pieceObject);
  EXPECT_EQ(piece.seen.pressed.Get(), &pieceObject);
  EXPECT_EQ(piece.seen.dragged.Get(), &pieceObject);
  EXPECT_TRUE(piece.seen.pressStarted);
  EXPECT_TRUE(piece.seen.dragStarted);
  EXPECT_EQ(piece.seen.delta, (engine::Vec2{12, -7}));

  // The same finger drags the piece and releases it; the creator hears nothing more.
  Move({-290, 0});
  Release({-290, 0});
  EXPECT_EQ(log_, (Log{"Creator:OnPress(true)", "Creator:OnPress(false)", "Piece:OnPress(true)",
                       "Piece:OnDrag(10,0)", "Piece:OnPress(false)"}));
}

TEST_F(UICameraExtensionsTest, SetDraggableWithoutACameraOrATouchDoesNothing) {
  engine::Object& target = Box("Target", *root_, {0, 0}, 50, 50);
  Step();
  UICameraExtensions::SetDraggable(nullptr, target);
  // The camera exists but no touch is being handled, so there is nothing to pass on. Both calls
  // write to the world's log and send the target no messages.
  UICameraExtensions::SetDraggable(uiCamera_, target);
  EXPECT_TRUE(log_.empty());
  EXPECT_TRUE(world_->log().ContainsText("without a UI camera"));
  EXPECT_TRUE(world_->log().ContainsText("outside the handling of a touch"));
}

}  // namespace
