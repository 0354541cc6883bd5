/*
 * Checks how a label sizes, wraps, shrinks, clamps, aligns and draws its text against numbers
 * measured straight from the same font. Each test sets up a label, then has it laid out through
 * ProcessText, a draw or a world step, because setters alone leave the sizes as they were.
 * Expected values come from Font::Measure at the size in question instead of being written out, so
 * the tests hold for whichever font the machine has. The drawing tests read the batches and
 * vertices of a DrawList, and the last test has several labels agree on one size through a
 * component on their common parent.
 */
#include "engine/ui/ui_label.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/text_render/font.h"
#include "engine/ui/ui_shared_font_size.h"
#include "tests/engine/ui/ui_scene.h"

namespace {

using engine::Object;
using engine::UILabel;

class UILabelTest : public ui_test::UIScene {
 protected:
  // GTEST_SKIP returns from SetUp and keeps the test body from running, so without a font label_
  // stays null and is not touched. The default path has to be set before text is laid out, since
  // most tests give their label no font of its own.
  void SetUp() override {
    font_ = ui_test::FindFont();
    if (font_.empty()) GTEST_SKIP() << "no TrueType font on this machine";
    ui().defaultFontPath = font_;
    label_ = &Panel("Panel", *root_, 0).AddChild("Label").AddComponent<UILabel>();
    label_->SetFontSize(24);
  }
  // Takes the font from the UI's own cache, so measured and laid-out sizes come from the same
  // source. The result of Get is dereferenced unchecked, which relies on SetUp having found a
  // font.
  engine::Font& FontAt(int size) { return *ui().fonts().Get(font_, size); }

