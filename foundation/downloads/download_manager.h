#pragma once
// The one component that runs every download queue: it picks the next item to start, one at a time,
// counts the running items and raises each queue's completion. It also owns the main queue of
// downloads started on their own.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/time/routine.h"
#include "foundation/downloads/download.h"
#include "foundation/downloads/download_queue.h"

// Pacing: at most one item starts per CheckNextDownload, always from the first queue (by priority, then
// id) that has an unfinished item, and only an item that is neither started nor done. The manager
// checks when a download or a queue is added and two frames after each item finished; a queue
// completes one frame after its last item finished. A queue with nothing left to run completes one
// frame after it is added.
class DownloadManager : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "DownloadManager";
  std::string_view TypeName() const override { return kTypeName; }

  DownloadManager();
  ~DownloadManager() override;

  // The live manager of the current world; made on first use on a kept object named "DownloadManager".
  // None only when no world exists.
  static DownloadManager* Instance();

  // Appends to the main queue, then checks what starts.
  void AddDownload(std::shared_ptr<Download> download);
  void AddQueue(std::shared_ptr<DownloadQueue> queue);
  void CheckNextDownload();
  // False for the main queue; for any other, stops listening to it and removes it from the queues,
  // giving whether it was there.
  bool OnQueueCompleted(DownloadQueue& queue);

  // Items not done, over every queue.
  int QueuedDownloads() const;
  // Items started and not yet cleared.
  int CurrentDownloads() const { return downloadCount_; }
  const std::shared_ptr<DownloadQueue>& MainQueue() const { return mainQueue_; }
  // The main queue and every added queue not yet completed, in run order as last sorted.
  const std::vector<std::shared_ptr<DownloadQueue>>& Queues() const { return queues_; }

  // Comparisons by priority value or by id: negative, zero or positive.
  static int SortQueueByPriority(const DownloadQueue& a, const DownloadQueue& b);
  static int SortQueueById(const DownloadQueue& a, const DownloadQueue& b);
  static int SortDownloadByPriority(const Download& a, const Download& b);
  static int SortDownloadById(const Download& a, const Download& b);

 protected:
  void Awake() override;
  // Destroys every queue, and with them every download's result.
  void OnDestroy() override;

 private:
  struct Listening {
    DownloadQueue* queue;
    std::vector<engine::Connection> connections;
  };

  void Init();
  void Reset();
  void Join(const std::shared_ptr<DownloadQueue>& queue);
  void Leave(const DownloadQueue& queue);
  void HandleItemDownloaded(DownloadQueue& queue, Download& download);
  engine::Routine AfterItem(std::shared_ptr<DownloadQueue> queue, std::shared_ptr<Download> download);
  engine::Routine CompleteEmptyQueue(std::shared_ptr<DownloadQueue> queue);

  static inline engine::Handle<DownloadManager> instance_;

  std::vector<std::shared_ptr<DownloadQueue>> queues_;
  std::shared_ptr<DownloadQueue> mainQueue_;
  std::vector<Listening> listening_;
  int currentQueueIndex_ = 1;
  int downloadCount_ = 0;
};
