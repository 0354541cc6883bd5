/*
 * Reads, replaces, lists and removes files by their resolved paths, mixing POSIX calls with
 * std::filesystem. Read does the actual reading and reports a status; ReadBytes turns that into
 * bytes or none, and ReadText and CopyAside build on it. Write fills a temporary file, syncs it,
 * renames it over the target and then syncs the folder, and RemoveStaleTemporaries looks for the
 * names it uses. Calls share two process-wide counters, one for whole-file reads and one for
 * temporary names.
 */
#include "engine/files/files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/files/paths.h"
#include "engine/log/log.h"
#include "engine/text/numbers.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string Quoted(std::string_view path) { return "'" + std::string(path) + "'"; }

std::string ErrnoText(int error) { return std::strerror(error); }

// write may take only part of the bytes, so the loop goes on from there: 10 bytes with 6 accepted
// leave 4 for the next call. A call interrupted by a signal is repeated.
bool WriteAll(int fd, std::span<const std::uint8_t> bytes, int& error) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = errno;
      return false;
    }
    written += static_cast<std::size_t>(n);
  }
  return true;
}

// "*" matches any run of characters; everything else matches itself.
bool Matches(std::string_view name, std::string_view pattern) {
  // A mismatch goes back to the last star and lets it take one more character. With "*.png" and
  // "x.pn.png", the first try fails at the second dot; the star then grows from "x" to "x.pn" and
  // the rest fits. Only the latest star needs remembering, since an earlier one gains nothing by
  // taking more.
  std::size_t n = 0;
  std::size_t p = 0;
  std::size_t starAt = std::string_view::npos;
  std::size_t resumeAt = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      starAt = p++;
      resumeAt = n;
    } else if (p < pattern.size() && pattern[p] == name[n]) {
      ++p;
      ++n;
    } else if (starAt != std::string_view::npos) {
      p = starAt + 1;
      n = ++resumeAt;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "something else";
}

// The first free name of path + suffix, path + suffix + ".2", ... .
std::string FreeAsideName(const std::string& path, std::string_view suffix) {
  std::string aside = path + std::string(suffix);
  std::error_code error;
  // symlink_status looks at the name itself, so a dangling link counts as taken too. With
  // "a.xml.bad" and "a.xml.bad.2" present, the result is "a.xml.bad.3".
  for (int n = 2; fs::exists(fs::symlink_status(aside, error)); ++n) {
    aside = path + std::string(suffix) + "." + std::to_string(n);
  }
  return aside;
}

void SyncFolder(const fs::path& folder) {
  // Makes the rename itself durable; the data is already in place if this fails.
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool Files::Exists(std::string_view path) {
  auto resolved = Paths::Resolve(path);
  std::error_code error;
  return resolved && fs::is_regular_file(*resolved, error);
}

bool Files::FolderExists(std::string_view path) {
  auto resolved = Paths::Resolve(path);
  std::error_code error;
  return resolved && fs::is_directory(*resolved, error);
}

namespace {
std::uint64_t readCount = 0;
}  // namespace

std::uint64_t Files::ReadCount() { return readCount; }
void Files::CountRead() { ++readCount; }

Files::ReadResult Files::Read(std::string_view path, std::size_t maxBytes) {
  using Status = ReadResult::Status;
  ReadResult result;
  auto fail = [&result](Status status, std::string reason) {
    result.status = status;
    result.reason = std::move(reason);
    return std::move(result);
  };
  auto resolved = Paths::Resolve(path);
  if (!resolved) return fail(Status::Refused, "it lies outside the data folders");
  result.path = *resolved;
  // Not blocking: opening a named pipe to read would otherwise wait for a writer, for ever.
  int fd = ::open(resolved->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    // Opening follows links, so a dangling one also gives ENOENT; lstat looks at the link itself
    // and tells it from a missing file. errno is saved first because lstat may overwrite it.
    const int error = errno;
    struct stat link {};
    if (error == ENOENT && ::lstat(resolved->c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
      return fail(Status::NotAFile, "not a regular file: a symbolic link to nothing");
    }
    return fail(error == ENOENT ? Status::Missing : Status::Failed, ErrnoText(error));
  }
  struct stat info {};
  // Checks the opened descriptor, not the path, so the type and size belong to the very file read
  // below even if the name is replaced meanwhile.
  if (::fstat(fd, &info) != 0) {
    const int error = errno;
    ::close(fd);
    return fail(Status::Failed, ErrnoText(error));
  }
  if (!S_ISREG(info.st_mode)) {
    ::close(fd);
    return fail(Status::NotAFile, std::string("not a regular file: ") + KindOf(info.st_mode));
  }
  auto tooLarge = [&] {
    return "it holds more than the " + std::to_string(maxBytes) + " bytes such a file may";
  };
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
    ::close(fd);
    return fail(Status::TooLarge, tooLarge());
  }
  // The size only guides the reservation; the loop reads to the end of the file. The bytes held
  // never exceed maxBytes, so the subtraction below cannot wrap: with a limit of 100 and 90 held,
  // a chunk of 11 is refused and one of 10 fits.
  result.bytes.reserve(static_cast<std::size_t>(info.st_size));
  std::uint8_t chunk[64 * 1024];
  for (;;) {
    ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      ::close(fd);
      result.bytes.clear();
      return fail(Status::Failed, ErrnoText(error));
    }
    if (n == 0) break;
    // The file may grow while it is read.
    if (static_cast<std::size_t>(n) > maxBytes - result.bytes.size()) {
      ::close(fd);
      result.bytes.clear();
      return fail(Status::TooLarge, tooLarge());
    }
    result.bytes.insert(result.bytes.end(), chunk, chunk + n);
  }
  ::close(fd);
  CountRead();
  result.status = Status::Read;
  return result;
}

