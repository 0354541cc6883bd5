/*
 * Checks the hooks by which a type reads and writes its XML element itself instead of listing
 * fields for the Mapper. Activity names its parts in Serialize, and the Mapper hands the matching
 * element to ReadXml, or a NodeWriter to WriteXml. TextGroup passes each child on to
 * LocalisedText, so both directions go down the same chain. A false from ReadXml travels back up
 * and fails the whole read.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/xml/document.h"
#include "engine/xml/mapper.h"
#include "engine/xml/serializer.h"

namespace engine::xml {
namespace {

// A text per culture that reads and writes its element itself, the way localised texts are kept: one
// child element per culture, named by the culture, holding the text as CDATA.
struct LocalisedText {
  // Kept in document order, which the round trip compares. Nothing here merges two entries of the
  // same culture.
  std::vector<std::pair<std::string, std::string>> entries;  // culture, text

  bool ReadXml(const Node& element) {
    // Cleared before the empty check, so an empty element drops old entries and does not leave
    // them in place.
    entries.clear();
    if (element.IsEmpty()) return true;
    // The content is parsed again as a document of its own. It may hold several sibling elements,
    // while a document needs exactly one root, hence the wrapper.
    auto inner = Document::Parse("<data>" + element.InnerXml() + "</data>");
    if (!inner) return false;
    for (const Node& child : inner->Root().Children()) {
      // LocalName drops a prefix, so x:ca is stored as "ca". InnerText joins plain text and CDATA.
      entries.emplace_back(std::string(child.LocalName()), child.InnerText());
    }
    return true;
  }
  void WriteXml(NodeWriter& element) const {
    // The culture becomes an element name, so it has to be valid as one. An empty text still gets
    // its element, and so its entry survives a round trip.
    for (const auto& [culture, text] : entries) element.AddElement(culture).AddCData(text);
  }
};

// A group of texts: an "id" attribute and one child per text, whatever the children are called.
struct TextGroup {
  std::string id;
  std::vector<std::pair<std::string, LocalisedText>> texts;

  bool ReadXml(const Node& element) {
    id = std::string(element.Attribute("id").value_or(""));
    for (const Node& child : element.Children()) {
      LocalisedText text;
      // The first child that fails ends the read; texts taken before it are already in the list.
      if (!text.ReadXml(child)) return false;
      texts.emplace_back(std::string(child.Attribute("id").value_or("")), std::move(text));
    }
    return true;
  }
  void WriteXml(NodeWriter& element) const {
    element.SetAttribute("id", id);
    for (const auto& [textId, text] : texts) {
      // Reading takes children of any name, but writing calls them all "text": a child read as
      // "other" with no id goes out as "text" with an empty id.
      NodeWriter child = element.AddElement("text");
      child.SetAttribute("id", textId);
      text.WriteXml(child);
    }
  }
};

struct Activity {
  int category = 0;
  LocalisedText title;
  std::vector<TextGroup> groups;
  // Serves both directions. When writing, the order of these calls is the order of the elements in
  // the file.
  void Serialize(Mapper& m) {
    m.Element("category", category);
    m.Element("title", title);
    m.List("text_groups", "text_group", groups);
  }
};

TEST(XmlCustomHooks, ReadTheirElementFromInnerMarkup) {
  const auto activity = Read<Activity>(
      "<data>"
      "<title><es><![CDATA[ Hola, <niño> ]]></es><x:ca>Hola &amp; ad\xC3\xA9u</x:ca></title>"
      "<text_groups><text_group id=\"menu\">"
      "<text id=\"play\"><es>Jugar</es><ca><![CDATA[Jugar]]></ca></text><other><es>x</es></other>"
      "</text_group></text_groups>"
      "</data>",
      "data");
  ASSERT_TRUE(activity.Ok()) << activity.Error();
  using Entries = std::vector<std::pair<std::string, std::string>>;
  // The CDATA text keeps its outer blanks and its angle brackets as plain characters, while the
  // escaped ampersand in the second entry is decoded.
  EXPECT_EQ(activity->title.entries, (Entries{{"es", " Hola, <niño> "}, {"ca", "Hola & ad\xC3\xA9u"}}));
  ASSERT_EQ(activity->groups.size(), 1u);
  EXPECT_EQ(activity->groups[0].id, "menu");
  ASSERT_EQ(activity->groups[0].texts.size(), 2u);
  EXPECT_EQ(activity->groups[0].texts[0].first, "play");
  EXPECT_EQ(activity->groups[0].texts[0].second.entries, (Entries{{"es", "Jugar"}, {"ca", "Jugar"}}));
  EXPECT_EQ(activity->groups[0].texts[1].first, "");  // a child without an id
}

TEST(XmlCustomHooks, AnEmptyElementHasNoEntries) {
  // The third title holds only white space. Even where that does not count as empty, it has no
  // child elements, so the loop in ReadXml adds nothing.
  for (const char* text :
       {"<data><title/></data>", "<data><title></title></data>", "<data><title>\n  </title></data>"}) {
    Activity activity;
    // Filled first, so that an emptied list can be told from one never touched. The Mapper is
    // driven by hand because Read returns an object of its own.
    activity.title.entries = {{"es", "old"}};
    auto document = Document::Parse(text);
    ASSERT_TRUE(document.Ok()) << document.Error();
    std::string error;
    Mapper mapper(document->Root(), error);
    activity.Serialize(mapper);
    EXPECT_TRUE(error.empty()) << error;
    EXPECT_TRUE(activity.title.entries.empty()) << text;
  }
}

TEST(XmlCustomHooks, AHookThatRejectsItsElementFailsTheRead) {
  struct Strict {
    // Only the presence of the attribute counts: an empty "ok" passes, a missing one fails.
    bool ReadXml(const Node& element) { return element.Attribute("ok").has_value(); }
    void WriteXml(NodeWriter&) const {}
  };
  struct Holder {
    Strict strict;
    void Serialize(Mapper& m) { m.Element("strict", strict); }
  };
  EXPECT_TRUE(Read<Holder>("<h><strict ok=\"\"/></h>", "h").Ok());
  const auto bad = Read<Holder>("<h><strict/></h>", "h");
  EXPECT_FALSE(bad.Ok());
  EXPECT_EQ(bad.Error(), "h/strict could not be read");
}

TEST(XmlCustomHooks, WriteCDataThatStaysWellFormedAndRoundTrips) {
  Activity activity;
  activity.category = 2;
  // A CDATA section ends at the first "]]>", so the writer must split the text between "]]" and
  // ">". This one becomes three sections, holding "a]]", ">b ]]]]" and "> <&> ", which join to the
  // same text when read.
  activity.title.entries = {{"es", "Hola"}, {"ca", "a]]>b ]]]]> <&> "}, {"en", ""}};
  TextGroup group;
  group.id = "menu";
  // The same texts are used one level further down, to check them inside a group as well, with
  // deeper indentation.
  group.texts = {{"play", activity.title}};
  activity.groups = {group};

  const auto text = Write(activity, "data");
  ASSERT_TRUE(text.Ok()) << text.Error();
  EXPECT_EQ(text.Value(),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
            "<data>\n"
            "  <category>2</category>\n"
            "  <title>\n"
            "    <es><![CDATA[Hola]]></es>\n"
            "    <ca><![CDATA[a]]]]><![CDATA[>b ]]]]]]><![CDATA[> <&> ]]></ca>\n"
            "    <en><![CDATA[]]></en>\n"
            "  </title>\n"
            "  <text_groups>\n"
            "    <text_group id=\"menu\">\n"
            "      <text id=\"play\">\n"
            "        <es><![CDATA[Hola]]></es>\n"
            "        <ca><![CDATA[a]]]]><![CDATA[>b ]]]]]]><![CDATA[> <&> ]]></ca>\n"
            "        <en><![CDATA[]]></en>\n"
            "      </text>\n"
            "    </text_group>\n"
            "  </text_groups>\n"
            "</data>\n");

  const auto back = Read<Activity>(text.Value(), "data");
  ASSERT_TRUE(back.Ok()) << back.Error();
  // Covers the "en" entry too: an empty CDATA section comes back as an entry with an empty text,
  // not as a missing one.
  EXPECT_EQ(back->title.entries, activity.title.entries);
  ASSERT_EQ(back->groups.size(), 1u);
  EXPECT_EQ(back->groups[0].texts[0].second.entries, activity.title.entries);
}

}  // namespace
}  // namespace engine::xml
