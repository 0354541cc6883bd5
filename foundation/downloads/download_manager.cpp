/*
 * Decides which download starts next and when a queue is complete. Adding a download or queue
 * leads to CheckNextDownload, which sorts the queues and advances the first with unfinished items.
 * The queue's events come back through the handlers made in Join: an item's start raises
 * downloadCount_, and its end launches AfterItem, which completes the queue, lowers the count and
 * checks again. queues_ and listening_ must change together, so a queue enters through Join and
 * goes out through Leave.
 */
#include "foundation/downloads/download_manager.h"

#include <algorithm>
#include <utility>

#include "engine/log/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

// Ready from construction rather than from its creation hook, so that downloads added while a scene
// is still being built (when creation hooks wait) already have a main queue to go to.
DownloadManager::DownloadManager() { Init(); }

// The handlers made in Join capture a bare this, so none may stay connected to a queue that
// outlives the manager.
DownloadManager::~DownloadManager() {
  for (auto& l : listening_) {
    for (auto& c : l.connections) c.Disconnect();
  }
}

DownloadManager* DownloadManager::Instance() {
  engine::World* world = engine::World::Current();
  if (world == nullptr) return nullptr;
  // The handle is static while worlds come and go, so a manager belonging to another world is not
  // reused.
  if (DownloadManager* live = instance_.Get(); live != nullptr && &live->world() == world) return live;
  engine::Object& object = world->CreateObject("DownloadManager");
  world->DontDestroyOnLoad(object);
  DownloadManager& created = object.AddComponent<DownloadManager>();
  // Recorded here as well as in Awake, which may run later; a second call in between would
  // otherwise create a second manager.
  instance_ = &created;
  return &created;
}

void DownloadManager::Awake() { instance_ = this; }

void DownloadManager::OnDestroy() {
  // Emptied before the queues are destroyed, so code reached from their destruction finds no queue
  // here and cannot disturb the loop.
  std::vector<std::shared_ptr<DownloadQueue>> queues = std::move(queues_);
  queues_.clear();
  for (auto& l : listening_) {
    for (auto& c : l.connections) c.Disconnect();
  }
  listening_.clear();
  for (const auto& q : queues) q->Destroy();
  // A newer manager may already have taken the handle, and that one must stay.
  if (instance_.Get() == this) instance_.Reset();
}

void DownloadManager::Init() {
  Reset();
  mainQueue_ = DownloadQueue::Create(DownloadQueue::PriorityType::Normal);
  Join(mainQueue_);
  queues_.push_back(mainQueue_);
}

void DownloadManager::Reset() {
  // Added queues count from 1 while the main queue keeps id 0, which puts it ahead of them at
  // equal priority.
  currentQueueIndex_ = 1;
  downloadCount_ = 0;
  for (auto& l : listening_) {
    for (auto& c : l.connections) c.Disconnect();
  }
  listening_.clear();
  queues_.clear();
}

void DownloadManager::Join(const std::shared_ptr<DownloadQueue>& queue) {
  Listening l{queue.get(), {}};
  l.connections.push_back(queue->OnItemInit.Connect([this](DownloadQueue&, Download&) { ++downloadCount_; }));
  l.connections.push_back(
      queue->OnItemDownloaded.Connect([this](DownloadQueue& q, Download& d) { HandleItemDownloaded(q, d); }));
  listening_.push_back(std::move(l));
}

void DownloadManager::Leave(const DownloadQueue& queue) {
  auto it = std::find_if(listening_.begin(), listening_.end(),
                         [&](const Listening& l) { return l.queue == &queue; });
  if (it == listening_.end()) return;
  std::vector<engine::Connection> connections = std::move(it->connections);
  listening_.erase(it);
  for (auto& c : connections) c.Disconnect();
}

// Three downloads added in a row to an idle manager cause three checks, so all three run together.
// A queue of three added once gets one check and starts its first item alone.
void DownloadManager::AddDownload(std::shared_ptr<Download> download) {
  mainQueue_->AddDownload(std::move(download));
  CheckNextDownload();
}