std::optional<ByteArray> Files::ReadBytes(std::string_view path) {
  ReadResult read = Read(path);
  switch (read.status) {
    case ReadResult::Status::Read:
      return std::move(read.bytes);
    case ReadResult::Status::Missing:
    case ReadResult::Status::Refused:
      return std::nullopt;
    default:
      log::Error("Could not read " + Quoted(read.path) + ": " + read.reason);
      return std::nullopt;
  }
}

std::optional<std::string> Files::ReadText(std::string_view path) {
  auto bytes = ReadBytes(path);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

bool Files::Write(std::string_view path, std::span<const std::uint8_t> bytes) {
  auto resolved = Paths::Resolve(path);
  if (!resolved) return false;
  const fs::path target(*resolved);
  const fs::path folder = target.parent_path();
  // The counter tells this process's calls apart, and the process number tells processes apart.
  // The file sits in the target's folder because rename works only within one file system.
  static unsigned counter = 0;
  const fs::path temp = folder / ("." + target.filename().string() + ".tmp-" + std::to_string(::getpid()) +
                                  "-" + std::to_string(++counter));

  // The error arrives as an argument, so the caller's errno is read before unlink can change it.
  auto fail = [&](std::string_view what, int error) {
    ::unlink(temp.c_str());
    log::Error("Could not write " + Quoted(*resolved) + ": " + std::string(what) + ": " + ErrnoText(error));
    return false;
  };

  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  // Does not go through `fail`: O_EXCL also fails when the name already exists, and unlinking
  // would then remove a file this call did not make.
  if (fd < 0) {
    int error = errno;
    log::Error("Could not write " + Quoted(*resolved) +
               ": cannot create a temporary file: " + ErrnoText(error));
    return false;
  }
  int error = 0;
  if (!WriteAll(fd, bytes, error)) {
    ::close(fd);
    return fail("writing", error);
  }
  // The data must reach the disk before the rename; otherwise a crash could leave the target's
  // name on an incomplete file.
  if (::fsync(fd) != 0) {
    error = errno;
    ::close(fd);
    return fail("syncing", error);
  }
  // close may report a late write error, so the old file is replaced only after it succeeds.
  if (::close(fd) != 0) return fail("closing", errno);
  if (::rename(temp.c_str(), target.c_str()) != 0) return fail("replacing the old file", errno);
  SyncFolder(folder);
  return true;
}

bool Files::WriteText(std::string_view path, std::string_view text) {
  return Write(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

bool Files::CreateFolders(std::string_view path) {
  auto resolved = Paths::Resolve(path);
  if (!resolved) return false;
  std::error_code error;
  fs::create_directories(*resolved, error);
  if (fs::is_directory(*resolved)) return true;
  log::Error("Could not create the folder " + Quoted(*resolved) + ": " +
             (error ? error.message() : std::string("a file is in the way")));
  return false;
}

std::vector<std::string> Files::ListFiles(std::string_view folder, std::string_view pattern) {
  std::vector<std::string> found;
  auto resolved = Paths::Resolve(folder);
  if (!resolved) return found;
  std::error_code error;
  if (!fs::is_directory(*resolved, error)) return found;
  std::vector<std::string> names;
  // `error` belongs to the walk and `typeError` to one entry: an entry whose type cannot be read
  // is skipped, while a failed step ends the loop and drops the whole list.
  for (fs::directory_iterator it(*resolved, error), end; !error && it != end; it.increment(error)) {
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    std::string name = it->path().filename().string();
    if (!Matches(name, pattern)) continue;
    // A link to a file outside the data folders is no file of the app's (refused and logged).
    if (it->is_symlink(typeError) && !Paths::Resolve(it->path().string())) continue;
    names.push_back(std::move(name));
  }
  if (error) {
    log::Error("Could not list the folder " + Quoted(*resolved) + ": " + error.message());
    return found;
  }
  std::sort(names.begin(), names.end());
  found.reserve(names.size());
  for (const auto& name : names) found.push_back(Paths::Join(*resolved, name));
  return found;
}

bool Files::Delete(std::string_view path) {
  auto resolved = Paths::Resolve(path);
  if (!resolved) return false;
  std::error_code error;
  // This check follows a link but unlink does not: for a link to a file, the link goes and its
  // target stays.
  if (!fs::is_regular_file(*resolved, error)) return false;
  if (::unlink(resolved->c_str()) == 0) return true;
  log::Error("Could not delete " + Quoted(*resolved) + ": " + ErrnoText(errno));
  return false;
}

std::string Files::Extension(std::string_view path) {
  // Cutting at the last slash first keeps a dot in a folder name out: "v1.2/readme" gives an empty
  // string. "a.tar.gz" gives ".gz", and ".hidden" gives the whole name.
  std::size_t slash = path.rfind('/');
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot + 1 == name.size()) return {};
  return std::string(name.substr(dot));
}

bool Files::HasExtension(std::string_view path, std::string_view extension) {
  return Extension(path) == extension;
}

std::optional<std::string> Files::SetAside(std::string_view path, std::string_view suffix) {
  auto resolved = Paths::Resolve(path);
  if (!resolved) return std::nullopt;
  const std::string aside = FreeAsideName(*resolved, suffix);
  if (::rename(resolved->c_str(), aside.c_str()) != 0) {
    log::Error("Could not set " + Quoted(*resolved) + " aside: " + ErrnoText(errno));
    return std::nullopt;
  }
  return aside;
}

std::optional<std::string> Files::CopyAside(std::string_view path, std::string_view suffix) {
  auto resolved = Paths::Resolve(path);
  if (!resolved) return std::nullopt;
  const std::optional<ByteArray> bytes = ReadBytes(*resolved);
  // ReadBytes says nothing about a missing file, so this line reports that case; for other
  // failures it follows the line ReadBytes logs.
  if (!bytes) {
    log::Error("Could not keep a copy of " + Quoted(*resolved) + ": it cannot be read");
    return std::nullopt;
  }
  const std::string aside = FreeAsideName(*resolved, suffix);
  if (!Write(aside, *bytes)) return std::nullopt;
  return aside;
}

int Files::RemoveStaleTemporaries(std::string_view path) {
  auto resolved = Paths::Resolve(path);
  if (!resolved) return 0;
  const fs::path target(*resolved);
  const std::string prefix = "." + target.filename().string() + ".tmp-";
  int removed = 0;
  std::error_code error;
  for (fs::directory_iterator it(target.parent_path(), error), end; !error && it != end;
       it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.rfind(prefix, 0) != 0) continue;
    // ".NAME.tmp-PID-N": a process that is still running may be writing it.
    const std::string_view rest = std::string_view(name).substr(prefix.size());
    // For ".save.xml.tmp-4321-7", `rest` is "4321-7", the dash is at 4 and the number is 4321.
    // Zero and negative numbers must be skipped before kill, which would take them as process
    // groups.
    const std::size_t dash = rest.find('-');
    const auto pid = text::ParseInt(rest.substr(0, dash));
    if (dash == std::string_view::npos || !pid || *pid <= 0) continue;
    // Signal 0 sends nothing and only asks whether the process exists; EPERM means it does, but we
    // may not signal it. Files carrying our own number are removed too, so call this only when no
    // Write to the same path is under way.
    if (*pid != ::getpid() && (::kill(*pid, 0) == 0 || errno == EPERM)) continue;
    std::error_code typeError;
    if (!it->is_regular_file(typeError) || it->is_symlink(typeError)) continue;
    if (::unlink(it->path().c_str()) == 0) {
      ++removed;
      log::Info("Removed " + Quoted(it->path().string()) + ", left by a save that was cut short");
    }
  }
  return removed;
}

}  // namespace engine
