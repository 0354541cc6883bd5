/*
 * Holds a group of downloads and turns their separate events into events of the group. The manager
 * calls Advance, which picks an item and passes it to StartDownload; the item's events then come
 * in through the handlers connected there. Success and error both end in HandleItemCompleted,
 * whose OnItemDownloaded tells the manager to go on. joined_ holds the connections of items that
 * were started and have not ended, and queue_ keeps the items themselves until Remove or Dispose.
 */
#include "foundation/downloads/download_queue.h"

#include <algorithm>
#include <utility>

#include "engine/log/log.h"
#include "foundation/downloads/download_manager.h"

std::shared_ptr<DownloadQueue> DownloadQueue::Create(PriorityType priority) {
  return std::shared_ptr<DownloadQueue>(new DownloadQueue(priority));
}

// Items may outlive the queue in other hands, so its handlers are taken off them.
DownloadQueue::~DownloadQueue() {
  for (auto& j : joined_) {
    for (auto& c : j.connections) c.Disconnect();
  }
}

// Ids run 0, 1, 2 in order of adding, and a null download uses none. Adding starts nothing by
// itself.
void DownloadQueue::AddDownload(std::shared_ptr<Download> download) {
  if (!download) return;
  download->SetId(currentDownloadIndex_);
  queue_.push_back(std::move(download));
  ++currentDownloadIndex_;
}

void DownloadQueue::Start() {
  if (DownloadManager* manager = DownloadManager::Instance()) {
    manager->AddQueue(shared_from_this());
  } else {
    engine::log::Error("DownloadQueue: no world runs downloads, so the queue cannot start");
  }
}

// Items 0 (Normal), 1 (High) and 2 (High) start in the order 1, 2, 0. When none is left unstarted,
// the call just marks the queue as started.
void DownloadQueue::Advance() {
  started_ = true;
  std::shared_ptr<Download> next;
  for (const auto& d : queue_) {
    if (d->Started() || d->IsDone()) continue;
    if (!next || d->Priority() < next->Priority() ||
        (d->Priority() == next->Priority() && d->Id() < next->Id())) {
      next = d;
    }
  }
  if (next) StartDownload(next);
}

void DownloadQueue::StartDownload(const std::shared_ptr<Download>& download) {
  // The handlers hold the queue only weakly: a queue its owner lets go stops listening.
  std::weak_ptr<DownloadQueue> weak = weak_from_this();
  Joined joined{download.get(), {}};
  joined.connections.push_back(download->OnInit.Connect([weak](Download& d) {
    if (auto self = weak.lock()) self->HandleItemInit(d);
  }));
  joined.connections.push_back(download->OnProgress.Connect([weak](Download& d, float) {
    if (auto self = weak.lock()) self->HandleItemProgress(d);
  }));
  joined.connections.push_back(download->OnError.Connect([weak](Download& d, const std::string& message) {
    if (auto self = weak.lock()) self->HandleItemError(d, message);
  }));
  joined.connections.push_back(download->OnCompleted.Connect([weak](Download& d) {
    if (auto self = weak.lock()) self->HandleItemCompleted(d);
  }));
  // Connections are made and stored before Start, which raises OnInit at once and, for a refused
  // address, OnError too. LeaveItem must already find the entry then.
  joined_.push_back(std::move(joined));
  download->Start(true);
}

void DownloadQueue::HandleItemInit(Download& download) { OnItemInit.Raise(*this, download); }

void DownloadQueue::HandleItemProgress(Download& download) {
  // With four items, two done, one at 0.5 and one not started, the mean is (1 + 1 + 0.5 + 0) / 4 =
  // 0.625. The test for empty avoids dividing by zero.
  progress_ = queue_.empty() ? 0.f : SumProgress() / static_cast<float>(queue_.size());
  OnQueueProgress.Raise(*this, download, progress_);
}

void DownloadQueue::HandleItemError(Download& download, const std::string& errorMessage) {
  if (OnQueueError.HasListeners()) {
    OnQueueError.Raise(*this, download, errorMessage);
  } else {
    engine::log::Error("Error Downloading in queue: '" + errorMessage + "'. URL: '" +
                       download.Uri().ToString() + "'");
  }
  // A failed item ends like a successful one, so a single error does not hold up the rest of the
  // queue.
  HandleItemCompleted(download);
}

void DownloadQueue::HandleItemCompleted(Download& download) {
  // Disconnected first, so that a further end event from the same item cannot report it twice and
  // lower the manager's count again.
  LeaveItem(download);
  OnItemDownloaded.Raise(*this, download);
}

void DownloadQueue::LeaveItem(const Download& download) {
  auto it =
      std::find_if(joined_.begin(), joined_.end(), [&](const Joined& j) { return j.download == &download; });
  if (it == joined_.end()) return;
  std::vector<engine::Connection> connections = std::move(it->connections);
  joined_.erase(it);
  for (auto& c : connections) c.Disconnect();
}

// The item is matched by address and the erase may drop the queue's last hold on it, so the caller
// keeps its own reference, as AfterItem does.
void DownloadQueue::Remove(const Download& download) {
  LeaveItem(download);
  std::erase_if(queue_, [&](const std::shared_ptr<Download>& d) { return d.get() == &download; });
}

void DownloadQueue::Dispose() {
  // Handlers go before the items are destroyed, so nothing raised on the way reaches the queue as
  // an item's end.
  for (auto& j : joined_) {
    for (auto& c : j.connections) c.Disconnect();
  }
  joined_.clear();
  // Taken first: a destroyed item's last words may reach code that looks at this queue.
  std::vector<std::shared_ptr<Download>> items = std::move(queue_);
  queue_.clear();
  for (const auto& d : items) d->Destroy();
}

float DownloadQueue::SumProgress() const {
  float sum = 0;
  for (const auto& d : queue_) sum += d->Progress();
  return sum;
}

int DownloadQueue::DownloadedCount() const {
  return static_cast<int>(
      std::count_if(queue_.begin(), queue_.end(), [](const auto& d) { return d->IsDone(); }));
}

// Running items are left out here but counted by PendingDownloadCount: with three items and the
// first running, this gives two and the count gives 3.
std::vector<std::shared_ptr<Download>> DownloadQueue::PendingDownloads() const {
  std::vector<std::shared_ptr<Download>> out;
  for (const auto& d : queue_) {
    if (!d->Started() && !d->IsDone()) out.push_back(d);
  }
  return out;
}

std::vector<std::shared_ptr<Download>> DownloadQueue::ActiveDownloads() const {
  std::vector<std::shared_ptr<Download>> out;
  for (const auto& d : queue_) {
    if (d->Started()) out.push_back(d);
  }
  return out;
}

// A started item that is done appears both here and in ActiveDownloads, so the two sizes do not
// add up to the queue's.
std::vector<std::shared_ptr<Download>> DownloadQueue::FinishedDownloads() const {
  std::vector<std::shared_ptr<Download>> out;
  for (const auto& d : queue_) {
    if (d->IsDone()) out.push_back(d);
  }
  return out;
}
