#pragma once
// What the automation word "heard" writes: the sound events since the last record, then the voices
// sounding now, in lines a script's checks can match.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/mixer.h"

namespace app {

// "frame F time T", then "T KIND CLIP volume=V" per event ("one-shot" added for one-shots; KIND one
// of start, stop, end, pause, resume), then "now CLIP pos=P gain=G" per voice sounding. Times and
// positions are seconds with three decimals, volumes and gains at most three; a clip is named by
// the stem of its name ("sounds/Bell.mp3" is "Bell").
std::string FormatHeard(std::int64_t frame, double seconds, const std::vector<engine::VoiceEvent>& events,
                        const std::vector<engine::SoundingVoice>& sounding);

}  // namespace app
