#pragma once
// A download whose result is the response's bytes as they are.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "engine/events/event.h"
#include "foundation/downloads/download.h"

class FileDownload : public Download {
 public:
  using FileCompleteHandler = std::function<void(FileDownload& sender, std::span<const std::uint8_t> bytes)>;

  static std::shared_ptr<FileDownload> Create(engine::Uri uri, PriorityType priority = PriorityType::Normal);

  // Before OnCompleted, on success only.
  engine::Event<FileDownload&, std::span<const std::uint8_t>> OnFileCompleted;

  void Destroy() override;

 protected:
  FileDownload(engine::Uri uri, PriorityType priority);
  void DownloadCompleted() override;
};
