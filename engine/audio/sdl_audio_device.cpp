#include "engine/audio/sdl_audio_device.h"

#include <SDL.h>

#include <cstring>
#include <string>

#include "engine/audio/mixer.h"
#include "engine/log/log.h"

namespace engine {

SdlAudioDevice::SdlAudioDevice(Mixer& mixer) : AudioDevice(mixer) {}

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(Mixer& mixer) {
  std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice(mixer));
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    // The game plays on in silence through the null device: a warning, not an error.
    log::Warning(std::string("Cannot start audio: ") + SDL_GetError() + "; the game plays without sound");
    return nullptr;
  }
  device->subsystem_ = true;
  SDL_AudioSpec want{};
  want.freq = Mixer::kFrequency;
  want.format = AUDIO_F32SYS;
  want.channels = Mixer::kChannels;
  want.samples = 1024;
  want.callback = &SdlAudioDevice::Callback;
  want.userdata = device.get();
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts from our format to whatever the hardware takes.
  device->id_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device->id_ == 0) {
    log::Warning(std::string("Cannot open the audio device: ") + SDL_GetError() +
                 "; the game plays without sound");
    return nullptr;
  }
  log::Info(std::string("Audio output through ") + SDL_GetCurrentAudioDriver());
  SDL_PauseAudioDevice(device->id_, 0);
  return device;
}

SdlAudioDevice::~SdlAudioDevice() {
  // Closing waits for a running callback, so none can reach the mixer after this.
  if (id_ != 0) {
    SDL_CloseAudioDevice(id_);
  }
  if (subsystem_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

void SdlAudioDevice::Lock() {
  if (id_ != 0) {
    SDL_LockAudioDevice(id_);
  }
}

void SdlAudioDevice::Unlock() {
  if (id_ != 0) {
    SDL_UnlockAudioDevice(id_);
  }
}

void SdlAudioDevice::Callback(void* user, Uint8* stream, int length) {
  // SDL holds the device lock while it calls us, so Commit() never meets a mix halfway.
  auto* self = static_cast<SdlAudioDevice*>(user);
  Mixer* mixer = self->AttachedMixer();
  const int frames = length / static_cast<int>(sizeof(float) * Mixer::kChannels);
  if (mixer == nullptr) {
    std::memset(stream, 0, static_cast<std::size_t>(length));
    return;
  }
  mixer->Mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace engine
