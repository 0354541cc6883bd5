// The keyboard on the screen: shown while a field is focused, typing into that field alone.

#include "framework/interface/ui_screen_keyboard.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/messages/message.h"
#include "engine/scene/world.h"
#include "engine/testing/world.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_label.h"

namespace {

using Common::Interface::UIScreenKeyboard;
using Common::Interface::UIScreenKeyboardKey;
using Kind = UIScreenKeyboardKey::Kind;

// Builds a keyboard with six keys and two input fields, so the tests can tell the focused field
// from the other.
class UIScreenKeyboardTest : public ::testing::Test {
 protected:
  UIScreenKeyboardTest() {
    // Held for the whole constructor, so the keyboard, keys and fields are linked up before they
    // start.
    engine::World::BuildScope build(world.world());
    engine::Object& screen = world.CreateObject("Keyboard");
    keyboard = &screen.AddComponent<UIScreenKeyboard>();
    keys = &screen.AddChild("Keys");
    keyboard->keys = *keys;
    // Only the character keys carry text; Space, Delete and OK act by their kind and leave it
    // empty.
    for (const auto& [name, kind, character] :
         std::vector<std::tuple<std::string, Kind, std::string>>{{"A", Kind::Character, "a"},
                                                                 {"Ñ", Kind::Character, "ñ"},
                                                                 {"Ç", Kind::Character, "ç"},
                                                                 {"Space", Kind::Space, ""},
                                                                 {"Delete", Kind::Delete, ""},
                                                                 {"OK", Kind::OK, ""}}) {
      auto& key = keys->AddChild(name).AddComponent<UIScreenKeyboardKey>();
      key.keyboard = *keyboard;
      key.kind = kind;
      key.character = character;
    }
    first = &Field("First");
    second = &Field("Second");
  }
  engine::UIInput& Field(const std::string& name) {
    engine::Object& o = world.CreateObject(name);
    auto& field = o.AddComponent<engine::UIInput>();
    field.label = o.AddChild("Label").AddComponent<engine::UILabel>();
    return field;
  }
  // Sends the click straight to the key, then runs a frame, because the keyboard follows the focus
  // from frame to frame.
  void Tap(const std::string& key) {
    engine::SendMessage(*keys->Find(key), "OnClick");
    world.Step();
  }

  engine::testing::World world;
  UIScreenKeyboard* keyboard = nullptr;
  engine::Object* keys = nullptr;
  engine::UIInput* first = nullptr;
  engine::UIInput* second = nullptr;
};

TEST_F(UIScreenKeyboardTest, ItShowsWhileAFieldIsFocusedAndTypesIntoThatFieldOnly) {
  world.Step();
  EXPECT_FALSE(keyboard->IsShown());
  // Pressed directly while no field has the focus: the key must be ignored, not sent to some
  // default field.
  keyboard->Press(*keys->Find("A")->GetComponent<UIScreenKeyboardKey>());
  EXPECT_EQ(first->value(), "") << "no field, nothing typed";

  second->Select();
  world.Step();
  EXPECT_TRUE(keyboard->IsShown());
  struct Case {
    const char* key;
    const char* value;
  };
  // The rows build on each other, since the field is not cleared between them. Delete takes a
  // whole character: "añ" becomes "a" although ñ fills two bytes in UTF-8. The last row deletes
  // from an empty field, which stays empty.
  const Case cases[] = {{"A", "a"},       {"Ñ", "añ"},     {"Space", "añ "}, {"Ç", "añ ç"}, {"Delete", "añ "},
                        {"Delete", "añ"}, {"Delete", "a"}, {"Delete", ""},   {"Delete", ""}};
  for (const Case& c : cases) {
    Tap(c.key);
    EXPECT_EQ(second->value(), c.value) << c.key;
  }
  EXPECT_EQ(first->value(), "");

  // Leaves a text in the field, so the last check can show that OK keeps it.
  Tap("A");
  Tap("OK");
  EXPECT_FALSE(second->isFocused());
  EXPECT_FALSE(keyboard->IsShown()) << "OK gives the focus up, and the keyboard goes";
  EXPECT_EQ(second->value(), "a");
}

TEST_F(UIScreenKeyboardTest, ItGoesWhenTheFocusedFieldIsHidden) {
  first->Select();
  world.Step();
  ASSERT_TRUE(keyboard->IsShown());
  // The field is switched off without giving up the focus itself; one frame later the keyboard
  // must have noticed.
  first->object().SetActive(false);
  world.Step();
  EXPECT_FALSE(keyboard->IsShown());
}

}  // namespace
