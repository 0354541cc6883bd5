/*
 * Checks how Uri reads a text, either an address with a scheme or a bare local path, and what its
 * accessors then answer. A table covers single inputs, and the other tests cover the round trip
 * through escaped text, relative paths and the empty value. The escaped form from AbsoluteUri and
 * the plain form from LocalPath must describe the same file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/files/uri.h"

namespace {

using engine::Uri;

TEST(Uri, ReadsUrlsAndLocalPaths) {
  // One input and the five answers expected for it. localPath is empty for rows whose scheme is
  // not file, and extension keeps its dot.
  struct Case {
    const char* text;
    const char* scheme;
    const char* absolute;
    const char* localPath;
    const char* extension;
    bool allowed;
  };
  const Case cases[] = {
      {"/data/a_1_1_1/xmls/config.xml", "file", "file:///data/a_1_1_1/xmls/config.xml",
       "/data/a_1_1_1/xmls/config.xml", ".xml", true},
      {"/home/a b/p#1?.png", "file", "file:///home/a%20b/p%231%3F.png", "/home/a b/p#1?.png", ".png", true},
      {"/p/ñ.mp3", "file", "file:///p/%C3%B1.mp3", "/p/ñ.mp3", ".mp3", true},
      {"/p/100%.png", "file", "file:///p/100%25.png", "/p/100%.png", ".png", true},
      {"/p/./a/../b.xml", "file", "file:///p/b.xml", "/p/b.xml", ".xml", true},
      {"file:///home/a%20b/c.png", "file", "file:///home/a%20b/c.png", "/home/a b/c.png", ".png", true},
      {"file://localhost/x/y.mp3", "file", "file:///x/y.mp3", "/x/y.mp3", ".mp3", true},
      {"file://host/x/y.mp3", "file", "file://host/x/y.mp3", "//host/x/y.mp3", ".mp3", true},
      {"FILE:///x", "file", "file:///x", "/x", "", true},
      {"jar:file:///app.apk!/assets/config.xml", "jar", "jar:file:///app.apk!/assets/config.xml", "", ".xml",
       true},
      {"http://example.org/a/b.xml?v=1", "http", "http://example.org/a/b.xml?v=1", "", ".xml", true},
      {"HTTPS://example.org/", "https", "https://example.org/", "", "", true},
      {"ftp://example.org/a.b/c", "ftp", "ftp://example.org/a.b/c", "", "", true},
      {"content://media/1.png", "content", "content://media/1.png", "", ".png", false},
      {"res://host//a", "res", "res://host//a", "", "", false},
  };
  // In a bare path '%' is an ordinary character, so "100%.png" escapes to "100%25.png", while
  // "%20" in a file address reads back as a space. Non-ASCII letters are escaped per UTF-8 byte:
  // "ñ" becomes "%C3%B1". A dot in a folder name gives no extension, as "a.b/c" shows.
  for (const auto& c : cases) {
    Uri uri(c.text);
    EXPECT_EQ(uri.Scheme(), c.scheme) << c.text;
    EXPECT_EQ(uri.AbsoluteUri(), c.absolute) << c.text;
    EXPECT_EQ(uri.LocalPath(), c.localPath) << c.text;
    EXPECT_EQ(uri.Extension(), c.extension) << c.text;
    EXPECT_EQ(uri.HasAllowedScheme(), c.allowed) << c.text;
  }
}

TEST(Uri, EscapedTextReadsBackToTheSamePath) {
  // The path holds a space, a non-ASCII letter and '%', '#' and '?', which would change the
  // meaning of an address if left unescaped.
  Uri fromPath = Uri::FromPath("/p/a b/ñ%#?.png");
  Uri again(fromPath.AbsoluteUri());
  EXPECT_EQ(again.LocalPath(), "/p/a b/ñ%#?.png");
  EXPECT_EQ(again, fromPath);
  // ToString shows the unescaped form, unlike AbsoluteUri.
  EXPECT_EQ(fromPath.ToString(), "file:///p/a b/ñ%#?.png");
}

TEST(Uri, RelativePathIsTakenFromTheWorkingFolder) {
  Uri uri("textures/es/a.png");
  // The expected path is built from the working folder at run time, so the test passes wherever it
  // is started.
  EXPECT_EQ(uri.LocalPath(), (std::filesystem::current_path() / "textures/es/a.png").string());
  EXPECT_TRUE(uri.IsFile());
}

TEST(Uri, EmptyTextIsAnEmptyUri) {
  Uri uri("");
  EXPECT_TRUE(uri.IsEmpty());
  EXPECT_FALSE(uri.HasAllowedScheme());
  EXPECT_EQ(uri.AbsoluteUri(), "");
  EXPECT_TRUE(Uri().IsEmpty());
}

}  // namespace
