/*
 * Shows the grid's cells and passes their taps on. SetData dresses a pooled cell for its place; a
 * tap then goes through OnClick, which asks the activity for a verdict, colours the border and the
 * connector from the previous cell, and lets the activity update its own list and headers. A
 * connector belongs to the cell the path leaves, and targetSide in the cell entered remembers
 * which one it was, so that taking the cell back can undo it. Colour changes during play are
 * tweened, while resets take effect at once.
 */
#include "activities/maths/a_2_3_3/logic/item.h"

#include <string>

#include "activities/maths/a_2_3_3/logic/activity_2_3_3.h"
#include "engine/physics/collider2d.h"
#include "engine/time/routine.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_grid.h"

namespace a_2_3_3::Logic {

namespace {

constexpr engine::Color kWhite{1, 1, 1, 1};

void VisitAnimal(engine::ReferenceVisitor& visitor, AnimalData& animal) {
  visitor(animal.picture);
  visitor(animal.border);
}

// The grid lays the new cells out one frame after they were made.
engine::Routine DelayReposition(engine::Handle<ItemsPool> cells) {
  // The pool may be gone after the wait, so it is looked up again through its handle.
  co_await engine::NextFrame();
  if (auto* own = cells.Get()) {
    if (engine::Object* container = own->Container()) {
      if (auto* layout = container->GetComponent<engine::UIGrid>()) layout->Reposition();
    }
  }
}

}  // namespace

// --- AnimalData and LineData -----------------------------------------------------------------------------

void AnimalData::Select(engine::Color color) const {
  engine::UISprite* sprite = border.Get();
  if (sprite == nullptr) return;
  // The new colour keeps the present alpha, so a hidden border does not flash up but fades in from
  // where it was.
  const float alpha = sprite->alpha();
  sprite->SetColor({color.r, color.g, color.b, alpha});
  engine::Tween::To(*sprite, engine::Prop::Alpha, 1.f, kStateTime);
}

void AnimalData::Animate(float alpha) const {
  if (engine::UISprite* sprite = border.Get())
    engine::Tween::To(*sprite, engine::Prop::Alpha, alpha, kStateTime);
}

// Sets the alpha directly, without a tween, so a reused cell does not start with a fading border.
void AnimalData::Reset() const {
  if (engine::UISprite* sprite = border.Get()) sprite->SetAlpha(0);
}

void LineData::Show() const {
  if (engine::Object* object = root.Get()) object->SetActive(true);
}

void LineData::Hide() const {
  if (engine::Object* object = root.Get()) object->SetActive(false);
}

void LineData::Select(engine::Color color) const {
  if (engine::UISprite* sprite = line.Get())
    engine::Tween::To(*sprite, engine::Prop::Color, color, kStateTime);
}

void LineData::Unselect() const { Select(kWhite); }

void LineData::Reset() const {
  if (engine::UISprite* sprite = line.Get()) sprite->SetColor(kWhite);
}

// --- Item ---------------------------------------------------------------------------------------------

const engine::MessageTable& Item::Messages() const {
  // Built once and shared by all cells; it adds OnClick to the messages that Behaviour already
  // handles.
  static const engine::MessageTable table =
      engine::MessageTable::For<Item>(Behaviour::Messages(), {{"OnClick", &Item::OnClick}});
  return table;
}

void Item::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(selectAudio);
  visitor(unselectAudio);
  visitor(tutorialItem);
  visitor(activity);
  for (AnimalData& animal : animals) VisitAnimal(visitor, animal);
  for (LineData& line : lines) {
    visitor(line.root);
    visitor(line.line);
  }
}

void Item::Awake() {
  for (const AnimalData& animal : animals) animal.Reset();
  for (const LineData& line : lines) line.Reset();
}

// A cell counts as enabled only through its collider, so one without a collider is never enabled.
bool Item::IsEnabled() const {
  const auto* collider = object().GetComponent<engine::Collider2D>();
  return collider != nullptr && collider->enabled();
}

void Item::SetIsEnabled(bool enabled) {
  if (auto* collider = object().GetComponent<engine::Collider2D>()) collider->SetEnabled(enabled);
}

// Gives null for a type outside 0 to 3; such a cell shows no picture and no border.
const AnimalData* Item::CurrentAnimal() const {
  if (currentData.type < 0 || currentData.type >= kAnimals) return nullptr;
  return &animals[static_cast<std::size_t>(currentData.type)];
}

const LineData* Item::GetLine(Side side) const {
  for (const LineData& line : lines) {
    if (line.side == side) return &line;
  }
  return nullptr;
}

