/*
 * Pins down the frame on which queued downloads start, finish and complete, so that a change in
 * the scheduling shows up as a shifted number. A pacing test builds its queues, takes the current
 * frame as origin, calls Start and runs frames; the listeners connected by Track fill the shared
 * timeline, and From turns it into frames counted from the origin. Start can itself begin an item,
 * hence the events at frame 0, so Track has to come before Start. Other tests look at progress,
 * ids and the lifetime of the manager.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "foundation/downloads/download_manager.h"
#include "foundation/downloads/download_queue.h"
#include "foundation/downloads/text_download.h"
#include "tests/foundation/downloads/download_fixture.h"

namespace downloads_test {
namespace {

using Timeline = std::vector<Happening>;

class DownloadPacing : public DownloadTest {
 protected:
  // Queues are started between frames, after one frame has run, as a component's Update would.
  void SetUp() override { world.Step(); }
};

// Item n starts on frame 3n and is done on 3n + 1: a request is found done one frame after its
// start, and the next item starts two frames later. The last of three items therefore runs on 6
// and 7, and the queue completes on 8. The run goes on to frame 12 so that a surplus or repeated
// event would break the comparison too.
TEST_F(DownloadPacing, AQueueAloneRunsOneItemAtATimeTwoFramesApartAndCompletesOneFrameAfterItsLast) {
  auto queue = TextQueue("A", 3);
  const auto origin = Frame();
  queue->Start();
  world.RunFrames(12);
  EXPECT_EQ(From(origin), (Timeline{{"A0 start", 0},
                                    {"A0 done", 1},
                                    {"A1 start", 3},
                                    {"A1 done", 4},
                                    {"A2 start", 6},
                                    {"A2 done", 7},
                                    {"A complete", 8}}));
  EXPECT_TRUE(queue->IsDone());
  EXPECT_EQ(DownloadManager::Instance()->Queues().size(), 1u) << "only the main queue is left";
}

// A call to Start adds a queue and starts at most one item, which need not belong to that queue.
// Between queues the gap is shorter than between items: A completes on 5 and B0 starts on 6, after
// which B keeps the usual stride of three frames with 6, 9 and 12.
TEST_F(DownloadPacing, TwoQueuesAddedTogetherRunTheFirstToTheEndBeforeTheSecondStarts) {
  auto a = TextQueue("A", 3);
  auto b = TextQueue("B", 3);
  const auto origin = Frame();
  a->Start();
  b->Start();  // A is still the first unfinished queue: its item 1 starts as well
  world.RunFrames(20);
  EXPECT_EQ(From(origin), (Timeline{{"A0 start", 0},
                                    {"A1 start", 0},
                                    {"A0 done", 1},
                                    {"A1 done", 1},
                                    {"A2 start", 3},
                                    {"A2 done", 4},
                                    {"A complete", 5},
                                    {"B0 start", 6},
                                    {"B0 done", 7},
                                    {"B1 start", 9},
                                    {"B1 done", 10},
                                    {"B2 start", 12},
                                    {"B2 done", 13},
                                    {"B complete", 14}}));
}

// When B is added, A has no waiting item left but is not complete, so B's Start begins nothing. A0
// being done on 1 is not enough either: B0 starts on 3, one frame after A completes on 2.
TEST_F(DownloadPacing, AQueueAddedWhileTheEarlierHasOnlyARunningItemWaitsForItsCompletion) {
  auto a = TextQueue("A", 1);
  auto b = TextQueue("B", 2);
  const auto origin = Frame();
  a->Start();
  b->Start();
  world.RunFrames(12);
  EXPECT_EQ(From(origin), (Timeline{{"A0 start", 0},
                                    {"A0 done", 1},
                                    {"A complete", 2},
                                    {"B0 start", 3},
                                    {"B0 done", 4},
                                    {"B1 start", 6},
                                    {"B1 done", 7},
                                    {"B complete", 8}}));
}

// N0 is already running when H arrives and is not interrupted. From then on H goes first until it
// completes on 5, and N1, though it was added earlier, waits until 6.
TEST_F(DownloadPacing, AHighPriorityQueueAddedAfterANormalOneIsChosenFirstFromTheNextCheckOn) {
  auto normal = TextQueue("N", 2);
  auto high = TextQueue("H", 2, DownloadQueue::PriorityType::High);
  const auto origin = Frame();
  normal->Start();
  high->Start();
  world.RunFrames(16);
  EXPECT_EQ(From(origin), (Timeline{{"N0 start", 0},
                                    {"H0 start", 0},
                                    {"N0 done", 1},
                                    {"H0 done", 1},
                                    {"H1 start", 3},
                                    {"H1 done", 4},
                                    {"H complete", 5},
                                    {"N1 start", 6},
                                    {"N1 done", 7},
                                    {"N complete", 8}}));
}

TEST_F(DownloadPacing, AnItemOfHighPriorityStartsFirstWithinItsQueue) {
  auto queue = DownloadQueue::Create();
  for (auto priority :
       {Download::PriorityType::Normal, Download::PriorityType::High, Download::PriorityType::High}) {
    // The count is read before the add, so the names run f0, f1, f2 and match the ids in the
    // timeline. The two High items keep their order of adding, and f0, the Normal one, comes last.
    const std::string name = "f" + std::to_string(queue->DownloadCount()) + ".txt";
    Put(name, name);
    queue->AddDownload(TextDownload::Create(FileUri(name), priority));
  }
  Track(*queue, "Q");
  const auto origin = Frame();
  queue->Start();
  world.RunFrames(12);
  EXPECT_EQ(From(origin), (Timeline{{"Q1 start", 0},
                                    {"Q1 done", 1},
                                    {"Q2 start", 3},
                                    {"Q2 done", 4},
                                    {"Q0 start", 6},
                                    {"Q0 done", 7},
                                    {"Q complete", 8}}));
}

// The completion is not raised inside Start but on the next frame. Running four frames also shows
// that it comes only once.
TEST_F(DownloadPacing, AnEmptyQueueCompletesOneFrameAfterItIsAdded) {
  auto queue = DownloadQueue::Create();
  Track(*queue, "E");
  const auto origin = Frame();
  queue->Start();
  EXPECT_TRUE(world.log().Contains(engine::log::Level::Warning, "Queue added with no downloads"));
  world.RunFrames(4);
  EXPECT_EQ(From(origin), (Timeline{{"E complete", 1}}));
}

TEST_F(DownloadPacing, AQueueWhoseItemsAreAllDoneCompletesLikeAnEmptyOne) {
  auto first = TextQueue("A", 1);
  first->Start();
  world.RunFrames(4);
  auto again = DownloadQueue::Create();
  again->AddDownload(first->Downloads()[0]);
  Track(*again, "R");
  const auto origin = Frame();
  again->Start();
  world.RunFrames(3);
  // The timeline still holds the events of the first queue, at -4, -3 and -2 from this origin, so
  // only the last entry is compared.
  EXPECT_EQ(From(origin).back(), (Happening{"R complete", 1}));
}

TEST_F(DownloadPacing, SingleDownloadsRunThroughTheMainQueueAndEachAddStartsOneMore) {
  Put("one.txt", "1");
  Put("two.txt", "2");
  auto one = TextDownload::Create(FileUri("one.txt"));
  auto two = TextDownload::Create(FileUri("two.txt"));
  std::vector<Happening> seen;
  one->OnCompleted.Connect([&](Download&) { seen.push_back({"one", Frame()}); });
  two->OnCompleted.Connect([&](Download&) { seen.push_back({"two", Frame()}); });
  const auto origin = Frame();
  one->Start();
  two->Start();
  EXPECT_TRUE(one->Started());
  EXPECT_TRUE(two->Started()) << "no cap on running items";
  world.RunFrames(3);
  EXPECT_EQ(seen, (std::vector<Happening>{{"one", origin + 1}, {"two", origin + 1}}));
}

TEST_F(DownloadPacing, QueueProgressIsTheMeanOfItsItems) {
  auto queue = TextQueue("P", 4);
  std::vector<float> progress;
  // The values are compared exactly further down, which works because quarters have an exact
  // binary form; with three items the thirds would be rounded.
  queue->OnQueueProgress.Connect([&](DownloadQueue&, Download&, float p) { progress.push_back(p); });
  queue->Start();
  world.RunFrames(20);
  // Each item reports once as its request is found done, beside the items already done.
  EXPECT_EQ(progress, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.f}));
  EXPECT_FLOAT_EQ(queue->Progress(), 1.f);
  // The sum is not divided by the number of items: four finished ones give 4, and 4 / 4 is the
  // progress of 1 above.
  EXPECT_FLOAT_EQ(queue->SumProgress(), 4.f);
}

TEST_F(DownloadPacing, TheManagerIsOneKeptObjectNamedDownloadManager) {
  DownloadManager* manager = DownloadManager::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(DownloadManager::Instance(), manager);
  EXPECT_EQ(manager->object().name(), "DownloadManager");
  EXPECT_EQ(manager->object().scene(), &world->keptScene());
  EXPECT_EQ(manager->MainQueue()->Id(), 0);
  world->RegisterScene(1, "Empty", nullptr);
  world->LoadScene(1);
  world.Step();
  EXPECT_EQ(DownloadManager::Instance(), manager) << "it survives scene loads";
}

// Id 0 belongs to the main queue, so added queues count from 1. The ids are there as soon as Start
// returns, with no frame run. Item ids are a separate count that begins at 0 within the queue.
TEST_F(DownloadPacing, QueuesGetIdsFromOneInTheOrderTheyAreAdded) {
  auto a = TextQueue("A", 1);
  auto b = TextQueue("B", 1);
  a->Start();
  b->Start();
  EXPECT_EQ(a->Id(), 1);
  EXPECT_EQ(b->Id(), 2);
  EXPECT_EQ(a->Downloads()[0]->Id(), 0);
}

}  // namespace
}  // namespace downloads_test
