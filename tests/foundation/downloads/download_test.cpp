/*
 * Checks what single downloads of each kind report and leave behind, and how a queue treats items
 * that fail, are refused or are disposed. A test puts files into the shipped folder, connects its
 * listeners, starts the download and runs a few frames, then compares the recorded events, the log
 * and the result. Start(true) runs a download on its own and raises init inside the call; without
 * the argument it goes through the manager's main queue. Errors go to the listeners if there are
 * some and otherwise to the log, so whether a test listens for errors is part of its setup.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/image/image.h"
#include "engine/log/log.h"
#include "engine/testing/source_folder.h"
#include "foundation/downloads/audio_download.h"
#include "foundation/downloads/download_manager.h"
#include "foundation/downloads/download_queue.h"
#include "foundation/downloads/file_download.h"
#include "foundation/downloads/text_download.h"
#include "foundation/downloads/texture_download.h"
#include "foundation/downloads/xml_download.h"
#include "tests/foundation/downloads/download_fixture.h"

namespace downloads_test {
namespace {

using engine::log::Level;

// Every event of a download, in order, with IsDone as it was when the event came.
struct Recorder {
  std::vector<std::string> events;
  std::string error;
  // The lambdas hold `this`, so the recorder has to stay where it is for as long as the download
  // can raise events. Pass false for `errors` to leave OnError without a listener: merely
  // connecting one changes where a failure is reported.
  void Listen(Download& d, bool errors = true) {
    d.OnInit.Connect([this](Download& s) { events.push_back(Mark("init", s)); });
    d.OnProgress.Connect([this](Download& s, float) { events.push_back(Mark("progress", s)); });
    if (errors) {
      d.OnError.Connect([this](Download& s, const std::string& message) {
        error = message;
        events.push_back(Mark("error", s));
      });
    }
    d.OnCompleted.Connect([this](Download& s) { events.push_back(Mark("completed", s)); });
  }
  // IsDone is read while the listener runs. A plain "completed" therefore says that the download
  // was not yet done at that moment, and "completed (done)" would fail the comparisons in these
  // tests.
  static std::string Mark(const std::string& what, const Download& d) {
    return what + (d.IsDone() ? " (done)" : "");
  }
};

class Downloads : public DownloadTest {};

// The init event comes from Start itself, the other three once the request is found done on the
// next frame. None of the four carries " (done)", so a listener that asks IsDone during its own
// event gets false; it turns true only after the text has been handed out.
TEST_F(Downloads, ATextDownloadRaisesItsEventsInOrderAndIsDoneOnlyAfterThem) {
  Put("a.txt", "hola");
  auto download = TextDownload::Create(FileUri("a.txt"));
  Recorder recorder;
  recorder.Listen(*download);
  std::string text;
  download->OnTextCompleted.Connect([&](TextDownload& d, const std::string& t) {
    text = t;
    recorder.events.push_back(Recorder::Mark("text", d));
  });
  EXPECT_EQ(download->Progress(), 0.f);
  EXPECT_FALSE(download->Error().has_value()) << "no request yet";
  download->Start(true);
  EXPECT_TRUE(download->Started());
  // One frame is enough for the request to be found done; the second leaves room for an event that
  // comes too late or twice.
  world.RunFrames(2);
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"init", "progress", "completed", "text"}));
  EXPECT_EQ(text, "hola");
  EXPECT_TRUE(download->IsDone());
  EXPECT_EQ(download->Progress(), 1.f);
  EXPECT_EQ(download->Size(), 4u);
  EXPECT_EQ(world.log().Count(Level::Error), 0);
}

// The three leading bytes are the UTF-8 byte order mark. They reach the listener as part of the
// text, so code that parses the text has to cope with them.
TEST_F(Downloads, ATextKeepsItsByteOrderMark) {
  Put("bom.xml", "\xEF\xBB\xBF<a/>");
  auto download = TextDownload::Create(FileUri("bom.xml"));
  std::string text;
  download->OnTextCompleted.Connect([&](TextDownload&, const std::string& t) { text = t; });
  download->Start(true);
  world.RunFrames(2);
  EXPECT_EQ(text, "\xEF\xBB\xBF<a/>");
}

TEST_F(Downloads, FilePathsAndFileAndJarAddressesAreFetched) {
  // The jar case needs no archive: `pkg` is a plain folder here. The part of the address before
  // "!/" names that folder, and the part after it is looked up below it.
  Put("pkg/assets/x.txt", "jar entry");
  Put("plain.txt", "plain");
  const std::vector<std::pair<engine::Uri, std::string>> cases = {
      {FileUri("plain.txt"), "plain"},
      {engine::Uri(FileUri("plain.txt").AbsoluteUri()), "plain"},
      {engine::Uri("jar:" + FileUri("pkg").AbsoluteUri() + "!/assets/x.txt"), "jar entry"},
  };
  for (const auto& [uri, expected] : cases) {
    auto download = TextDownload::Create(uri);
    std::string text;
    download->OnTextCompleted.Connect([&](TextDownload&, const std::string& t) { text = t; });
    download->Start(true);
    world.RunFrames(2);
    EXPECT_EQ(text, expected) << uri.ToString();
  }
}

TEST_F(Downloads, AFailedRequestLogsTheErrorAndTheAddressWhenNobodyListens) {
  const engine::Uri uri = FileUri("missing.txt");
  auto download = TextDownload::Create(uri);
  Recorder recorder;
  // With no error listener the failure has to show up in the log, with the address. The progress
  // event is still raised for a failed request, but completed is not, so code that waits for
  // completed alone would wait forever.
  recorder.Listen(*download, false);
  download->Start(true);
  world.RunFrames(2);
  const std::string error = "File not found: '" + folders.Shipped() + "/missing.txt'";
  EXPECT_TRUE(world.log().Contains(Level::Error,
                                   "Error Downloading: '" + error + "'. URL: '" + uri.ToString() + "'"));
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"init", "progress"})) << "no completion";
  EXPECT_TRUE(download->IsDone());
}

TEST_F(Downloads, AFailedRequestGoesToTheErrorListenersInsteadOfTheLog) {
  auto download = TextDownload::Create(FileUri("missing.txt"));
  Recorder recorder;
  recorder.Listen(*download);
  download->Start(true);
  world.RunFrames(2);
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"init", "progress", "error"}));
  EXPECT_EQ(recorder.error, "File not found: '" + folders.Shipped() + "/missing.txt'");
  // The same failure as with no listener, but now nothing is logged: a listener takes the error
  // over entirely and has to report it itself if it should be seen.
  EXPECT_EQ(world.log().Count(Level::Error), 0);
}

TEST_F(Downloads, ServerAddressesFailWithAClearErrorAndNoServerIsContacted) {
  auto download = TextDownload::Create(engine::Uri("http://example.org/a.xml"));
  Recorder recorder;
  recorder.Listen(*download);
  download->Start(true);
  world.RunFrames(2);
  EXPECT_EQ(recorder.events.back(), "error");
  // Only a part of the message is compared, so the wording around it is free to change.
  EXPECT_NE(recorder.error.find("contacts no server"), std::string::npos) << recorder.error;
}

// The scheme is checked before any request is made; a refused address is an error, never a success.
TEST_F(Downloads, AnAddressWithAnUnacceptedSchemeIsRefusedAsAnErrorAndDone) {
  auto download = TextDownload::Create(engine::Uri("content://media/a.png"));
  Recorder recorder;
  recorder.Listen(*download);
  download->Start(true);
  // Compared before any frame has run: the refusal happens inside Start. There is no progress
  // event because no request was made.
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"init", "error"}));
  EXPECT_TRUE(download->IsDone());
  const std::string reason =
      "The web request cannot be built because the URI is not valid: 'content://media/a.png'";
  EXPECT_EQ(recorder.error, reason);
  // Unlike a failed request, a refused address is logged even though an error listener is
  // connected.
  EXPECT_TRUE(world.log().Contains(Level::Error, reason));
  world.RunFrames(3);
  EXPECT_EQ(recorder.events.size(), 2u) << "nothing more later";
}

TEST_F(Downloads, ADownloadMadeWithoutAnAddressSaysSoAndIsRefusedWhenStarted) {
  auto download = TextDownload::Create(engine::Uri());
  // The empty address is already reported by Create, before anything is started. Start then
  // refuses it within the call, so the download is done with no frame run.
  EXPECT_TRUE(world.log().Contains(Level::Error, "Download: Empty url"));
  download->Start(true);
  EXPECT_TRUE(download->IsDone());
}

TEST_F(Downloads, ADisposedRequestEndsAsCancelledNeverAsASuccess) {
  Put("a.txt", "a");
  auto download = TextDownload::Create(FileUri("a.txt"));
  Recorder recorder;
  recorder.Listen(*download);
  bool text = false;
  download->OnTextCompleted.Connect([&](TextDownload&, const std::string&) { text = true; });
  download->Start(true);
  // Disposed before the first frame, so the result of the request has not been looked at yet. The
  // file exists and could be read, which makes sure that the error comes from the dispose and not
  // from the fetch.
  download->Dispose();
  world.RunFrames(3);
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"init", "error"}));
  EXPECT_EQ(recorder.error, "Request disposed");
  EXPECT_FALSE(text);
  EXPECT_TRUE(download->IsDone());
  EXPECT_EQ(world.log().Count(Level::Error), 0) << "a cancel is no error to log";
}

TEST_F(Downloads, ADestroyedDownloadEndsSilently) {
  Put("a.png", "x");
  auto download = TextureDownload::Create(FileUri("a.png"));
  Recorder recorder;
  recorder.Listen(*download);
  download->Start(true);
  // Start has already raised init; clearing the list here leaves only what comes after Destroy.
  recorder.events.clear();
  download->Destroy();
  world.RunFrames(3);
  EXPECT_TRUE(recorder.events.empty());
  EXPECT_TRUE(download->IsDone());
  // Destroy also gives up the result: the texture, which is there from Create on, is gone
  // afterwards.
  EXPECT_EQ(download->Texture(), nullptr);
  EXPECT_EQ(world.log().Count(Level::Error), 0);
}

// The three ways to end a download early differ. Dispose raises an error and leaves it done,
// Destroy raises nothing and leaves it done, and Stop raises nothing and leaves IsDone false. Code
// that polls IsDone would therefore wait without end on a stopped download.
TEST_F(Downloads, AStoppedDownloadEndsWithoutAnyEvent) {
  Put("a.txt", "a");
  auto download = TextDownload::Create(FileUri("a.txt"));
  Recorder recorder;
  recorder.Listen(*download);
  download->Start(true);
  download->Stop();
  world.RunFrames(3);
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"init"}));
  EXPECT_FALSE(download->IsDone());
}

TEST_F(Downloads, ATextureDownloadFillsItsPlaceholderWithThePicture) {
  engine::Image image(3, 2);
  // The marked pixel is the far corner of a 3 x 2 picture. If rows were flipped on the way it
  // would end up at (2, 0), and swapped axes would change the size, so the checks below catch
  // both.
  image.SetPixel(2, 1, {10, 20, 30, 255});
  const auto png = engine::EncodePng(image);
  // A PNG contains zero bytes, so the length is passed along; built from the pointer alone, the
  // view would end at the first of them.
  Put("pic.png", std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
  auto download = TextureDownload::Create(FileUri("pic.png"));
  // The texture exists before the download starts and is later filled in place. Whoever took this
  // pointer early, for instance to show it, sees the picture appear without having to exchange
  // anything.
  const engine::TexturePtr placeholder = download->Texture();
  ASSERT_NE(placeholder, nullptr);
  EXPECT_EQ(placeholder->width(), 8);
  EXPECT_EQ(placeholder->height(), 8);
  std::vector<std::string> order;
  download->OnCompleted.Connect([&](Download&) { order.push_back("completed"); });
  download->OnTextureCompleted.Connect([&](TextureDownload&, const engine::TexturePtr& t) {
    order.push_back("texture");
    EXPECT_EQ(t, placeholder);
  });
  download->Start(true);
  world.RunFrames(2);
  EXPECT_EQ(order, (std::vector<std::string>{"completed", "texture"}));
  EXPECT_EQ(placeholder->width(), 3);
  EXPECT_EQ(placeholder->height(), 2);
  EXPECT_EQ(placeholder->image().GetPixel(2, 1), (engine::Pixel{10, 20, 30, 255}));
  EXPECT_EQ(placeholder->wrap, engine::TextureWrap::Clamp);
  EXPECT_FALSE(download->Bytes().has_value()) << "the request is released once the picture is in";
}

// The request itself succeeds here; it is the decoding that fails. That still has to end in an
// error and in a done download, without the texture event.
TEST_F(Downloads, AResponseThatIsNoPictureEndsWithAnError) {
  Put("fake.png", "not a picture");
  auto download = TextureDownload::Create(FileUri("fake.png"));
  Recorder recorder;
  recorder.Listen(*download);
  bool texture = false;
  download->OnTextureCompleted.Connect([&](TextureDownload&, const engine::TexturePtr&) { texture = true; });
  download->Start(true);
  world.RunFrames(2);
  EXPECT_EQ(recorder.events.back(), "error");
  EXPECT_FALSE(texture);
  EXPECT_TRUE(download->IsDone());
}

class AudioDownloads : public DownloadTest {
 protected:
  void PutClip(const std::string& name) {
    const std::string bytes = engine::test::TempDataFolders::Get(engine::testing::SourceDataFolder() +
                                                                 "/a_1_1_1/audios/es/help.mp3");
    // GTEST_SKIP returns from this helper only, not from the test that called it. The caller has
    // to check IsSkipped() and return, or it would go on without the file.
    if (bytes.empty()) GTEST_SKIP() << "the help clip of activity 1.1.1 is missing";
    Put(name, bytes);
  }
};

TEST_F(AudioDownloads, AnMp3DownloadYieldsAClipAfterItsCompletion) {
  PutClip("help.mp3");
  if (IsSkipped()) return;
  auto download = AudioDownload::Create(FileUri("help.mp3"), false, false);
  std::vector<std::string> order;
  std::shared_ptr<engine::AudioClip> clip;
  download->OnCompleted.Connect([&](Download&) { order.push_back("completed"); });
  download->OnAudioCompleted.Connect([&](AudioDownload&, const std::shared_ptr<engine::AudioClip>& c) {
    order.push_back("audio");
    clip = c;
  });
  download->Start(true);
  world.RunFrames(2);
  EXPECT_EQ(order, (std::vector<std::string>{"completed", "audio"}));
  ASSERT_NE(clip, nullptr);
  EXPECT_GT(clip->Length(), 0.f);
  EXPECT_EQ(clip, download->AudioClip());
  // Destroy drops only the download's own reference. The copy taken in the listener shares
  // ownership, so the clip stays usable.
  download->Destroy();
  EXPECT_EQ(download->AudioClip(), nullptr);
  EXPECT_GT(clip->Length(), 0.f) << "whoever took the clip keeps it";
}

TEST_F(AudioDownloads, AnAddressNotEndingInMp3IsRefusedAndDone) {
  struct Case {
    std::string name;
    std::string extension;
  };
  // The ending is compared with its case, so ".MP3" is refused as well, and a name without an
  // ending gives an empty pair of quotes in the message. No file is put for these names: the
  // refusal happens inside Start, before anything is fetched.
  for (const Case& c : std::vector<Case>{{"song.wav", ".wav"}, {"song.MP3", ".MP3"}, {"song", ""}}) {
    world.log().Clear();
    auto download = AudioDownload::Create(FileUri(c.name), false, false);
    Recorder recorder;
    recorder.Listen(*download);
    download->Start(true);
    const std::string reason = "Streaming of '" + c.extension + "' is not supported on this platform";
    EXPECT_TRUE(world.log().Contains(Level::Error, reason)) << c.name;
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"init", "error"})) << c.name;
    EXPECT_EQ(recorder.error, reason);
    EXPECT_TRUE(download->IsDone());
  }
}

// A refused item starts and is done on the same frame, 0. The usual gap of two frames still
// follows, so the text starts on 2, is done on 3, and the queue completes on 4, one frame earlier
// than with two items that are both fetched.
TEST_F(AudioDownloads, ARefusedClipInAQueueLetsTheQueueGoOnAndComplete) {
  Put("a.txt", "a");
  auto queue = DownloadQueue::Create();
  queue->AddDownload(AudioDownload::Create(FileUri("voice.ogg"), false, false));
  queue->AddDownload(TextDownload::Create(FileUri("a.txt")));
  Track(*queue, "Q");
  const auto origin = Frame();
  queue->Start();
  world.RunFrames(8);
  EXPECT_EQ(From(origin),
            (std::vector<Happening>{
                {"Q0 start", 0}, {"Q0 done", 0}, {"Q1 start", 2}, {"Q1 done", 3}, {"Q complete", 4}}));
  EXPECT_TRUE(world.log().Contains(Level::Error,
                                   "Error Downloading in queue: 'Streaming of '.ogg' is not supported "
                                   "on this platform'. URL: '" +
                                       FileUri("voice.ogg").ToString() + "'"));
  // An item that ends within its own start has to be taken off the count of running downloads too;
  // otherwise the number would stay above zero after the queue has completed.
  EXPECT_EQ(DownloadManager::Instance()->CurrentDownloads(), 0);
}

TEST_F(Downloads, AFailedItemIsLoggedByItsQueueThenCountedAsFinished) {
  Put("b.txt", "b");
  auto queue = DownloadQueue::Create();
  queue->AddDownload(TextDownload::Create(FileUri("missing.txt")));
  queue->AddDownload(TextDownload::Create(FileUri("b.txt")));
  std::vector<std::string> order;
  // OnItemDownloaded is raised for the missing file as well. It means that the item is finished,
  // not that it succeeded, so a listener that needs the content has to check for an error.
  queue->OnItemDownloaded.Connect(
      [&](DownloadQueue&, Download& d) { order.push_back("downloaded " + std::to_string(d.Id())); });
  queue->OnQueueCompleted.Connect([&](DownloadQueue&) { order.push_back("complete"); });
  queue->Start();
  world.RunFrames(8);
  EXPECT_EQ(order, (std::vector<std::string>{"downloaded 0", "downloaded 1", "complete"}));
  const std::string error = "File not found: '" + folders.Shipped() + "/missing.txt'";
  EXPECT_TRUE(world.log().Contains(Level::Error, "Error Downloading in queue: '" + error + "'. URL: '" +
                                                     FileUri("missing.txt").ToString() + "'"));
  // The colon right after "Downloading" matters: the queue's own message reads "Error Downloading
  // in queue:" and does not match this text.
  EXPECT_FALSE(world.log().ContainsText("Error Downloading: "))
      << "the queue listens, so the item does not log";
}

// The error comes before the downloaded event of the same item, so a listener knows about the
// failure by the time the item is reported as finished.
TEST_F(Downloads, QueueErrorListenersTakeTheItemErrorInsteadOfTheLog) {
  auto queue = DownloadQueue::Create();
  queue->AddDownload(TextDownload::Create(engine::Uri("content://x")));
  std::vector<std::string> order;
  queue->OnQueueError.Connect(
      [&](DownloadQueue&, Download&, const std::string&) { order.push_back("error"); });
  queue->OnItemDownloaded.Connect([&](DownloadQueue&, Download&) { order.push_back("downloaded"); });
  queue->OnQueueCompleted.Connect([&](DownloadQueue&) { order.push_back("complete"); });
  queue->Start();
  world.RunFrames(4);
  EXPECT_EQ(order, (std::vector<std::string>{"error", "downloaded", "complete"}));
  EXPECT_FALSE(world.log().ContainsText("Error Downloading in queue"));
}

TEST_F(Downloads, AnItemDisposedWhileItRunsDoesNotHoldItsQueue) {
  Put("a.txt", "a");
  Put("b.txt", "b");
  auto queue = DownloadQueue::Create();
  auto first = TextDownload::Create(FileUri("a.txt"));
  queue->AddDownload(first);
  queue->AddDownload(TextDownload::Create(FileUri("b.txt")));
  bool completed = false;
  queue->OnQueueCompleted.Connect([&](DownloadQueue&) { completed = true; });
  queue->Start();
  // The queue still counts on this item when it is disposed. If the cancel were not passed on as
  // an end, b.txt would never start and the queue would never complete.
  first->Dispose();
  // A queue of two fetched items completes on frame 5, so eight frames leave some margin.
  world.RunFrames(8);
  EXPECT_TRUE(completed);
  // Within a queue that has no error listener, a cancel is logged like another item error.
  EXPECT_TRUE(world.log().ContainsText("Error Downloading in queue: 'Request disposed'"));
}

TEST_F(Downloads, TheMainQueueKeepsNoFinishedItemAndTheCallerKeepsItsPicture) {
  engine::Image image(2, 2);
  const auto png = engine::EncodePng(image);
  Put("g.png", std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
  // Declared outside the block below, because the listener writes to it by reference after the
  // block has ended.
  engine::TexturePtr kept;
  {
    auto download = TextureDownload::Create(FileUri("g.png"));
    download->OnTextureCompleted.Connect([&](TextureDownload&, const engine::TexturePtr& t) { kept = t; });
    // The local pointer goes away with the block, so from here on it is the main queue that keeps
    // the download alive until it has finished.
    download->Start();
  }
  DownloadManager* manager = DownloadManager::Instance();
  EXPECT_EQ(manager->MainQueue()->DownloadCount(), 1);
  // The picture is done on the first frame and its item is dropped on the second. With the item
  // gone, the use count shows that no forgotten reference keeps the texture.
  world.RunFrames(2);
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(manager->MainQueue()->DownloadCount(), 0) << "dropped one frame after it finished";
  EXPECT_EQ(kept.use_count(), 1) << "the caller is the picture's one owner";
  EXPECT_EQ(kept->width(), 2);
}

TEST_F(Downloads, DestroyingTheManagerDestroysTheResultsOfItsQueues) {
  engine::Image image(2, 2);
  const auto png = engine::EncodePng(image);
  Put("a.png", std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
  Put("b.png", std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
  auto queue = DownloadQueue::Create();
  auto a = TextureDownload::Create(FileUri("a.png"));
  auto b = TextureDownload::Create(FileUri("b.png"));
  queue->AddDownload(a);
  queue->AddDownload(b);
  queue->Start();
  // After two frames a.png is done, while b.png would not start before frame 3 and still has its
  // placeholder. Both a finished result and an untouched one are thus there to be destroyed.
  world.RunFrames(2);
  ASSERT_NE(a->Texture(), nullptr);
  world->Destroy(DownloadManager::Instance()->object());
  world.Step();
  EXPECT_EQ(a->Texture(), nullptr);
  EXPECT_EQ(b->Texture(), nullptr);
  EXPECT_EQ(queue->DownloadCount(), 0);
  queue->Dispose();  // the owner's own dispose afterwards finds nothing left to destroy
  EXPECT_NE(DownloadManager::Instance(), nullptr) << "a new manager is made on the next use";
}

// The queue is disposed without ever having been started, so its items are given up even if they
// never ran. The picture loses its texture, while the listener connected to the text's OnCompleted
// stays in place.
TEST_F(Downloads, ADisposedQueueDestroysItsItemsButATextKeepsItsListeners) {
  Put("a.txt", "a");
  engine::Image image(1, 1);
  const auto png = engine::EncodePng(image);
  Put("p.png", std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
  auto queue = DownloadQueue::Create();
  auto text = TextDownload::Create(FileUri("a.txt"));
  auto picture = TextureDownload::Create(FileUri("p.png"));
  queue->AddDownload(text);
  queue->AddDownload(picture);
  text->OnCompleted.Connect([](Download&) {});
  queue->Dispose();
  EXPECT_EQ(queue->DownloadCount(), 0);
  EXPECT_TRUE(text->OnCompleted.HasListeners());
  EXPECT_EQ(picture->Texture(), nullptr);
}

TEST_F(Downloads, AnXmlDownloadParsesAndABadDocumentIsAnError) {
  Put("good.xml", "<root><a/></root>");
  // The root element is never closed. The file is fetched without trouble and only the parsing
  // fails, which must be reported as an error and leave Xml() null.
  Put("bad.xml", "<root>");
  auto good = XmlDownload::Create(FileUri("good.xml"));
  auto bad = XmlDownload::Create(FileUri("bad.xml"));
  std::string root;
  good->OnXmlCompleted.Connect(
      [&](XmlDownload&, const engine::xml::Document& d) { root = std::string(d.Root().Name()); });
  Recorder recorder;
  recorder.Listen(*bad);
  // Both run side by side, outside a queue, so the same two frames serve them both and the failure
  // of one does not touch the other.
  good->Start(true);
  bad->Start(true);
  world.RunFrames(2);
  EXPECT_EQ(root, "root");
  ASSERT_NE(good->Xml(), nullptr);
  EXPECT_EQ(recorder.events.back(), "error");
  EXPECT_EQ(bad->Xml(), nullptr);
}

// The order is the reverse of the text, texture and audio downloads, which raise completed first
// and hand out their result after it.
TEST_F(Downloads, AFileDownloadGivesItsBytesBeforeItsCompletion) {
  // The first byte is zero, so without the length of 3 the string would be empty.
  Put("f.bin", std::string("\x00\x01\x02", 3));
  auto download = FileDownload::Create(FileUri("f.bin"));
  std::vector<std::string> order;
  download->OnFileCompleted.Connect([&](FileDownload&, std::span<const std::uint8_t> bytes) {
    order.push_back("file " + std::to_string(bytes.size()));
  });
  download->OnCompleted.Connect([&](Download&) { order.push_back("completed"); });
  download->Start(true);
  world.RunFrames(2);
  EXPECT_EQ(order, (std::vector<std::string>{"file 3", "completed"}));
}

// Decode needs neither a world nor a request, so this is a plain test without the fixture.
TEST(TextDownloadDecode, EachEncodingReadsToUtf8) {
  using E = TextDownload::Encoding;
  struct Case {
    E encoding;
    std::string bytes;
    std::string text;
  };
  // Some literals are split because a hex escape takes in all hex digits that follow: "\xBFa"
  // would be read as one number. Strings with zero bytes are given their length. Two of the
  // results by hand: the bytes 3D D8 00 DE are the units D83D and DE00, so 0x10000 + 0x3D * 0x400
  // + 0x200 = U+1F600; and "+Jjo-" holds the base64 values 9, 35 and 40, whose first 16 bits are
  // 0x263A. ASCII replaces byte by byte, so the two bytes of one letter give two question marks.
  const std::vector<Case> cases = {
      {E::UTF8,
       "\xEF\xBB\xBF"
       "a\xC3\xB1",
       "\xEF\xBB\xBF"
       "a\xC3\xB1"},  // BOM kept, ñ
      {E::UTF8,
       "a\xFF"
       "b",
       "a\xEF\xBF\xBD"
       "b"},  // a stray byte reads as U+FFFD
      {E::ASCII, "a\xC3\xB1", "a??"},
      {E::Unicode,
       std::string("\xFF\xFE"
                   "a\x00\xF1\x00",
                   6),
       "\xEF\xBB\xBF"
       "a\xC3\xB1"},
      {E::BigEndianUnicode,
       std::string("\x00"
                   "a\x00\xE7",
                   4),
       "a\xC3\xA7"},                                                         // ç
      {E::Unicode, std::string("\x3D\xD8\x00\xDE", 4), "\xF0\x9F\x98\x80"},  // a surrogate pair
      {E::Unicode,
       std::string("\x00\xD8"
                   "a\x00",
                   4),
       "\xEF\xBF\xBD"
       "a"},  // a lone surrogate
      {E::UTF32,
       std::string("\xF1\x00\x00\x00"
                   "a\x00\x00\x00",
                   8),
       "\xC3\xB1"
       "a"},
      {E::UTF7, "Hi Mom -+Jjo--!", "Hi Mom -\xE2\x98\xBA-!"},
      {E::UTF7, "1 +- 1", "1 + 1"},
      {E::UTF7, "+AOk-t+AOk-", "\xC3\xA9t\xC3\xA9"},  // été
  };
  for (const Case& c : cases) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(c.bytes.data());
    EXPECT_EQ(TextDownload::Decode({data, c.bytes.size()}, c.encoding), c.text)
        << "encoding " << static_cast<int>(c.encoding) << " of " << c.bytes;
  }
}

}  // namespace
}  // namespace downloads_test
