#include "activities/music/a_3_1_1/scene.h"

#include <array>
#include <string>

#include "activities/music/a_3_1_1/interface/ui_note.h"
#include "activities/music/a_3_1_1/interface/ui_piano_key.h"
#include "activities/music/a_3_1_1/interface/ui_play_button.h"
#include "activities/music/a_3_1_1/logic/activity_3_1_1.h"
#include "activities/music/a_3_1_1/logic/arm.h"
#include "activities/music/a_3_1_1/logic/stave.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "framework/scene/activity_kit.h"
#include "framework/scene/activity_root.h"

namespace a_3_1_1 {

namespace {

namespace Kit = Common::Kit;
using Interface::UIPianoKey;
using Logic::Activity_3_1_1;

// The keyboard, in the keys' own space (its centre at kKeysPosition).
constexpr engine::Vec2 kKeysPosition{0, -300};
constexpr float kWhiteWidth = 140;
constexpr engine::Vec2 kWhiteSize{140, 420};
constexpr engine::Vec2 kBlackSize{88, 260};
constexpr float kBlackY = (420 - 260) / 2.f;
// Where the arm's centre stands to press a key: its finger's tip low on a white key, on a black key's.
constexpr float kWhitePressY = 53;
constexpr float kBlackPressY = 203;
constexpr engine::Vec2 kArmOrigin{0, 330};
constexpr float kArmScale = 0.85f;

constexpr engine::Vec2 kStavePosition{-40, 300};
constexpr float kFirstNoteX = -390;
constexpr float kNoteSpacing = 72;
constexpr int kMaxNotes = 12;
constexpr engine::Vec2 kPlayPosition{590, 360};
constexpr engine::Vec2 kClearPosition{590, 225};

namespace depth {
constexpr int kWhiteKey = 10;
constexpr int kBlackKey = 14;
constexpr int kBlackLight = 15;
constexpr int kStave = 10;
constexpr int kNote = 12;
constexpr int kButton = 20;
constexpr int kArm = 30;
}  // namespace depth

// Keys by id: 1-7 and 13 white (C4 to B4, C5), 8-12 black (C#4, D#4, F#4, G#4, A#4). `slot` is the
// key's place along the keyboard in white keys from the left; a black key sits between two.
struct KeyLayout {
  int id;
  float slot;
  bool black;
};
constexpr std::array<KeyLayout, Activity_3_1_1::kKeyCount> kKeys{{
    {1, 0, false},
    {2, 1, false},
    {3, 2, false},
    {4, 3, false},
    {5, 4, false},
    {6, 5, false},
    {7, 6, false},
    {13, 7, false},
    {8, 0.5f, true},
    {9, 1.5f, true},
    {10, 3.5f, true},
    {11, 4.5f, true},
    {12, 5.5f, true},
}};

// By key id - 1: a rainbow over the white keys, deeper shades for the black ones.
const std::array<engine::Color, Activity_3_1_1::kKeyCount> kColours{{
    {0.95f, 0.27f, 0.30f, 1},  // C4
    {1.00f, 0.58f, 0.18f, 1},  // D4
    {1.00f, 0.84f, 0.16f, 1},  // E4
    {0.38f, 0.80f, 0.30f, 1},  // F4
    {0.20f, 0.78f, 0.85f, 1},  // G4
    {0.25f, 0.50f, 0.95f, 1},  // A4
    {0.62f, 0.36f, 0.90f, 1},  // B4
    {0.95f, 0.40f, 0.70f, 1},  // C#4
    {0.90f, 0.55f, 0.10f, 1},  // D#4
    {0.55f, 0.75f, 0.15f, 1},  // F#4
    {0.10f, 0.62f, 0.60f, 1},  // G#4
    {0.35f, 0.30f, 0.80f, 1},  // A#4
    {0.85f, 0.15f, 0.45f, 1},  // C5
}};

// Note heights on the stave, a line every 30 units around its middle line (B4): C4 on the ledger
// line below, sharps at their naturals' heights.
constexpr std::array<float, Activity_3_1_1::kKeyCount> kHeights{-90, -75, -60, -45, -30, -15, 0,
                                                                -90, -75, -45, -30, -15, 15};

float SlotX(float slot) { return (slot - 3.5f) * kWhiteWidth; }

void BuildKey(engine::Object& keys, engine::Object& armSpace, Activity_3_1_1& activity, Logic::Arm& arm,
              const KeyLayout& layout) {
  const std::string number = std::to_string(layout.id);
  const float x = SlotX(layout.slot);
  engine::Object& object = Kit::Node(keys, "Key" + number, {x, layout.black ? kBlackY : 0});
  // The first sprite among its children is the one that lights.
  if (layout.black) {
    Kit::AddSprite(Kit::Node(object, "Light"), {.sprite = "Piano/black_key_light",
                                                .depth = depth::kBlackLight,
                                                .size = kBlackSize,
                                                .color = {1, 1, 1, 0}});
    Kit::AddSprite(Kit::Node(object, "Body"),
                   {.sprite = "Piano/black_key", .depth = depth::kBlackKey, .size = kBlackSize});
  } else {
    Kit::AddSprite(Kit::Node(object, "Light"),
                   {.sprite = "Piano/white_key", .depth = depth::kWhiteKey, .size = kWhiteSize});
  }
  Kit::AddBoxCollider(object, {.size = layout.black ? kBlackSize : kWhiteSize, .enabled = false});
  Kit::AddAudioSource(object);
  engine::Object& point =
      Kit::Node(armSpace, "Point" + number, {x, layout.black ? kBlackPressY : kWhitePressY});
  auto& key = object.AddComponent<UIPianoKey>();
  key.id = layout.id;
  key.activity = activity;
  key.arm = arm;
  key.keyPosition = point;
}

Logic::Stave& BuildStave(engine::Object& parent) {
  engine::Object& staveObject = Kit::Node(parent, "Stave", kStavePosition);
  Kit::AddSprite(staveObject, {.sprite = "Stave/lines", .depth = depth::kStave});
  engine::Object& notes = Kit::Node(staveObject, "Notes", {kFirstNoteX, 0});
  // The pool's template waits switched off; its copies are the notes.
  engine::Object& templateObject = Kit::Node(staveObject, "NoteTemplate");
  auto& sprite = Kit::AddSprite(templateObject, {.sprite = "piano_music_01", .depth = depth::kNote});
  templateObject.AddComponent<Interface::UINote>().sprite = sprite;
  templateObject.SetActive(false);
  auto& stave = staveObject.AddComponent<Logic::Stave>();
  stave.itemTemplate = templateObject;
  stave.container = notes;
  stave.initialSize = kMaxNotes;
  stave.offsetX = kNoteSpacing;
  stave.maxNoteCount = kMaxNotes;
  stave.colors.assign(kColours.begin(), kColours.end());
  stave.positionsY.assign(kHeights.begin(), kHeights.end());
  return stave;
}

}  // namespace

void BuildScene(engine::World& world, engine::Scene& scene) {
  // Every sound is an effect under "UI": the notes are muted while the help dialog speaks.
  auto root = Kit::BuildActivityRoot<Activity_3_1_1>(world, scene, kActivity);
  Activity_3_1_1& activity = root.activity;

  engine::Object& keys = Kit::Node(root.ui, "Keys", kKeysPosition);
  activity.keysContainer = keys;
  // The arm moves in a space of its own laid over the keys', so that the points it presses are the
  // keys' own places; it is built after the keys, to be drawn and hit over them.
  engine::Object& armSpace = Kit::Node(root.ui, "ArmSpace", kKeysPosition);
  engine::Object& armObject = Kit::Node(armSpace, "Arm", kArmOrigin);
  Kit::AddSprite(armObject, {.sprite = "Arm/robot", .depth = depth::kArm, .scale = kArmScale});
  auto& arm = armObject.AddComponent<Logic::Arm>();
  for (const KeyLayout& layout : kKeys) BuildKey(keys, armSpace, activity, arm, layout);

  activity.stave = BuildStave(root.ui);

  engine::Object& piano = Kit::Node(root.ui, "Piano");
  activity.pianoAudio = Kit::AddAudioSource(piano);

  const auto click = root.files.SharedClip("audios/click");
  engine::Object& play = Kit::Node(root.ui, "ButtonPlay", kPlayPosition);
  const Kit::Button playParts = Kit::AddButton(
      play, {.sprite = "controls/play", .depth = depth::kButton, .enabled = false, .clip = click});
  auto& playButton = play.AddComponent<Interface::UIPlayButton>();
  playButton.root = playParts.sprite;
  playButton.activity = activity;
  activity.playButton = playButton;

  engine::Object& clear = Kit::Node(root.ui, "ButtonClear", kClearPosition);
  const Kit::Button clearParts = Kit::AddButton(
      clear, {.sprite = "menu/button_delete", .depth = depth::kButton, .enabled = false, .clip = click});
  auto& clearButton = clear.AddComponent<Interface::UIClearButton>();
  clearButton.root = clearParts.sprite;
  clearButton.activity = activity;
  activity.clearButton = clearButton;
}

}  // namespace a_3_1_1
