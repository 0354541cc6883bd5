#include "engine/ui/ui_label.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/text_render/font.h"
#include "tests/engine/ui/ui_scene.h"

namespace {

using engine::UILabel;

// A TrueType font of the machine: DejaVu Sans where it is installed, otherwise any.
std::string FindFont() {
  namespace fs = std::filesystem;
  std::string any;
  std::error_code error;
  for (const char* folder : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
    if (!fs::is_directory(folder, error)) continue;
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error),
         end;
         it != end; it.increment(error)) {
      if (error) break;
      if (it->path().filename() == "DejaVuSans.ttf") return it->path().string();
      if (any.empty() && it->path().extension() == ".ttf") any = it->path().string();
    }
  }
  return any;
}

class UILabelTest : public ui_test::UIScene {
 protected:
  void SetUp() override {
    font_ = FindFont();
    if (font_.empty()) GTEST_SKIP() << "no TrueType font on this machine";
    ui().defaultFontPath = font_;
    label_ = &Panel("Panel", *root_, 0).AddChild("Label").AddComponent<UILabel>();
    label_->SetFontSize(24);
  }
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
  ASSERT_GT(m.lineCount, 1);
  EXPECT_EQ(label_->height(), m.height);
  EXPECT_EQ(label_->width(), 200);
  EXPECT_EQ(label_->printedSize().y, static_cast<float>(m.height));
}

TEST_F(UILabelTest, ResizeFreelyTakesTheTextsSize) {
  label_->SetOverflowMethod(UILabel::Overflow::ResizeFreely);
  label_->SetText("Camión\nÑu");
  label_->ProcessText();
  const engine::TextMetrics m = FontAt(24).Measure("Camión\nÑu");
  EXPECT_EQ(label_->width(), m.width);
  EXPECT_EQ(label_->height(), m.height);
}

TEST_F(UILabelTest, ShrinkContentLowersTheSizeUntilItFits) {
  label_->SetOverflowMethod(UILabel::Overflow::ShrinkContent);
  label_->SetDimensions(200, 60);
  label_->SetText(kLongText);
  label_->ProcessText();
  EXPECT_LT(label_->finalFontSize(), 24);
  EXPECT_LE(label_->printedSize().y, 60);
  EXPECT_GT(FontAt(label_->finalFontSize() + 1).Measure(kLongText, 200).height, 60)
      << "the largest that fits";
  EXPECT_EQ(label_->height(), 60);
}

TEST_F(UILabelTest, ClampContentDropsTheLinesThatDoNotFit) {
  label_->SetOverflowMethod(UILabel::Overflow::ClampContent);
  label_->SetDimensions(200, FontAt(24).LineHeight() + FontAt(24).Height());
  label_->SetText(kLongText);
  label_->ProcessText();
  const engine::TextMetrics two = FontAt(24).Measure(kLongText, 200);
  ASSERT_GT(two.lineCount, 2);
  EXPECT_EQ(label_->printedSize().y, static_cast<float>(FontAt(24).LineHeight() + FontAt(24).Height()));
}

TEST_F(UILabelTest, SameTextSharesOnePictureAndColourNeedsNoNewOne) {
  label_->SetText("Hola");
  UILabel& other = label_->object().parent()->AddChild("Other").AddComponent<UILabel>();
  other.SetFontSize(24);
  other.SetText("Hola");
  other.SetDimensions(label_->width(), label_->height());
  engine::DrawList list;
  ui().Draw(camera(), list);
  ASSERT_EQ(list.batches.size(), 1u) << "both labels draw from one texture";
  const engine::Texture* shared = list.batches[0].texture;

  label_->SetColor({1, 0, 0, 0.5f});
  list.Clear();
  ui().Draw(camera(), list);
  EXPECT_EQ(list.batches[0].texture, shared);
  EXPECT_FLOAT_EQ(list.vertices[0].color.g, 0);
  EXPECT_FLOAT_EQ(list.vertices[0].color.a, 0.5f);

  label_->SetText("Adéu");
  list.Clear();
  ui().Draw(camera(), list);
  EXPECT_EQ(list.batches.size(), 2u);
}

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
  for (const Case& c : cases) {
    label_->pivot = c.pivot;
    label_->SetAlignment(c.alignment);
    engine::DrawList list;
    ui().Draw(camera(), list);
    ASSERT_EQ(list.vertices.size(), 4u);
    EXPECT_FLOAT_EQ(list.vertices[0].position.x, c.left);
    EXPECT_FLOAT_EQ(list.vertices[0].position.y, c.top);
  }
}

TEST_F(UILabelTest, MissingFontDrawsNothing) {
  label_->SetFont("/nonexistent/font.ttf");
  label_->SetText("Hola");
  engine::DrawList list;
  ui().Draw(camera(), list);
  ui().Draw(camera(), list);
  EXPECT_TRUE(list.Empty());
  EXPECT_EQ(world_->log().Count(engine::log::Level::Error), 1) << "logged once";
}

}  // namespace
