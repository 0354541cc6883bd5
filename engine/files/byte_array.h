#pragma once
// The bytes of a whole file or response, as the files module hands them out.
// Pictures, clips and XML take them as they are; text is the same bytes read as UTF-8.

#include <cstdint>
#include <vector>

namespace engine {

using ByteArray = std::vector<std::uint8_t>;

}  // namespace engine
