// An activity's three documents (activity.xml, config.xml, texts.xml) on any bytes, through the
// readers the shell and the activity base use, and the parts of them read later on.

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/log/log.h"
#include "framework/logic/activity.h"
#include "tests/fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const engine::log::Capture quiet;
  const std::span<const std::uint8_t> bytes(data, size);
  using Common::Logic::Activity;

  if (auto listing = Activity::LoadData(bytes)) {
    (void)listing->Offset();
    (void)listing->Title()["es"];
    (void)listing->Instructions()["ca"];
  } else if (listing.Error().empty()) {
    fuzz::Broken("a refused activity.xml gives no reason");
  }

  if (auto config = Activity::LoadConfig(bytes)) {
    for (const auto& texture : config->Textures()) (void)texture.Path()["es"];
    for (const auto& audio : config->Audios()) (void)audio.Path()["ca"];
    if (!config->Vars().empty() && config->GetVar(config->Vars().front().Name()) == nullptr)
      fuzz::Broken("a var is not found by its own name");
  } else if (config.Error().empty()) {
    fuzz::Broken("a refused config.xml gives no reason");
  }

  if (auto texts = Activity::LoadLocale(bytes)) {
    for (const auto& group : texts->TextGroups()) {
      if (texts->GetGroup(group.id) == nullptr) fuzz::Broken("a text group is not found by its own id");
    }
  } else if (texts.Error().empty()) {
    fuzz::Broken("a refused texts.xml gives no reason");
  }
  return 0;
}
