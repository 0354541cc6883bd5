/*
 * Runs the Files functions on real files in temporary shipped and persistent folders: writing,
 * reading, listing, deleting, setting aside and clearing old temporary files. Most tests put files
 * in place with TempDataFolders::Put, call Files, then look at the disk through
 * TempDataFolders::Get or NamesIn, so the result is not judged by the code under test. A log
 * Capture is opened after the preparation, so that its counts cover only the calls that follow it.
 * Several tests change state of the whole process, such as a size limit or user rights, and keep
 * that change to a small scope.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/files/files.h"
#include "engine/log/log.h"
#include "tests/engine/files/temp_data_folders.h"
#include "tests/engine/files/unprivileged.h"

namespace {

using engine::Files;
using engine::test::TempDataFolders;
namespace fs = std::filesystem;

// Sorted because a directory iterator gives no fixed order. Hidden names are included, which is
// how a temporary file left behind would show up.
std::vector<std::string> NamesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(FilesWrite, CreatesThenReplacesTheWholeFileLeavingNoTemporaryFile) {
  TempDataFolders folders;
  const std::string path = folders.Persistent() + "/report.xml";
  ASSERT_TRUE(Files::WriteText(path, "a long first version of the file"));
  // The second text is shorter on purpose: writing over the old bytes without cutting the file
  // would leave the tail of the first version.
  ASSERT_TRUE(Files::WriteText(path, "short"));
  EXPECT_EQ(TempDataFolders::Get(path), "short");
  EXPECT_EQ(NamesIn(folders.Persistent()), std::vector<std::string>{"report.xml"});
  ASSERT_TRUE(Files::WriteText(path, ""));
  EXPECT_EQ(TempDataFolders::Get(path), "");
}

// A real write failure that also happens for root: the process may not grow any file past a few bytes.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);  // the write then fails with EFBIG instead of a signal
    ::getrlimit(RLIMIT_FSIZE, &old_);
    rlimit limit = old_;
    // Only the soft limit is lowered. A process without special rights may raise it again up to
    // the hard limit, but could not undo a lowered hard limit, and the destructor would then fail
    // to restore it.
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit old_{};
  void (*oldHandler_)(int);
};

TEST(FilesWrite, FailedWriteKeepsTheOldFileAndSaysSo) {
  TempDataFolders folders;
  const std::string path = folders.Persistent() + "/settings.xml";
  TempDataFolders::Put(path, "<old/>");
  engine::log::Capture capture;
  bool written = true;
  {
    // The limit holds for every file the process writes, so the block ends it before the checks,
    // which may themselves cause output to a file. The 4096 bytes written here are far beyond the
    // 8 allowed.
    FileSizeLimit limit(8);
    written = Files::WriteText(path, std::string(4096, 'x'));
  }
  EXPECT_FALSE(written);
  EXPECT_EQ(TempDataFolders::Get(path), "<old/>");
  EXPECT_EQ(NamesIn(folders.Persistent()), std::vector<std::string>{"settings.xml"});
  ASSERT_EQ(capture.Count(engine::log::Level::Error), 1);
  EXPECT_TRUE(capture.ContainsText("Could not write '" + path + "': writing: "));
}

TEST(FilesWrite, FailsInAReadOnlyFolderKeepingTheOldFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  TempDataFolders folders;
  const std::string folder = folders.Persistent() + "/locked";
  const std::string path = folder + "/report.xml";
  TempDataFolders::Put(path, "old");
  ::chmod(folder.c_str(), 0555);
  engine::log::Capture capture;
  // Mode 0555 forbids adding or renaming entries in the folder, while report.xml itself stays
  // writable. The refusal therefore shows that the new text is not written straight into the old
  // file. The mode is put back at once, because entries of a read-only folder cannot be removed
  // either.
  EXPECT_FALSE(Files::WriteText(path, "new"));
  ::chmod(folder.c_str(), 0755);
  EXPECT_EQ(TempDataFolders::Get(path), "old");
  EXPECT_EQ(capture.Count(engine::log::Level::Error), 1);
}

TEST(FilesWrite, RefusesAMissingFolderAndPathsOutside) {
  TempDataFolders folders;
  engine::log::Capture capture;
  // WriteText does not create missing parent folders; that is left to CreateFolders.
  EXPECT_FALSE(Files::WriteText(folders.Persistent() + "/no/such/folder/report.xml", "x"));
  EXPECT_FALSE(Files::WriteText(folders.Root() + "/outside.xml", "x"));
  EXPECT_FALSE(fs::exists(folders.Root() + "/outside.xml"));
  EXPECT_EQ(capture.Count(engine::log::Level::Error), 2);
}

TEST(FilesRead, GivesTheBytesAsTheyAreAndMissesQuietly) {
  TempDataFolders folders;
  const std::string path = folders.Shipped() + "/xml/texts.xml";
  // The length is given because the text holds a zero byte: 3 bytes of mark, 6 of the opening tag,
  // the zero and 7 of the closing tag make 17. Without it the string would end after 9 bytes.
  TempDataFolders::Put(path, std::string("\xEF\xBB\xBF<data>\0</data>", 17));
  auto bytes = Files::ReadBytes(path);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(bytes->size(), 17u);
  auto text = Files::ReadText(path);
  ASSERT_TRUE(text);
  EXPECT_EQ(text->substr(0, 3), "\xEF\xBB\xBF") << "the byte-order mark is kept";
  EXPECT_TRUE(Files::Exists(path));
  EXPECT_FALSE(Files::Exists(folders.Shipped() + "/xml"));
  EXPECT_TRUE(Files::FolderExists(folders.Shipped() + "/xml"));

  engine::log::Capture capture;
  // A missing file is an ordinary answer and leaves the log empty, whereas reading a folder,
  // further down, is an error.
  EXPECT_FALSE(Files::ReadText(folders.Shipped() + "/missing.xml"));
  EXPECT_FALSE(Files::Exists(folders.Shipped() + "/missing.xml"));
  EXPECT_TRUE(capture.Entries().empty());
  EXPECT_FALSE(Files::ReadBytes(folders.Shipped() + "/xml"));
  EXPECT_EQ(capture.Count(engine::log::Level::Error), 1) << "a folder is no file";
}

TEST(FilesList, SortsByNameAndMatchesTheExactEnding) {
  TempDataFolders folders;
  const std::string images = folders.Persistent() + "/7_1_2/images";
  for (const char* name : {"b.png", "a.png", "10_01_24_09_00_00.png", "09_01_24_09_00_00.png", "B.png",
                           "c.PNG", "d.png.txt", "e.pngx", "f.jpg", "png", ".png"}) {
    TempDataFolders::Put(images + "/" + name, "x");
  }
  fs::create_directories(images + "/folder.png");
  // The order is by byte value, so the capital B comes before the small a. The star may stand for
  // nothing, which lets \".png\" in, while \"png\" lacks the dot, \"c.PNG\" differs in case and
  // folder.png is no file.
  const std::vector<std::string> expected = {
      images + "/.png",
      images + "/09_01_24_09_00_00.png",
      images + "/10_01_24_09_00_00.png",
      images + "/B.png",
      images + "/a.png",
      images + "/b.png",
  };
  EXPECT_EQ(Files::ListFiles(images, "*.png"), expected);
}

TEST(FilesList, PatternTable) {
  TempDataFolders folders;
  const std::string folder = folders.Shipped() + "/list";
  for (const char* name : {"a.png", "a.mp3", "help.mp3", "ab", "abab"})
    TempDataFolders::Put(folder + "/" + name, "");
  struct Case {
    const char* pattern;
    std::vector<std::string> names;
  };
  // A star must be able to take more than the shortest match: for \"*ab\" on \"abab\", stopping at
  // the first \"ab\" would leave two letters over, so the star has to cover those first two. A
  // pattern without a star matches the whole name only.
  const Case cases[] = {
      {"*", {"a.mp3", "a.png", "ab", "abab", "help.mp3"}},
      {"*.mp3", {"a.mp3", "help.mp3"}},
      {"a.*", {"a.mp3", "a.png"}},
      {"*ab", {"ab", "abab"}},
      {"help.mp3", {"help.mp3"}},
      {"*.wav", {}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> expected;
    for (const auto& name : c.names) expected.push_back(folder + "/" + name);
    EXPECT_EQ(Files::ListFiles(folder, c.pattern), expected) << c.pattern;
  }
  engine::log::Capture capture;
  // A folder that does not exist lists as empty, without a log entry.
  EXPECT_TRUE(Files::ListFiles(folder + "/missing", "*.png").empty());
  EXPECT_TRUE(capture.Entries().empty());
}

TEST(Files, CreateFoldersAndDelete) {
  TempDataFolders folders;
  const std::string images = folders.Persistent() + "/4_2_1/images";
  EXPECT_TRUE(Files::CreateFolders(images));
  EXPECT_TRUE(Files::CreateFolders(images)) << "already there is fine";
  EXPECT_TRUE(fs::is_directory(images));

  // A plain file stands where a folder is wanted, first as a parent in the path and then as the
  // last name; both attempts fail.
  TempDataFolders::Put(folders.Persistent() + "/blocker", "");
  engine::log::Capture capture;
  EXPECT_FALSE(Files::CreateFolders(folders.Persistent() + "/blocker/images"));
  EXPECT_FALSE(Files::CreateFolders(folders.Persistent() + "/blocker"));
  EXPECT_EQ(capture.Count(engine::log::Level::Error), 2);
  // Drops the two errors above, so that the empty log at the end speaks for the Delete calls
  // alone.
  capture.Clear();

  const std::string picture = images + "/01_02_24_10_11_12.png";
  TempDataFolders::Put(picture, "jpeg");
  EXPECT_TRUE(Files::Delete(picture));
  EXPECT_FALSE(fs::exists(picture));
  EXPECT_FALSE(Files::Delete(picture)) << "already gone";
  EXPECT_FALSE(Files::Delete(images)) << "a folder is not deleted as a file";
  EXPECT_TRUE(fs::is_directory(images));
  EXPECT_TRUE(capture.Entries().empty());
}

TEST(Files, ExtensionIsTheLastDotPartOfTheName) {
  struct Case {
    const char* path;
    const char* extension;
  };
  // Only the last name counts, so the dot in the folder \"a.b\" is ignored. Two results differ
  // from std::filesystem::path::extension: \"name.\" gives nothing instead of a dot, and
  // \".hidden\" gives the whole name instead of nothing.
  const Case cases[] = {
      {"/p/1_2_3/images/01_02_24_10_11_12.png", ".png"},
      {"a.tar.gz", ".gz"},
      {"/p/a.b/noextension", ""},
      {"name.", ""},
      {".hidden", ".hidden"},
      {"UPPER.PNG", ".PNG"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Files::Extension(c.path), c.extension) << c.path;
  EXPECT_TRUE(Files::HasExtension("/a/b.png", ".png"));
  EXPECT_FALSE(Files::HasExtension("/a/b.PNG", ".png"));
  // The ending has to be passed with its dot.
  EXPECT_FALSE(Files::HasExtension("/a/b.png", "png"));
}

TEST(Files, SetAsideNeverOverwritesAnEarlierBadFile) {
  TempDataFolders folders;
  const std::string path = folders.Persistent() + "/report.xml";
  TempDataFolders::Put(path, "first bad");
  // SetAside moves the file away, so each round puts a new one at the same path. The number is
  // added only when the plain name is taken: \".bad\" first, then \".bad.2\", while the unused
  // ending \".broken\" again needs none.
  EXPECT_EQ(Files::SetAside(path), path + ".bad");
  TempDataFolders::Put(path, "second bad");
  EXPECT_EQ(Files::SetAside(path), path + ".bad.2");
  TempDataFolders::Put(path, "third bad");
  EXPECT_EQ(Files::SetAside(path, ".broken"), path + ".broken");
  EXPECT_FALSE(fs::exists(path));
  EXPECT_EQ(TempDataFolders::Get(path + ".bad"), "first bad");
  EXPECT_EQ(TempDataFolders::Get(path + ".bad.2"), "second bad");

  engine::log::Capture capture;
  EXPECT_FALSE(Files::SetAside(path)) << "nothing left to set aside";
  EXPECT_EQ(capture.Count(engine::log::Level::Error), 1);
}

TEST(FilesRead, SaysWhatIsThereWhenItIsNoFileToReadAndNeverWaits) {
  using Status = Files::ReadResult::Status;
  TempDataFolders folders;
  const std::string dir = folders.Persistent();
  TempDataFolders::Put(dir + "/file.xml", "<data></data>");
  fs::create_directories(dir + "/folder.xml");
  ASSERT_EQ(::mkfifo((dir + "/pipe.xml").c_str(), 0644), 0);  // reading it would wait for a writer
  fs::create_symlink(dir + "/gone.xml", dir + "/dangling.xml");
  // One byte more than the limit of 100 that is passed to Read below.
  TempDataFolders::Put(dir + "/large.xml", std::string(101, 'x'));
  TempDataFolders::Put(dir + "/closed.xml", "<data></data>");
  fs::permissions(dir + "/closed.xml", fs::perms::none);
  struct Case {
    std::string name;
    Status status;
    std::string reason;
  };
  // The dangling link counts as NotAFile and not as Missing, because the link itself is there even
  // though its target is not.
  const Case cases[] = {
      {"file.xml", Status::Read, ""},
      {"missing.xml", Status::Missing, "No such file or directory"},
      {"folder.xml", Status::NotAFile, "not a regular file: a folder"},
      {"pipe.xml", Status::NotAFile, "not a regular file: a named pipe"},
      {"dangling.xml", Status::NotAFile, "not a regular file: a symbolic link to nothing"},
      {"large.xml", Status::TooLarge, "it holds more than the 100 bytes such a file may"},
  };
  for (const Case& c : cases) {
    engine::log::Capture capture;
    // In these cases Read hands the reason back and logs nothing, leaving that to the caller.
    // ReadBytes, below, puts the same reason into an error entry.
    const Files::ReadResult read = Files::Read(dir + "/" + c.name, 100);
    EXPECT_EQ(read.status, c.status) << c.name;
    EXPECT_EQ(read.reason, c.reason) << c.name;
    // The 13 bytes are the length of \"<data></data>\"; any other status must come with no bytes,
    // even for the file that is too large.
    EXPECT_EQ(read.bytes.size(), c.status == Status::Read ? 13u : 0u) << c.name;
    EXPECT_TRUE(capture.Entries().empty()) << c.name;
  }

  engine::log::Capture capture;
  EXPECT_FALSE(Files::ReadBytes(dir + "/pipe.xml"));
  EXPECT_TRUE(capture.Contains(engine::log::Level::Error,
                               "Could not read '" + dir + "/pipe.xml': not a regular file: a named pipe"));
  {
    // Permission bits do not stop root, so a file with no permissions could still be read. The
    // rights are given up for this block only.
    engine::test::Unprivileged nobody;
    if (!nobody.Active()) GTEST_SKIP() << "cannot give up root's rights";
    const Files::ReadResult read = Files::Read(dir + "/closed.xml");
    EXPECT_EQ(read.status, Status::Failed);
    EXPECT_EQ(read.reason, "Permission denied");
  }
}

TEST(Files, CopyAsideKeepsTheFileAndTakesTheFirstFreeName) {
  TempDataFolders folders;
  const std::string path = folders.Persistent() + "/report.xml";
  TempDataFolders::Put(path + ".bad", "earlier");
  TempDataFolders::Put(path, "as it was");
  // The name \".bad\" is already taken, so the copy goes to the next free one, by the same
  // numbering as SetAside, and the original stays in place.
  EXPECT_EQ(Files::CopyAside(path), path + ".bad.2");
  EXPECT_EQ(TempDataFolders::Get(path), "as it was");
  EXPECT_EQ(TempDataFolders::Get(path + ".bad.2"), "as it was");
  EXPECT_EQ(TempDataFolders::Get(path + ".bad"), "earlier");
  engine::log::Capture capture;
  EXPECT_FALSE(Files::CopyAside(folders.Persistent() + "/missing.xml"));
  EXPECT_EQ(capture.Count(engine::log::Level::Error), 1);
}

TEST(Files, StaleTemporariesOfAFileGoAndThoseOfARunningProcessStay) {
  TempDataFolders folders;
  const std::string dir = folders.Persistent();
  // A process that has ended: its number names no running process (until the system reuses it).
  const pid_t child = ::fork();
  // The child leaves through _exit, so that it does not run the exit handlers or flush the
  // buffered output it inherited from the test process.
  if (child == 0) ::_exit(0);
  ASSERT_GT(child, 0);
  ::waitpid(child, nullptr, 0);
  // The number is usable only after the waitpid above: until it is collected, an ended child still
  // holds its process number and would look alive.
  const std::string ended = std::to_string(child);
  const std::string own = std::to_string(::getpid());
  for (const std::string& name :
       std::vector<std::string>{".report.xml.tmp-" + ended + "-1", ".report.xml.tmp-" + ended + "-2",
                                ".report.xml.tmp-" + own + "-7",
                                ".report.xml.tmp-1-1",  // process 1 always runs
                                ".settings.xml.tmp-" + ended + "-1", "report.xml", ".report.xml.tmp-x-1"}) {
    TempDataFolders::Put(dir + "/" + name, "<data>");
  }
  engine::log::Capture capture;
  // The three removed are the two of the ended process and the one that carries this process's own
  // number, although this process is running. Kept are the file of process 1, the name whose
  // process part is no number, the temporary of settings.xml and the report itself.
  EXPECT_EQ(Files::RemoveStaleTemporaries(dir + "/report.xml"), 3);
  EXPECT_EQ(NamesIn(dir), (std::vector<std::string>{".report.xml.tmp-1-1", ".report.xml.tmp-x-1",
                                                    ".settings.xml.tmp-" + ended + "-1", "report.xml"}));
  EXPECT_EQ(capture.Count(engine::log::Level::Info), 3);
  EXPECT_EQ(Files::RemoveStaleTemporaries(dir + "/report.xml"), 0);
}

TEST(Files, ALinkPlantedInThePersistentFolderLeadsNowhereOutside) {
  TempDataFolders folders;
  const std::string persistent = folders.Persistent();
  const std::string outside = folders.Root() + "/outside";
  TempDataFolders::Put(outside + "/keep.png", "theirs");
  TempDataFolders::Put(outside + "/system.conf", "theirs too");
  TempDataFolders::Put(persistent + "/gallery/mine.png", "mine");
  // Covers both kinds of link: a folder link in the middle of a path, and file links as its last
  // part.
  fs::create_directory_symlink(outside, persistent + "/1_2_3");
  fs::create_symlink(outside + "/system.conf", persistent + "/gallery/planted.png");
  fs::create_symlink(outside + "/system.conf", persistent + "/report.xml");

  engine::log::Capture capture;
  EXPECT_TRUE(Files::ListFiles(persistent + "/1_2_3", "*.png").empty());
  EXPECT_FALSE(Files::WriteText(persistent + "/1_2_3/new.png", "x"));
  EXPECT_FALSE(Files::Delete(persistent + "/1_2_3/keep.png"));
  // The planted link is left out of the list, but the real file beside it is still found.
  EXPECT_EQ(Files::ListFiles(persistent + "/gallery", "*.png"),
            std::vector<std::string>{persistent + "/gallery/mine.png"});
  EXPECT_FALSE(Files::ReadBytes(persistent + "/gallery/planted.png"));
  EXPECT_FALSE(Files::Delete(persistent + "/gallery/planted.png"));
  EXPECT_EQ(Files::Read(persistent + "/report.xml").status, Files::ReadResult::Status::Refused);
  EXPECT_FALSE(Files::WriteText(persistent + "/report.xml", "<data></data>"));
  EXPECT_FALSE(Files::SetAside(persistent + "/report.xml"));

  EXPECT_EQ(NamesIn(outside), (std::vector<std::string>{"keep.png", "system.conf"}));
  EXPECT_EQ(TempDataFolders::Get(outside + "/system.conf"), "theirs too");
  // The link was neither moved by SetAside nor replaced by WriteText.
  EXPECT_TRUE(fs::is_symlink(persistent + "/report.xml"));
  // Nine calls above meet a link and nine errors are expected, so listing the gallery counts too,
  // even though it returns a result.
  EXPECT_EQ(capture.Count(engine::log::Level::Error), 9) << "every refusal is logged";
}

}  // namespace
