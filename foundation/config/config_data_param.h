#pragma once
// The value a configuration setting or var answers with: its name and raw text, converted implicitly
// to the type the caller asks for. A text that does not read as that type logs a warning naming it.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/math.h"

class ConfigDataParam {
 public:
  ConfigDataParam() = default;
  ConfigDataParam(std::string paramName, std::string paramData)
      : name(std::move(paramName)), dataRaw(std::move(paramData)) {}

  std::string name;
  std::string dataRaw;

  // dataRaw without leading and trailing white space.
  std::string data() const;

  // The text trimmed; cannot fail.
  std::string AsString() const { return data(); }
  // True only for "true" in any letter case; anything else is false, without a warning.
  bool AsBool() const;
  // Warning and 0 when the text is not a whole number of the type.
  int AsInt() const;
  unsigned AsUInt() const;
  // Warning and not-a-number when the text is not a decimal number ("." separator).
  float AsFloat() const;
  double AsDouble() const;
  // The text trimmed and split at every ","; pieces are not trimmed and empty pieces stay. An empty
  // text is an empty list.
  std::vector<std::string> AsStringArray() const;
  // Each piece read as its type (white space around it allowed); one bad piece fails the whole list:
  // a warning and an empty list.
  std::vector<bool> AsBoolArray() const;
  std::vector<int> AsIntArray() const;
  std::vector<unsigned> AsUIntArray() const;
  std::vector<float> AsFloatArray() const;
  std::vector<double> AsDoubleArray() const;
  // The first 2, 3 or 4 pieces as floats, further pieces ignored; too few pieces or a bad one give a
  // warning and every component not-a-number.
  engine::Vec2 AsVector2() const;
  engine::Vec3 AsVector3() const;
  engine::Vec4 AsVector4() const;

  // NOLINTBEGIN(google-explicit-constructor): the value converts to whatever its caller asks for
  operator std::string() const { return AsString(); }
  operator bool() const { return AsBool(); }
  operator int() const { return AsInt(); }
  operator unsigned() const { return AsUInt(); }
  operator float() const { return AsFloat(); }
  operator double() const { return AsDouble(); }
  operator std::vector<std::string>() const { return AsStringArray(); }
  operator std::vector<bool>() const { return AsBoolArray(); }
  operator std::vector<int>() const { return AsIntArray(); }
  operator std::vector<unsigned>() const { return AsUIntArray(); }
  operator std::vector<float>() const { return AsFloatArray(); }
  operator std::vector<double>() const { return AsDoubleArray(); }
  operator engine::Vec2() const { return AsVector2(); }
  operator engine::Vec3() const { return AsVector3(); }
  operator engine::Vec4() const { return AsVector4(); }
  // NOLINTEND(google-explicit-constructor)

 private:
  void Warn(std::string_view typeWord) const;
};
