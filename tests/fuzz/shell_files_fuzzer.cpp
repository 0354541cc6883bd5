// The shell's own documents on any bytes: config.xml, with every path it tags expanded as the app
// expands them, and the app's texts.xml with its cultures.

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/display/platform.h"
#include "engine/log/log.h"
#include "engine/xml/serializer.h"
#include "foundation/config/config.h"
#include "foundation/config/config_data.h"
#include "foundation/locale/locale_data.h"
#include "tests/fuzz/fuzz_target.h"

// Both readers get the same bytes, so one input tries each of them. Refusing the input is a fair
// answer, but refusing it without a reason is not.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const engine::log::Capture quiet;
  const std::span<const std::uint8_t> bytes(data, size);

  if (auto config = engine::xml::Read<ConfigData>(bytes, ConfigData::kXmlRoot)) {
    ConfigData& store = config.Value();
    for (const auto& path : store.Paths()) {
      store.AddPath(path.Tag(), Config::ResolvePath(path.Value(), &store, engine::CurrentPlatform()));
    }
    // Uses each tag the way a path in the app would: a tag "pictures" is resolved as
    // "$pictures$/x.png". The result is dropped, since only getting through the expansion matters
    // here.
    for (const auto& path : store.Paths()) {
      (void)Config::ResolvePath("$" + path.Tag() + "$/x.png", &store, engine::CurrentPlatform());
    }
  } else if (config.Error().empty()) {
    fuzz::Broken("a refused config.xml gives no reason");
  }

  if (auto texts = engine::xml::Read<LocaleData>(bytes, LocaleData::kXmlRoot)) {
    (void)texts->DefaultCulture().CultureInfo();
    for (const auto& culture : texts->AvailableCultures()) (void)culture.CultureInfo();
    for (const auto& group : texts->TextGroups()) {
      // Ids may repeat in the input, so this asks only that some group is found, not that it is
      // this one.
      if (texts->GetGroup(group.id) == nullptr) fuzz::Broken("a text group is not found by its own id");
    }
  } else if (texts.Error().empty()) {
    fuzz::Broken("a refused texts.xml gives no reason");
  }
  return 0;
}