void DownloadManager::AddQueue(std::shared_ptr<DownloadQueue> queue) {
  if (!queue) return;
  // A queue added again is not joined twice, which would count its items double, and it keeps its
  // id.
  if (std::find(queues_.begin(), queues_.end(), queue) != queues_.end()) {
    CheckNextDownload();
    return;
  }
  queue->SetId(currentQueueIndex_);
  ++currentQueueIndex_;
  if (queue->PendingDownloadCount() == 0) {
    // Nothing to wait for, yet its owner waits for the completion: give it one frame later.
    engine::log::Warning("Queue added with no downloads");
    StartCoroutine(CompleteEmptyQueue(std::move(queue)));
    return;
  }
  Join(queue);
  queues_.push_back(std::move(queue));
  CheckNextDownload();
}

void DownloadManager::CheckNextDownload() {
  // A queue its owner disposed holds no item any more and can never complete.
  std::erase_if(queues_, [this](const std::shared_ptr<DownloadQueue>& q) {
    if (q == mainQueue_ || q->DownloadCount() > 0) return false;
    Leave(*q);
    return true;
  });
  // Lower values come first. With the main queue (Normal, 0), one at (Normal, 1) and one at (High,
  // 2), the order is 2, 0, 1.
  std::stable_sort(queues_.begin(), queues_.end(), [](const auto& a, const auto& b) {
    if (a->Priority() != b->Priority()) return a->Priority() < b->Priority();
    return a->Id() < b->Id();
  });
  for (const auto& q : queues_) {
    // A running item still counts as pending, so later queues wait until this one has no
    // unfinished item, even when Advance finds nothing to start.
    if (q->PendingDownloadCount() > 0) {
      // Held by a copy because listeners called during Advance may change queues_, which would
      // invalidate q. Returning right after keeps the loop from going on over a changed list.
      std::shared_ptr<DownloadQueue> first = q;
      first->Advance();
      return;
    }
  }
}

bool DownloadManager::OnQueueCompleted(DownloadQueue& queue) {
  if (&queue == mainQueue_.get()) return false;
  auto it = std::find_if(queues_.begin(), queues_.end(), [&](const auto& q) { return q.get() == &queue; });
  if (it == queues_.end()) return false;
  Leave(queue);
  // This drops the manager's reference, so the caller must hold its own to use the queue
  // afterwards, as AfterItem does.
  queues_.erase(it);
  return true;
}

void DownloadManager::HandleItemDownloaded(DownloadQueue& queue, Download& download) {
  StartCoroutine(AfterItem(queue.shared_from_this(), download.shared_from_this()));
}

engine::Routine DownloadManager::AfterItem(std::shared_ptr<DownloadQueue> queue,
                                           std::shared_ptr<Download> download) {
  // The end event arrives before the item's IsDone turns true, so the queue can be judged only a
  // frame later. An item ending in frame 10 completes its queue in frame 11, and the next check
  // comes in frame 12.
  co_await engine::NextFrame();
  // The removal makes the completion come once, even when two items finished in the same frame.
  if (queue->IsDone() && OnQueueCompleted(*queue)) queue->DoQueueCompleted();
  if (queue == mainQueue_) queue->Remove(*download);
  // Let go before the second wait, so that a finished item and its data are not held for another
  // frame.
  download.reset();
  --downloadCount_;
  co_await engine::NextFrame();
  CheckNextDownload();
}

engine::Routine DownloadManager::CompleteEmptyQueue(std::shared_ptr<DownloadQueue> queue) {
  co_await engine::NextFrame();
  queue->DoQueueCompleted();
}

int DownloadManager::QueuedDownloads() const {
  int count = 0;
  for (const auto& q : queues_) count += q->PendingDownloadCount();
  return count;
}

// High against Normal gives 0 - 1 = -1, so High sorts first.
int DownloadManager::SortQueueByPriority(const DownloadQueue& a, const DownloadQueue& b) {
  return static_cast<int>(a.Priority()) - static_cast<int>(b.Priority());
}

int DownloadManager::SortQueueById(const DownloadQueue& a, const DownloadQueue& b) { return a.Id() - b.Id(); }

int DownloadManager::SortDownloadByPriority(const Download& a, const Download& b) {
  return static_cast<int>(a.Priority()) - static_cast<int>(b.Priority());
}

int DownloadManager::SortDownloadById(const Download& a, const Download& b) { return a.Id() - b.Id(); }
