/*
 * Builds the activity's object tree in code and wires its parts together through handles.
 * BuildScene makes the root, then the name selector, the gallery corner and the letters screen.
 * The corner has to come before the letters screen, because BuildNameScreen stores its background
 * and frame in the corner's save button. Letters and palette options are only described here, as
 * prefabs handed to the two pools as templates. The layout constants depend on one another, so a
 * changed size has to be checked against its neighbours.
 */
#include "activities/creative/a_7_2_1/scene.h"

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "activities/creative/a_7_2_1/interface/ui_name_gallery_save_button.h"
#include "activities/creative/a_7_2_1/interface/ui_name_print_button.h"
#include "activities/creative/a_7_2_1/logic/activity_7_2_1.h"
#include "activities/creative/a_7_2_1/logic/labels_pooleable.h"
#include "activities/creative/a_7_2_1/logic/name_label.h"
#include "activities/creative/a_7_2_1/logic/options_pooleable.h"
#include "activities/creative/a_7_2_1/logic/pattern_option.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_horizontal_layout.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_layout_element.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_texture.h"
#include "engine/ui/ui_widget.h"
#include "framework/interface/text_case_switcher.h"
#include "framework/interface/ui_case_switch_button.h"
#include "framework/interface/ui_tutorial_item.h"
#include "framework/interface/ui_validate_button.h"
#include "framework/scene/activity_kit.h"
#include "framework/scene/activity_root.h"
#include "framework/scene/activity_widgets.h"
#include "framework/scene/gallery_corner.h"

