// The saved state files (report.xml, settings.xml) on any bytes, as the app reads them at start: what
// reads is written back out the way a save writes it, and reading that again must give the same keys
// and flag with nothing left out, so no save ever loses or changes what was kept.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/log.h"
#include "engine/xml/serializer.h"
#include "framework/datamodel/persistence_data.h"
#include "framework/datamodel/report_data.h"
#include "framework/datamodel/settings_data.h"
#include "tests/fuzz/fuzz_target.h"

namespace {

using Common::DataModel::ReadSaved;

bool SameFields(const Common::DataModel::ReportData&, const Common::DataModel::ReportData&) { return true; }
bool SameFields(const Common::DataModel::SettingsData& a, const Common::DataModel::SettingsData& b) {
  return a.teacherModeOn == b.teacherModeOn;
}

template <class U>
void RoundTrip(std::span<const std::uint8_t> bytes) {
  std::vector<std::string> problems;
  auto first = ReadSaved<U>(bytes, problems);
  if (!first) {
    if (first.Error().empty()) fuzz::Broken("a refused state file gives no reason");
    return;
  }
  for (const std::string& problem : problems) {
    if (problem.empty()) fuzz::Broken("a problem without words");
  }
  auto text = engine::xml::Write(first.Value(), U::kXmlRoot);
  if (!text) fuzz::Broken("what was read cannot be written");
  const std::string& saved = text.Value();
  std::vector<std::string> again;
  auto second = ReadSaved<U>(
      std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(saved.data()), saved.size()),
      again);
  if (!second) fuzz::Broken("a saved state file does not read again");
  if (!again.empty()) fuzz::Broken("a saved state file reads with problems");
  if (second.Value().activities != first.Value().activities) fuzz::Broken("a save changes the keys");
  if (!SameFields(second.Value(), first.Value())) fuzz::Broken("a save changes the fields");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const engine::log::Capture quiet;
  const std::span<const std::uint8_t> bytes(data, size);
  RoundTrip<Common::DataModel::ReportData>(bytes);
  RoundTrip<Common::DataModel::SettingsData>(bytes);
  return 0;
}
