// Text fields: focus by a tap, typing by code point into the focused field alone, the check of each
// character, the limit, the placeholder, the change callbacks and the caret.

#include "engine/ui/ui_input.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/text/casing.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "tests/engine/ui/ui_scene.h"

namespace {

using engine::KeyCode;
using engine::UIInput;
using engine::UILabel;
using engine::Vec2;

const engine::Color kInk{0.8f, 0.1f, 0.2f, 1};

class UIInputTest : public ui_test::UIScene {
 protected:
  // The fields are 400 wide and 600 apart, so they do not overlap and a tap hits just one. The
  // font path may be empty on a machine without fonts; only the caret test, which measures text,
  // skips itself then.
  UIInputTest() {
    font_ = ui_test::FindFont();
    ui().defaultFontPath = font_;
    panel_ = &Panel("Panel", *root_, 0);
    first_ = &Field("First", {-300, 0});
    second_ = &Field("Second", {300, 0});
  }

  // A field of 400 x 100 at `at`: its label, a caret under the label, a collider.
  UIInput& Field(const std::string& name, Vec2 at) {
    engine::Object& o = panel_->AddChild(name);
    o.transform().SetLocalPosition({at.x, at.y, 0});
    o.AddComponent<engine::UIWidget>().SetDimensions(400, 100);
    o.AddComponent<engine::BoxCollider2D>().size = {400, 100};
    engine::Object& labelObject = o.AddChild("Label");
    auto& label = labelObject.AddComponent<UILabel>();
    label.SetFontSize(40);
    label.SetDimensions(380, 80);
    // The caret is a child of the label, so its local x is a position within the label's space.
    auto& caret = labelObject.AddChild("Caret").AddComponent<engine::UISprite>();
    caret.SetDimensions(6, 50);
    auto& field = o.AddComponent<UIInput>();
    field.label = label;
    field.caret = caret;
    field.activeTextColor = kInk;
    return field;
  }

  // The whole string is injected before one Step, so the field receives it in a single update.
  void Type(const std::string& text) {
    input().InjectText(text);
    Step();
  }
  // Press and release each get a frame, so that repeated calls count as separate key presses.
  void Key(KeyCode key) {
    input().InjectKey(key, true);
    Step();
    input().InjectKey(key, false);
    Step();
  }
  void TapOn(const UIInput& field) {
    const auto p = field.transform().position();
    Tap({p.x, p.y});
  }
  static float CaretAlpha(const UIInput& field) { return field.caret->alpha(); }

  std::string font_;
  engine::Object* panel_ = nullptr;
  UIInput* first_ = nullptr;
  UIInput* second_ = nullptr;
};

TEST_F(UIInputTest, ATapFocusesAFieldAndOnlyTheFocusedOneTakesTypingByCodePoint) {
  // Text typed without a focus is dropped, not kept for later: the first row below starts from an
  // empty field.
  Type("lost");
  EXPECT_EQ(first_->value(), "") << "nothing is focused yet";
  TapOn(*first_);
  EXPECT_TRUE(first_->isFocused());
  EXPECT_EQ(UIInput::selection(), first_);

  struct Case {
    const char* typed;
    const char* value;
  };
  // Each row types onto what the rows before left, then erases its last code point.
  const Case cases[] = {
      {"niñ", "niñ"},      {"ç", "niñç"},        {"à", "niñçà"},
      {"l·l", "niñçàl·l"}, {"\n\t", "niñçàl·l"},  // a one-line field drops control characters
  };
  for (const Case& c : cases) {
    Type(c.typed);
    EXPECT_EQ(first_->value(), c.value) << c.typed;
  }
  // The erasing starts only after all rows are typed. Six presses take the eight code points down
  // to two, and each removes a whole character, even "·" or "ç", which take two bytes in UTF-8.
  const std::vector<std::string> erased = {"niñçàl·", "niñçàl", "niñçà", "niñç", "niñ", "ni"};
  for (const std::string& after : erased) {
    Key(KeyCode::Backspace);
    EXPECT_EQ(first_->value(), after);
  }
  EXPECT_EQ(second_->value(), "");

  TapOn(*second_);
  EXPECT_FALSE(first_->isFocused()) << "one focus at a time";
  Type("Pau");
  Key(KeyCode::Backspace);
  EXPECT_EQ(second_->value(), "Pa");
  // Losing the focus does not clear a field, and the typing and erasing in the second one left
  // this value alone.
  EXPECT_EQ(first_->value(), "ni");
}

TEST_F(UIInputTest, TheCheckSeesTheOldTextAndPositionAndMayReplaceOrDropACharacter) {
  struct Seen {
    std::string text;
    int position;
    char32_t added;
  };
  std::vector<Seen> seen;
  // The check runs once per typed character and returns what to insert, or 0 to drop it. For "ñ1a"
  // it sees "" at 0 and gives Ñ, then "Ñ" at 1 and drops the digit, then "Ñ" at 1 again and gives
  // A.
  first_->onValidate = [&](std::string_view text, int position, char32_t added) -> char32_t {
    seen.push_back({std::string(text), position, added});
    if (added >= U'0' && added <= U'9') return 0;
    return engine::text::ToUpper(added);
  };
  first_->Select();
  Type("ñ1a");
  EXPECT_EQ(first_->value(), "ÑA");
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].text, "");
  EXPECT_EQ(seen[0].position, 0);
  EXPECT_EQ(seen[0].added, U'ñ');
  EXPECT_EQ(seen[1].text, "Ñ");
  EXPECT_EQ(seen[1].position, 1) << "code points, not bytes";
  EXPECT_EQ(seen[2].position, 1) << "the dropped digit took no place";
  first_->SetValue("abc");
  EXPECT_EQ(first_->value(), "abc") << "a value set in code is not checked";
}