  std::string font_;
  UILabel* label_ = nullptr;
};

const char* const kLongText = "La ovella menja herba al camp i després dorm sota l'arbre gran";

TEST_F(UILabelTest, ResizeHeightTakesTheWrappedTextsHeightWhenLaidOut) {
  label_->SetOverflowMethod(UILabel::Overflow::ResizeHeight);
  label_->SetDimensions(200, 10);
  label_->SetText(kLongText);
  EXPECT_EQ(label_->height(), 10) << "nothing changes until the text is laid out";
  label_->ProcessText();
  const engine::TextMetrics m = FontAt(24).Measure(kLongText, 200);
  // Guards the test itself: if the text fitted on one line at 200 units, the height check would
  // say nothing about wrapping.
  ASSERT_GT(m.lineCount, 1);
  EXPECT_EQ(label_->height(), m.height);
  EXPECT_EQ(label_->width(), 200);
  EXPECT_EQ(label_->printedSize().y, static_cast<float>(m.height));
}

TEST_F(UILabelTest, ResizeFreelyTakesTheTextsSize) {
  label_->SetOverflowMethod(UILabel::Overflow::ResizeFreely);
  label_->SetText("Camión\nÑu");
  label_->ProcessText();
  // Measured without a width, so the line break in the text is what makes the second line. The
  // accented letters take two bytes each in UTF-8, which a byte-wise measure would get wrong.
  const engine::TextMetrics m = FontAt(24).Measure("Camión\nÑu");
  EXPECT_EQ(label_->width(), m.width);
  EXPECT_EQ(label_->height(), m.height);
}

TEST_F(UILabelTest, ShrinkContentLowersTheSizeUntilItFits) {
  label_->SetOverflowMethod(UILabel::Overflow::ShrinkContent);
  label_->SetDimensions(200, 60);
  label_->SetText(kLongText);
  label_->ProcessText();
  // fontSize is the size asked for and finalFontSize the one the layout settled on. If it settles
  // on 18, say, the text must fit 60 units at 18 and exceed them at 19, both wrapped at 200.
  EXPECT_LT(label_->finalFontSize(), 24);
  EXPECT_LE(label_->printedSize().y, 60);
  EXPECT_GT(FontAt(label_->finalFontSize() + 1).Measure(kLongText, 200).height, 60)
      << "the largest that fits";
  // The text gives way, not the widget: the box keeps its 60 units.
  EXPECT_EQ(label_->height(), 60);
}

TEST_F(UILabelTest, ClampContentDropsTheLinesThatDoNotFit) {
  label_->SetOverflowMethod(UILabel::Overflow::ClampContent);
  // Exactly two lines' worth of room: one line step from the first line to the second, plus the
  // height of the second line itself.
  label_->SetDimensions(200, FontAt(24).LineHeight() + FontAt(24).Height());
  label_->SetText(kLongText);
  label_->ProcessText();
  const engine::TextMetrics two = FontAt(24).Measure(kLongText, 200);
  // The measurement is of the whole, unclamped text. It must need more than two lines, or there
  // would be nothing to drop.
  ASSERT_GT(two.lineCount, 2);
  EXPECT_EQ(label_->printedSize().y, static_cast<float>(FontAt(24).LineHeight() + FontAt(24).Height()));
}

TEST_F(UILabelTest, SameTextSharesOnePictureAndColourNeedsNoNewOne) {
  label_->SetText("Hola");
  UILabel& other = label_->object().parent()->AddChild("Other").AddComponent<UILabel>();
  other.SetFontSize(24);
  other.SetText("Hola");
  // Gives both labels the same box as well as the same text and size, so nothing but their objects
  // differs.
  other.SetDimensions(label_->width(), label_->height());
  engine::DrawList list;
  ui().Draw(camera(), list);
  // An ASSERT, because the next line indexes the first batch.
  ASSERT_EQ(list.batches.size(), 1u) << "both labels draw from one texture";
  const engine::Texture* shared = list.batches[0].texture;

  // Colour travels in the vertices and not in the texture, so a recoloured label can go on sharing
  // its picture with one of another colour.
  label_->SetColor({1, 0, 0, 0.5f});
  list.Clear();
  ui().Draw(camera(), list);
  EXPECT_EQ(list.batches[0].texture, shared);
  EXPECT_FLOAT_EQ(list.vertices[0].color.g, 0);
  EXPECT_FLOAT_EQ(list.vertices[0].color.a, 0.5f);

  label_->SetText("Adéu");
  list.Clear();
  ui().Draw(camera(), list);
  // Two different texts need two pictures, and a batch holds one texture, so the labels no longer
  // merge.
  EXPECT_EQ(list.batches.size(), 2u);
}

// The label sits at the world origin, which is draw pixel (640, 360) with y pointing down. Pivot
// TopLeft spreads the 300 x 100 box over x 640 to 940, so right-aligned text starts at 940 minus
// its width. Pivot BottomRight spreads it over x 340 to 640 and y 260 to 360; Automatic then
// follows the pivot, and the text ends at the right and bottom edges.
TEST_F(UILabelTest, TextSitsByAlignmentAndPivot) {
  label_->SetOverflowMethod(UILabel::Overflow::ClampContent);
  label_->SetDimensions(300, 100);
  label_->SetText("Hola");
  const auto textWidth = static_cast<float>(FontAt(24).Measure("Hola").width);
  struct Case {
    engine::UIWidget::Pivot pivot;
    UILabel::Alignment alignment;
    float left;  // draw pixels
    float top;
  };
  const Case cases[] = {
      {engine::UIWidget::Pivot::TopLeft, UILabel::Alignment::Automatic, 640, 360},
      {engine::UIWidget::Pivot::TopLeft, UILabel::Alignment::Right, 640 + 300 - textWidth, 360},
      {engine::UIWidget::Pivot::BottomRight, UILabel::Alignment::Automatic, 640 - textWidth,
       360 - static_cast<float>(FontAt(24).Height())},
  };
  // An outline grows the picture on every side and leaves the letters where they were.
  for (int outline : {0, 3}) {
    // With an outline of 3 the quad's corner moves 3 pixels left and up and its width grows by 6,
    // which leaves the letters in place.
    label_->SetOutline(outline, engine::Color::Black());
    for (const Case& c : cases) {
      SCOPED_TRACE(outline);
      label_->pivot = c.pivot;
      label_->SetAlignment(c.alignment);
      engine::DrawList list;
      ui().Draw(camera(), list);
      // One quad in all: the outline is part of the picture and adds no geometry of its own.
      ASSERT_EQ(list.vertices.size(), 4u);
      EXPECT_FLOAT_EQ(list.vertices[0].position.x, c.left - static_cast<float>(outline));
      EXPECT_FLOAT_EQ(list.vertices[0].position.y, c.top - static_cast<float>(outline));
      EXPECT_FLOAT_EQ(list.vertices[1].position.x - list.vertices[0].position.x,
                      textWidth + 2 * static_cast<float>(outline));
    }
  }
}

TEST_F(UILabelTest, MissingFontDrawsNothing) {
  label_->SetFont("/nonexistent/font.ttf");
  label_->SetText("Hola");
  engine::DrawList list;
  ui().Draw(camera(), list);
  // Drawn twice on purpose: the second draw must not log the missing font again.
  ui().Draw(camera(), list);
  EXPECT_TRUE(list.Empty());
  EXPECT_EQ(world_->log().Count(engine::log::Level::Error), 1) << "logged once";
}

TEST_F(UILabelTest, LabelsOfAPageShareTheLargestSizeAtWhichAllFit) {
  // Title plates of three tiles, 160 x 60: two lines at most. The third tile is idle in its pool; the
  // second's plate is hidden until it is selected, and counts all the same.
  Object& grid = root_->AddChild("Grid");
  auto& shared = grid.AddComponent<engine::UISharedFontSize>();
  // The upper limit for the shared size, from which the component works down.
  shared.fontSize = 30;
  // Builds a tile whose label sits on a child object, so a test can hide the plate alone or switch
  // off the whole tile. No overflow method is set; the default one shrinks the text, as the check
  // on the lone label shows.
  auto tile = [&](const char* name, const char* title, bool idle) -> UILabel& {
    Object& item = grid.AddChild(name);
    auto& label = item.AddChild("Plate").AddComponent<UILabel>();
    label.SetDimensions(160, 60);
    label.SetMaxLineCount(2);
    label.SetText(title);
    item.SetActive(!idle);
    return label;
  };
  UILabel& shortTitle = tile("A", "Sol", false);
  UILabel& longTitle = tile("B", "Trencaclosques de la granja", false);
  // Switches off the plate but not its tile, unlike the idle tile, where the tile itself is off.
  longTitle.object().SetActive(false);
  UILabel& idle = tile("C", "Monstruos en la oscuridad de la noche", true);
  Step();

  // What the long title alone shrinks to is what both show.
  UILabel& alone = root_->AddChild("Alone").AddComponent<UILabel>();
  alone.SetDimensions(160, 60);
  alone.SetMaxLineCount(2);
  alone.SetFontSize(30);
  alone.SetText("Trencaclosques de la granja");
  alone.ProcessText();
  // Makes sure the long title really has to shrink; otherwise all labels would agree at 30 without
  // any sharing.
  ASSERT_LT(alone.finalFontSize(), 30);
  EXPECT_EQ(shared.sharedSize(), alone.finalFontSize());
  EXPECT_EQ(shortTitle.fontSize(), alone.finalFontSize());
  EXPECT_EQ(longTitle.fontSize(), alone.finalFontSize());
  // 16 is the size the label was created with, as nothing here sets another. Its title is the
  // longest of the three, so it neither takes the shared size nor pulls the others down.
  EXPECT_EQ(idle.fontSize(), 16) << "an idle tile is left alone";

  // Shorter titles all round: the size grows back, up to the most allowed.
  longTitle.SetText("Luna");
  Step();
  // The size is worked out afresh from the current texts, not merely lowered, so it climbs back to
  // the 30 set on the component.
  EXPECT_EQ(shortTitle.fontSize(), 30);
  EXPECT_EQ(longTitle.fontSize(), 30);
}

}  // namespace
