/*
 * Builds one screen of widgets under a UI root and wires them to a shared activity and to each
 * other. BuildWidgetGallery makes the objects inside a build scope, so fields can still be set
 * after AddComponent and before the creation hooks run; the player is started once that scope has
 * ended. The helpers add to an object and return a reference, through which the caller finishes
 * the setup. A press of the check button raises the counter, whose OnShow in turn pops up the
 * cheering text. The callbacks hold handles and test them before use.
 */
#include "tests/framework/interface/widget_gallery_fixture.h"

#include <optional>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/text/culture.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/windows/ui_animated_window.h"
#include "framework/interface/text_case_switcher.h"
#include "framework/interface/ui_animated_text.h"
#include "framework/interface/ui_case_switch_button.h"
#include "framework/interface/ui_counter.h"
#include "framework/interface/ui_default_droppable.h"
#include "framework/interface/ui_draggable_creator.h"
#include "framework/interface/ui_draggable_test.h"
#include "framework/interface/ui_locution_button.h"
#include "framework/interface/ui_player_button.h"
#include "framework/interface/ui_start_button.h"
#include "framework/interface/ui_static_label.h"
#include "framework/interface/ui_tutorial_item.h"
#include "framework/interface/ui_tutorial_window.h"
#include "framework/interface/ui_validate_button.h"
#include "framework/logic/audio_player.h"

