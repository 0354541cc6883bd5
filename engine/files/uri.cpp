/*
 * Splits a URL text or local path once, at construction, into a scheme, a decoded path and two
 * full texts, one escaped and one readable. The constructor sends any text without a scheme to
 * FromPath; file URLs get a normalised path, while other schemes keep theirs as written apart from
 * decoding. Equality compares the escaped text, so the way Encode writes a character also decides
 * which locations count as equal.
 */
#include "engine/files/uri.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

bool IsSchemeText(std::string_view text, std::size_t colon) {
  // Two characters at least, so that a one-letter drive name is never taken for a scheme.
  if (colon < 2) return false;
  auto isAlpha = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  if (!isAlpha(text[0])) return false;
  for (std::size_t i = 1; i < colon; ++i) {
    char c = text[i];
    if (!isAlpha(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.') return false;
  }
  return true;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Decodes one pass only: "%2541" becomes "%41", not "A". A '%' without two hex digits after it is
// kept as it stands.
std::string Decode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
      out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// A path is escaped whole; a URL text is taken as already escaped, so its "%", "?", "#", "[" and "]"
// keep their meaning and only what may never stand in a URL is escaped.
std::string Encode(std::string_view text, bool alreadyEscaped) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    // Unsigned, so that bytes above 0x7f compare as large values and the shift below gives an
    // index from 0 to 15 where char is signed.
    auto byte = static_cast<unsigned char>(c);
    bool plain = byte > 0x20 && byte < 0x7f && c != '"' && c != '<' && c != '>' && c != '\\' && c != '^' &&
                 c != '`' && c != '{' && c != '|' && c != '}' &&
                 (alreadyEscaped || (c != '%' && c != '?' && c != '#' && c != '[' && c != ']'));
    if (plain) {
      out += c;
    } else {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0xf];
    }
  }
  return out;
}

std::string WithoutQuery(std::string_view text) {
  return std::string(text.substr(0, text.find_first_of("?#")));
}

// "." and ".." are applied on the text alone, without looking at the disk. An empty path becomes
// the root.
std::string NormalisedPath(std::string_view path) {
  std::string text = std::filesystem::path(path).lexically_normal().string();
  return text.empty() ? std::string("/") : text;
}

}  // namespace

Uri::Uri(std::string_view text) {
  std::size_t colon = text.find(':');
  // The colon must end a valid scheme, so "my file:1.png" is a local path: the space cannot be
  // part of a scheme.
  if (text.empty() || text.front() == '/' || colon == std::string_view::npos || !IsSchemeText(text, colon)) {
    if (!text.empty()) *this = FromPath(text);
    return;
  }
  scheme_ = std::string(text.substr(0, colon));
  std::transform(scheme_.begin(), scheme_.end(), scheme_.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  std::string_view rest = text.substr(colon + 1);

  if (scheme_ == "file") {
    std::string host;
    std::string_view pathPart = rest;
    if (rest.substr(0, 2) == "//") {
      std::size_t slash = rest.find('/', 2);
      host =
          std::string(rest.substr(2, slash == std::string_view::npos ? std::string_view::npos : slash - 2));
      pathPart = slash == std::string_view::npos ? std::string_view() : rest.substr(slash);
    }
    if (host == "localhost") host.clear();
    // The order matters. The query is cut before decoding, so an escaped "%3F" stays part of the
    // name; normalising comes last, so an escaped ".." is applied too. "/a%20b/../c.png?x" becomes
    // "/c.png".
    path_ = NormalisedPath(Decode(WithoutQuery(pathPart)));
    localPath_ = host.empty() ? path_ : "//" + host + path_;
    text_ = "file://" + host + path_;
    absolute_ = "file://" + host + Encode(path_, false);
    return;
  }

  if (rest.substr(0, 2) == "//") {
    std::size_t slash = rest.find('/', 2);
    path_ = slash == std::string_view::npos ? std::string() : Decode(WithoutQuery(rest.substr(slash)));
  } else {
    path_ = Decode(WithoutQuery(rest));
  }
  text_ = scheme_ + ":" + Decode(rest);
  absolute_ = scheme_ + ":" + Encode(rest, true);
}

Uri Uri::FromPath(std::string_view path) {
  Uri uri;
  if (path.empty()) return uri;
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(std::filesystem::path(path), error);
  uri.scheme_ = "file";
  uri.path_ = NormalisedPath(error ? std::string(path) : absolute.string());
  uri.localPath_ = uri.path_;
  uri.text_ = "file://" + uri.path_;
  uri.absolute_ = "file://" + Encode(uri.path_, false);
  return uri;
}

bool Uri::HasAllowedScheme() const {
  return std::find(kAllowedSchemes.begin(), kAllowedSchemes.end(), scheme_) != kAllowedSchemes.end();
}

// "a.tar.gz" gives ".gz", "name." gives nothing, and ".hidden" gives ".hidden", as a leading dot
// counts like any other.
std::string Uri::Extension() const {
  std::size_t slash = path_.rfind('/');
  std::string_view name =
      slash == std::string::npos ? std::string_view(path_) : std::string_view(path_).substr(slash + 1);
  std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot + 1 == name.size()) return {};
  return std::string(name.substr(dot));
}

}  // namespace engine
