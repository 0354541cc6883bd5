/*
 * Converts the text of one setting or var into typed values. Scalar numbers are parsed from
 * dataRaw, while lists and vectors split the trimmed text at commas and parse the pieces. A failed
 * number, list or vector logs through Warn and answers a fallback: 0 for integers, NaN for
 * floating-point values and vectors, an empty list for arrays. AsBool and AsStringArray never
 * warn.
 */
#include "foundation/config/config_data_param.h"

#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <string_view>

#include "engine/log/log.h"
#include "engine/text/casing.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"

namespace {

// Stricter than AsBool: a word such as "yes" is no value here, so it fails a whole list, while
// AsBool simply reads it as false.
std::optional<bool> ParseBool(std::string_view piece) {
  const std::string word = engine::text::ToLower(engine::text::Trim(piece));
  if (word == "true") return true;
  if (word == "false") return false;
  return std::nullopt;
}

template <class V, class Parse>
std::optional<std::vector<V>> ParseAll(const std::vector<std::string>& pieces, Parse parse) {
  std::vector<V> out;
  out.reserve(pieces.size());
  for (const auto& piece : pieces) {
    auto value = parse(piece);
    // All or nothing: "1,x,3" gives no list rather than 1 and 3, so positions never shift
    // unnoticed.
    if (!value) return std::nullopt;
    out.push_back(*value);
  }
  return out;
}

template <std::size_t N>
std::optional<std::array<float, N>> ParseFloats(const std::vector<std::string>& pieces) {
  // Too few pieces fail, but extra ones are ignored: "1,2,3" read with N = 2 gives 1 and 2.
  if (pieces.size() < N) return std::nullopt;
  std::array<float, N> out{};
  for (std::size_t i = 0; i < N; ++i) {
    auto value = engine::text::ParseFloat(engine::text::Trim(pieces[i]));
    if (!value) return std::nullopt;
    out[i] = *value;
  }
  return out;
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

}  // namespace

std::string ConfigDataParam::data() const { return std::string(engine::text::Trim(dataRaw)); }

// The wording is the same for an empty text and for one that is present but does not parse.
void ConfigDataParam::Warn(std::string_view typeWord) const {
  engine::log::Warning("Config Query Error: Asking for the " + std::string(typeWord) + " named \"" + name +
                       "\", not found in the XML.");
}

bool ConfigDataParam::AsBool() const { return engine::text::ToLower(data()) == "true"; }

int ConfigDataParam::AsInt() const {
  // Testing the optional lets a real "0" through without a warning; only a failed parse reaches
  // the fallback 0.
  if (auto value = engine::text::ParseInt(dataRaw)) return *value;
  Warn("int");
  return 0;
}

unsigned ConfigDataParam::AsUInt() const {
  if (auto value = engine::text::ParseUInt(dataRaw)) return *value;
  Warn("uint");
  return 0;
}

float ConfigDataParam::AsFloat() const {
  if (auto value = engine::text::ParseFloat(dataRaw)) return *value;
  Warn("float");
  // NaN compares unequal even to itself, so a caller has to detect this fallback with std::isnan,
  // not with ==.
  return kNaN;
}

double ConfigDataParam::AsDouble() const {
  if (auto value = engine::text::ParseDouble(dataRaw)) return *value;
  Warn("double");
  return std::numeric_limits<double>::quiet_NaN();
}

std::vector<std::string> ConfigDataParam::AsStringArray() const {
  const std::string text = data();
  // A missing or empty value is the list's empty value, not a list of one empty text.
  if (text.empty()) return {};
  return engine::text::Split(text, ',');
}

std::vector<bool> ConfigDataParam::AsBoolArray() const {
  // One bad piece, as in "true,maybe", empties the whole answer, so the warning is the only sign
  // that something was there.
  if (auto values = ParseAll<bool>(engine::text::Split(data(), ','), ParseBool)) return *values;
  Warn("bool[]");
  return {};
}

std::vector<int> ConfigDataParam::AsIntArray() const {
  if (auto values = ParseAll<int>(engine::text::Split(data(), ','),
                                  [](const std::string& piece) { return engine::text::ParseInt(piece); })) {
    return *values;
  }
  Warn("int[]");
  return {};
}

std::vector<unsigned> ConfigDataParam::AsUIntArray() const {
  if (auto values = ParseAll<unsigned>(engine::text::Split(data(), ','), [](const std::string& piece) {
        return engine::text::ParseUInt(piece);
      })) {
    return *values;
  }
  Warn("uint[]");
  return {};
}

std::vector<float> ConfigDataParam::AsFloatArray() const {
  if (auto values = ParseAll<float>(engine::text::Split(data(), ','), [](const std::string& piece) {
        return engine::text::ParseFloat(piece);
      })) {
    return *values;
  }
  Warn("float[]");
  return {};
}

std::vector<double> ConfigDataParam::AsDoubleArray() const {
  if (auto values = ParseAll<double>(engine::text::Split(data(), ','), [](const std::string& piece) {
        return engine::text::ParseDouble(piece);
      })) {
    return *values;
  }
  Warn("double[]");
  return {};
}

engine::Vec2 ConfigDataParam::AsVector2() const {
  // A single bad component voids the others: "1,x" answers NaN for both, not 1 and NaN.
  if (auto v = ParseFloats<2>(engine::text::Split(data(), ','))) return {(*v)[0], (*v)[1]};
  Warn("Vector2");
  return {kNaN, kNaN};
}

engine::Vec3 ConfigDataParam::AsVector3() const {
  if (auto v = ParseFloats<3>(engine::text::Split(data(), ','))) return {(*v)[0], (*v)[1], (*v)[2]};
  Warn("Vector3");
  return {kNaN, kNaN, kNaN};
}

engine::Vec4 ConfigDataParam::AsVector4() const {
  // "1,2,3" is one piece short, so it warns and answers four NaN instead of filling w with zero.
  if (auto v = ParseFloats<4>(engine::text::Split(data(), ','))) return {(*v)[0], (*v)[1], (*v)[2], (*v)[3]};
  Warn("Vector4");
  return {kNaN, kNaN, kNaN, kNaN};
}
