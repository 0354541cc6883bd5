#pragma once
// A location by URI: a local file ("file:///abs/path"), a file inside a package ("jar:...!/entry"),
// or a remote address. Built from a URL text or a local path; gives the absolute text and local path.

#include <array>
#include <string>
#include <string_view>

namespace engine {

class Uri {
 public:
  // The schemes a request may name; compared exactly with Scheme(), which is always lower case.
  static constexpr std::array<std::string_view, 5> kAllowedSchemes = {"http", "https", "file", "ftp", "jar"};

  Uri() = default;  // empty: no scheme, no text
  // A text that starts with a scheme and a colon ("file:", "jar:", "http:", "content:") is a URL;
  // any other text is a local path (see FromPath). Percent escapes in a URL are decoded.
  explicit Uri(std::string_view text);
  // A local path, made absolute from the working folder and normalised ("." and ".." applied).
  static Uri FromPath(std::string_view path);

  bool IsEmpty() const { return scheme_.empty(); }
  // Lower case, without the colon: "file", "jar", "http".
  const std::string& Scheme() const { return scheme_; }
  bool IsFile() const { return scheme_ == "file"; }
  bool HasAllowedScheme() const;

  // The escaped text: "file:///home/a%20b/c.png". Spaces, '%', '?', '#', control characters and
  // bytes outside ASCII are written as %XX.
  const std::string& AbsoluteUri() const { return absolute_; }
  // For a file URI the unescaped absolute path ("/home/a b/c.png"); a file URI that names another
  // host gives "//host/path", which is no local file. Empty for every other scheme.
  const std::string& LocalPath() const { return localPath_; }
  // The unescaped path part: the local path of a file URI, the path after the host of a hierarchical
  // URL ("http://host/a/b.xml" gives "/a/b.xml"), and everything after the colon of any other one
  // ("jar:file:///p.apk!/a.xml" gives "file:///p.apk!/a.xml"), without query or fragment.
  const std::string& Path() const { return path_; }
  // The last "." part of the path's last segment, dot included (".mp3"); empty when there is none.
  std::string Extension() const;
  // The unescaped text, for log lines.
  const std::string& ToString() const { return text_; }

  friend bool operator==(const Uri& a, const Uri& b) { return a.absolute_ == b.absolute_; }

 private:
  std::string scheme_;
  std::string absolute_;
  std::string text_;
  std::string localPath_;
  std::string path_;
};

}  // namespace engine
