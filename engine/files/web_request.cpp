/*
 * Serves file reads as requests that finish at a frame pump. The constructor works out the local
 * path or a refusal through Target and registers the state; PumpAll later hands it to Complete,
 * which checks the path and reads the bytes in one go. The handle owns the state and the registry
 * holds it weakly, so dropping or disposing a request is enough to cancel it. Refusals wait in the
 * state until completion, so that callers see failures and successes with the same timing.
 */
#include "engine/files/web_request.h"

#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/files/files.h"
#include "engine/files/paths.h"

namespace engine {

struct WebRequest::State {
  // Number of the pump that completes the request: one made after pump 4 stores 5, and the next
  // PumpAll counts up to 5 and finishes it.
  std::uint64_t madeBeforePump = 0;
  bool done = false;
  // Set at creation when the request can never succeed; reported at completion like any failure.
  std::string refusal;
  // Where to read, not yet checked against the permitted folders; Complete passes it through
  // Paths::Resolve before it touches the file.
  std::string localPath;
  std::string error;
  ByteArray bytes;
};

namespace {

namespace fs = std::filesystem;

struct Registry {
  std::uint64_t pumps = 0;
  // Weak, so that the registry never keeps a response alive; expired entries are dropped by the
  // next pump.
  std::vector<std::weak_ptr<WebRequest::State>> waiting;
};

Registry& GetRegistry() {
  static Registry registry;
  return registry;
}

const std::string& DisposedText() {
  static const std::string text = "Request disposed";
  return text;
}

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// Where a local read will look, or why the request cannot succeed.
void Target(const Uri& uri, WebRequest::State& state) {
  if (uri.IsEmpty()) {
    state.refusal = "Cannot request an empty address";
    return;
  }
  const std::string& scheme = uri.Scheme();
  if (scheme == "http" || scheme == "https" || scheme == "ftp") {
    state.refusal = "Cannot request " + Quoted(uri.ToString()) +
                    ": the app contacts no server, it reads only file and jar addresses";
    return;
  }
  if (scheme == "file") {
    state.localPath = uri.LocalPath();
    return;
  }
  if (scheme != "jar") {
    state.refusal =
        "Cannot request " + Quoted(uri.ToString()) + ": the scheme " + Quoted(scheme) + " is not supported";
    return;
  }
  // Split the escaped text, so that each part is unescaped exactly once.
  const std::string_view inner = std::string_view(uri.AbsoluteUri()).substr(uri.Scheme().size() + 1);
  std::size_t bang = inner.find("!/");
  Uri archive(inner.substr(0, bang));
  if (bang == std::string::npos || !archive.IsFile()) {
    state.refusal =
        "Cannot request " + Quoted(uri.ToString()) + ": a jar address is 'jar:file:///package!/entry'";
    return;
  }
  std::error_code error;
  if (fs::is_regular_file(archive.LocalPath(), error)) {
    state.refusal = "Cannot request " + Quoted(uri.ToString()) +
                    ": reading inside a packed archive is not supported, unpack it to a folder";
    return;
  }
  // The entry read as an absolute path cannot climb above the package folder.
  const std::string entry = Uri("file:///" + std::string(inner.substr(bang + 2))).LocalPath();
  state.localPath = archive.LocalPath() + entry;
}

void Complete(WebRequest::State& state) {
  // Set first, so that each early return below leaves a finished request with its error.
  state.done = true;
  if (!state.refusal.empty()) {
    state.error = state.refusal;
    return;
  }
  // The file is looked up now and not at creation, so one written in between is still found.
  auto resolved = Paths::Resolve(state.localPath);
  if (!resolved) {
    state.error = "Refused " + Quoted(state.localPath) +
                  ": it is outside the shipped data folder and the persistent data folder";
    return;
  }
  std::error_code error;
  if (!fs::exists(*resolved, error)) {
    state.error = "File not found: " + Quoted(*resolved);
    return;
  }
  if (!fs::is_regular_file(*resolved, error)) {
    state.error = "Cannot read " + Quoted(*resolved) + ": it is not a file";
    return;
  }
  auto bytes = Files::ReadBytes(*resolved);
  if (!bytes) {
    state.error = "Could not read " + Quoted(*resolved);
    return;
  }
  state.bytes = std::move(*bytes);
}

}  // namespace

WebRequest::WebRequest(const Uri& uri) : uri_(uri), state_(std::make_shared<State>()) {
  Registry& registry = GetRegistry();
  state_->madeBeforePump = registry.pumps + 1;
  Target(uri_, *state_);
  // Registered even when Target refused it, because the refusal is reported by the pump.
  registry.waiting.push_back(state_);
}

WebRequest::WebRequest(std::string_view urlOrPath) : WebRequest(Uri(urlOrPath)) {}

WebRequest::~WebRequest() = default;
WebRequest::WebRequest(WebRequest&&) noexcept = default;
WebRequest& WebRequest::operator=(WebRequest&&) noexcept = default;

void WebRequest::PumpAll() {
  Registry& registry = GetRegistry();
  // Counted before the comparison, so that requests made since the last pump are due now.
  ++registry.pumps;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < registry.waiting.size(); ++i) {
    std::shared_ptr<State> state = registry.waiting[i].lock();
    // Disposed, destroyed and aborted requests fall out here without a read.
    if (!state || state->done) continue;
    if (state->madeBeforePump <= registry.pumps) {
      Complete(*state);
      continue;
    }
    // Entries still waiting move to the front in order, and the resize below cuts off the rest.
    if (kept != i) registry.waiting[kept] = std::move(registry.waiting[i]);
    ++kept;
  }
  registry.waiting.resize(kept);
}

std::size_t WebRequest::PendingCount() {
  std::size_t count = 0;
  for (const auto& weak : GetRegistry().waiting) {
    auto state = weak.lock();
    if (state && !state->done) ++count;
  }
  return count;
}

// A null state means disposed or moved from, and counts as done.
bool WebRequest::IsDone() const { return !state_ || state_->done; }

float WebRequest::Progress() const { return IsDone() ? 1.f : 0.f; }

// The reference points into the state, so it must not be used after Dispose or after the request
// is gone.
const std::string& WebRequest::Error() const { return state_ ? state_->error : DisposedText(); }

const ByteArray& WebRequest::Bytes() const {
  static const ByteArray kNone;
  return state_ ? state_->bytes : kNone;
}

std::string WebRequest::Text() const {
  const ByteArray& bytes = Bytes();
  return std::string(bytes.begin(), bytes.end());
}

std::size_t WebRequest::Size() const { return Bytes().size(); }

const std::map<std::string, std::string>& WebRequest::ResponseHeaders() const {
  static const std::map<std::string, std::string> kNone;
  return kNone;
}

void WebRequest::Abort() {
  if (!state_ || state_->done) return;
  // PumpAll skips states marked done, so the file is not read afterwards.
  state_->done = true;
  state_->error = "Request aborted";
}

void WebRequest::Dispose() { state_.reset(); }

}  // namespace engine
