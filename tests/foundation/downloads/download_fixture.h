#pragma once
// A world driven frame by frame, with fresh data folders, for the download tests; and a timeline of
// what happened on which frame.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/files/uri.h"
#include "engine/testing/world.h"
#include "foundation/downloads/download.h"
#include "foundation/downloads/download_queue.h"
#include "foundation/downloads/text_download.h"
#include "tests/engine/files/temp_data_folders.h"

namespace downloads_test {

struct Happening {
  std::string what;
  std::int64_t frame;
  friend bool operator==(const Happening&, const Happening&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const Happening& h) {
  return out << "{" << h.what << " @" << h.frame << "}";
}

class DownloadTest : public ::testing::Test {
 protected:
  std::int64_t Frame() { return world->clock().frameCount; }

  // A file in the shipped data folder; its path.
  std::string Put(const std::string& name, std::string_view content) {
    const std::string path = folders.Shipped() + "/" + name;
    engine::test::TempDataFolders::Put(path, content);
    return path;
  }
  engine::Uri FileUri(const std::string& name) {
    return engine::Uri::FromPath(folders.Shipped() + "/" + name);
  }

  // Records, with the frame, every item start and end of the queue and its completion: "A0 start",
  // "A0 done", "A complete".
  void Track(DownloadQueue& queue, const std::string& label) {
    connections.push_back(queue.OnItemInit.Connect([this, label](DownloadQueue&, Download& d) {
      timeline.push_back({label + std::to_string(d.Id()) + " start", Frame()});
    }));
    connections.push_back(queue.OnItemDownloaded.Connect([this, label](DownloadQueue&, Download& d) {
      timeline.push_back({label + std::to_string(d.Id()) + " done", Frame()});
    }));
    connections.push_back(queue.OnQueueCompleted.Connect([this, label](DownloadQueue&) {
      timeline.push_back({label + " complete", Frame()});
    }));
  }

  // A queue of `count` text downloads of distinct files.
  std::shared_ptr<DownloadQueue> TextQueue(
      const std::string& label, int count,
      DownloadQueue::PriorityType priority = DownloadQueue::PriorityType::Normal) {
    auto queue = DownloadQueue::Create(priority);
    for (int i = 0; i < count; ++i) {
      const std::string name = label + std::to_string(i) + ".txt";
      Put(name, name);
      queue->AddDownload(TextDownload::Create(FileUri(name)));
    }
    Track(*queue, label);
    return queue;
  }

  // The timeline with frames counted from `origin`.
  std::vector<Happening> From(std::int64_t origin) const {
    std::vector<Happening> out;
    for (const auto& h : timeline) out.push_back({h.what, h.frame - origin});
    return out;
  }

  engine::test::TempDataFolders folders;
  engine::testing::World world;
  std::vector<Happening> timeline;
  std::vector<engine::ScopedConnection> connections;
};

}  // namespace downloads_test
