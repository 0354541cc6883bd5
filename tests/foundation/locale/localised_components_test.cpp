/*
 * Tests the components that react to the current culture: labels, the language chooser, a culture
 * button and the switcher of scene objects. The fixture writes one texts document, Store loads it,
 * and the components start in a later world step. From then on a change made through the manager's
 * static function reaches them at once through its static event, so the tests check their results
 * without stepping again. Clicks are simulated by sending a message by name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/text/culture.h"
#include "engine/ui/ui_event_listener.h"
#include "engine/ui/ui_label.h"
#include "foundation/locale/change_languaje_ui.h"
#include "foundation/locale/i18n_scene_object.h"
#include "foundation/locale/i18n_ui_label.h"
#include "foundation/locale/i_intro_screen.h"
#include "foundation/locale/locale_manager.h"
#include "foundation/locale/locale_switch_ui.h"
#include "tests/foundation/foundation_fixture.h"

namespace {

const engine::text::Culture kEs = *engine::text::Culture::Find("es");
const engine::text::Culture kCa = *engine::text::Culture::Find("ca");

std::string Text(const std::string& id, const std::string& es, const std::string& ca) {
  return "<text id=\"" + id + "\"><es><![CDATA[" + es + "]]></es><ca><![CDATA[" + ca + "]]></ca></text>";
}

// The texts are chosen for their shape: "score" has placeholders whose surrounding words differ by
// culture, and "mixed" has irregular capitals in one culture and accented letters in the other.
const std::string kTexts =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<data><default_culture>es</default_culture>"
    "<available_cultures><culture>es</culture><culture>ca</culture></available_cultures><text_groups>"
    "<text_group id=\"menu\">" +
    Text("play", "Jugar", "Jugar-hi") + Text("score", "{0} de {1}", "{0} sobre {1}") +
    Text("mixed", "hELLO wORLD", "ñandú gran") + "</text_group></text_groups></data>\n";

// Stands in for the intro screen.
class IntroStub : public engine::Cloneable<IntroStub>, public IIntroScreen {
 public:
  int hides = 0;
  void Hide() override { ++hides; }
};

class LocalisedComponentsTest : public foundation_test::FoundationTest {
 protected:
  // Runs before each test body, so the document is in place whether Store loads at once or waits
  // for a frame.
  LocalisedComponentsTest() { Put(folders.Shipped() + "/xml/texts.xml", kTexts); }

  // The store, loaded at once, or one frame after its start with `autoLoad`.
  LocaleManager& Store(bool autoLoad = false) {
    LocaleManager& store = world.CreateObject("Locale").AddComponent<LocaleManager>();
    store.loadMode = "Resources";
    store.autoLoad = autoLoad;
    if (!autoLoad) store.Load();
    return store;
  }

  // The fields are set after the component is added but before the next step, in which it starts
  // and reads them. The result is the plain label, where the shown text is checked; tests fetch
  // the localised component from the same object.
  engine::UILabel& Label(const std::string& textId, I18nUIBase::Case textCase = I18nUIBase::Case::None) {
    engine::Object& o = world.CreateObject("Label " + textId);
    engine::UILabel& label = o.AddComponent<engine::UILabel>();
    I18nUILabel& localised = o.AddComponent<I18nUILabel>();
    localised.textId = textId;
    localised.textCase = textCase;
    return label;
  }
};

TEST_F(LocalisedComponentsTest, ALabelShowsItsTextOnceTheStoreHasLoaded) {
  Store(/*autoLoad=*/true);
  engine::UILabel& early = Label("menu_play");
  world.Step();  // starts: the store waits a frame, the label waits for it
  EXPECT_EQ(early.text(), "");
  world.Step();  // the store loads; its culture change shows the text
  EXPECT_EQ(early.text(), "Jugar");

  engine::UILabel& late = Label("menu_play");
  world.Step();  // created after the load: shown before its first frame
  EXPECT_EQ(late.text(), "Jugar");
  EXPECT_TRUE(Errors().empty());
}

