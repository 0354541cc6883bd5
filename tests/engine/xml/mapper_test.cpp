/*
 * Checks the Mapper, which moves fields between structs and XML through one Serialize method that
 * serves both directions. Write runs Serialize to produce the text; Read parses the text, checks
 * the root name and runs the same method to fill an object. A value that does not fit leaves an
 * error, usually with the path to the value, and the whole result fails. The structs at the top
 * are sample data covering the supported layouts, and their equality operators let round trips
 * compare whole objects.
 */
#include "engine/xml/mapper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/xml/serializer.h"

namespace engine::xml {
namespace {

// Data classes shaped like the app's own files.

struct ConfigEntry {
  std::string name;
  std::string value;
  // The name goes into an attribute and the value is the element's own text, so an entry has no
  // child elements.
  void Serialize(Mapper& m) {
    m.Attribute("name", name);
    m.Text(value);
  }
  bool operator==(const ConfigEntry&) const = default;
};

struct ConfigData {
  std::vector<ConfigEntry> settings;
  std::vector<ConfigEntry> vars;
  // Each list has a wrapper element and an item name. Both hold the same entry type, and only
  // these names keep them apart in the file.
  void Serialize(Mapper& m) {
    m.List("settings", "setting", settings);
    m.List("vars", "var", vars);
  }
};

// Stored entirely in attributes. One that is missing from the document leaves its field at 0.
struct ActivityKey {
  int category = 0;
  int level = 0;
  int id = 0;
  void Serialize(Mapper& m) {
    m.Attribute("category", category);
    m.Attribute("level", level);
    m.Attribute("id", id);
  }
  bool operator==(const ActivityKey&) const = default;
};

struct PersistenceData {
  std::vector<ActivityKey> activities;
  void Serialize(Mapper& m) { m.List("activities", "activity", activities); }
};

struct SettingsData : PersistenceData {
  bool teacherModeOn = false;
  void Serialize(Mapper& m) {
    // Serialize is not virtual and this one hides the base version, so the base fields are mapped
    // only through this explicit call. Coming first, it also puts the activities ahead of
    // teacherModeOn in the file.
    PersistenceData::Serialize(m);
    m.Element("teacherModeOn", teacherModeOn);
  }
};

enum class Direction { Left, Right };
// The table works both ways, from name to value when reading and from value to name when writing.
constexpr EnumName<Direction> kDirectionNames[] = {{"left", Direction::Left}, {"right", Direction::Right}};

enum class ElementType { Start, Empty, Rect, Curve };
// The names in the file are not the numeric values of the enumerators: Start is 0 in C++ but "-1"
// in the file, and Empty is 1 but "0". Writing the number itself would give the wrong type on the
// next read.
constexpr EnumName<ElementType> kElementTypeNames[] = {{"-1", ElementType::Start},
                                                       {"0", ElementType::Empty},
                                                       {"1", ElementType::Rect},
                                                       {"2", ElementType::Curve}};

struct Cell {
  ElementType type = ElementType::Empty;
  std::string rotation = "Up";
  void Serialize(Mapper& m) {
    m.Attribute("type", type, kElementTypeNames);
    m.Attribute("rotation", rotation);
  }
  bool operator==(const Cell&) const = default;
};

// Mixes attributes, a wrapped list and lists without a wrapper in one element.
struct Level {
  int id = 0;
  Direction sheepDirection = Direction::Left;
  std::vector<int> eggs;
  std::vector<Cell> items;
  std::vector<Direction> turns;
  void Serialize(Mapper& m) {
    m.Attribute("id", id);
    m.Attribute("sheep_direction", sheepDirection, kDirectionNames);
    // Repeated puts the egg elements directly into the level, with no wrapper around them. A level
    // without eggs therefore leaves no trace of the list in the file.
    m.Repeated("egg", eggs);
    m.List("items", "item", items);
    m.Repeated("turn", turns, kDirectionNames);
  }
  bool operator==(const Level&) const = default;
};

struct LevelsData {
  std::vector<Level> levels;
  void Serialize(Mapper& m) { m.Repeated("level", levels); }
};

// Holds one field of each supported kind. The defaults matter, because the tests on missing parts
// compare against them.
struct Values {
  bool flag = false;
  int count = 0;
  unsigned big = 0;
  std::int64_t wide = 0;
  float scale = 1.0f;
  double ratio = 0.0;
  std::string label = "default";
  // An optional tells an absent element from an empty one: without a value nothing needs to be
  // written, while an empty string gives an empty note element.
  std::optional<std::string> note;
  std::optional<int> limit;
  Direction direction = Direction::Left;
  ActivityKey key;
  void Serialize(Mapper& m) {
    m.Element("flag", flag);
    m.Element("count", count);
    m.Element("big", big);
    m.Element("wide", wide);
    m.Element("scale", scale);
    m.Element("ratio", ratio);
    m.Element("label", label);
    m.Element("note", note);
    // An attribute mapped after several elements. It still belongs to the opening tag of the whole
    // object, so the Mapper has to accept attributes at any point in Serialize.
    m.Attribute("limit", limit);
    m.Element("direction", direction, kDirectionNames);
    m.Element("key", key);
  }
  bool operator==(const Values&) const = default;
};

TEST(XmlMapper, WritesTheFileLayoutWithFullEndTags) {
  // Even an empty list writes its wrapper. Read back, that wrapper means "no items", whereas a
  // missing one would leave the list at its default.
  SettingsData empty;
  const auto emptyText = Write(empty, "data");
  ASSERT_TRUE(emptyText.Ok()) << emptyText.Error();
  // The text is compared as a whole, so indentation, attribute order, the full end tags and the
  // last line break are all fixed here.
  EXPECT_EQ(emptyText.Value(),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
            "<data>\n"
            "  <activities></activities>\n"
            "  <teacherModeOn>false</teacherModeOn>\n"
            "</data>\n");

  SettingsData settings;
  settings.activities = {{1, 2, 3}, {4, 1, 1}};
  settings.teacherModeOn = true;
  const auto text = Write(settings, "data");
  ASSERT_TRUE(text.Ok()) << text.Error();
  EXPECT_EQ(text.Value(),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
            "<data>\n"
            "  <activities>\n"
            "    <activity category=\"1\" level=\"2\" id=\"3\"></activity>\n"
            "    <activity category=\"4\" level=\"1\" id=\"1\"></activity>\n"
            "  </activities>\n"
            "  <teacherModeOn>true</teacherModeOn>\n"
            "</data>\n");
  EXPECT_EQ(text.Value().find("xmlns"), std::string::npos);
}

TEST(XmlMapper, RoundTripsEveryKindOfField) {
  Values values;
  values.flag = true;
  values.count = -42;
  // Above 2147483647, the largest int, so it comes back only if it is handled as unsigned
  // throughout.
  values.big = 4000000000u;
  // Needs more than 32 bits, so a detour through int would lose it.
  values.wide = -9000000000LL;
  // A float cannot hold 0.1 exactly. The writer must give the short "0.1" and not the longer
  // decimal expansion, and that must read back to the same float.
  values.scale = 0.1f;
  // One third has no finite decimal form, so the comparison below holds only if enough digits are
  // written to restore the same double.
  values.ratio = 1.0 / 3;
  values.label = "  Tom & \"Jerry\" <ñ>  ";
  // Set to an empty string and not left unset, so the round trip must bring back a value that is
  // present but empty.
  values.note = "";
  values.limit = 7;
  values.direction = Direction::Right;
  values.key = {8, 3, 2};
  const auto text = Write(values, "values");
  ASSERT_TRUE(text.Ok()) << text.Error();
  EXPECT_NE(text.Value().find("<scale>0.1</scale>"), std::string::npos) << text.Value();
  EXPECT_NE(text.Value().find("<direction>right</direction>"), std::string::npos) << text.Value();
  EXPECT_NE(text.Value().find("<note></note>"), std::string::npos) << text.Value();
  const auto back = Read<Values>(text.Value(), "values");
  ASSERT_TRUE(back.Ok()) << back.Error();
  EXPECT_TRUE(back.Value() == values) << text.Value();

  LevelsData levels;
  // The first level has eggs and items but no turns, the second only turns, so each list is
  // checked both filled and empty.
  levels.levels = {
      {1, Direction::Right, {3, 1, 2}, {{ElementType::Start, "Down"}, {ElementType::Curve, "Left"}}, {}},
      {2, Direction::Left, {}, {}, {Direction::Right, Direction::Left}}};
  const auto levelsText = Write(levels, "levels");
  ASSERT_TRUE(levelsText.Ok()) << levelsText.Error();
  EXPECT_NE(levelsText.Value().find("<item type=\"-1\" rotation=\"Down\"></item>"), std::string::npos)
      << levelsText.Value();
  const auto levelsBack = Read<LevelsData>(levelsText.Value(), "levels");
  ASSERT_TRUE(levelsBack.Ok()) << levelsBack.Error();
  EXPECT_EQ(levelsBack->levels, levels.levels) << levelsText.Value();
}

TEST(XmlMapper, ReadsTheAppsConfigShape) {
  const auto config = Read<ConfigData>(
      "<config>\n"
      "  <settings>\n"
      "    <setting name=\"show_cursor\">true</setting>\n"
      "    <setting name=\"resolution\"> 1024x768 </setting>\n"
      "    <setting name=\"quality\"></setting>\n"
      "  </settings>\n"
      "  <vars><var name=\"category_1_color\">ff8800</var></vars>\n"
      "</config>",
      "config");
  ASSERT_TRUE(config.Ok()) << config.Error();
  // Text fields keep their outer blanks, as the resolution shows. Numbers and bools, by contrast,
  // are read with the blanks around them ignored.
  EXPECT_EQ(config->settings, (std::vector<ConfigEntry>{
                                  {"show_cursor", "true"}, {"resolution", " 1024x768 "}, {"quality", ""}}));
  EXPECT_EQ(config->vars, (std::vector<ConfigEntry>{{"category_1_color", "ff8800"}}));
}

TEST(XmlMapper, MissingPartsKeepDefaultsAndUnknownPartsAreIgnored) {
  // The count of 5 sits inside an unknown element and is passed over, because fields are looked up
  // among direct children only. Of the two direct ones, 3 comes first and wins over 9.
  const auto values = Read<Values>(
      "<values unknown=\"1\"><extra><count>5</count></extra><count>3</count><count>9</count>"
      "<key level=\"2\"/></values>",
      "values");
  ASSERT_TRUE(values.Ok()) << values.Error();
  Values expected;
  expected.count = 3;  // the first element of a name is the one read
  // An element given only in part changes only that part: category and id of the key stay at 0.
  expected.key.level = 2;
  EXPECT_TRUE(values.Value() == expected);
  EXPECT_EQ(values->label, "default");
  EXPECT_FALSE(values->note.has_value());
  EXPECT_FALSE(values->limit.has_value());
}

TEST(XmlMapper, ListsReplaceOnlyWhatTheDocumentHolds) {
  struct Case {
    std::string text;
    std::vector<ActivityKey> expected;
  };
  // Not empty on purpose: a list that was kept and one that was emptied would otherwise look the
  // same.
  const std::vector<ActivityKey> defaults = {{9, 9, 9}};
  const Case cases[] = {
      {"<data/>", defaults},               // no wrapper: kept
      {"<data><activities/></data>", {}},  // empty wrapper: emptied
      {"<data><activities></activities></data>", {}},
      {"<data><activities><other/><activity id=\"2\"/></activities></data>", {{0, 0, 2}}},
      {"<data><activity id=\"5\"/></data>", defaults},  // items outside the wrapper
  };
  for (const Case& c : cases) {
    PersistenceData data;
    // The defaults are put in before mapping, and the Mapper is run by hand on this object, since
    // Read would return an object of its own without them.
    data.activities = defaults;
    auto document = Document::Parse(c.text);
    ASSERT_TRUE(document.Ok());
    std::string error;
    Mapper mapper(document->Root(), error);
    data.Serialize(mapper);
    EXPECT_TRUE(error.empty()) << error;
    EXPECT_EQ(data.activities, c.expected) << c.text;
  }

  const auto noEggs = Read<LevelsData>("<levels><level id=\"1\"></level></levels>", "levels");
  ASSERT_TRUE(noEggs.Ok()) << noEggs.Error();
  ASSERT_EQ(noEggs->levels.size(), 1u);
  EXPECT_TRUE(noEggs->levels[0].eggs.empty());
  const auto eggs = Read<LevelsData>(
      "<levels><level><egg>4</egg><x/><egg> 2 </egg></level><level><egg>1</egg></level></levels>", "levels");
  ASSERT_TRUE(eggs.Ok()) << eggs.Error();
  ASSERT_EQ(eggs->levels.size(), 2u);
  // The unknown element between the eggs does not end the list, and the blanks around the 2 are
  // ignored.
  EXPECT_EQ(eggs->levels[0].eggs, (std::vector<int>{4, 2}));
  EXPECT_EQ(eggs->levels[1].eggs, (std::vector<int>{1}));
}

TEST(XmlMapper, ValueSpellingsThatRead) {
  struct Case {
    std::string text;
    bool flag;
    int count;
    float scale;
  };
  // Covers both spellings of each bool, a leading plus, a missing digit before the point, an
  // exponent, the largest int and an infinity.
  const Case cases[] = {
      {"<v><flag>true</flag><count>7</count><scale>2.5</scale></v>", true, 7, 2.5f},
      {"<v><flag> false </flag><count> +7 </count><scale> 1e3 </scale></v>", false, 7, 1000.0f},
      {"<v><flag>1</flag><count>-0</count><scale>.5</scale></v>", true, 0, 0.5f},
      {"<v><flag>0</flag><count>2147483647</count><scale>-INF</scale></v>", false, 2147483647,
       -std::numeric_limits<float>::infinity()},
  };
  for (const Case& c : cases) {
    const auto values = Read<Values>(c.text, "v");
    ASSERT_TRUE(values.Ok()) << c.text << ": " << values.Error();
    EXPECT_EQ(values->flag, c.flag) << c.text;
    EXPECT_EQ(values->count, c.count) << c.text;
    EXPECT_EQ(values->scale, c.scale) << c.text;
  }
  const auto nan = Read<Values>("<v><ratio>NaN</ratio></v>", "v");
  ASSERT_TRUE(nan.Ok()) << nan.Error();
  // NaN is not equal even to itself, so it cannot go into the table above, which compares with
  // EXPECT_EQ.
  EXPECT_TRUE(std::isnan(nan->ratio));
}

TEST(XmlMapper, AValueThatDoesNotReadFailsTheWholeRead) {
  struct Case {
    std::string text;
    std::string error;
  };
  // Several cases lie just outside what is accepted: 2147483648 is one above the largest int, and
  // 1e39 is beyond the largest float, about 3.4e38. Names are matched by exact case, so "Left" is
  // not "left". In the error path, an at sign marks an attribute.
  const Case cases[] = {
      {"<v><count>abc</count></v>", "\"abc\" is not a valid int in v/count"},
      {"<v><count>2147483648</count></v>", "\"2147483648\" is not a valid int in v/count"},
      {"<v><count></count></v>", "\"\" is not a valid int in v/count"},
      {"<v><big>-1</big></v>", "\"-1\" is not a valid unsigned int in v/big"},
      {"<v><flag>True</flag></v>", "\"True\" is not a valid bool in v/flag"},
      {"<v><flag>yes</flag></v>", "\"yes\" is not a valid bool in v/flag"},
      {"<v><scale>3,5</scale></v>", "\"3,5\" is not a valid float in v/scale"},
      {"<v><scale>1e39</scale></v>", "\"1e39\" is not a valid float in v/scale"},
      {"<v limit=\"x\"/>", "\"x\" is not a valid int in v/@limit"},
      {"<v><direction>Left</direction></v>", "\"Left\" is not a valid listed value in v/direction"},
      {"<v><key id=\"1.5\"/></v>", "\"1.5\" is not a valid int in v/key/@id"},
  };
  for (const Case& c : cases) {
    const auto values = Read<Values>(c.text, "v");
    EXPECT_FALSE(values.Ok()) << c.text;
    EXPECT_EQ(values.Error(), c.error) << c.text;
  }
  const auto badItem =
      Read<LevelsData>("<levels><level><items><item type=\"7\"/></items></level></levels>", "levels");
  // The path gives the element names from the root down but no position, so it does not tell which
  // level or item held the bad value.
  EXPECT_EQ(badItem.Error(), "\"7\" is not a valid listed value in levels/level/items/item/@type");
}

TEST(XmlMapper, TheRootNameMustMatchExactly) {
  const auto wrong = Read<PersistenceData>("<report><activities/></report>", "data");
  EXPECT_FALSE(wrong.Ok());
  EXPECT_EQ(wrong.Error(), "the root element is <report>, expected <data>");
  EXPECT_FALSE(Read<PersistenceData>("<Data/>", "data").Ok());
  // The text is not well formed, so it already fails in parsing: the message is the parser's and
  // not the one about the root name.
  const auto broken = Read<PersistenceData>("<data><activities></data>", "data");
  EXPECT_FALSE(broken.Ok());
  EXPECT_NE(broken.Error().find("XML parse error"), std::string::npos) << broken.Error();
}

TEST(XmlMapper, ReadFirstMapsTheFirstElementOfANameAnywhere) {
  // The word "levels" appears three times: as an attribute value, as an element inside custom, and
  // as an element directly under the root. The attribute value does not count, and the element
  // inside custom comes first in the text, so levels 1 and 2 are read and level 9 is not.
  const std::string config =
      "<config><vars><var name=\"levels\">3</var></vars>"
      "<custom><levels><level id=\"1\"><egg>5</egg></level><level id=\"2\"/></levels></custom>"
      "<levels><level id=\"9\"/></levels></config>";
  const auto levels = ReadFirst<LevelsData>(config, "levels");
  ASSERT_TRUE(levels.Ok()) << levels.Error();
  ASSERT_EQ(levels->levels.size(), 2u);
  EXPECT_EQ(levels->levels[0].id, 1);
  EXPECT_EQ(levels->levels[0].eggs, (std::vector<int>{5}));

  // The search includes the root itself, so the name of the root works as well.
  const auto root = ReadFirst<ConfigData>(config, "config");
  ASSERT_TRUE(root.Ok()) << root.Error();
  EXPECT_EQ(root->vars.size(), 1u);

  const auto missing = ReadFirst<LevelsData>(config, "labyrinth_data");
  EXPECT_FALSE(missing.Ok());
  EXPECT_EQ(missing.Error(), "no <labyrinth_data> element in the document");
}

TEST(XmlMapper, AClassCanRejectWhatItRead) {
  struct Range {
    int min = 0;
    int max = 0;
    void Serialize(Mapper& m) {
      m.Attribute("min", min);
      m.Attribute("max", max);
      // Placed after both attributes, since it compares the values just read. Serialize also runs
      // when writing, so IsReading limits the check to input. A min of 3 with a max of 2 fails,
      // while equal values pass.
      if (m.IsReading() && min > max) m.Fail("min is above max");
    }
  };
  EXPECT_TRUE(Read<Range>("<r min=\"1\" max=\"2\"/>", "r").Ok());
  const auto bad = Read<Range>("<r min=\"3\" max=\"2\"/>", "r");
  EXPECT_FALSE(bad.Ok());
  // The message given to Fail arrives as it is, with no path added.
  EXPECT_EQ(bad.Error(), "min is above max");
}

TEST(XmlMapper, WritingAValueMissingFromItsTableFails) {
  Values values;
  // The cast makes a value that no enumerator has. There is no name to write for it, so Write
  // fails and does not produce a file that could not be read back.
  values.direction = static_cast<Direction>(5);
  const auto text = Write(values, "v");
  EXPECT_FALSE(text.Ok());
  EXPECT_EQ(text.Error(), "the value of v/direction is missing from its table of names");
}

TEST(XmlMapper, TextsComeBackExactly) {
  // Each text is hard to keep for its own reason: an XML parser turns a plain line break or tab
  // inside an attribute into a space, "]]>" may not stand unescaped in element text, and blanks on
  // their own are easily dropped.
  const std::string texts[] = {
      "", " ", "  two  spaces  ", "line\nbreak\ttab", "<&>\"'", "Ñandú · l·l €", "]]>", "{0} / {1}"};
  for (const std::string& t : texts) {
    ConfigData data;
    // The same text is used as an attribute and as element text, because the two need different
    // escaping.
    data.settings = {{t, t}};
    const auto text = Write(data, "config");
    ASSERT_TRUE(text.Ok()) << text.Error();
    const auto back = Read<ConfigData>(text.Value(), "config");
    ASSERT_TRUE(back.Ok()) << back.Error();
    ASSERT_EQ(back->settings.size(), 1u);
    EXPECT_EQ(back->settings[0].name, t) << text.Value();
    EXPECT_EQ(back->settings[0].value, t) << text.Value();
  }
}

}  // namespace
}  // namespace engine::xml
