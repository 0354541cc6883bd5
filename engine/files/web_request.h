#pragma once
// A polled GET of a local file by URL: "file:" addresses, "jar:" addresses into an unpacked package
// folder, and plain local paths. It completes on a later frame, never inside the call that made it.

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/files/byte_array.h"
#include "engine/files/uri.h"

namespace engine {

// Timing rule, which the download pacing relies on: the frame loop calls WebRequest::PumpAll() once
// at the very start of every frame, before input. A request is done after the first pump that
// follows its creation, and not before: one made anywhere in frame N (or before the first frame)
// reports IsDone() from the pump that opens frame N+1 (or the first frame) on. Failures follow the
// same rule, so a caller polling once per frame always sees "not done" in the frame it asked.
//
// The app contacts no server: "http", "https" and "ftp" requests, and any other scheme, finish with
// an error text. Local reads are confined to the shipped and persistent data folders (Paths::Resolve).
// A "jar:file:///folder!/entry" address reads "entry" under "folder", a package unpacked on disk;
// packed archives themselves are not read.
//
// The request is a movable handle; a moved-from request reads as disposed.
class WebRequest {
 public:
  explicit WebRequest(const Uri& uri);
  // A URL text or a local path, as Uri reads it.
  explicit WebRequest(std::string_view urlOrPath);
  ~WebRequest();
  WebRequest(WebRequest&&) noexcept;
  WebRequest& operator=(WebRequest&&) noexcept;
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  // Completes every request made before this call. Allocates nothing when none is waiting.
  static void PumpAll();
  // Requests neither done nor aborted.
  static std::size_t PendingCount();

  const Uri& GetUri() const { return uri_; }
  bool IsDone() const;
  // 0 while waiting, 1 once done (with or without an error).
  float Progress() const;
  // Empty when there is no error. Set once done; an aborted or disposed request always has one.
  const std::string& Error() const;
  // The whole response once done without error; empty otherwise.
  const ByteArray& Bytes() const;
  // The bytes read as UTF-8, as they are: a byte-order mark is kept.
  std::string Text() const;
  std::size_t Size() const;
  // Local reads carry no headers, so this is always empty.
  const std::map<std::string, std::string>& ResponseHeaders() const;

  // A waiting request becomes done with the error "Request aborted" and never reports success;
  // a finished one is left as it is.
  void Abort();
  // Aborts and releases the response. Afterwards the request is done with the error
  // "Request disposed" and no bytes.
  void Dispose();

  struct State;

 private:
  Uri uri_;
  std::shared_ptr<State> state_;
};

}  // namespace engine