TEST_F(LocalisedComponentsTest, LabelsFollowEveryCultureChangeKeepingTheirArguments) {
  Store();
  engine::UILabel& plain = Label("menu_play");
  engine::UILabel& score = Label("menu_score");
  world.Step();
  // Fills the placeholders: "{0} de {1}" with 3 and "cinco" gives "3 de cinco". The arguments are
  // kept, so after the switch "{0} sobre {1}" gives "3 sobre cinco" without another call.
  score.object().GetComponent<I18nUILabel>()->FormatLabel(3, "cinco");
  EXPECT_EQ(plain.text(), "Jugar");
  EXPECT_EQ(score.text(), "3 de cinco");

  LocaleManager::SetCurrentCulture(kCa);
  EXPECT_EQ(plain.text(), "Jugar-hi");
  EXPECT_EQ(score.text(), "3 sobre cinco");
  LocaleManager::SetCurrentCulture(kEs);
  EXPECT_EQ(score.text(), "3 de cinco");

  I18nUILabel& scorer = *score.object().GetComponent<I18nUILabel>();
  // Passes one argument more than the text has placeholders. The third is stored, as the size
  // shows, but does not appear in the label.
  scorer.FormatLabel(1, 2, 3);
  EXPECT_EQ(scorer.args.size(), 3u) << "the arguments are replaced, not added to";
  EXPECT_EQ(score.text(), "1 de 2");
}

TEST_F(LocalisedComponentsTest, TheCaseIsForcedOnTheShownText) {
  struct Case {
    I18nUIBase::Case textCase;
    std::string es;
    std::string ca;
  };
  // Accented letters must change too, as in "ÑANDÚ". Capitalize raises the first letter of the
  // whole text and lowers all the others, so "hELLO wORLD" becomes "Hello world" with a small w.
  const Case cases[] = {
      {I18nUIBase::Case::None, "hELLO wORLD", "ñandú gran"},
      {I18nUIBase::Case::Upper, "HELLO WORLD", "ÑANDÚ GRAN"},
      {I18nUIBase::Case::Lower, "hello world", "ñandú gran"},
      {I18nUIBase::Case::Capitalize, "Hello world", "Ñandú gran"},
  };
  Store();
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.textCase));
    engine::UILabel& label = Label("menu_mixed", c.textCase);
    world.Step();
    EXPECT_EQ(label.text(), c.es);
    LocaleManager::SetCurrentCulture(kCa);
    EXPECT_EQ(label.text(), c.ca);
    // The next pass first expects its label in Spanish, so the culture has to be put back.
    LocaleManager::SetCurrentCulture(kEs);
  }
}

TEST_F(LocalisedComponentsTest, AMissingKeyShowsNothing) {
  Store();
  engine::UILabel& label = Label("menu_nothing", I18nUIBase::Case::Capitalize);
  // Set beforehand so that the empty result proves the label was overwritten and not merely left
  // untouched.
  label.SetText("placeholder");
  world.Step();
  EXPECT_EQ(label.text(), "");
  EXPECT_EQ(Errors(), std::vector<std::string>{"Text with ID: 'menu_nothing' not found."});
}

TEST_F(LocalisedComponentsTest, ADestroyedLabelLeavesTheCultureEvent) {
  Store();
  // Counted after the store exists and compared as a difference, so listeners of the store itself
  // do not matter.
  const int before = LocaleManager::OnCultureChanged.ListenerCount();
  engine::UILabel& label = Label("menu_play");
  world.Step();
  EXPECT_EQ(LocaleManager::OnCultureChanged.ListenerCount(), before + 1);
  world->Destroy(label.object());
  // Destroy takes effect during a step, so the listener count is read after this one.
  world.Step();
  EXPECT_EQ(LocaleManager::OnCultureChanged.ListenerCount(), before);
  LocaleManager::SetCurrentCulture(kCa);  // reaches no destroyed label
}

