#include "foundation/downloads/file_download.h"

#include <utility>

std::shared_ptr<FileDownload> FileDownload::Create(engine::Uri uri, PriorityType priority) {
  return std::shared_ptr<FileDownload>(new FileDownload(std::move(uri), priority));
}

FileDownload::FileDownload(engine::Uri uri, PriorityType priority) : Download(std::move(uri), priority) {}

void FileDownload::Destroy() {
  OnFileCompleted.Clear();
  Download::Destroy();
}

void FileDownload::DownloadCompleted() {
  const auto bytes = Bytes();
  OnFileCompleted.Raise(*this, bytes ? *bytes : std::span<const std::uint8_t>());
  Download::DownloadCompleted();
}
