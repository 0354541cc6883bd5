/*
 * Runs one request and polls it frame by frame. Start without skipQueue hands the download to the
 * manager, whose main queue later calls Start(true); that raises OnInit, checks the scheme, builds
 * the request and leaves a Wait coroutine polling it. Stop, Dispose and the timeout act through
 * shared fields (mustStop_, www_, currentTime_), which Wait reads after a frame to choose how to
 * end. The object must be owned by a shared_ptr, because starting it calls shared_from_this.
 */
#include "foundation/downloads/download.h"

#include <algorithm>
#include <utility>

#include "engine/log/log.h"
#include "foundation/downloads/download_manager.h"

Download::Download(engine::Uri uri, PriorityType priority) {
  if (uri.IsEmpty()) {
    engine::log::Error("Download: Empty url");
    priority_ = priority;
    return;
  }
  Download::Initialize(std::move(uri), priority);
}

Download::~Download() = default;

void Download::Initialize(engine::Uri uri, PriorityType priority) {
  uri_ = std::move(uri);
  priority_ = priority;
}

void Download::Start(bool skipQueue) {
  mustStop_ = false;
  if (!skipQueue) {
    DownloadManager* manager = DownloadManager::Instance();
    if (manager == nullptr) {
      engine::log::Error("Download: no world runs downloads, so '" + uri_.ToString() + "' cannot start");
      return;
    }
    manager->AddDownload(shared_from_this());
    return;
  }

  // Set before OnInit is raised: a listener that adds another download makes the queue pick its
  // next item, and that pick must pass over this one.
  started_ = true;
  DownloadInit();
  const std::string& scheme = uri_.Scheme();
  const bool allowed =
      std::find(ALLOWED_PROTOCOLS.begin(), ALLOWED_PROTOCOLS.end(), scheme) != ALLOWED_PROTOCOLS.end();
  if (!allowed) {
    Refuse("The web request cannot be built because the URI is not valid: '" + uri_.ToString() + "'");
    return;
  }
  BuildRequest();
  StartDownload();
}

void Download::Refuse(const std::string& reason) {
  engine::log::Error(reason);
  if (OnError.HasListeners()) OnError.Raise(*this, reason);
  // Set after the listeners ran, as in Wait. The queue's manager looks at IsDone a frame after the
  // error, when this is already true.
  isDone_ = true;
}

void Download::Stop() {
  mustStop_ = true;
  www_.reset();
}

void Download::Dispose() { www_.reset(); }

void Download::Destroy() {
  OnInit.Clear();
  OnProgress.Clear();
  OnError.Clear();
  OnCompleted.Clear();
  Dispose();
}

float Download::Progress() const {
  if (isDone_) return 1.f;
  return www_ ? www_->Progress() : 0.f;
}

std::optional<std::string> Download::Error() const {
  if (!www_) return std::nullopt;
  return www_->Error();
}

std::optional<std::map<std::string, std::string>> Download::ResponseHeaders() const {
  if (!www_) return std::nullopt;
  return www_->ResponseHeaders();
}

// The span owns nothing: copy what must outlast the request, which Stop, Dispose and Destroy
// release.
std::optional<std::span<const std::uint8_t>> Download::Bytes() const {
  if (!www_) return std::nullopt;
  return std::span<const std::uint8_t>(www_->Bytes());
}

std::optional<std::size_t> Download::Size() const {
  if (!www_) return std::nullopt;
  return www_->Size();
}

void Download::BuildRequest() { www_.emplace(uri_); }

void Download::StartDownload() {
  isDone_ = false;
  currentTime_ = 0;
  DownloadManager* manager = DownloadManager::Instance();
  if (manager == nullptr) {
    engine::log::Error("Download: no world runs downloads, so '" + uri_.ToString() + "' cannot be polled");
    return;
  }
  manager->StartCoroutine(Wait(shared_from_this()));
}

void Download::DownloadInit() { OnInit.Raise(*this); }

void Download::DownloadProgress() { OnProgress.Raise(*this, Progress()); }

void Download::DownloadError() { DownloadError(www_ ? www_->Error() : std::string()); }

void Download::DownloadError(const std::string& errorMessage) {
  if (OnError.HasListeners()) {
    OnError.Raise(*this, errorMessage);
  } else {
    engine::log::Error("Error Downloading: '" + errorMessage + "'. URL: '" + uri_.ToString() + "'");
  }
}

void Download::DownloadCompleted() { OnCompleted.Raise(*this); }

// `self` keeps the download alive while the manager polls it, whoever else lets it go.
engine::Routine Download::Wait(std::shared_ptr<Download> self) {
  co_await engine::NextFrame();
  // With a timeout of 3, the loop is entered with currentTime_ at 0, raises OnProgress three times
  // while the count goes 1, 2, 3, and then leaves as timed out. www_ is tested before IsDone
  // because the request may have been released since the last frame.
  while (!mustStop_ && !IsTimeout() && www_ && !www_->IsDone()) {
    DownloadProgress();
    co_await engine::NextFrame();
    ++currentTime_;
  }
  if (IsTimeout()) {
    if (www_) www_->Abort();
    DownloadError("Request timed out");
    isDone_ = true;
    co_return;
  }
  // Comes before the test for a missing request: Stop releases the request too, and would
  // otherwise be reported as a disposal.
  if (mustStop_) co_return;
  if (!www_) {
    // Disposed while it ran: cancelled, never a success.
    if (OnError.HasListeners()) OnError.Raise(*this, std::string(kDisposedText));
    isDone_ = true;
    co_return;
  }
  DownloadProgress();
  if (!www_->Error().empty()) {
    DownloadError();
  } else {
    DownloadCompleted();
  }
  isDone_ = true;
  // This may drop the last reference and destroy the object, so no member may be touched after it.
  self.reset();
}
