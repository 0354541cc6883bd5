/*
 * Links device and mixer both ways; whichever is destroyed first clears the other's pointer.
 */
#include "engine/audio/audio_device.h"

#include "engine/audio/mixer.h"

namespace engine {

AudioDevice::AudioDevice(Mixer& mixer) : mixer_(&mixer) { mixer.device_ = this; }

AudioDevice::~AudioDevice() {
  if (mixer_ != nullptr && mixer_->device_ == this) {
    mixer_->device_ = nullptr;
  }
}

}  // namespace engine
