/*
 * Deals out the pieces of one picture and decides when the puzzle is solved. Load takes pieces
 * from the pool through Get, which also connects to their drag and drop events, then shuffles them
 * in the tray. From then on the pieces drive the tray: their events reach OnDragStarted and
 * OnDropped, which steer the sheep and compare currentDroppedSlices with sliceCount. Load adds to
 * draggableList without emptying it, so Clear has to come between two puzzles.
 */
#include "framework/interface/slice_puzzle/drag_pool.h"

#include <string>

#include "engine/random/random.h"
#include "engine/scene/object.h"
#include "foundation/extensions/linq_extensions.h"
#include "framework/interface/slice_puzzle/activity_puzzle.h"
#include "framework/interface/slice_puzzle/puzzle_controller.h"
#include "framework/interface/slice_puzzle/puzzle_layout.h"

namespace a_4_2_3::Logic {

namespace {

constexpr int kNameRange = 100000;

}  // namespace

void DragPool::VisitReferences(engine::ReferenceVisitor& visitor) {
  PooleableTypedBehaviour<Draggable>::VisitReferences(visitor);
  visitor(sheep);
  visitor(activity);
  visitor(controller);
  visitor(audioOk);
  visitor(audioWrong);
  visitor(draggableList);
}

void DragPool::Play(int animation) {
  if (auto* character = sheep.Get()) character->Play(animation, true, true);
}

Draggable* DragPool::Get() {
  Draggable* piece = PooleableTypedBehaviour<Draggable>::Get();
  if (piece == nullptr) return nullptr;
  // The lambdas hold a handle instead of a bare pointer, so an event that arrives after the tray
  // is gone does nothing.
  const engine::Handle<DragPool> self(this);
  listening_.emplace_back(piece->OnDragStarted.Connect([self](Draggable& sender) {
    if (auto* tray = self.Get()) tray->OnDragStarted(sender);
  }));
  listening_.emplace_back(piece->OnDropped.Connect([self](Draggable& sender, bool correct) {
    if (auto* tray = self.Get()) tray->OnDropped(sender, correct);
  }));
  return piece;
}

void DragPool::Load(const engine::TextureRef& texture, int containerWidth, int containerHeight, int count,
                    const PuzzleInfo& info, engine::UIGrid* grid) {
  Play(kWaiting);
  sliceCount = count;
  currentDroppedSlices = 0;
  const PuzzleCut cut = CutOf(count);
  const engine::Vec2 size =
      PieceSize(count, static_cast<float>(containerWidth), static_cast<float>(containerHeight));
  std::vector<Draggable*> taken;
  taken.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
  for (int id = 0; id < count; ++id) {
    Draggable* piece = Get();
    if (piece == nullptr) break;
    SetGrid(*piece, info, grid);
    piece->object().SetName(std::to_string(engine::random::Range(0, kNameRange)) + "_Piece");
    const PieceCell cell = CellOf(count, id);
    // Init must come before SetPosition below, which reads the piece height that Init stores.
    piece->Init(id, texture, size.x, size.y, cell.row, cell.column, cut.rows, cut.columns);
    taken.push_back(piece);
  }
  // The ids stay with their pieces; the shuffle decides only depth, offset and sibling order. For
  // k = 2 the panel depth is 7 and y is -40, less half the piece's height.
  const std::vector<Draggable*> order = LinqExtensions::Randomize(taken);
  for (std::size_t k = 0; k < order.size(); ++k) {
    Draggable& piece = *order[k];
    const int depth = static_cast<int>(k);
    piece.SetDepth(depth);
    piece.SetPosition(creationRange.GetRandom(), kStepY * static_cast<float>(depth));
    // The tray grid lays its children out in their order: the shuffle decides the cells.
    piece.object().SetSiblingIndex(depth);
  }
}

void DragPool::SetGrid(Draggable& piece, const PuzzleInfo& info, engine::UIGrid* grid) {
  if (grid != nullptr) {
    grid->cellWidth = info.cellWidth;
    grid->cellHeight = info.cellHeight;
    grid->maxPerLine = info.maxPerLine;
  }
  piece.transform().SetLocalScale({info.scale, info.scale, info.scale});
  draggableList.emplace_back(&piece);
  // Load comes here once per piece, so the running check leaves one reposition for the whole
  // batch. It waits a frame because Load sets the sibling order only after the last SetGrid.
  if (grid != nullptr && !IsCoroutineRunning("RepositionNextFrame")) {
    StartCoroutine("RepositionNextFrame", RepositionNextFrame(engine::Handle<engine::UIGrid>(grid)));
  }
}

engine::Routine DragPool::RepositionNextFrame(engine::Handle<engine::UIGrid> grid) {
  co_await engine::NextFrame();
  if (auto* tray = grid.Get()) tray->Reposition();
}

void DragPool::Restore() {
  for (const auto& handle : draggableList) {
    Draggable* piece = handle.Get();
    if (piece == nullptr) continue;
    // The flag and the count change together, so the piece can be counted again when it next
    // reaches its place.
    if (piece->Placed()) {
      piece->SetPlaced(false);
      --currentDroppedSlices;
    }
    piece->Return();
  }
}

void DragPool::Clear() {
  if (auto* character = sheep.Get()) character->Stop(true);
  // Dropped before the pieces go back to the pool: Get connects a reused piece again, and an old
  // connection would report each drop twice.
  listening_.clear();
  draggableList.clear();
  sliceCount = 0;
  currentDroppedSlices = 0;
  PooleableTypedBehaviour<Draggable>::Clear();
}

void DragPool::OnDragStarted(Draggable& /*sender*/) {
  auto* character = sheep.Get();
  if (character == nullptr) return;
  character->Stop(kFinished, false);
  character->Stop(kWrong, false);
  if (!character->IsPlaying(kWaiting)) Play(kWaiting);
}

void DragPool::OnDropped(Draggable& sender, bool correct) {
  if (!correct) {
    if (auto* character = sheep.Get()) character->Stop(true);
    Play(kWrong);
    if (auto* source = audioWrong.Get()) source->Play();
    return;
  }
  if (sender.Placed()) return;
  sender.SetPlaced(true);
  ++currentDroppedSlices;
  // With 12 slices, the first 11 placed pieces return here and the twelfth goes on to finish the
  // puzzle.
  if (currentDroppedSlices != sliceCount) return;
  if (auto* character = sheep.Get()) character->Stop(true);
  Play(kFinished);
  if (auto* source = audioOk.Get()) source->Play();
  if (auto* board = controller.Get()) board->End();
  if (auto* owner = activity.Get()) owner->End(nullptr);
}

}  // namespace a_4_2_3::Logic