namespace a_7_2_1 {

namespace {

namespace Kit = Common::Kit;
using Logic::Activity_7_2_1;

// Layout, in UI units of a 1920 x 1080 screen, origin at its centre, within the 1440 units a 4:3
// screen shows. The shell's header covers the top 130 units; its keyboard, while the field is
// focused, the bottom 500.
constexpr engine::Vec2 kFieldAt{0, 290};
// Around its centre the field covers x -430 to 430 and y 215 to 365, so the case and check buttons
// at x -580 and 580 have their centres 150 units outside its edges.
constexpr engine::Vec2 kFieldSize{860, 150};
constexpr int kFieldFont = 96;
constexpr engine::Vec2 kCaseAt{-580, 290};
constexpr engine::Vec2 kCheckAt{580, 290};

// The letters' picture: the painted row inside its frame, the palette below.
constexpr engine::Vec2 kPictureAt{0, 180};
// Centred on y 180, the picture covers y -30 to 390 and x -700 to 700. That stays below the
// header, whose lower edge is at 540 - 130 = 410, and inside the 720 units a 4:3 screen shows on
// either side.
constexpr engine::Vec2 kPictureSize{1400, 420};
// Measured from the frame's centre, not the screen's: 180 - 160 puts the label at y 20, and its
// height of 60 keeps it between -10 and 50, above the frame's lower edge at -30.
constexpr float kPrintY = -160;  // the name as typed, at the frame's foot, below the row
constexpr float kPaletteY = -290;
// Around y -290 this height reaches from -385 to -195, which leaves 165 units between the palette
// and the picture's lower edge.
constexpr int kPaletteBorderHeight = 190;
constexpr float kPaletteWidth = 1420;
// Swatches of 110 units at this pitch stand 18 apart. In a single row eleven of them take 10 * 128
// + 110 = 1390 units and fit the palette's 1420; a twelfth would make it 1518.
constexpr float kOptionPitch = 128;
constexpr float kSwatchSize = 110;
constexpr int kFirstLetterSize = 200;
// Leaves 20 units on each side inside the picture's width of 1400.
constexpr float kRowWidth = 1360;

// The walking line along the foot of the screen, starting off its left side.
constexpr float kAnimalY = -455;
constexpr std::array<std::string_view, 4> kAnimals = {"dog", "duck", "pig", "cat"};

namespace depth {
constexpr int kBackground = 1;
constexpr int kFrame = 2;
constexpr int kPrint = 3;
constexpr int kPalette = 4;
// An option takes two depths, this one for its ring and the next, 7, for its swatch, so 7 is in
// use although no constant names it.
constexpr int kSwatch = 6;
constexpr int kField = 10;
constexpr int kFieldText = 12;
constexpr int kButton = 20;
constexpr int kAnimal = 30;
constexpr int kHint = 40;
// These two repeat numbers used for the field's widgets; the letters hang under NameCanvas, which
// has a panel with a depth of its own.
constexpr int kLetter = 10;
constexpr int kLetterMask = 11;
// The letters' own canvas over the activity's widgets, under the gallery window.
constexpr int kNameCanvas = 5;
}  // namespace depth

const engine::Color kLetterOutline{0.18f, 0.18f, 0.32f, 1};
// The alpha of 0.55 makes the mask translucent, so the letter's colour still shows through it.
const engine::Color kMaskColour{0.86f, 0.86f, 0.9f, 0.55f};
const engine::Color kFieldBack{1, 1, 1, 0.95f};

// Describes one letter: a root with the widget, layout element, collider, tap sound and NameLabel,
// and two child labels, the text and its mask.
engine::Prefab LetterPrefab(std::shared_ptr<engine::AudioClip> tap) {
  // The lambda owns a share of the clip and hands on a copy of it at each run, so the same prefab
  // can build many letters.
  return {"Letter", [tap = std::move(tap)](engine::Object& root) {
            root.layer = Kit::kActivityLayer;
            auto& group = root.AddComponent<engine::UIWidget>();
            group.SetDimensions(0, 0);
            root.AddComponent<engine::UILayoutElement>();
            // The group's 0 x 0 and this 1 x 1 are only starting values; nothing in the prefab
            // fits them to the character.
            Kit::AddBoxCollider(root, {.size = {1, 1}});
            Kit::AddAudioSource(root, {.clip = tap});
            auto& letter = root.AddComponent<Logic::NameLabel>();
            letter.canvasGroup = group;
            // Both labels come from this one helper so that they agree in font size, weight and
            // overflow; if these differed, the mask would no longer cover the same shape as the
            // text.
            auto label = [&](std::string name, int labelDepth, engine::Color colour) -> engine::UILabel& {
              engine::UILabel& text = Kit::AddLabel(Kit::Node(root, std::move(name)),
                                                    {.fontSize = kFirstLetterSize,
                                                     .bold = true,
                                                     .color = colour,
                                                     .overflow = engine::UILabel::Overflow::ResizeFreely,
                                                     .depth = labelDepth});
              return text;
            };
            engine::UILabel& text = label("Text", depth::kLetter, engine::Color::White());
            text.SetOutline(10, kLetterOutline);
            letter.text = text;
            letter.textMask = label("Mask", depth::kLetterMask, kMaskColour);
          }};
}

// Describes one palette option. Its widget, collider, ring and swatch share kSwatchSize, so the
// area that takes taps matches the picture. Only the swatch is handed to PatternOption, whose Init
// tints it; the ring keeps its own look.
engine::Prefab OptionPrefab(std::shared_ptr<engine::AudioClip> pick) {
  return {"Option", [pick = std::move(pick)](engine::Object& root) {
            root.layer = Kit::kActivityLayer;
            root.AddComponent<engine::UIWidget>().SetDimensions(kSwatchSize, kSwatchSize);
            Kit::AddBoxCollider(root, {.size = {kSwatchSize, kSwatchSize}});
            Kit::AddAudioSource(root, {.clip = pick});
            Kit::AddSprite(
                Kit::Node(root, "Ring"),
                {.sprite = "Palette/Ring", .depth = depth::kSwatch, .size = {kSwatchSize, kSwatchSize}});
            auto& option = root.AddComponent<Logic::PatternOption>();
            option.sprite = Kit::AddSprite(Kit::Node(root, "Swatch"), {.sprite = "Palette/Swatch",
                                                                       .depth = depth::kSwatch + 1,
                                                                       .size = {kSwatchSize, kSwatchSize}});
          }};
}

// A hint arrow that points down (or up) and bobs along y; shown and hidden by the letters' pool.
Common::Interface::UITutorialItem& Hint(engine::Object& parent, std::string name, engine::Vec2 at,
                                        bool down) {
  engine::Object& object = Kit::Node(parent, std::move(name), at);
  // One arrow picture serves both directions. The turn is on the hint's object and the icon is its
  // child, so the sprite itself needs no rotation.
  object.transform().SetLocalEulerAngles({0, 0, down ? 90.f : -90.f});
  Kit::AddSprite(Kit::Node(object, "Icon"), {.sprite = "menu/arrow_white", .depth = depth::kHint});
  auto& hint = object.AddComponent<Common::Interface::UITutorialItem>();
  hint.trigger = Common::Interface::UITutorialItem::Trigger::None;
  hint.moveAxis = Common::Interface::UITutorialItem::Axis::Y;
  hint.moveOffset = 30;
  object.SetActive(false);
  return hint;
}

// Builds the screen where the name is typed and leaves the activity handles to the selector, the
// field, the case switcher and the check button.
void BuildNameSelector(engine::Object& ui, Activity_7_2_1& activity, Kit::SceneFiles& files) {
  engine::Object& selector = Kit::Node(ui, "NameSelector");
  activity.nameSelector = selector;

  engine::Object& fieldObject = Kit::Node(selector, "NameInput", kFieldAt);
  Kit::AddSprite(fieldObject, {.sprite = "dialog/panel",
                               .depth = depth::kField,
                               .size = kFieldSize,
                               .color = kFieldBack,
                               .type = engine::UISprite::Type::Sliced});
  Kit::AddBoxCollider(fieldObject, {.size = kFieldSize});
  engine::Object& labelObject = Kit::Node(fieldObject, "Label");
  // The label is 780 x 120, which leaves 40 units free at each side of the field and 15 above and
  // below. A larger field font needs its height checked against this.
  engine::UILabel& label = Kit::AddLabel(labelObject, {.fontSize = kFieldFont,
                                                       .width = static_cast<int>(kFieldSize.x) - 80,
                                                       .height = static_cast<int>(kFieldSize.y) - 30,
                                                       .bold = true,
                                                       .depth = depth::kFieldText});
  auto& caret = Kit::AddSprite(
      Kit::Node(labelObject, "Caret"),
      {.sprite = "dialog/panel", .depth = depth::kFieldText, .size = {8, 96}, .color = Kit::kTextColour});
  auto& field = fieldObject.AddComponent<engine::UIInput>();
  field.label = label;
  field.caret = caret;
  field.activeTextColor = Kit::kTextColour;
  // The same constant is the starting size of the letters' pool in BuildNameScreen, so the two
  // follow each other when the limit changes.
  field.characterLimit = Activity_7_2_1::kNameLimit;
  activity.nameInput = field;

  engine::Object& caseButton = Kit::Node(selector, "ButtonCase", kCaseAt);
  Kit::AddButton(caseButton,
                 {.sprite = "menu/button_case", .depth = depth::kButton, .clip = files.Clip("case")});
  auto& switcher = caseButton.AddComponent<Common::Interface::TextCaseSwitcher>();
  switcher.defaultCase = Common::Interface::TextCaseSwitcher::Case::Lower;
  caseButton.AddComponent<Common::Interface::UICaseSwitchButton>();
  activity.caseSwitcher = switcher;

  // Off until the field holds a name and the palette has arrived.
  engine::Object& check = Kit::Node(selector, "ButtonCheck", kCheckAt);
  const Kit::Button checkParts = Kit::AddButton(check, {.sprite = "menu/button_check",
                                                        .depth = depth::kButton,
                                                        .enabled = false,
                                                        .clip = files.Clip("check")});
  auto& validate = check.AddComponent<Common::Interface::UIValidateButton>();
  validate.activity = &activity;
  validate.root = checkParts.sprite;
  activity.validateButton = validate;
}

// The letters screen. Its pool of letters lies on the screen's own object, which hides itself on
// its first frame until the name is checked.
void BuildNameScreen(engine::Object& ui, Activity_7_2_1& activity, Kit::SceneFiles& files,
                     Interface::UINameGallerySaveButton& save) {
  engine::Object& screen = Kit::Node(ui, "NameScreen");
  activity.nameScreen = screen;

  engine::Object& picture = Kit::Node(screen, "Picture", kPictureAt);
  // The background and the frame are stored in the save button as well as placed on the screen, so
  // replacing either sprite means setting its handle again.
  save.background =
      Kit::AddSprite(Kit::Node(picture, "Background"),
                     {.sprite = "Name/Background", .depth = depth::kBackground, .size = kPictureSize});
  auto& frame = Kit::AddSprite(Kit::Node(picture, "Frame"),
                               {.sprite = "Name/Frame", .depth = depth::kFrame, .size = kPictureSize});
  // The frame starts active but fully transparent.
  frame.SetAlpha(0);
  save.nameFrame = frame;
  activity.namePrint = Kit::AddLabel(Kit::Node(frame.object(), "NamePrint", {0, kPrintY}),
                                     {.fontSize = 44, .width = 900, .height = 60, .depth = depth::kPrint});

  // The letters on a canvas of their own, whose alpha the gallery and the help dialog take down.
  engine::Object& canvasObject = Kit::Node(screen, "NameCanvas");
  auto& canvas = canvasObject.AddComponent<engine::UIPanel>();
  canvas.SetDepth(depth::kNameCanvas);
  activity.nameCanvas = canvas;
  engine::Object& row = Kit::Node(canvasObject, "Name");
  row.AddComponent<engine::UIWidget>().SetDimensions(kRowWidth, kFirstLetterSize);
  auto& layout = row.AddComponent<engine::UIHorizontalLayout>();

  engine::Object& palette = Kit::Node(screen, "Palette", {0, kPaletteY});
  auto& border = Kit::AddSprite(Kit::Node(palette, "Border"), {.sprite = "dialog/panel",
                                                               .depth = depth::kPalette,
                                                               .size = {kPaletteWidth, kPaletteBorderHeight},
                                                               .type = engine::UISprite::Type::Sliced});
  engine::Object& optionsObject = Kit::Node(palette, "Options");
  // Alphabetic sorting goes by object name, so the palette's order rests on the zero-padded names
  // that OptionsPooleable::Load gives its options. Renaming them changes the layout.
  auto& grid = Kit::AddGrid(optionsObject, {.cellWidth = kOptionPitch,
                                            .cellHeight = kOptionPitch,
                                            .pivot = engine::UIWidget::Pivot::Center,
                                            .sorting = engine::UIGrid::Sorting::Alphabetic});

  // Both pools sit on the screen's object, while the items they make go into separate containers:
  // the grid's object for the options and the row for the letters.
  auto& options = screen.AddComponent<Logic::OptionsPooleable>();
  options.itemTemplate = OptionPrefab(files.Clip("pick"));
  options.container = optionsObject;
  options.initialSize = 10;
  options.selectorContainer = palette;
  // OptionsPooleable::Start writes this y and the border height below over the values built here.
  // Both use the constants of the construction above, so nothing shifts; a different number would
  // move or resize the palette once Start runs.
  options.mobileOffsetY = kPaletteY;
  options.border = border;
  options.mobileBorderHeight = kPaletteBorderHeight;
  options.grid = grid;

  auto& letters = screen.AddComponent<Logic::LabelsPooleable>();
  letters.itemTemplate = LetterPrefab(files.Clip("paint"));
  letters.container = row;
  letters.initialSize = Activity_7_2_1::kNameLimit;
  // Gives 1320, 20 units short of the row at each side. Eight cells of 160 make 1280 and fit in
  // it; nine would make 1440.
  letters.maxWidth = kRowWidth - 40;
  letters.cellWidth = 160;
  letters.optionsPool = options;
  letters.horizontalLayout = layout;
  // The pools refer to each other, so this link has to wait until both exist. It must also be set
  // before OptionsPooleable::Start runs, which connects to the letters only if it finds them.
  options.labelsPool = letters;
  // In a centred row of ten options the first lies 4.5 pitches left of the middle, at -4.5 * 128 =
  // -576, and the arrow stands above it. Its y is -290 + 95 + 50 = -145, 50 units over the
  // palette's upper edge.
  letters.tutorialItemPicker =
      Hint(screen, "HintPicker", {-(kOptionPitch * 4.5f), kPaletteY + kPaletteBorderHeight / 2.f + 50}, true);
  letters.tutorialItemName = Hint(screen, "HintName", {0, 10}, false);
  activity.namePool = letters;
  activity.optionsPool = options;
}

}  // namespace

void BuildScene(engine::World& world, engine::Scene& scene) {
  auto root = Kit::BuildActivityRoot<Activity_7_2_1>(world, scene, kActivity);
  Activity_7_2_1& activity = root.activity;

  BuildNameSelector(root.ui, activity, root.files);
  // The captured area is the picture's own rectangle, from (-700, 390) to (700, -30). It is
  // derived from kPictureAt and kPictureSize, so it follows when the picture is moved or resized.
  auto corner = Kit::BuildGalleryCorner<Interface::UINameGallerySaveButton, Interface::UINamePrintButton>(
      root.ui, activity, root.camera,
      {.captureTopLeft = kPictureAt + engine::Vec2{-kPictureSize.x / 2, kPictureSize.y / 2},
       .captureBottomRight = kPictureAt + engine::Vec2{kPictureSize.x / 2, -kPictureSize.y / 2},
       .click = root.files.SharedClip("audios/click")});
  activity.captureManager = corner.captureManager;
  activity.gallery = corner.gallery;
  // The downcast holds because the corner was built just above with UINameGallerySaveButton as its
  // save button type. Both places have to change together.
  BuildNameScreen(root.ui, activity, root.files,
                  static_cast<Interface::UINameGallerySaveButton&>(corner.saveButton));
  // Saving belongs to the letters screen: the corner's buttons come and go with it.
  if (engine::Object* buttons = corner.saveButton.object().parent()) {
    // BuildNameScreen sets nameScreen, so this step has to follow it; before that the handle would
    // be empty and the buttons would stay where the corner put them.
    if (auto* screen = activity.nameScreen.Get()) buttons->SetParent(screen, false);
  }
  // The animals hang on the interface root, not on one of the two screens, so hiding either screen
  // leaves them walking.
  Kit::AddWalkingAnimals(root.ui, root.files, {.names = kAnimals, .y = kAnimalY, .depth = depth::kAnimal});
}

}  // namespace a_7_2_1