TEST_F(UIInputTest, TheLimitCountsCodePointsForTypingAndSetting) {
  first_->characterLimit = 3;
  first_->Select();
  // The fourth character does not fit and is dropped, while the first three stay. After one
  // Backspace there is room for one more, so only the x of "xyz" gets in.
  Type("ñañu");
  EXPECT_EQ(first_->value(), "ñañ");
  Key(KeyCode::Backspace);
  Type("xyz");
  EXPECT_EQ(first_->value(), "ñax");
  // Each of these letters takes two bytes in UTF-8, so a limit counted in bytes would cut the text
  // short of three letters.
  first_->SetValue("çàèò");
  EXPECT_EQ(first_->value(), "çàè");
}

TEST_F(UIInputTest, ThePlaceholderShowsFadedWhileEmptyAndTheValueInTheActiveColour) {
  // The placeholder is written into the label itself, in the active colour at half alpha, while
  // value() is not involved. Typing switches the label to the value at full alpha.
  first_->SetDefaultText("Nombre");
  const UILabel& label = *first_->label;
  EXPECT_EQ(label.text(), "Nombre");
  EXPECT_FLOAT_EQ(label.color().r, kInk.r);
  EXPECT_FLOAT_EQ(label.color().a, 0.5f);
  first_->Select();
  Type("Ot");
  EXPECT_EQ(label.text(), "Ot");
  EXPECT_EQ(label.color(), kInk);
  Key(KeyCode::Backspace);
  Key(KeyCode::Backspace);
  EXPECT_EQ(label.text(), "Nombre") << "the placeholder is back once the field is empty";
  EXPECT_FLOAT_EQ(label.color().a, 0.5f);
}

TEST_F(UIInputTest, ChangeCallbacksFollowEveryChangeAndMayRewriteTheValue) {
  std::vector<std::string> changes;
  // A listener that keeps the value in capitals, as the name fields do: its own change comes back once
  // and ends there.
  auto keep = first_->onChange.Connect([&](UIInput& sender) {
    changes.push_back(sender.value());
    // Setting the value inside the callback calls it again before this line returns. "ana" leads
    // to "ANA", whose own SetValue changes nothing, and that ends the recursion. A listener that
    // altered the value every time would never stop.
    sender.SetValue(engine::text::ToUpper(sender.value()));
  });
  first_->Select();
  Type("ana");
  EXPECT_EQ(first_->value(), "ANA");
  EXPECT_EQ(changes, (std::vector<std::string>{"ana", "ANA"}));
  changes.clear();
  first_->SetValue("ANA");
  EXPECT_TRUE(changes.empty()) << "the same value is no change";
  Key(KeyCode::Backspace);
  // Erasing leaves "AN", which is in capitals already, so the rewrite inside the callback adds no
  // second entry.
  EXPECT_EQ(changes, (std::vector<std::string>{"AN"}));
  Key(KeyCode::Backspace);
  Key(KeyCode::Backspace);
  Key(KeyCode::Backspace);
  // The three entries are "AN", "A" and the empty string. The fourth Backspace finds nothing to
  // erase and makes no call.
  EXPECT_EQ(changes.size(), 3u) << "erasing an empty field changes nothing";
}

TEST_F(UIInputTest, TheFocusEndsWithReturnWhenTheFieldCanNoLongerBeTouchedOrIsHidden) {
  struct Case {
    const char* what;
    std::function<void(UIInput&)> end;
  };
  const Case cases[] = {
      {"Return", [this](UIInput&) { Key(KeyCode::Return); }},
      {"collider off",
       [this](UIInput& f) {
         f.object().GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
         Step();
       }},
      {"object hidden",
       [this](UIInput& f) {
         f.object().SetActive(false);
         Step();
       }},
      {"Deselect", [](UIInput& f) { f.Deselect(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UIInput& field = Field(std::string("Field ") + c.what, {0, 200});
    Step();
    TapOn(field);
    ASSERT_TRUE(field.isFocused());
    // Deselect has no Step in its case, so there the focus and the caret must be gone as soon as
    // the call returns.
    c.end(field);
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(UIInput::selection(), nullptr);
    EXPECT_FLOAT_EQ(CaretAlpha(field), 0.f);
    Type("x");
    EXPECT_EQ(field.value(), "");
    // All cases put their field at the same spot, so the old one is hidden to keep it from taking
    // the next case's tap.
    field.object().SetActive(false);
  }
}

TEST_F(UIInputTest, TheCaretBlinksAfterTheTextWhileFocused) {
  if (font_.empty()) GTEST_SKIP() << "no TrueType font on this machine";
  Step();
  EXPECT_FLOAT_EQ(CaretAlpha(*first_), 0.f);
  first_->Select();
  Type("ab");
  const float shortEnd = first_->caret->transform().localPosition().x;
  Type("cdef");
  const float longEnd = first_->caret->transform().localPosition().x;
  EXPECT_GT(longEnd, shortEnd) << "the caret follows the end of the text";
  EXPECT_GT(shortEnd, 0.f) << "a centred text ends right of the centre";

  std::vector<float> alphas;
  for (int frame = 0; frame < 80; ++frame) {
    Step();
    // Only changes of alpha are stored, so three entries mean that the caret switched at least
    // twice within the 80 frames.
    if (alphas.empty() || alphas.back() != CaretAlpha(*first_)) alphas.push_back(CaretAlpha(*first_));
  }
  EXPECT_GE(alphas.size(), 3u) << "it blinks";
  // Deselect hides the caret at once, whichever phase of the blink it was in.
  first_->Deselect();
  EXPECT_FLOAT_EQ(CaretAlpha(*first_), 0.f);
}

}  // namespace
