/*
 * Checks how the text of one configuration entry converts to each supported type, and what is
 * logged when it cannot be read. A table gives a type word, a raw text, the expected result and
 * whether a warning is due. Convert picks the C++ type from that word and lets the implicit
 * conversion run, then the Show overloads turn the result into text, so a single loop can compare
 * numbers, lists and vectors alike.
 */
#include "foundation/config/config_data_param.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/math/math.h"
#include "engine/text/numbers.h"

namespace {

std::string Show(float v) { return engine::text::FormatFloat(v); }
std::string Show(double v) { return engine::text::FormatDouble(v); }
std::string Show(int v) { return std::to_string(v); }
std::string Show(unsigned v) { return std::to_string(v); }
std::string Show(bool v) { return v ? "true" : "false"; }
std::string Show(const std::string& v) { return "'" + v + "'"; }
// Joins with "|" rather than the comma of the input, so an element that is empty or keeps its
// spaces stays visible: "1,,3" as strings shows as ['1'|''|'3']. The cast to T gives a plain bool
// for vector<bool>, whose elements need not be one in every standard library.
template <class T>
std::string Show(const std::vector<T>& values) {
  std::string out = "[";
  for (std::size_t i = 0; i < values.size(); ++i) out += (i > 0 ? "|" : "") + Show(static_cast<T>(values[i]));
  return out + "]";
}
std::string Show(engine::Vec2 v) { return "(" + Show(v.x) + ", " + Show(v.y) + ")"; }
std::string Show(engine::Vec3 v) { return "(" + Show(v.x) + ", " + Show(v.y) + ", " + Show(v.z) + ")"; }
std::string Show(engine::Vec4 v) {
  return "(" + Show(v.x) + ", " + Show(v.y) + ", " + Show(v.z) + ", " + Show(v.w) + ")";
}

// Converts the way callers do, by assigning to the type asked for; `type` is the warning's type word.
std::string Convert(const std::string& type, const ConfigDataParam& param) {
  if (type == "string") {
    // The declared type of v selects the conversion; with auto, v would just be another
    // ConfigDataParam and nothing would be converted. The same holds in each branch below.
    std::string v = param;
    return Show(v);
  }
  if (type == "bool") {
    bool v = param;
    return Show(v);
  }
  if (type == "int") {
    int v = param;
    return Show(v);
  }
  if (type == "uint") {
    unsigned v = param;
    return Show(v);
  }
  if (type == "float") {
    float v = param;
    return Show(v);
  }
  if (type == "double") {
    double v = param;
    return Show(v);
  }
  if (type == "string[]") {
    std::vector<std::string> v = param;
    return Show(v);
  }
  if (type == "bool[]") {
    std::vector<bool> v = param;
    return Show(v);
  }
  if (type == "int[]") {
    std::vector<int> v = param;
    return Show(v);
  }
  if (type == "uint[]") {
    std::vector<unsigned> v = param;
    return Show(v);
  }
  if (type == "float[]") {
    std::vector<float> v = param;
    return Show(v);
  }
  if (type == "double[]") {
    std::vector<double> v = param;
    return Show(v);
  }
  if (type == "Vector2") {
    engine::Vec2 v = param;
    return Show(v);
  }
  if (type == "Vector3") {
    engine::Vec3 v = param;
    return Show(v);
  }
  if (type == "Vector4") {
    engine::Vec4 v = param;
    return Show(v);
  }
  // A type word without a branch fails the test instead of passing unnoticed with an empty result.
  ADD_FAILURE() << "no conversion " << type;
  return {};
}

TEST(ConfigDataParam, ConvertsTheTrimmedTextAndWarnsByTypeWhenItDoesNotRead) {
  struct Case {
    std::string type;
    std::string raw;
    std::string expected;
    bool warns;
  };
  // Failed reads give 0 for whole numbers, NaN for float, double and every vector component, and
  // an empty list for arrays. A single bool never warns, since anything but "true" in any case is
  // false, yet one bad element spoils a bool[]. Only the whole text is trimmed for string[], so "
  // a , b " becomes "a , b" and splits into "a " and " b". Vectors ignore surplus components but
  // fail on too few. 2147483648 is one more than a 32-bit int holds.
  const Case cases[] = {
      {"string", "  a b \t", "'a b'", false},
      {"string", "", "''", false},
      {"bool", " True ", "true", false},
      {"bool", "TRUE", "true", false},
      {"bool", "yes", "false", false},
      {"bool", "1", "false", false},
      {"bool", "", "false", false},
      {"int", " 42 ", "42", false},
      {"int", "+7", "7", false},
      {"int", "-12", "-12", false},
      {"int", "4.2", "0", true},
      {"int", "1e3", "0", true},
      {"int", "2147483648", "0", true},
      {"int", "", "0", true},
      {"uint", "4294967295", "4294967295", false},
      {"uint", "-1", "0", true},
      {"float", " 2.5 ", "2.5", false},
      {"float", "1e3", "1000", false},
      {"float", "3,5", "NaN", true},
      {"float", "abc", "NaN", true},
      {"float", "", "NaN", true},
      {"double", "0.1", "0.1", false},
      {"double", "0.1.2", "NaN", true},
      {"string[]", "1,,3", "['1'|''|'3']", false},
      {"string[]", " a , b ", "['a '|' b']", false},
      {"string[]", "", "[]", false},
      {"bool[]", "true, FALSE ,True", "[true|false|true]", false},
      {"bool[]", "true,yes", "[]", true},
      {"int[]", "1, 2 ,3", "[1|2|3]", false},
      {"int[]", "1,,3", "[]", true},
      {"int[]", "", "[]", true},
      {"uint[]", "1,2", "[1|2]", false},
      {"uint[]", "1,-2", "[]", true},
      {"float[]", "0.5, 1", "[0.5|1]", false},
      {"float[]", "0.5;1", "[]", true},
      {"double[]", "1.5", "[1.5]", false},
      {"double[]", "1.5,x", "[]", true},
      {"Vector2", "1, 2", "(1, 2)", false},
      {"Vector2", "1", "(NaN, NaN)", true},
      {"Vector3", "1,2", "(NaN, NaN, NaN)", true},
      {"Vector3", "1,2,3,4", "(1, 2, 3)", false},
      {"Vector3", "1,x,3", "(NaN, NaN, NaN)", true},
      {"Vector4", " 1,2,3,4 ", "(1, 2, 3, 4)", false},
      {"Vector4", "1,2,3,4,5", "(1, 2, 3, 4)", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type + " from '" + c.raw + "'");
    // Created anew for each case and before the conversion, so its entries belong to this case
    // alone.
    engine::log::Capture log;
    const ConfigDataParam param("count", c.raw);
    EXPECT_EQ(Convert(c.type, param), c.expected);
    if (c.warns) {
      // Stops here on a wrong count, because the next lines index the first entry. Exactly one
      // warning is due even when a list holds several elements.
      ASSERT_EQ(log.Entries().size(), 1u);
      EXPECT_EQ(log.Entries()[0].level, engine::log::Level::Warning);
      EXPECT_EQ(log.Entries()[0].message,
                "Config Query Error: Asking for the " + c.type + " named \"count\", not found in the XML.");
    } else {
      EXPECT_TRUE(log.Entries().empty());
    }
  }
}

TEST(ConfigDataParam, DataIsTheRawTextTrimmed) {
  const ConfigDataParam param("name", " \n value \t");
  EXPECT_EQ(param.name, "name");
  // The raw text keeps its spaces, tab and line break; only data() leaves them out, and only at
  // the ends.
  EXPECT_EQ(param.dataRaw, " \n value \t");
  EXPECT_EQ(param.data(), "value");
}

}  // namespace
