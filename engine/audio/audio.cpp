#include "engine/audio/audio.h"

#include "engine/audio/sdl_audio_device.h"

namespace engine {

Audio::Audio(World& world) : world_(world) {
  UseNullDevice();
  hook_ = world_.AddHook(Phase::EndOfFrame, kHookOrder, [this] { EndOfFrame(); });
}

Audio::~Audio() {
  world_.RemoveHook(hook_);
  device_.reset();
}

bool Audio::UseSdlDevice() {
  if (usingSdlDevice()) {
    return true;
  }
  // The mixer takes one device at a time: the null one lets go before the platform's attaches.
  device_.reset();
  nullDevice_ = nullptr;
  auto sdl = SdlAudioDevice::Open(mixer_);
  if (sdl == nullptr) {
    // The game goes on in silence, maybe for hours: the sound is mixed but not kept.
    UseNullDevice(false);
    return false;
  }
  device_ = std::move(sdl);
  return true;
}

void Audio::UseNullDevice(bool keepOutput) {
  device_.reset();
  auto device = std::make_unique<NullAudioDevice>(mixer_, keepOutput);
  nullDevice_ = device.get();
  device_ = std::move(device);
}

void Audio::EndOfFrame() {
  mixer_.Commit();
  device_->Advance(world_.clock().unscaledDeltaTime);
}

}  // namespace engine
