// Capitals and ordinary writing for Spanish and Catalan words: the two case forms, plain labels
// rewritten in place, and label pairs that keep both forms.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "engine/testing/world.h"
#include "engine/ui/ui_label.h"
#include "framework/interface/text_case_switcher.h"
#include "framework/interface/ui_multiple_label.h"

namespace {

using Common::Interface::TextCaseSwitcher;
using Common::Interface::UIMultipleLabel;
using Case = TextCaseSwitcher::Case;

// A word with its expected forms. The capital form changes the whole word; the lower form raises
// the first character and leaves the rest as typed, so "mEsA" gives "MEsA". A single character is
// the exception and becomes small: "A" gives "a".
struct Word {
  const char* text;
  const char* upper;
  const char* lower;
};

const std::vector<Word> kWords = {
    {"casa", "CASA", "Casa"},
    {"CASA", "CASA", "CASA"},  // the lower form only touches the first character
    {"niño", "NIÑO", "Niño"},
    {"ñandú", "ÑANDÚ", "Ñandú"},
    {"plaça", "PLAÇA", "Plaça"},
    {"ça", "ÇA", "Ça"},
    {"col·legi", "COL·LEGI", "Col·legi"},
    {"il·lusió", "IL·LUSIÓ", "Il·lusió"},
    {"coŀlegi", "COĿLEGI", "Coŀlegi"},  // the single-character form of "l·l"
    {"àvia", "ÀVIA", "Àvia"},
    {"èxit i cigüeña", "ÈXIT I CIGÜEÑA", "Èxit i cigüeña"},
    {"mEsA", "MESA", "MEsA"},
    // One character: the lower form is a small letter.
    {"A", "A", "a"},
    {"a", "A", "a"},
    {"Ñ", "Ñ", "ñ"},
    {"ç", "Ç", "ç"},
    {"É", "É", "é"},
    {"", "", ""},
};

TEST(TextCaseForms, SpanishAndCatalanWords) {
  for (const Word& w : kWords) {
    SCOPED_TRACE(w.text);
    EXPECT_EQ(TextCaseSwitcher::ToCase(w.text, Case::Upper), w.upper);
    EXPECT_EQ(TextCaseSwitcher::ToCase(w.text, Case::Lower), w.lower);
  }
}

// A fresh world with helpers that build labels and pairs in it. A test, or a pass of a loop, makes
// its own, so nothing carries over.
class Scene {
 public:
  engine::UILabel& Label(engine::Object& parent, const std::string& name, const std::string& text) {
    auto& label = parent.AddChild(name).AddComponent<engine::UILabel>();
    label.SetText(text);
    return label;
  }
  // Wires the two label objects by hand. The forms' case types keep their defaults, which write
  // capitals in `labelUp` and the lower form in `labelDown`.
  UIMultipleLabel& Pair(engine::Object& parent, const std::string& name) {
    engine::Object& o = parent.AddChild(name);
    auto& pair = o.AddComponent<UIMultipleLabel>();
    pair.labelUp.label = &o.AddChild("Up").AddComponent<engine::UILabel>();
    pair.labelDown.label = &o.AddChild("Down").AddComponent<engine::UILabel>();
    return pair;
  }
  // A pair shows a form by enabling its label component, so this asks the component; the object's
  // active state would say nothing.
  static bool Shows(const engine::UILabel* label) { return label->enabled(); }

