#pragma once
// The two folders the app touches: the read-only shipped data folder and the persistent data folder,
// a path join, and the resolver that keeps every file access inside those two folders.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Paths {
 public:
  // Set from `--data DIR` at start-up (tests set their own). A local folder is stored absolute and
  // normalised; a text holding "://" (a folder reached by URL) is kept as given.
  static void SetShippedDataFolder(std::string_view folder);
  // Empty until set.
  static const std::string& ShippedDataFolder();

  // Set from `--persistent DIR`; an empty text goes back to the environment's choice.
  static void SetPersistentFolder(std::string_view folder);
  // Absolute. The folder is created the first time it is asked for here, as the app's state files
  // are written straight into it. (Checking a path with Resolve never creates it.)
  static const std::string& PersistentFolder();
  // The choice made when nothing was set: RAMAT_PERSISTENT, else $XDG_DATA_HOME/ramat (an absolute
  // XDG_DATA_HOME only), else $HOME/.local/share/ramat. Creates nothing.
  static std::string PersistentFolderFromEnvironment();

  // "a" + "/" + "b" without doubling the separator; an absolute `b` replaces `a`; an empty side
  // gives the other.
  static std::string Join(std::string_view a, std::string_view b);

  // The absolute, normalised form of a local path when it lies inside the shipped data folder or the
  // persistent folder (the folders themselves included); otherwise none, with an error in the log.
  // "." and ".." are applied to the text before the check, so "data/x/../y" is fine and
  // "data/../../etc" is not; a relative path is taken from the working folder like any other.
  // In the persistent folder symbolic links are followed too: a path there whose link (anywhere on the
  // way) leads outside both folders is refused. The shipped folder is the installation's own, and its
  // links are trusted. The answer is the text's form, links not replaced.
  static std::optional<std::string> Resolve(std::string_view path);
};

}  // namespace engine
