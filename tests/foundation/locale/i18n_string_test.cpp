/*
 * Checks the multi-language text type on its own, then inside a whole locale document, without a
 * scene or a manager. Entries keep their order and may repeat a culture, and most checks compare
 * the full entry list so that a lost or reordered entry is noticed. The XML tests parse small
 * strings, and two of them also write the result and inspect the output.
 */
#include "foundation/locale/i18n_string.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/culture.h"
#include "engine/xml/mapper.h"
#include "engine/xml/serializer.h"
#include "foundation/locale/locale_data.h"
#include "foundation/locale/text_group_data.h"

namespace {

// Find gives an optional result that is dereferenced while the program starts, so both cultures
// must be known to the engine or no test here can run properly.
const engine::text::Culture kEs = *engine::text::Culture::Find("es");
const engine::text::Culture kCa = *engine::text::Culture::Find("ca");

// Gives the text an enclosing element to be read from and written to. The root name "h" is passed
// separately to Read and Write.
struct Holder {
  I18nString title;
  void Serialize(engine::xml::Mapper& m) { m.Element("title", title); }
};

TEST(I18nString, IndexingByCultureNameAndPosition) {
  I18nString text;
  text.AddString("es", "Hola");
  text.AddString("ca", "Hola!");
  // AddString appends even when the culture is already there. Lookup by name stops at the first
  // match, so this entry can be reached by position alone.
  text.AddString("es", "shadowed");
  EXPECT_EQ(text[kEs], "Hola");
  EXPECT_EQ(text["ca"], "Hola!");
  EXPECT_EQ(text["en"], "");
  EXPECT_EQ(text["ES"], "") << "names are compared exactly";
  // The explicit size_t selects the overload that takes a position instead of the ones that take a
  // culture or a name.
  EXPECT_EQ(text[std::size_t{2}], "shadowed");
  EXPECT_EQ(text[std::size_t{3}], "") << "past the end";

  // Set rewrites the first "es" entry and leaves the shadowed one alone. For "en", which has no
  // entry, it appends one at the end.
  text.Set(kEs, "Buenas");
  text.Set("en", "Hi");
  EXPECT_EQ(text.TranslatedStrings(),
            (std::vector<TextItemData>{{"es", "Buenas"}, {"ca", "Hola!"}, {"es", "shadowed"}, {"en", "Hi"}}));
}

TEST(I18nString, ReadsOneEntryPerChildAndAnEmptyElementAsNone) {
  struct Case {
    std::string inner;
    std::vector<TextItemData> expected;
  };
  // The first case shows that spaces and angle brackets inside CDATA are kept as they are, while
  // outside it an entity such as &amp; is decoded. The last two show that white space between the
  // tags makes no entry.
  const Case cases[] = {
      {"<es><![CDATA[ Hola, <niño> ]]></es><ca>Hola &amp; adéu</ca>",
       {{"es", " Hola, <niño> "}, {"ca", "Hola & adéu"}}},
      {"<es>Sólo</es>", {{"es", "Sólo"}}},
      {"", {}},
      {"\n  ", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.inner);
    const auto holder = engine::xml::Read<Holder>("<h><title>" + c.inner + "</title></h>", "h");
    ASSERT_TRUE(holder.Ok()) << holder.Error();
    EXPECT_EQ(holder->title.TranslatedStrings(), c.expected);
  }
  const auto selfClosing = engine::xml::Read<Holder>("<h><title/></h>", "h");
  ASSERT_TRUE(selfClosing.Ok());
  EXPECT_TRUE(selfClosing->title.TranslatedStrings().empty());
}

TEST(I18nString, WritesEachTextAsCDataThatReadsBackTheSame) {
  Holder holder;
  // Contains the sequence that ends a CDATA section, so it cannot be written as one plain section.
  // The other entries cover an empty text, which must come back as an entry, and a repeated
  // culture.
  holder.title.AddString("es", "a ]]> b");
  holder.title.AddString("ca", "");
  holder.title.AddString("es", "<&>");
  const auto written = engine::xml::Write(holder, "h");
  ASSERT_TRUE(written.Ok()) << written.Error();
  EXPECT_NE(written.Value().find("<![CDATA["), std::string::npos) << written.Value();
  const auto back = engine::xml::Read<Holder>(written.Value(), "h");
  ASSERT_TRUE(back.Ok()) << back.Error() << "\n" << written.Value();
  EXPECT_EQ(back->title, holder.title);
}

TEST(TextGroupData, ReadsAnyChildAsATextAndWritesTextElements) {
  const auto data = engine::xml::Read<LocaleData>(
      "<data><default_culture>es</default_culture><available_cultures><culture>es</culture></"
      "available_cultures>"
      "<text_groups><text_group id=\"menu\"><text id=\"play\"><es>Jugar</es></text><other><es>x</es></other>"
      "</text_group><text_group id=\"empty\"/></text_groups></data>",
      "data");
  ASSERT_TRUE(data.Ok()) << data.Error();
  ASSERT_EQ(data->TextGroups().size(), 2u);
  const TextGroupData& menu = data->TextGroups()[0];
  EXPECT_EQ(menu.id, "menu");
  ASSERT_EQ(menu.texts.size(), 2u);
  // The child named "other" is taken as a text as well, and its missing id becomes an empty
  // string. That is why the popup key below is "menu/" with nothing after the slash.
  EXPECT_EQ(menu.texts[1].id, "") << "a child without an id";
  EXPECT_EQ(menu.GetText("play")->texts[kEs], "Jugar");
  EXPECT_EQ(menu.GetText("stop"), nullptr);
  EXPECT_EQ(menu.GetPopupKeys(), (std::vector<std::string>{"menu/play", "menu/"}));
  EXPECT_TRUE(data->TextGroups()[1].texts.empty());
  // Compares addresses: GetGroup points into the document's own list and does not hand out a copy.
  EXPECT_EQ(data->GetGroup("empty"), &data->TextGroups()[1]);
  EXPECT_EQ(data->GetGroup("Menu"), nullptr);
  EXPECT_EQ(data->DefaultCulture().CultureInfo(), kEs);

  const auto written = engine::xml::Write(data.Value(), "data");
  ASSERT_TRUE(written.Ok());
  // The child read as "other" comes out as a text element with an empty id, so its original
  // element name is lost on writing.
  EXPECT_NE(written.Value().find("<text id=\"\">"), std::string::npos) << written.Value();
  EXPECT_NE(written.Value().find("<text_group id=\"empty\"></text_group>"), std::string::npos)
      << written.Value();
}

}  // namespace
