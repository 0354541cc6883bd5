#pragma once
// A download whose result is a sound clip decoded from an MP3 file. Only addresses ending in ".mp3"
// are fetched; any other ends at once with an error, so a queue holding one still goes on.

#include <functional>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/events/event.h"
#include "foundation/downloads/download.h"

class AudioDownload : public Download {
 public:
  enum class AudioType { MPEG };

  using AudioCompleteHandler =
      std::function<void(AudioDownload& sender, const std::shared_ptr<engine::AudioClip>& clip)>;

  // Clips are decoded whole and play without position, so `threeD` and `stream` are kept for the
  // callers that name them and change nothing.
  static std::shared_ptr<AudioDownload> Create(engine::Uri uri, bool threeD = true, bool stream = false,
                                               AudioType audioType = AudioType::MPEG,
                                               PriorityType priority = PriorityType::Normal);

  // After OnCompleted, on success only.
  engine::Event<AudioDownload&, const std::shared_ptr<engine::AudioClip>&> OnAudioCompleted;

  // None until the download succeeds, and once destroyed.
  const std::shared_ptr<engine::AudioClip>& AudioClip() const { return clip_; }
  bool ThreeD() const { return threeD_; }
  bool Stream() const { return stream_; }
  AudioType GetAudioType() const { return audioType_; }

  // Refuses an address whose extension is not exactly ".mp3": logs "Streaming of '<extension>' is not
  // supported on this platform", gives that to the OnError listeners and is done.
  void Start(bool skipQueue = false) override;
  // Drops OnAudioCompleted's listeners and lets the clip go, then the base Destroy.
  void Destroy() override;

 protected:
  AudioDownload(engine::Uri uri, bool threeD, bool stream, AudioType audioType, PriorityType priority);
  // A response that does not decode ends with an error, not a completion.
  void DownloadCompleted() override;

 private:
  bool threeD_;
  bool stream_;
  AudioType audioType_;
  std::shared_ptr<engine::AudioClip> clip_;
};
