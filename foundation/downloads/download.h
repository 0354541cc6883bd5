#pragma once
// One request for one resource by URI (a shipped data file by path, a "file:" or "jar:" address),
// polled once a frame on the download manager until done, with start, progress, error and completion.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/events/event.h"
#include "engine/files/uri.h"
#include "engine/files/web_request.h"
#include "engine/time/routine.h"

// Downloads are shared: the queue that runs one, the manager's wait step and the caller all hold it.
// Every kind is made by its static Create, so that it can hand itself to the download manager.
//
// Life: created → started (OnInit) → polled (one OnProgress a frame) → done (IsDone), with exactly one
// of OnError or the completion events, which come before IsDone turns true. A download that cannot
// start (an address whose scheme is not accepted, an audio file that is not ".mp3") logs why, raises
// OnError to its listeners and is done at once. One whose request is disposed while it runs ends on its
// next frame as cancelled: done, no completion event, and OnError("Request disposed") to its listeners.
class Download : public std::enable_shared_from_this<Download> {
 public:
  enum class PriorityType { High = 0, Normal = 1 };

  using InitHandler = std::function<void(Download& sender)>;
  using ProgressHandler = std::function<void(Download& sender, float progress)>;
  using ErrorHandler = std::function<void(Download& sender, const std::string& errorMessage)>;
  using CompleteHandler = std::function<void(Download& sender)>;

  static constexpr std::array<std::string_view, 5> ALLOWED_PROTOCOLS = {"http", "https", "file", "ftp",
                                                                        "jar"};
  static constexpr std::string_view kDisposedText = "Request disposed";

  virtual ~Download();
  Download(const Download&) = delete;
  Download& operator=(const Download&) = delete;

  engine::Event<Download&> OnInit;
  engine::Event<Download&, float> OnProgress;
  engine::Event<Download&, const std::string&> OnError;
  engine::Event<Download&> OnCompleted;

  virtual void Initialize(engine::Uri uri, PriorityType priority);
  // Without skipQueue the download joins the download manager's main queue, which starts it in turn;
  // with it, the download starts now.
  virtual void Start(bool skipQueue = false);
  // The wait ends on its next frame without any event, and the download never finishes.
  void Stop();
  // Releases the request; a running download then ends as cancelled on its next frame.
  virtual void Dispose();
  // Drops every listener of the four events, then disposes.
  virtual void Destroy();

  int Id() const { return id_; }
  void SetId(int id) { id_ = id; }
  PriorityType Priority() const { return priority_; }
  const engine::Uri& Uri() const { return uri_; }
  std::string Url() const { return GetUrl(uri_); }
  static std::string GetUrl(const engine::Uri& uri) { return uri.AbsoluteUri(); }
  // Polled frames after the first that the request may take; 0 means no limit.
  int Timeout() const { return timeout_; }
  void SetTimeout(int frames) { timeout_ = frames; }
  bool IsTimeout() const { return timeout_ > 0 && currentTime_ >= timeout_; }
  bool Started() const { return started_; }
  bool IsDone() const { return isDone_; }
  // 1 once done; before that the request's own progress, and 0 while there is none.
  float Progress() const;

  // From the request; none while there is no request.
  std::optional<std::string> Error() const;
  std::optional<std::map<std::string, std::string>> ResponseHeaders() const;
  std::optional<std::span<const std::uint8_t>> Bytes() const;
  std::optional<std::size_t> Size() const;

 protected:
  Download(engine::Uri uri, PriorityType priority);

  virtual void BuildRequest();
  virtual void StartDownload();
  virtual void DownloadInit();
  virtual void DownloadProgress();
  // With the request's error text.
  void DownloadError();
  // Raises OnError when anyone listens, otherwise logs "Error Downloading: '...'. URL: '...'".
  virtual void DownloadError(const std::string& errorMessage);
  virtual void DownloadCompleted();

  // A started download that cannot go on: the reason is logged as an error and given to the OnError
  // listeners, then the download is done.
  void Refuse(const std::string& reason);

  engine::WebRequest* Request() { return www_ ? &*www_ : nullptr; }
  void ReleaseRequest() { www_.reset(); }
  void MarkStarted() { started_ = true; }

 private:
  engine::Routine Wait(std::shared_ptr<Download> self);

  engine::Uri uri_;
  int id_ = 0;
  PriorityType priority_ = PriorityType::Normal;
  std::optional<engine::WebRequest> www_;
  int timeout_ = 0;
  int currentTime_ = 0;
  bool started_ = false;
  bool isDone_ = false;
  bool mustStop_ = false;
};
