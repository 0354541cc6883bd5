/*
 * Converts field values to and from their XML text and records the Mapper's failures. Each
 * FromText answers false on text it cannot read and then leaves the value alone, which lets a
 * field keep its default. The Mapper turns that answer into a message through FailValue.
 */
#include "engine/xml/mapper.h"

#include <cmath>
#include <limits>

#include "engine/text/numbers.h"
#include "engine/text/strings.h"

namespace engine::xml::detail {
namespace {

// XML Schema spells the special float values its own way.
template <class Real>
bool SpecialReal(std::string_view text, Real& value) {
  text = text::Trim(text);
  if (text == "INF") {
    value = std::numeric_limits<Real>::infinity();
  } else if (text == "-INF") {
    value = -std::numeric_limits<Real>::infinity();
  } else if (text == "NaN") {
    value = std::numeric_limits<Real>::quiet_NaN();
  } else {
    return false;
  }
  return true;
}

// Expects a value that is not finite; any other would come out as an infinity. NaN is tested first
// because it compares false with 0 and would be written as "INF".
template <class Real>
std::string SpecialRealText(Real value) {
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-INF" : "INF";
}

template <class T>
bool Assign(std::optional<T> parsed, T& value) {
  if (!parsed) return false;
  value = *parsed;
  return true;
}

}  // namespace

// Case matters but outer whitespace does not: " 1 " reads as true, "True" is refused.
bool FromText(std::string_view text, bool& value) {
  text = text::Trim(text);
  if (text == "true" || text == "1") {
    value = true;
  } else if (text == "false" || text == "0") {
    value = false;
  } else {
    return false;
  }
  return true;
}

bool FromText(std::string_view text, int& value) { return Assign(text::ParseInt(text), value); }
bool FromText(std::string_view text, unsigned& value) { return Assign(text::ParseUInt(text), value); }
bool FromText(std::string_view text, std::int64_t& value) { return Assign(text::ParseInt64(text), value); }

// The special spellings are tried first; when none matches, value is still untouched and the
// ordinary number parser decides.
bool FromText(std::string_view text, float& value) {
  return SpecialReal(text, value) || Assign(text::ParseFloat(text), value);
}

bool FromText(std::string_view text, double& value) {
  return SpecialReal(text, value) || Assign(text::ParseDouble(text), value);
}

bool FromText(std::string_view text, std::string& value) {
  value = std::string(text);
  return true;
}

std::string ToText(bool value) { return value ? "true" : "false"; }
std::string ToText(int value) { return std::to_string(value); }
std::string ToText(unsigned value) { return std::to_string(value); }
std::string ToText(std::int64_t value) { return std::to_string(value); }
std::string ToText(float value) {
  return std::isfinite(value) ? text::FormatFloat(value) : SpecialRealText(value);
}
std::string ToText(double value) {
  return std::isfinite(value) ? text::FormatDouble(value) : SpecialRealText(value);
}

}  // namespace engine::xml::detail

namespace engine::xml {

// An empty error string means success, so an empty message is replaced, or the failure would go
// unnoticed. Nested mappers share the same string, which keeps the first failure across the whole
// object tree.
void Mapper::Fail(std::string message) {
  if (error_->empty()) *error_ = message.empty() ? std::string("invalid data") : std::move(message);
}

void Mapper::FailValue(std::string_view text, std::string_view typeName, std::string_view where) {
  Fail("\"" + std::string(text) + "\" is not a valid " + std::string(typeName) + " in " + std::string(where));
}

}  // namespace engine::xml
