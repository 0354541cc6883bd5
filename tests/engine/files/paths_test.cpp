/*
 * Checks how Paths decides whether a path lies inside the shipped or the persistent data folder,
 * and how those two folders are set and found. Resolve first tidies the text of a path and then
 * follows symbolic links, giving back a path or nothing plus one logged error. Both folders are
 * settings of the whole process, so the tests that change them create a TempDataFolders first. The
 * last test replaces environment variables and restores them after each case.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/files/paths.h"
#include "engine/log/log.h"
#include "tests/engine/files/temp_data_folders.h"

namespace {

using engine::Paths;
using engine::test::TempDataFolders;

TEST(PathsResolve, KeepsPathsInsideTheTwoFoldersAndRefusesEscapes) {
  TempDataFolders folders;
  const std::string shipped = folders.Shipped();
  const std::string persistent = folders.Persistent();
  struct Case {
    std::string path;
    std::optional<std::string> expected;  // none: refused
  };
  // What counts is where the tidied path ends, not whether it contains \"..\". From the shipped
  // folder, \"/../persistent/report.xml\" ends in the other allowed folder and is kept, while
  // \"/a/../../outside.xml\" climbs one level too far and lands beside both.
  const Case cases[] = {
      {shipped + "/config.xml", shipped + "/config.xml"},
      {shipped + "/a_1_1_1/xmls/../textures/es/a.png", shipped + "/a_1_1_1/textures/es/a.png"},
      {shipped + "/./xml//texts.xml", shipped + "/xml/texts.xml"},
      {shipped, shipped},
      {shipped + "/", shipped},
      {persistent + "/Data/config.xml", persistent + "/Data/config.xml"},
      {persistent + "/1_2_3/images/", persistent + "/1_2_3/images"},
      {shipped + "/../persistent/report.xml", persistent + "/report.xml"},
      {shipped + "/..", std::nullopt},
      {shipped + "/a/../../outside.xml", std::nullopt},
      {persistent + "/../../../../etc/passwd", std::nullopt},
      {"/etc/passwd", std::nullopt},
      {"/", std::nullopt},
      {shipped + "-other/config.xml", std::nullopt},  // shares the folder's name as a prefix only
      {folders.Root(), std::nullopt},
      {"relative/config.xml", std::nullopt},  // taken from the working folder, which is elsewhere
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    engine::log::Capture capture;
    EXPECT_EQ(Paths::Resolve(c.path), c.expected) << c.path;
    EXPECT_EQ(capture.Count(engine::log::Level::Error), c.expected ? 0 : 1) << c.path;
  }
}

TEST(PathsResolve, RefusalSaysWhichPathAndWhy) {
  TempDataFolders folders;
  engine::log::Capture capture;
  EXPECT_FALSE(Paths::Resolve("/etc/passwd"));
  EXPECT_TRUE(
      capture.Contains(engine::log::Level::Error,
                       "Refused the path '/etc/passwd': it is outside the shipped data folder and the "
                       "persistent data folder"));
}

TEST(PathsResolve, FollowsSymbolicLinksBeforeTheCheck) {
  TempDataFolders folders;
  namespace fs = std::filesystem;
  const std::string persistent = folders.Persistent();
  const std::string outside = folders.Root() + "/outside";
  fs::create_directories(outside);
  TempDataFolders::Put(outside + "/passwd", "root:x:0:0");
  TempDataFolders::Put(persistent + "/real/report.xml", "<data/>");
  fs::create_directory_symlink(outside, persistent + "/gallery");
  fs::create_symlink(outside + "/passwd", persistent + "/report.xml");
  fs::create_symlink(persistent + "/real/report.xml", persistent + "/settings.xml");
  // A relative target is read from the folder that holds the link, so this one leads from the
  // persistent folder to the shipped one, which is also allowed.
  fs::create_directory_symlink("../shipped", persistent + "/shipped-link");
  // The link names itself, so following it never reaches an end; Resolve must refuse it instead of
  // looping.
  fs::create_symlink(persistent + "/loop", persistent + "/loop");
  struct Case {
    std::string path;
    bool kept;
    std::string error;  // a part of the refusal
  };
  const Case cases[] = {
      {persistent + "/gallery/x.png", false, "a symbolic link leads it to '" + outside + "/x.png'"},
      {persistent + "/gallery", false, "a symbolic link leads it to '" + outside + "'"},
      {persistent + "/report.xml", false, "a symbolic link leads it to '" + outside + "/passwd'"},
      {persistent + "/settings.xml", true, ""},  // a link that stays inside
      {persistent + "/shipped-link/config.xml", true, ""},
      {persistent + "/loop", false, "Too many levels of symbolic links"},
      {persistent + "/real/new.xml", true, ""},
  };
  for (const Case& c : cases) {
    engine::log::Capture capture;
    const auto resolved = Paths::Resolve(c.path);
    EXPECT_EQ(resolved.has_value(), c.kept) << c.path;
    if (c.kept) {
      // The link is followed for the check only. For settings.xml the answer is that same path and
      // not real/report.xml, so whoever opens it goes through the link again.
      EXPECT_EQ(*resolved, c.path) << "the answer keeps the text's form";
      EXPECT_TRUE(capture.Entries().empty()) << c.path;
    } else {
      // This has to be an ASSERT, since the next line reads the first entry and there might be
      // none.
      ASSERT_EQ(capture.Count(engine::log::Level::Error), 1) << c.path;
      EXPECT_NE(capture.Entries()[0].message.find(c.error), std::string::npos)
          << capture.Entries()[0].message;
    }
  }
}

TEST(PathsResolve, TheShippedFolderMayBeMadeOfLinks) {
  TempDataFolders folders;
  namespace fs = std::filesystem;
  const std::string elsewhere = folders.Root() + "/installed";
  TempDataFolders::Put(elsewhere + "/click.mp3", "mp3");
  // The target lies outside both folders, yet the path is kept. The same kind of link in the
  // persistent folder is refused in the test above.
  fs::create_directory_symlink(elsewhere, folders.Shipped() + "/audios");
  engine::log::Capture capture;
  EXPECT_EQ(Paths::Resolve(folders.Shipped() + "/audios/click.mp3"), folders.Shipped() + "/audios/click.mp3");
  EXPECT_TRUE(capture.Entries().empty());
}

TEST(PathsResolve, APersistentFolderReachedThroughALinkIsInsideItself) {
  TempDataFolders folders;
  namespace fs = std::filesystem;
  fs::create_directory_symlink(folders.Persistent(), folders.Root() + "/linked");
  // The folder's own path has to be followed as well as the one being checked. If only
  // \"linked/report.xml\" were followed, it would end in the real folder and no longer seem to be
  // inside \"linked\".
  Paths::SetPersistentFolder(folders.Root() + "/linked");
  engine::log::Capture capture;
  EXPECT_EQ(Paths::Resolve(folders.Root() + "/linked/report.xml"), folders.Root() + "/linked/report.xml");
  EXPECT_TRUE(capture.Entries().empty());
}

TEST(PathsResolve, NothingIsInsideAFolderReachedByUrl) {
  TempDataFolders folders;
  // A URL is stored exactly as given, without being made absolute or tidied. No file path can lie
  // inside it, but the persistent folder keeps working.
  Paths::SetShippedDataFolder("jar:file:///app.apk!/assets");
  EXPECT_EQ(Paths::ShippedDataFolder(), "jar:file:///app.apk!/assets");
  engine::log::Capture capture;
  EXPECT_FALSE(Paths::Resolve("/app.apk"));
  EXPECT_TRUE(Paths::Resolve(folders.Persistent() + "/report.xml"));
}

TEST(Paths, JoinLikeThePlatformPathJoin) {
  struct Case {
    const char* a;
    const char* b;
    const char* joined;
  };
  // An absolute second part replaces the first, and an empty part adds no slash: \"a\" joined with
  // nothing stays \"a\", where the std::filesystem operator would give \"a/\".
  const Case cases[] = {
      {"/p", "Data", "/p/Data"},
      {"/p/", "Data", "/p/Data"},
      {"/p", "/abs/x", "/abs/x"},
      {"", "b", "b"},
      {"a", "", "a"},
      {"/p", "1_2_3/images", "/p/1_2_3/images"},
  };
  for (const auto& c : cases) EXPECT_EQ(Paths::Join(c.a, c.b), c.joined) << c.a << " + " << c.b;
}

TEST(Paths, ShippedFolderIsStoredAbsoluteAndNormalised) {
  TempDataFolders folders;
  Paths::SetShippedDataFolder(folders.Shipped() + "/sub/../");
  EXPECT_EQ(Paths::ShippedDataFolder(), folders.Shipped());
  Paths::SetShippedDataFolder("data");
  EXPECT_EQ(Paths::ShippedDataFolder(), (std::filesystem::current_path() / "data").string());
}

TEST(Paths, PersistentFolderSettingIsCreatedWhenAskedFor) {
  TempDataFolders folders;
  const std::string wanted = folders.Root() + "/fresh/ramat";
  Paths::SetPersistentFolder(wanted);
  // Resolve has to work while the folder does not exist yet. The order of these checks matters,
  // because the call to PersistentFolder below is what creates it.
  EXPECT_TRUE(Paths::Resolve(wanted + "/report.xml"));
  EXPECT_FALSE(std::filesystem::exists(wanted)) << "checking a path must not create the folder";
  EXPECT_EQ(Paths::PersistentFolder(), wanted);
  EXPECT_TRUE(std::filesystem::is_directory(wanted));
}

// Sets or clears environment variables for one scope and puts the old values back.
class ScopedEnvironment {
 public:
  // A null value removes the variable. The old state is recorded before the change, one entry for
  // each call, even when the same name is set again.
  void Set(const char* name, const char* value) {
    if (const char* old = std::getenv(name)) {
      saved_.push_back({name, std::string(old), true});
    } else {
      saved_.push_back({name, {}, false});
    }
    if (value != nullptr) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedEnvironment() {
    // Goes backwards so that the oldest entry is applied last. If a name was set twice, the first
    // entry holds the value from before this object, and the second only the value set in between.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->had) {
        ::setenv(it->name, it->value.c_str(), 1);
      } else {
        ::unsetenv(it->name);
      }
    }
  }

 private:
  struct Saved {
    // Only the pointer is kept, so the name must outlive this object, as a string literal does.
    const char* name;
    std::string value;
    // Tells a variable that was not set from one that was set to an empty text.
    bool had;
  };
  std::vector<Saved> saved_;
};

TEST(Paths, PersistentFolderFromEnvironmentFollowsTheOrderOfChoice) {
  struct Case {
    const char* own;
    const char* xdg;
    const char* home;
    const char* expected;
  };
  // An empty variable counts as not set, so the next choice is tried. The folder named by
  // RAMAT_PERSISTENT is used as it is, while the other two get \"ramat\" added, without a double
  // slash after \"/xdg/\".
  const Case cases[] = {
      {"/own/place", "/xdg", "/home/u", "/own/place"},
      {nullptr, "/xdg", "/home/u", "/xdg/ramat"},
      {"", "/xdg/", "/home/u", "/xdg/ramat"},
      {nullptr, nullptr, "/home/u", "/home/u/.local/share/ramat"},
      {nullptr, "", "/home/u", "/home/u/.local/share/ramat"},
      {nullptr, "relative/xdg", "/home/u", "/home/u/.local/share/ramat"},  // XDG says: ignore it
  };
  for (const auto& c : cases) {
    // Created anew for each case, so one case cannot leak into the next. All three variables are
    // set or removed, which keeps the values of the machine running the test out of the result.
    ScopedEnvironment environment;
    environment.Set("RAMAT_PERSISTENT", c.own);
    environment.Set("XDG_DATA_HOME", c.xdg);
    environment.Set("HOME", c.home);
    EXPECT_EQ(Paths::PersistentFolderFromEnvironment(), c.expected) << c.expected;
  }
}

}  // namespace