namespace widget_test {

using namespace Common::Interface;

// The base runs first, then the label is filled by hand, so it reads "1 / 5" before any page has
// been turned.
void NumberPager::Awake() {
  UIPager::Awake();
  PageChanged();
}

// The index counts from 0 but is shown from 1: index 2 of 5 pages reads "3 / 5". Without a label
// nothing is written and the pager still works.
void NumberPager::PageChanged() {
  if (auto* text = label.Get()) {
    text->SetText(std::to_string(currentPageIndex + 1) + " / " + std::to_string(PageCount()));
  }
}

namespace {

// A star that lies in the place it was dropped on.
class StarPiece : public engine::Cloneable<StarPiece, UIDraggableTest> {
 public:
  // The base handles the drop first. Only a UIDefaultDroppable is then told that this piece is its
  // target; on another kind of droppable the cast gives null and the base's handling is all that
  // happens.
  void OnItemDrop(UIDroppableBase& droppable) override {
    UIDraggableTest::OnItemDrop(droppable);
    if (auto* place = dynamic_cast<UIDefaultDroppable*>(&droppable)) place->SetTarget(this);
  }
};

// The sprite is square. For another shape the callers pass size 0 and call SetDimensions on the
// returned sprite, as the background does with 1280 by 720.
engine::UISprite& Sprite(Object& o, const std::string& name, int size, int depth = 0) {
  auto& sprite = o.AddComponent<engine::UISprite>();
  sprite.SetSpriteName(name);
  sprite.SetDimensions(size, size);
  sprite.SetDepth(depth);
  return sprite;
}

// The height follows the font size with 12 units to spare, so size 30 gives a label 42 units tall.
// The default depth of 5 puts it in front of the button sprites at 2.
engine::UILabel& Label(Object& o, const std::string& text, int fontSize, int width, int depth = 5) {
  auto& label = o.AddComponent<engine::UILabel>();
  label.SetFontSize(fontSize);
  label.SetDimensions(width, fontSize + 12);
  label.SetDepth(depth);
  label.SetColor({0.15f, 0.15f, 0.2f, 1});
  label.SetText(text);
  return label;
}

// A sprite button at `at`: collider, click sound, its sprite as the faded root.
template <class T>
T& Button(Object& parent, const std::string& name, Vec2 at, const std::string& sprite, int size) {
  Object& o = parent.AddChild(name);
  o.transform().SetLocalPosition({at.x, at.y, 0});
  auto& look = Sprite(o, sprite, size, 2);
  // The collider has the size of the sprite, so the whole picture takes touches and nothing beside
  // it does.
  o.AddComponent<engine::BoxCollider2D>().size = {static_cast<float>(size), static_cast<float>(size)};
  o.AddComponent<engine::AudioSource>().SetClip(Clip(0.2f, "click"));
  auto& button = o.AddComponent<T>();
  button.root = &look;
  return button;
}

Object& Place(Object& parent, const std::string& name, Vec2 at) {
  Object& o = parent.AddChild(name);
  o.transform().SetLocalPosition({at.x, at.y, 0});
  return o;
}

}  // namespace

// Keeps the address of gallery.checks in the activity, so `gallery` has to outlive the activity
// and stay where it is.
void BuildWidgetGallery(Object& uiRoot, WidgetGallery& gallery) {
  engine::World& world = uiRoot.world();
  // Held in an optional so that reset can end the scope before the function returns: the player's
  // Init has to come after that point.
  std::optional<engine::World::BuildScope> scope(std::in_place, world);
  Object& root = uiRoot.AddChild("Gallery");
  gallery.root = &root;

  // The activity the widgets serve, already loaded (its loading chain never starts).
  Object& activityObject = world.CreateObject("Activity");
  activityObject.SetActive(false);
  auto& activity = activityObject.AddComponent<CheckingActivity>();
  activity.category = 1;
  activity.level = 2;
  activity.id = 1;
  activity.events = &gallery.checks;
  // Disabled while the object is still inactive, so activating the object at the end of this block
  // does not enable the activity itself.
  activity.SetEnabled(false);
  activity.SetCurrentCulture(*engine::text::Culture::Find("es"));
  I18nString title;
  title.Set("es", "Galería");
  // The key has to equal the textId of the static label below, and the text needs an entry for the
  // culture set above, "es".
  activity.SetLoaded({{"gallery_title", title}});
  activityObject.SetActive(true);

  Object& background = Place(root, "Background", {0, 0});
  // Depth -10 is the lowest in the gallery, which keeps the background behind every other sprite.
  Sprite(background, "menu/background", 0, -10).SetDimensions(1280, 720);

  // Top row: start, check, case switch and speaking buttons, the counter, the popping text, a label.
  Button<UIStartButton>(root, "Start", {-540, 250}, "menu/button_start", 130).startsBlinking = true;
  auto& check = Button<UIValidateButton>(root, "Check", {-390, 250}, "menu/button_check", 110);
  check.activity = &activity;
  auto& caseButton = Button<UICaseSwitchButton>(root, "Case", {-260, 250}, "menu/button_case", 100);
  // The switcher sits on the button's own object, while the label it changes lies on a separate
  // one. The tour finds the word "casa" as "Casa" after the start and as "CASA" after one press.
  auto& switcher = caseButton.object().AddComponent<TextCaseSwitcher>();
  Object& word = Place(root, "Word", {-260, 170});
  switcher.targets.emplace_back(&Label(word, "casa", 30, 160));
  Button<UILocutionButton>(root, "Speak", {-130, 250}, "menu/button_speak", 100);

  Object& counterObject = Place(root, "Counter", {20, 250});
  auto& counter = counterObject.AddComponent<UICounter>();
  counter.activity = &activity;
  // Depths 1, 2 and 3 stack the background, the border and the number, so the digits stay in
  // front.
  counter.background = &Sprite(counterObject.AddChild("Background"), "counter/background", 110, 1);
  counter.border = &Sprite(counterObject.AddChild("Border"), "counter/border", 110, 2);
  counter.label = &Label(counterObject.AddChild("Number"), "", 48, 100, 3);
  counter.applyDefaultValue = true;
  const engine::Handle<UICounter> counterRef(&counter);
  // Adds one to whatever the counter holds, so the first press takes it from 0 to 1 and each later
  // press goes on from there.
  check.OnSelected.Connect([counterRef](UIButton&) {
    if (auto* c = counterRef.Get()) c->SetValue(c->GetValue() + 1, true);
  });

  Object& bravo = Place(root, "Bravo", {220, 250});
  bravo.AddComponent<engine::AudioSource>().SetClip(Clip(0.5f, "bravo"));
  auto& animatedText = bravo.AddComponent<UIAnimatedText>();
  animatedText.label = &Label(bravo, "¡Muy bien!", 40, 260);
  // Each new count is cheered.
  const engine::Handle<UIAnimatedText> cheer(&animatedText);
  counter.OnShow.Connect([cheer](UICounter&) {
    if (auto* text = cheer.Get()) text->Show(0.5f);
  });

  Object& titleObject = Place(root, "Title", {470, 250});
  Label(titleObject, "", 36, 260);
  titleObject.AddComponent<UIStaticLabel>().textId = "gallery_title";

  // Middle row: the pager and the tutorial window.
  Object& pagerObject = Place(root, "Pager", {-420, 40});
  // The arrows are plain objects with a sprite and a collider, handed to the pager as objects. At
  // 110 units from the middle and 90 wide, their inner edges lie at 65, just clear of the page
  // label, which reaches 60 to each side.
  auto& pager = pagerObject.AddComponent<NumberPager>();
  pager.previousButton = &Place(pagerObject, "Previous", {-110, 0});
  Sprite(*pager.previousButton, "menu/arrow_left", 90, 2);
  pager.previousButton->AddComponent<engine::BoxCollider2D>().size = {90, 90};
  pager.nextButton = &Place(pagerObject, "Next", {110, 0});
  Sprite(*pager.nextButton, "menu/arrow_right", 90, 2);
  pager.nextButton->AddComponent<engine::BoxCollider2D>().size = {90, 90};
  pager.label = &Label(pagerObject.AddChild("Page"), "", 34, 120);

  Object& tutorialObject = Place(root, "Tutorial", {330, 0});
  auto& window = tutorialObject.AddComponent<UIAnimatedWindow>();
  window.startsVisible = true;
  auto& tutorial = tutorialObject.AddComponent<UITutorialWindow>();
  tutorial.activity = &activity;
  // The window's parts use depths 20 to 23, above the rows of widgets, whose highest is the star's
  // 6, and below the hint icons at 30.
  Sprite(tutorialObject.AddChild("Panel"), "tutorial/background", 0, 20).SetDimensions(420, 320);
  auto& tutorialBorder = Sprite(tutorialObject.AddChild("Border"), "tutorial/border", 0, 21);
  tutorialBorder.SetDimensions(420, 320);
  tutorial.border = &tutorialBorder;
  // The three characters share one spot and start inactive, so that the window can choose which
  // one appears; for this activity the tour sees Rundela.
  for (const char* sheep : {"Drusela", "Rundela", "Quelvina"}) {
    Object& character = Place(tutorialObject, sheep, {-60, 10});
    Sprite(character, std::string("animation/") + sheep + "_bounce_01", 180, 22);
    character.SetActive(false);
  }
  // Looked up by name, so the loop above has to run first and its names must match these.
  tutorial.drusela = tutorialObject.Find("Drusela");
  tutorial.rundela = tutorialObject.Find("Rundela");
  tutorial.quelvina = tutorialObject.Find("Quelvina");
  auto& ok = Button<UIButton>(tutorialObject, "Button", {120, -90}, "menu/button_ok", 90);
  // Button gives its sprite depth 2, which would lie behind the panel at 20; 23 also puts it in
  // front of the characters at 22.
  ok.object().GetComponent<engine::UISprite>()->SetDepth(23);
  const engine::Handle<UITutorialWindow> tutorialRef(&tutorial);
  ok.OnSelected.Connect([tutorialRef](UIButton&) {
    if (auto* t = tutorialRef.Get()) t->Hide();
  });
  tutorial.button = &ok.object();

  // Bottom row: a creator of stars, two places for them, and the player deck.
  Object& creatorObject = Place(root, "Creator", {-540, -230});
  Sprite(creatorObject, "misc/star", 100, 1);
  creatorObject.AddComponent<engine::BoxCollider2D>().size = {100, 100};
  auto& creator = creatorObject.AddComponent<UIDraggableCreator>();
  // As many stars as there are places below.
  creator.itemMaxCount = 2;
  // The builder sets up a bare object as a star. Depth 6 draws it over the pile and the places,
  // both at 1.
  creator.itemTemplate = engine::Prefab{"Star", [](Object& piece) {
                                          Sprite(piece, "misc/star", 80, 6);
                                          piece.AddComponent<engine::BoxCollider2D>().size = {80, 80};
                                          auto& draggable = piece.AddComponent<StarPiece>();
                                          draggable.returnOnMiss = true;
                                          draggable.centerOnTarget = true;
                                        }};
  for (int i = 0; i < 2; ++i) {
    // The places lie at x -380 and -240. The first is 160 to the right of the pile at -540, which
    // is the distance the tour drags a star.
    Object& slot =
        Place(root, "Slot" + std::to_string(i + 1), {-380.f + 140.f * static_cast<float>(i), -230});
    slot.AddComponent<engine::BoxCollider2D>().size = {100, 100};
    slot.AddComponent<engine::UIWidget>().SetDimensions(100, 100);
    auto& droppable = slot.AddComponent<UIDefaultDroppable>();
    droppable.id = i + 1;
    // A child rather than the slot itself, so the placeholder can be hidden while the slot's
    // collider and droppable stay active.
    droppable.root = &Place(slot, "Placeholder", {0, 0});
    Sprite(*droppable.root, "counter/border", 100, 1).SetColor({0.6f, 0.6f, 0.6f, 1});
  }

  Object& deck = Place(root, "Deck", {-20, -250});
  auto& player = deck.AddComponent<Common::Logic::AudioPlayer>();
  player.musicSource = &deck.AddChild("Music").AddComponent<engine::AudioSource>();
  player.AddClip(Clip(3, "song"));
  // The order matters: the index is cast to ControlType below, so each name must stand at the
  // position of its enum value.
  const char* controls[] = {"play", "pause", "stop", "rewind", "forward"};
  for (int i = 0; i < 5; ++i) {
    std::string name = controls[i];
    // Turns the first letter into a capital for the object's name, "play" to "Play". It holds for
    // the letters a to z only.
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
    // With a step of 100 and a width of 90, neighbouring buttons keep a gap of 10.
    auto& button = Button<UIPlayerButton>(deck, name, {100.f * static_cast<float>(i), 0},
                                          std::string("controls/") + controls[i], 90);
    button.type = static_cast<UIPlayerButton::ControlType>(i);
    button.icon = button.object().GetComponent<engine::UISprite>();
  }

  // Hints: an arrow at the check button, then a hand at the creator.
  Object& dragHint = Place(root, "HintDrag", {-540, -120});
  Sprite(dragHint.AddChild("Icon"), "", 0, 30);
  auto& dragItem = dragHint.AddComponent<UITutorialItem>();
  dragItem.icon = UITutorialItem::Icon::Drag;
  dragItem.trigger = UITutorialItem::Trigger::OnPress;
  dragItem.target = &creatorObject;
  dragItem.moveAxis = UITutorialItem::Axis::Y;
  dragItem.moveOffset = 20;
  // Starts inactive so that only the check hint shows at first. It is built before that hint
  // because the hint's `next` needs its address.
  dragHint.SetActive(false);

  Object& checkHint = Place(root, "HintCheck", {-390, 150});
  Sprite(checkHint.AddChild("Icon"), "", 0, 30).transform().SetLocalEulerAngles({0, 0, -90});
  auto& checkItem = checkHint.AddComponent<UITutorialItem>();
  checkItem.target = &check.object();
  checkItem.moveAxis = UITutorialItem::Axis::Y;
  checkItem.moveOffset = 20;
  checkItem.next = &dragItem;

  // The creation hooks run as the build ends; the deck then starts as an activity starts it.
  scope.reset();
  // Has to stay behind the reset: inside the scope the creation hooks of the deck and its buttons
  // would not have run yet.
  player.Init(0);
}

}  // namespace widget_test
