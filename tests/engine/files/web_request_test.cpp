/*
 * Checks the life of a WebRequest: made with an address, waiting, finished by the static PumpAll,
 * then read, aborted, disposed or moved. A new request reports nothing, not even an error, until
 * the next pump, which fills in either the bytes or an error text. Waiting requests sit in a list
 * shared by the whole process, which PendingCount measures and which a request must leave when it
 * is aborted, disposed or destroyed. The files come from TempDataFolders, because reads are
 * limited to the shipped and the persistent folder.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "engine/files/uri.h"
#include "engine/files/web_request.h"
#include "engine/log/log.h"
#include "tests/engine/files/temp_data_folders.h"

namespace {

using engine::WebRequest;
using engine::test::TempDataFolders;

TEST(WebRequestTiming, DoneAtTheFirstPumpAfterItsFrameNeverAtOnce) {
  TempDataFolders folders;
  TempDataFolders::Put(folders.Shipped() + "/a_1_1_1/xmls/activity.xml", "<activity/>");
  std::optional<WebRequest> request;
  int askedIn = 0;
  int doneSeenIn = 0;
  // The limit of 6 frames ends the loop if the request never finishes. In frame 3 the pump has
  // already run when the request is made, so the poll at the end of that frame still finds it
  // waiting; the pump of frame 4 finishes it, and doneSeenIn becomes 4.
  for (int frame = 1; frame <= 6 && doneSeenIn == 0; ++frame) {
    WebRequest::PumpAll();  // the frame loop's call, at the start of the frame
    if (frame == 3) {
      request.emplace(folders.Shipped() + "/a_1_1_1/xmls/activity.xml");
      askedIn = frame;
      EXPECT_FALSE(request->IsDone()) << "never done inside the call that made it";
      EXPECT_EQ(request->Progress(), 0.f);
      EXPECT_TRUE(request->Bytes().empty());
    }
    // A poll later in the same frame, as a download's wait step does.
    if (request && request->IsDone()) doneSeenIn = frame;
  }
  EXPECT_EQ(askedIn, 3);
  EXPECT_EQ(doneSeenIn, 4);
  EXPECT_EQ(request->Progress(), 1.f);
  EXPECT_EQ(request->Error(), "");
  EXPECT_EQ(request->Text(), "<activity/>");
  // "<activity/>" is 11 characters, one byte each.
  EXPECT_EQ(request->Size(), 11u);
}

TEST(WebRequestTiming, ARequestMadeBeforeTheFirstFrameIsDoneInTheFirstFrame) {
  TempDataFolders folders;
  TempDataFolders::Put(folders.Shipped() + "/config.xml", "c");
  WebRequest early(folders.Shipped() + "/config.xml");
  // The request was already waiting, so this first pump finishes it; no extra frame is needed.
  WebRequest::PumpAll();
  EXPECT_TRUE(early.IsDone());
  WebRequest::PumpAll();
  EXPECT_EQ(early.Text(), "c") << "later pumps leave a finished request alone";
}

TEST(WebRequest, FailuresComeOnTheNextPumpWithAClearText) {
  TempDataFolders folders;
  const std::string shipped = folders.Shipped();
  // Both files exist, so the errors expected for them come from the form of the address or from
  // the place, not from a missing file.
  TempDataFolders::Put(shipped + "/app.apk", "PK");
  TempDataFolders::Put(folders.Root() + "/outside.xml", "x");
  struct Case {
    std::string address;
    std::string error;
  };
  // Error texts quote the address as given when the address itself is refused, but the unescaped
  // local path when the file is at fault: "missing%20file.xml" is reported as "missing file.xml".
  const Case cases[] = {
      {"http://example.org/config.xml",
       "Cannot request 'http://example.org/config.xml': the app contacts no server, it reads only file and "
       "jar "
       "addresses"},
      {"https://example.org/a.png",
       "Cannot request 'https://example.org/a.png': the app contacts no server, it reads only file and jar "
       "addresses"},
      {"ftp://example.org/a.mp3",
       "Cannot request 'ftp://example.org/a.mp3': the app contacts no server, it reads only file and jar "
       "addresses"},
      {"content://media/1.png",
       "Cannot request 'content://media/1.png': the scheme 'content' is not supported"},
      {"", "Cannot request an empty address"},
      {shipped + "/a_1_1_1/audios/es/help.mp3",
       "File not found: '" + shipped + "/a_1_1_1/audios/es/help.mp3'"},
      {"file://" + shipped + "/missing%20file.xml", "File not found: '" + shipped + "/missing file.xml'"},
      {shipped, "Cannot read '" + shipped + "': it is not a file"},
      {folders.Root() + "/outside.xml",
       "Refused '" + folders.Root() +
           "/outside.xml': it is outside the shipped data folder and the persistent "
           "data folder"},
      {"jar:file://" + shipped + "/app.apk!/config.xml",
       "Cannot request 'jar:file://" + shipped +
           "/app.apk!/config.xml': reading inside a packed archive is not supported, unpack it to a folder"},
      {"jar:file://" + shipped + "/config.xml",
       "Cannot request 'jar:file://" + shipped +
           "/config.xml': a jar address is 'jar:file:///package!/entry'"},
  };
  engine::log::Capture capture;
  for (const auto& c : cases) {
    WebRequest request(c.address);
    EXPECT_FALSE(request.IsDone()) << c.address;
    // Even an address that can be refused on sight, such as the empty one, shows no error before
    // the pump, so callers meet success and failure at the same moment.
    EXPECT_EQ(request.Error(), "") << c.address;
    WebRequest::PumpAll();
    EXPECT_TRUE(request.IsDone()) << c.address;
    EXPECT_EQ(request.Error(), c.error) << c.address;
    EXPECT_TRUE(request.Bytes().empty()) << c.address;
    // Progress reaches 1 on failure too; it tells that the request ended, not that it worked.
    EXPECT_EQ(request.Progress(), 1.f) << c.address;
  }
}

TEST(WebRequest, ReadsFileAndJarAddressesAndPlainPathsKeepingTheByteOrderMark) {
  TempDataFolders folders;
  const std::string bom = "\xEF\xBB\xBF";
  TempDataFolders::Put(folders.Shipped() + "/a b/texts.xml", bom + "<data/>");
  TempDataFolders::Put(folders.Persistent() + "/1_2_3/images/01_01_24_00_00_00.png", "jpeg bytes");
  // Three spellings of one file: a plain path with a raw space, a file address with the space
  // escaped, and a jar address whose package is the unpacked root folder and whose entry follows
  // "!/".
  const std::string addresses[] = {
      folders.Shipped() + "/a b/texts.xml",
      engine::Uri::FromPath(folders.Shipped() + "/a b/texts.xml").AbsoluteUri(),
      "jar:file://" + folders.Root() + "!/shipped/a%20b/texts.xml",
  };
  for (const auto& address : addresses) {
    WebRequest request(address);
    WebRequest::PumpAll();
    EXPECT_EQ(request.Error(), "") << address;
    EXPECT_EQ(request.Text(), bom + "<data/>") << address;
    // The mark takes 3 bytes and "<data/>" takes 7, so 10 bytes must arrive; a reader that strips
    // the mark would give 7.
    EXPECT_EQ(request.Size(), bom.size() + 7) << address;
    EXPECT_TRUE(request.ResponseHeaders().empty());
  }
  // Here the request is made from a Uri instead of a text, and the file lies in the persistent
  // folder. The bytes come back as they are, whatever the extension says.
  WebRequest picture(engine::Uri::FromPath(folders.Persistent() + "/1_2_3/images/01_01_24_00_00_00.png"));
  WebRequest::PumpAll();
  EXPECT_EQ(picture.Text(), "jpeg bytes");
}

TEST(WebRequest, AnAbortedRequestNeverReportsSuccess) {
  TempDataFolders folders;
  TempDataFolders::Put(folders.Shipped() + "/config.xml", "<config/>");
  // Counts are compared with this starting value because the list is shared and need not be empty.
  const std::size_t before = WebRequest::PendingCount();
  WebRequest request(folders.Shipped() + "/config.xml");
  EXPECT_EQ(WebRequest::PendingCount(), before + 1);
  request.Abort();
  EXPECT_EQ(WebRequest::PendingCount(), before);
  EXPECT_TRUE(request.IsDone());
  // The file exists, so a pump that still reached the aborted request would load it and turn the
  // abort into a success.
  WebRequest::PumpAll();
  EXPECT_EQ(request.Error(), "Request aborted");
  EXPECT_TRUE(request.Bytes().empty());

  WebRequest finished(folders.Shipped() + "/config.xml");
  WebRequest::PumpAll();
  finished.Abort();
  EXPECT_EQ(finished.Error(), "") << "aborting a finished request changes nothing";
  EXPECT_EQ(finished.Text(), "<config/>");
}

TEST(WebRequest, DisposedAndMovedFromRequestsReadAsDisposed) {
  TempDataFolders folders;
  TempDataFolders::Put(folders.Shipped() + "/config.xml", "<config/>");
  // Both requests are made before the pump, so both are finished when one is disposed and the
  // other is moved from.
  WebRequest done(folders.Shipped() + "/config.xml");
  WebRequest moved(folders.Shipped() + "/config.xml");
  WebRequest::PumpAll();
  done.Dispose();
  EXPECT_TRUE(done.IsDone());
  EXPECT_EQ(done.Error(), "Request disposed");
  EXPECT_TRUE(done.Bytes().empty());

  WebRequest again(folders.Shipped() + "/config.xml");
  // Taken after again was made, so it includes that request, and Dispose must bring the count down
  // by one.
  const std::size_t before = WebRequest::PendingCount();
  again.Dispose();
  EXPECT_EQ(WebRequest::PendingCount(), before - 1);
  EXPECT_EQ(again.Error(), "Request disposed");

  // The move carries the finished result along; the source is left in the same state as after
  // Dispose.
  WebRequest target = std::move(moved);
  EXPECT_EQ(target.Text(), "<config/>");
  EXPECT_EQ(moved.Error(), "Request disposed");  // NOLINT(bugprone-use-after-move): reading it is the point
}

TEST(WebRequest, ADroppedWaitingRequestLeavesThePump) {
  TempDataFolders folders;
  const std::size_t before = WebRequest::PendingCount();
  {
    // No config.xml was written, which does not matter: the request is destroyed before a pump
    // could look for the file.
    WebRequest dropped(folders.Shipped() + "/config.xml");
    EXPECT_EQ(WebRequest::PendingCount(), before + 1);
  }
  EXPECT_EQ(WebRequest::PendingCount(), before);
  // If the destructor had left its entry in the list, this pump would reach a destroyed object.
  WebRequest::PumpAll();
}

}  // namespace
