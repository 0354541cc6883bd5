#pragma once
// An ordered set of downloads started as a whole: the download manager runs its items one after
// another, the queue reports their start, progress, errors and ends, and announces once that all ended.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/event.h"
#include "foundation/downloads/download.h"

class DownloadManager;

// Made by Create, shared: the caller keeps it, and the manager holds it from Start until it completes.
class DownloadQueue : public std::enable_shared_from_this<DownloadQueue> {
 public:
  enum class PriorityType { High = 0, Normal = 1 };

  using QueueItemInitHandler = std::function<void(DownloadQueue& queue, Download& download)>;
  using QueueItemDownloadHandler = std::function<void(DownloadQueue& queue, Download& download)>;
  using QueueProgressHandler = std::function<void(DownloadQueue& queue, Download& download, float progress)>;
  using QueueErrorHandler =
      std::function<void(DownloadQueue& queue, Download& download, const std::string& errorMessage)>;
  using QueueCompleteHandler = std::function<void(DownloadQueue& queue)>;

  static std::shared_ptr<DownloadQueue> Create(PriorityType priority = PriorityType::Normal);
  ~DownloadQueue();
  DownloadQueue(const DownloadQueue&) = delete;
  DownloadQueue& operator=(const DownloadQueue&) = delete;

  engine::Event<DownloadQueue&, Download&> OnItemInit;
  // An item has finished, with success or error.
  engine::Event<DownloadQueue&, Download&> OnItemDownloaded;
  // `progress` is the mean of every item's progress.
  engine::Event<DownloadQueue&, Download&, float> OnQueueProgress;
  engine::Event<DownloadQueue&, Download&, const std::string&> OnQueueError;
  // Raised once, by the manager, one frame after the last item finished.
  engine::Event<DownloadQueue&> OnQueueCompleted;

  // The item's Id becomes the number of items added before it.
  void AddDownload(std::shared_ptr<Download> download);
  template <class D>
  void AddDownloadRange(const std::vector<std::shared_ptr<D>>& downloads) {
    for (const auto& d : downloads) AddDownload(d);
  }
  // Hands the queue to the download manager.
  void Start();
  // Starts the item neither started nor done with the lowest priority value, then the lowest id.
  void Advance();
  // Listens to the item's events, then starts it at once.
  void StartDownload(const std::shared_ptr<Download>& download);
  // Destroys every item and forgets them.
  void Dispose();
  void Destroy() { Dispose(); }

  float SumProgress() const;
  void DoQueueCompleted() { OnQueueCompleted.Raise(*this); }

  const std::vector<std::shared_ptr<Download>>& Downloads() const { return queue_; }
  int DownloadCount() const { return static_cast<int>(queue_.size()); }
  int DownloadedCount() const;
  // Not done, running ones included.
  int PendingDownloadCount() const { return DownloadCount() - DownloadedCount(); }
  // Neither started nor done.
  std::vector<std::shared_ptr<Download>> PendingDownloads() const;
  // Started, finished ones included.
  std::vector<std::shared_ptr<Download>> ActiveDownloads() const;
  std::vector<std::shared_ptr<Download>> FinishedDownloads() const;
  // True for an empty queue.
  bool IsDone() const { return DownloadedCount() == DownloadCount(); }
  // The mean progress as last computed.
  float Progress() const { return progress_; }
  bool Started() const { return started_; }
  PriorityType Priority() const { return priority_; }
  int Id() const { return id_; }
  void SetId(int id) { id_ = id; }

 private:
  friend class DownloadManager;
  explicit DownloadQueue(PriorityType priority) : priority_(priority) {}

  void HandleItemInit(Download& download);
  void HandleItemProgress(Download& download);
  void HandleItemError(Download& download, const std::string& errorMessage);
  void HandleItemCompleted(Download& download);
  void LeaveItem(const Download& download);
  // The manager's main queue keeps no finished item.
  void Remove(const Download& download);

  struct Joined {
    const Download* download;
    std::vector<engine::Connection> connections;
  };

  std::vector<std::shared_ptr<Download>> queue_;
  std::vector<Joined> joined_;
  PriorityType priority_;
  int id_ = 0;
  int currentDownloadIndex_ = 0;
  float progress_ = 0;
  bool started_ = false;
};
