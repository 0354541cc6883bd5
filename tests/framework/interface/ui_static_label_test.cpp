/*
 * Checks that a label fills itself with the text its id names, in the activity's culture, once
 * that activity has loaded. The tests vary the order in which activity, loaded texts and label
 * appear, and read the label with or without a frame in between to tell an immediate update from a
 * later one.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/text/culture.h"
#include "engine/ui/ui_label.h"
#include "framework/interface/ui_static_label.h"
#include "tests/framework/interface/ui_widget_scene.h"

namespace widget_test {
namespace {

using Common::Interface::UIStaticLabel;

class StaticLabelTest : public WidgetScene {
 protected:
  // The activity is active here, so the label finds it among the loaded scenes.
  CheckingActivity& ActiveActivity() {
    engine::World::BuildScope scope(world());
    Object& o = world().CreateObject("Activity");
    // Kept inactive while culture and enabled flag are set, so the activity does not start with
    // neither in place.
    o.SetActive(false);
    auto& activity = o.AddComponent<CheckingActivity>();
    activity.SetCurrentCulture(*engine::text::Culture::Find("es"));
    // Loading never starts: the test stands for it.
    activity.SetEnabled(false);
    o.SetActive(true);
    return activity;
  }
  static std::map<std::string, I18nString, std::less<>> Texts() {
    I18nString title;
    title.Set("es", "Hola");
    title.Set("ca", "Bon dia");
    return {{"greeting", title}};
  }
  UIStaticLabel& MakeLabel(std::string textId = "greeting") {
    engine::World::BuildScope scope(world());
    Object& o = root_->AddChild("Title");
    label = &o.AddComponent<engine::UILabel>();
    // A visible starting text, so an empty label later proves that the component cleared it.
    label->SetText("placeholder");
    auto& staticLabel = o.AddComponent<UIStaticLabel>();
    // Set inside the build scope, in time for the label's first lookup.
    staticLabel.textId = std::move(textId);
    return staticLabel;
  }

  engine::UILabel* label = nullptr;
};

TEST_F(StaticLabelTest, EmptyUntilTheActivityHasLoaded) {
  auto& activity = ActiveActivity();
  auto& staticLabel = MakeLabel();
  EXPECT_EQ(staticLabel.Activity(), &activity);
  EXPECT_EQ(label->text(), "");
  Run(0.5f);
  EXPECT_EQ(label->text(), "");
  activity.SetLoaded(Texts());
  Step();
  EXPECT_EQ(label->text(), "Hola");
}

TEST_F(StaticLabelTest, EnabledAfterTheLoadShowsTheTextAtOnce) {
  auto& activity = ActiveActivity();
  activity.SetLoaded(Texts());
  auto& staticLabel = MakeLabel();
  // No frame has run since the label was made, so the text was set as it was enabled.
  EXPECT_EQ(label->text(), "Hola");
  label->SetText("changed");
  staticLabel.object().SetActive(false);
  // Changed while the label is inactive; enabling it again must look the text up anew, replacing
  // both "changed" and the old culture's text.
  activity.SetCurrentCulture(*engine::text::Culture::Find("ca"));
  staticLabel.object().SetActive(true);
  EXPECT_EQ(label->text(), "Bon dia");
}

TEST_F(StaticLabelTest, AMissingKeyIsLoggedAndLeavesTheLabelEmpty) {
  auto& activity = ActiveActivity();
  activity.SetLoaded(Texts());
  MakeLabel("farewell");
  EXPECT_EQ(label->text(), "");
  // The comparison is with the whole list, so the missing id must be logged exactly once.
  EXPECT_EQ(Errors(), (std::vector<std::string>{"Text with ID: 'farewell' not found."}));
}

TEST_F(StaticLabelTest, WithoutActivityShowsNothing) {
  auto& staticLabel = MakeLabel();
  Run(0.2f);
  EXPECT_EQ(staticLabel.Activity(), nullptr);
  EXPECT_EQ(label->text(), "");
  // One made later in the scene is found once it is there.
  auto& activity = ActiveActivity();
  activity.SetLoaded(Texts());
  // The label without an activity keeps looking, and one frame is enough to find the new one and
  // its texts.
  Step();
  EXPECT_EQ(label->text(), "Hola");
}

}  // namespace
}  // namespace widget_test