TEST_F(LocalisedComponentsTest, TheLanguageChooserSwitchesCulturesAndHidesTheIntroAndItself) {
  Store();
  engine::UILabel& label = Label("menu_play");
  engine::Object& chooserObject = world.CreateObject("Chooser");
  engine::Object& other = chooserObject.AddChild("Button");
  engine::Object& es = chooserObject.AddChild("Es");
  engine::Object& ca = chooserObject.AddChild("Ca");
  IntroStub& intro = world.CreateObject("Intro").AddComponent<IntroStub>();
  int oldCallbackCalls = 0;
  // Installed before the chooser starts. The chooser puts its own callback on the same button, and
  // the count checked later shows that this one is dropped, not chained.
  engine::UIEventListener::Get(ca).SetOnClick([&](engine::Object&) { ++oldCallbackCalls; });
  ChangeLanguajeUI& chooser = chooserObject.AddComponent<ChangeLanguajeUI>();
  // All four references must be set before the step below, in which the chooser starts, hides this
  // object and takes over the two culture buttons.
  chooser.button = &other;
  chooser.esButton = &es;
  chooser.caButton = &ca;
  chooser.intro = &intro;
  world.Step();
  EXPECT_FALSE(other.activeSelf());
  EXPECT_EQ(label.text(), "Jugar");

  engine::SendMessage(ca, "OnClick");
  EXPECT_EQ(LocaleManager::CurrentCulture(), kCa);
  EXPECT_EQ(label.text(), "Jugar-hi");
  EXPECT_EQ(intro.hides, 1);
  EXPECT_FALSE(chooserObject.activeSelf());
  EXPECT_EQ(oldCallbackCalls, 0) << "the chooser's callback replaces the one there was";

  // The first click switched the chooser's object off, so it is made active again for the second.
  // Its callbacks survive this, as the second click shows.
  chooserObject.SetActive(true);
  engine::SendMessage(es, "OnClick");
  EXPECT_EQ(LocaleManager::CurrentCulture(), kEs);
  EXPECT_EQ(label.text(), "Jugar");
  EXPECT_EQ(intro.hides, 2);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(LocalisedComponentsTest, ALocaleSwitchMakesItsCultureCurrentOnAClick) {
  Store();
  engine::UILabel& label = Label("menu_play");
  LocaleSwitchUI& toCa = world.CreateObject("Ca").AddComponent<LocaleSwitchUI>();
  toCa.culture = CultureData("ca");
  LocaleSwitchUI& unknown = world.CreateObject("Fr").AddComponent<LocaleSwitchUI>();
  // A culture the document does not list, so clicking this button must leave the current one in
  // place.
  unknown.culture = CultureData("fr");
  world.Step();
  EXPECT_EQ(toCa.CultureInfo(), kCa);

  engine::SendMessage(unknown.object(), "OnClick");
  EXPECT_EQ(LocaleManager::CurrentCulture(), kEs);
  engine::SendMessage(toCa.object(), "OnClick");
  EXPECT_EQ(LocaleManager::CurrentCulture(), kCa);
  EXPECT_EQ(label.text(), "Jugar-hi");
}

// Adds a builder for the switcher and a list of the objects it shows, in the order they were
// given. The list holds plain pointers and does not own the objects.
class I18nSceneObjectTest : public LocalisedComponentsTest {
 protected:
  // A chooser of `objects` named by `cultures`, built so that its creation runs after its fields are set.
  I18nSceneObject& Chooser(const std::vector<std::string>& objects,
                           const std::vector<std::string>& cultures) {
    // Lasts until the function returns, which holds back the component's creation while its lists
    // are filled. Without it, creation would find them empty and could not show the first object.
    engine::World::BuildScope scope(world.world());
    engine::Object& holder = world.CreateObject("Flags");
    I18nSceneObject& chooser = holder.AddComponent<I18nSceneObject>();
    for (const std::string& name : objects) {
      engine::Object& o = holder.AddChild(name);
      shown.push_back(&o);
      chooser.sceneObjects.push_back(&o);
    }
    for (const std::string& name : cultures) chooser.cultureNames.emplace_back(name);
    return chooser;
  }
  // Reads through each pointer in the list, so a test that destroys an object must take it out of
  // the list before calling this.
  std::vector<bool> Active() const {
    std::vector<bool> out;
    for (const engine::Object* o : shown) out.push_back(o->activeSelf());
    return out;
  }
  std::vector<engine::Object*> shown;
};

TEST_F(I18nSceneObjectTest, ShowsOnlyTheObjectOfTheCurrentCulture) {
  Store();
  // Chosen before the switcher exists, so that creation, which shows the first object, and start,
  // which shows the one of the current culture, give different results.
  LocaleManager::SetCurrentCulture(kCa);
  I18nSceneObject& chooser = Chooser({"EsFlag", "CaFlag"}, {"es", "ca"});
  EXPECT_EQ(Active(), (std::vector<bool>{true, false})) << "the first one at creation";
  world.Step();
  EXPECT_EQ(Active(), (std::vector<bool>{false, true}));
  EXPECT_EQ(chooser.current, 1);
  LocaleManager::SetCurrentCulture(kEs);
  EXPECT_EQ(Active(), (std::vector<bool>{true, false}));
}

TEST_F(I18nSceneObjectTest, ACultureNoEntryNamesLeavesTheShownObject) {
  Store();
  Chooser({"EsFlag"}, {"es"});
  world.Step();
  // No entry names "ca", so the switch finds no position and the Spanish object stays visible
  // instead of everything being hidden.
  LocaleManager::SetCurrentCulture(kCa);
  EXPECT_EQ(Active(), (std::vector<bool>{true}));
}

TEST_F(I18nSceneObjectTest, DisabledItHidesEverythingAndShowsTheNewCultureWhenEnabledAgain) {
  Store();
  I18nSceneObject& chooser = Chooser({"EsFlag", "CaFlag"}, {"es", "ca"});
  world.Step();
  chooser.SetEnabled(false);
  EXPECT_EQ(Active(), (std::vector<bool>{false, false}));
  // While disabled the component shows nothing for the new culture. Enabling it looks at the
  // current culture again, so the change made in between is not lost.
  LocaleManager::SetCurrentCulture(kCa);
  EXPECT_EQ(Active(), (std::vector<bool>{false, false}));
  chooser.SetEnabled(true);
  EXPECT_EQ(Active(), (std::vector<bool>{false, true}));
}

TEST_F(I18nSceneObjectTest, ListsOfDifferentLengthsNeverReachPastEither) {
  Store();
  {
    // The Catalan entry is at position 1 but there is one object, at position 0. The switcher
    // therefore keeps its current position, also after being disabled and enabled.
    SCOPED_TRACE("more cultures than objects");
    I18nSceneObject& chooser = Chooser({"EsFlag"}, {"es", "ca"});
    world.Step();
    LocaleManager::SetCurrentCulture(kCa);
    EXPECT_EQ(chooser.current, 0);
    EXPECT_EQ(Active(), (std::vector<bool>{true}));
    chooser.SetEnabled(false);
    chooser.SetEnabled(true);
    EXPECT_EQ(Active(), (std::vector<bool>{true}));
    // The culture is static and outlives the switcher, and the next block expects to start in
    // Spanish.
    LocaleManager::SetCurrentCulture(kEs);
    world->DestroyImmediate(chooser.object());
    shown.clear();
  }
  {
    SCOPED_TRACE("more objects than cultures");
    // Position 0 belongs to "ca" whatever the object is called. Spanish has no entry and leaves
    // the first object shown, and Catalan then selects that same object, so the result does not
    // change.
    I18nSceneObject& chooser = Chooser({"EsFlag", "CaFlag", "Spare"}, {"ca"});
    world.Step();
    EXPECT_EQ(Active(), (std::vector<bool>{true, false, false})) << "es is named by no entry";
    LocaleManager::SetCurrentCulture(kCa);
    EXPECT_EQ(Active(), (std::vector<bool>{true, false, false})) << "ca is at position 0";
    world->DestroyImmediate(chooser.object());
    shown.clear();
  }
  {
    SCOPED_TRACE("no objects");
    // Both lists are walked with no object to show or hide, through a start, a culture change and
    // a disable and enable. There is nothing to compare; the calls have to complete.
    I18nSceneObject& chooser = Chooser({}, {"es", "ca"});
    world.Step();
    LocaleManager::SetCurrentCulture(kEs);
    chooser.SetEnabled(false);
    chooser.SetEnabled(true);
  }
  {
    SCOPED_TRACE("a destroyed object");
    I18nSceneObject& chooser = Chooser({"EsFlag", "CaFlag"}, {"es", "ca"});
    world.Step();
    // Destroys the Catalan object at once, while the switcher still has an entry for it.
    world->DestroyImmediate(*shown[1]);
    // The destroyed object was the last in the list. It has to go before Active runs, which would
    // otherwise read through a dangling pointer.
    shown.pop_back();
    LocaleManager::SetCurrentCulture(kCa);
    // The position moves on to 1 although its object is gone, and the Spanish object is hidden, so
    // nothing is shown. Disabling and enabling must cope with the destroyed entry as well.
    EXPECT_EQ(chooser.current, 1);
    EXPECT_EQ(Active(), (std::vector<bool>{false}));
    chooser.SetEnabled(false);
    chooser.SetEnabled(true);
  }
}

}  // namespace