  engine::testing::World world;
};

TEST(TextCaseSwitcher, PlainLabelsAreRewrittenFromTheirCreationOn) {
  for (const Case defaultCase : {Case::Lower, Case::Upper}) {
    SCOPED_TRACE(defaultCase == Case::Lower ? "lower" : "upper");
    // Plain labels lose their first text when rewritten, so the second case needs new ones.
    Scene scene;
    std::vector<engine::UILabel*> labels;
    TextCaseSwitcher* switcher = nullptr;
    {
      // Creation hooks wait for the end of this scope. The default case and the containers, set
      // after AddComponent, are therefore in place when the switcher first runs; without the scope
      // it would start with neither.
      engine::World::BuildScope build(scene.world.world());
      engine::Object& root = scene.world.CreateObject("Words");
      engine::Object& words = root.AddChild("Container");
      for (const Word& w : kWords) labels.push_back(&scene.Label(words, w.text, w.text));
      labels.back()->object().SetActive(false);  // inactive labels are switched too
      switcher = &root.AddComponent<TextCaseSwitcher>();
      switcher->defaultCase = defaultCase;
      switcher->containers = {&words};
    }
    for (std::size_t i = 0; i < kWords.size(); ++i) {
      SCOPED_TRACE(kWords[i].text);
      EXPECT_EQ(labels[i]->text(), defaultCase == Case::Lower ? kWords[i].lower : kWords[i].upper);
    }
    // The default case is also the switcher's state, not just the form of its first rewrite.
    EXPECT_EQ(switcher->Upper(), defaultCase == Case::Upper);
  }
}

// Follows one label through "casa", "Casa", "CASA". The way back raises the first character of
// "CASA", which is a capital already, and leaves the others, so the text stays as it is.
TEST(TextCaseSwitcher, CapitalsSwitchedBackStayCapitals) {
  Scene scene;
  engine::Object& root = scene.world.CreateObject("Words");
  auto& label = scene.Label(root, "casa", "casa");
  TextCaseSwitcher* switcher = nullptr;
  {
    engine::World::BuildScope build(scene.world.world());
    switcher = &root.AddComponent<TextCaseSwitcher>();
    switcher->targets = {&label};
  }
  EXPECT_EQ(label.text(), "Casa");
  switcher->ToUpper();
  EXPECT_EQ(label.text(), "CASA");
  switcher->ToLower();
  EXPECT_EQ(label.text(), "CASA") << "a plain label keeps no earlier form";
}

TEST(TextCaseSwitcher, ToggleSwitchesAndRaisesTheEventOnce) {
  Scene scene;
  engine::Object& root = scene.world.CreateObject("Words");
  auto& label = scene.Label(root, "word", "plaça");
  auto& switcher = root.AddComponent<TextCaseSwitcher>();
  // There is no build scope here, so the switcher was created with nothing to switch and the label
  // has to be added by hand.
  switcher.Add(label);
  int raised = 0;
  switcher.OnStateChanged.Connect([&](TextCaseSwitcher& sender) {
    EXPECT_EQ(&sender, &switcher);
    ++raised;
  });
  switcher.Toggle();
  EXPECT_TRUE(switcher.Upper());
  EXPECT_EQ(label.text(), "PLAÇA");
  EXPECT_EQ(raised, 1);
  switcher.Toggle();
  EXPECT_FALSE(switcher.Upper());
  EXPECT_EQ(raised, 2);
  // A refresh raises the event as well, though the case stays the same; listeners can't take the
  // event as proof of a change.
  switcher.Refresh();
  EXPECT_FALSE(switcher.Upper());
  EXPECT_EQ(raised, 3);
}

TEST(TextCaseSwitcher, LabelsAddedLaterTakeTheCurrentCase) {
  Scene scene;
  engine::Object& root = scene.world.CreateObject("Words");
  auto& switcher = root.AddComponent<TextCaseSwitcher>();
  switcher.ToUpper();
  engine::Object& later = root.AddChild("Later");
  auto& a = scene.Label(later, "a", "niño");
  auto& b = scene.Label(later, "b", "col·legi");
  b.object().SetActive(false);
  // The whole branch under `later` is searched, inactive objects included, and the labels are
  // rewritten at once without another switch.
  switcher.Add(later, TextCaseSwitcher::Type::UILabel);
  EXPECT_EQ(a.text(), "NIÑO");
  EXPECT_EQ(b.text(), "COL·LEGI");

  // The pair is made after the plain labels were added. Had it been there before, its two labels
  // would have been within reach of that search for UILabel.
  auto& pair = scene.Pair(later, "Pair");
  pair.SetText("mesa");
  switcher.Add(later, TextCaseSwitcher::Type::UIMultipleLabel);
  EXPECT_TRUE(Scene::Shows(pair.labelUp.label.Get()));
  EXPECT_FALSE(Scene::Shows(pair.labelDown.label.Get()));
  // For a pair the switcher picks which form is visible and rewrites neither: the hidden one still
  // reads "Mesa" while the switcher is in capitals.
  EXPECT_EQ(pair.labelDown.label->text(), "Mesa") << "the pair's own forms are left to it";
}

TEST(UIMultipleLabel, KeepsBothFormsAndShowsOne) {
  Scene scene;
  engine::Object& root = scene.world.CreateObject("Root");
  auto& pair = scene.Pair(root, "Pair");
  pair.SetText("mesa");
  // Text() returns what was set, not either of the written forms.
  EXPECT_EQ(pair.Text(), "mesa");
  EXPECT_EQ(pair.labelUp.label->text(), "MESA");
  EXPECT_EQ(pair.labelDown.label->text(), "Mesa");

  pair.Refresh(Case::Lower);
  EXPECT_FALSE(Scene::Shows(pair.labelUp.label.Get()));
  EXPECT_TRUE(Scene::Shows(pair.labelDown.label.Get()));
  EXPECT_TRUE(pair.labelUp.label->object().activeSelf()) << "objects stay active";

  pair.Hide();
  EXPECT_FALSE(Scene::Shows(pair.labelUp.label.Get()));
  EXPECT_FALSE(Scene::Shows(pair.labelDown.label.Get()));
  pair.Refresh(Case::Upper);
  EXPECT_FALSE(Scene::Shows(pair.labelUp.label.Get())) << "hidden, a refresh shows neither";
  // The refresh made while hidden was remembered: Show brings up the capitals, although the lower
  // form was the one visible before Hide.
  pair.Show();
  EXPECT_TRUE(Scene::Shows(pair.labelUp.label.Get()));
  EXPECT_FALSE(Scene::Shows(pair.labelDown.label.Get()));
}

TEST(UIMultipleLabel, EachFormWritesInItsOwnCase) {
  Scene scene;
  engine::Object& root = scene.world.CreateObject("Root");
  auto& pair = scene.Pair(root, "Pair");
  pair.labelUp.caseType = Case::Lower;  // a scene may give both forms the lower case
  // Both forms are now lower and the text is one character long, so both become "a".
  pair.SetText("A");
  EXPECT_EQ(pair.labelUp.label->text(), "a");
  EXPECT_EQ(pair.labelDown.label->text(), "a");
  pair.labelUp.caseType = Case::Upper;
  // The new case type applies from the next SetText on. With two characters the lower form is "Ñu"
  // again, no longer a small letter.
  pair.SetText("ñu");
  EXPECT_EQ(pair.labelUp.label->text(), "ÑU");
  EXPECT_EQ(pair.labelDown.label->text(), "Ñu");
}

TEST(UIMultipleLabel, ColourAndAlphaReachBothForms) {
  Scene scene;
  engine::Object& root = scene.world.CreateObject("Root");
  auto& pair = scene.Pair(root, "Pair");
  pair.SetColor({1, 0, 0, 1});
  pair.SetAlpha(0.5f);
  for (const auto* form : {&pair.labelUp, &pair.labelDown}) {
    EXPECT_EQ(form->label->color(), (engine::Color{1, 0, 0, 0.5f}));
  }
  // The pair keeps alpha and colour apart. The labels get the two combined, {1, 0, 0, 0.5}, while
  // Color() still returns the alpha of 1 it was given.
  EXPECT_FLOAT_EQ(pair.Alpha(), 0.5f);
  EXPECT_EQ(pair.Color(), (engine::Color{1, 0, 0, 1}));
}

TEST(TextCaseSwitcher, APairUnderAContainerSwitchesCleanly) {
  Scene scene;
  UIMultipleLabel* pair = nullptr;
  TextCaseSwitcher* switcher = nullptr;
  {
    engine::World::BuildScope build(scene.world.world());
    engine::Object& root = scene.world.CreateObject("Words");
    pair = &scene.Pair(root, "Pair");
    switcher = &root.AddComponent<TextCaseSwitcher>();
    // The container is the switcher's own object, so the search meets the pair and also the two
    // labels inside it.
    switcher->containers = {&root};
  }
  pair->SetText("mesa");
  switcher->ToUpper();
  switcher->ToLower();
  // This would catch the pair's labels being treated as plain ones: ToUpper would turn "Mesa" into
  // "MESA", and ToLower, which touches the first character alone, would leave it so.
  EXPECT_EQ(pair->labelDown.label->text(), "Mesa");
  EXPECT_EQ(pair->labelUp.label->text(), "MESA");
  EXPECT_TRUE(Scene::Shows(pair->labelDown.label.Get()));
  EXPECT_FALSE(Scene::Shows(pair->labelUp.label.Get()));
}

}  // namespace
