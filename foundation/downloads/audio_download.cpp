/*
 * Fetches an MP3 and turns the response into a sound clip, leaving queueing, the request and
 * polling to the base download. Start turns away other extensions before the base is reached, and
 * the completion step decodes the bytes before listeners hear of success.
 */
#include "foundation/downloads/audio_download.h"

#include <filesystem>
#include <utility>

std::shared_ptr<AudioDownload> AudioDownload::Create(engine::Uri uri, bool threeD, bool stream,
                                                     AudioType audioType, PriorityType priority) {
  return std::shared_ptr<AudioDownload>(
      new AudioDownload(std::move(uri), threeD, stream, audioType, priority));
}

AudioDownload::AudioDownload(engine::Uri uri, bool threeD, bool stream, AudioType audioType,
                             PriorityType priority)
    : Download(std::move(uri), priority), threeD_(threeD), stream_(stream), audioType_(audioType) {}

void AudioDownload::Start(bool skipQueue) {
  const std::string extension = Uri().Extension();
  if (extension != ".mp3") {
    MarkStarted();
    // Raised even for a refusal: the manager counts an item up on this event and down after its
    // end, so the two stay paired.
    DownloadInit();
    Refuse("Streaming of '" + extension + "' is not supported on this platform");
    return;
  }
  Download::Start(skipQueue);
}

void AudioDownload::Destroy() {
  OnAudioCompleted.Clear();
  clip_.reset();
  Download::Destroy();
}

void AudioDownload::DownloadCompleted() {
  const auto bytes = Bytes();
  // Decoding comes before the base raises OnCompleted, so its listeners already find the clip. A
  // path ending in music/theme.mp3 names it "theme".
  if (bytes) clip_ = engine::AudioClip::FromMp3(*bytes, std::filesystem::path(Uri().Path()).stem().string());
  if (!clip_) {
    DownloadError("The response is not an MP3 clip");
    return;
  }
  Download::DownloadCompleted();
  OnAudioCompleted.Raise(*this, clip_);
}