void Item::SetData(const ItemData& data) {
  currentData = data;
  // A pooled cell may still carry the side of an earlier path, which would make a later removal
  // undo the wrong connector.
  targetSide.reset();
  for (const AnimalData& animal : animals) {
    animal.Reset();
    if (engine::Object* picture = animal.picture.Get()) picture->SetActive(false);
  }
  if (const AnimalData* animal = CurrentAnimal()) {
    if (engine::Object* picture = animal->picture.Get()) picture->SetActive(true);
  }
  // Names count from one: row 0, column 2 becomes "1x3".
  object().SetName(std::to_string(data.row + 1) + "x" + std::to_string(data.col + 1));
  Activity_2_3_3* owner = activity.Get();
  // In a grid of 4 rows, row 3 gives 3 + 1 >= 4 and is the last. Without an owner neither edge is
  // known, and both connectors are shown.
  const bool lastRow = owner != nullptr && data.row + 1 >= owner->RowCount();
  const bool lastCol = owner != nullptr && data.col + 1 >= owner->ColCount();
  for (const LineData& line : lines) {
    line.Reset();
    // At rest a cell shows only its lower and right connectors, so each pair of neighbours is
    // joined by one line and not two.
    const bool shown = (line.side == Side::Down && !lastRow) || (line.side == Side::Right && !lastCol);
    shown ? line.Show() : line.Hide();
  }
  if (auto* hint = tutorialItem.Get()) {
    hint->object().SetActive(data.first);
    // Called for every cell with a hint, not just the first, because the activity also adds the
    // later cells as targets.
    if (owner != nullptr) owner->OnCellHint(*this, data.first);
  }
  SetIsEnabled(true);
}

void Item::Select(State state) {
  if (const AnimalData* animal = CurrentAnimal()) animal->Select(state == State::Ok ? kColorOk : kColorWrong);
}

void Item::Unselect() {
  if (const AnimalData* animal = CurrentAnimal()) animal->Animate(0);
}

void Item::ShowHint(bool shown) {
  auto* hint = tutorialItem.Get();
  if (hint == nullptr) return;
  if (shown) {
    // The object was switched off in SetData unless this is the first cell, so it must be active
    // before the hint is shown.
    hint->object().SetActive(true);
    hint->Show();
  } else {
    hint->Hide();
  }
}

void Item::OnClick() {
  Activity_2_3_3* owner = activity.Get();
  if (owner == nullptr) return;
  // Taken before AfterAdd puts this cell on the list; afterwards Last would return this cell
  // itself.
  Item* before = owner->Last();
  const CyclePath::Step step = owner->Tap(*this);
  if (step.kind == CyclePath::Kind::Ignored) return;
  if (step.kind == CyclePath::Kind::Removed) {
    if (auto* sound = unselectAudio.Get()) sound->PlayOneShot(sound->clip());
    // Must run before Last is asked again: once this cell is off the list, Last is the cell whose
    // connector has to be cleared.
    owner->AfterRemove(step);
    // The connector from the cell before, now the path's last, fades back to white.
    if (Item* previous = owner->Last(); previous != nullptr && targetSide) {
      if (const LineData* line = previous->GetLine(*targetSide)) {
        line->Unselect();
        // Upper and left connectors are hidden at rest, so they go back to that state; the lower
        // and right ones stay visible in white.
        if (*targetSide == Side::Top || *targetSide == Side::Left) line->Hide();
      }
    }
    targetSide.reset();
    Unselect();
    return;
  }
  if (auto* sound = selectAudio.Get()) sound->PlayOneShot(sound->clip());
  targetSide = step.side;
  // A step right from (0,0) to (0,1) colours the right connector of (0,0). A step up from (2,1) to
  // (1,1) uses the top connector of (2,1), which has to be shown first.
  if (before != nullptr && step.side) {
    if (const LineData* line = before->GetLine(*step.side)) {
      if (*step.side == Side::Top || *step.side == Side::Left) line->Show();
      line->Select(step.right ? kColorOk : kColorWrong);
    }
  }
  Select(step.right ? State::Ok : State::Wrong);
  // Comes last because a completing step disables the cells and returns from the activity, so this
  // cell must have its final look by then.
  owner->AfterAdd(*this, step);
}

// --- ItemHeader and ItemsPool --------------------------------------------------------------------------

void ItemHeader::VisitReferences(engine::ReferenceVisitor& visitor) {
  UIButton::VisitReferences(visitor);
  VisitAnimal(visitor, animal);
}

void ItemsPool::VisitReferences(engine::ReferenceVisitor& visitor) {
  PooleableDataBehaviour::VisitReferences(visitor);
  visitor(activity);
}

Item* ItemsPool::Get() {
  Item* item = PooleableDataBehaviour::Get();
  // Hands the pool's activity to each cell it gives out; without it SetData could not tell the
  // grid's edges and OnClick would ignore taps.
  if (item != nullptr) item->activity = activity;
  return item;
}

void ItemsPool::Load(const std::vector<ItemData>& list) {
  PooleableDataBehaviour::Load(list);
  const engine::Handle<ItemsPool> self(this);
  // The layout waits for the next frame in a coroutine, so the cells are not yet in their places
  // when Load returns.
  StartCoroutine(DelayReposition(self));
}

}  // namespace a_2_3_3::Logic
