/*
 * Writes the record as text: one line for the frame and time, then the events and the sounding
 * voices in the order given. Numbers are cut to a fixed form so that lines can be compared as
 * text.
 */
#include "app/automation/heard_record.h"

#include <cstdio>
#include <filesystem>

namespace app {
namespace {

std::string Seconds(double seconds) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3f", seconds);
  return buf;
}

// Up to three decimals without trailing zeros: "1", "0.5", "0.333".
std::string Level(float value) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3f", static_cast<double>(value));
  std::string text = buf;
  while (text.back() == '0') text.pop_back();
  // The dot ends the loop above, so 100 goes from "100.000" to "100." to "100" and keeps its own
  // zeros.
  if (text.back() == '.') text.pop_back();
  // A value such as -0.0001 prints as "-0.000" and is cut to "-0", which is written as plain zero.
  return text == "-0" ? "0" : text;
}

std::string Stem(const std::string& name) {
  std::string stem = std::filesystem::path(name).stem().string();
  // A clip without a name still gets a word, so its line keeps the same number of columns.
  return stem.empty() ? "(unnamed)" : stem;
}

const char* KindName(engine::VoiceEvent::Kind kind) {
  switch (kind) {
    case engine::VoiceEvent::Kind::Start:
      return "start";
    case engine::VoiceEvent::Kind::Stop:
      return "stop";
    case engine::VoiceEvent::Kind::End:
      return "end";
    case engine::VoiceEvent::Kind::Pause:
      return "pause";
    case engine::VoiceEvent::Kind::Resume:
      return "resume";
  }
  return "?";
}

}  // namespace

std::string FormatHeard(std::int64_t frame, double seconds, const std::vector<engine::VoiceEvent>& events,
                        const std::vector<engine::SoundingVoice>& sounding) {
  std::string out = "frame " + std::to_string(frame) + " time " + Seconds(seconds) + "\n";
  for (const auto& e : events) {
    out +=
        Seconds(e.Seconds()) + " " + KindName(e.kind) + " " + Stem(e.clipName) + " volume=" + Level(e.volume);
    if (e.oneShot) out += " one-shot";
    out += "\n";
  }
  for (const auto& v : sounding) {
    out += "now " + Stem(v.clipName) + " pos=" + Seconds(v.seconds) + " gain=" + Level(v.gain) + "\n";
  }
  return out;
}

}  // namespace app
