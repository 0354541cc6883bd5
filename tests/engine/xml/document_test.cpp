/*
 * Pins down which XML the parser accepts, which it refuses, and what its nodes report. Tests that
 * expect success check Ok before they touch the root, then walk down by child name or search the
 * whole document. Bad input comes back as a failed result with a message, and the tests match
 * either a part of that message or all of it. The parsed document stays in a local variable while
 * its nodes are in use.
 */
#include "engine/xml/document.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace engine::xml {
namespace {

TEST(XmlDocument, ReadsTheMarkupDataFilesUse) {
  const std::string text =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
      "<!-- shipped data -->\n"
      "<data kind=\"a &amp; b\">\n"
      "  <title>Tom &lt;&amp;&gt; &quot;Jerry&apos; &#65;&#x42;</title>\n"
      "  <es><![CDATA[<b>Hola</b>]]></es>\n"
      "  <!-- a comment inside -->\n"
      "</data>\n";
  const auto doc = Document::Parse(text);
  ASSERT_TRUE(doc.Ok()) << doc.Error();
  const Node root = doc->Root();
  EXPECT_EQ(root.Name(), "data");
  EXPECT_EQ(root.Attribute("kind"), "a & b");
  // Named and numeric references are both decoded: decimal 65 is A and hexadecimal 42 is B.
  EXPECT_EQ(root.Child("title")->Text(), "Tom <&> \"Jerry' AB");
  EXPECT_EQ(root.Child("es")->Text(), "<b>Hola</b>");
  // Only title and es count; the comments and the line breaks between elements are not children.
  EXPECT_EQ(root.Children().size(), 2u);
}

TEST(XmlDocument, SkipsAByteOrderMark) {
  // The last hex escape ends at the angle bracket because that is no hex digit. A letter from a to
  // f directly after it would be read as part of the escape.
  const std::string text = "\xEF\xBB\xBF<data><a>x</a></data>";
  const auto fromText = Document::Parse(text);
  ASSERT_TRUE(fromText.Ok()) << fromText.Error();
  EXPECT_EQ(fromText->Root().Name(), "data");

  const std::vector<std::uint8_t> bytes(text.begin(), text.end());
  const auto fromBytes = Document::Parse(bytes);
  ASSERT_TRUE(fromBytes.Ok()) << fromBytes.Error();
  EXPECT_EQ(fromBytes->Root().Child("a")->Text(), "x");

  // UTF-16 little endian with its mark: "<a>ñ</a>"
  const std::vector<std::uint8_t> utf16 = {0xFF, 0xFE, '<', 0,   'a', 0,   '>', 0,   0xF1,
                                           0,    '<',  0,   '/', 0,   'a', 0,   '>', 0};
  const auto wide = Document::Parse(utf16);
  ASSERT_TRUE(wide.Ok()) << wide.Error();
  // The character U+00F1 goes in as the bytes F1 00 and comes out as C3 B1: texts are UTF-8
  // whatever the encoding of the input.
  EXPECT_EQ(wide->Root().Text(), "\xC3\xB1");
}

TEST(XmlDocument, FailuresComeBackAsResults) {
  struct Case {
    std::string text;
    std::string error;  // a part of the message
  };
  const Case cases[] = {
      {"", "without a root element"},
      {"   \n", "without a root element"},
      {"<?xml version=\"1.0\"?>", "without a root element"},
      {"<a>", "line 1"},
      {"<a>\n<b></a>", "line 2"},
      {"<a></b>", "mismatch"},
      {"<a/><b/>", "more than one root element"},
      {"text<a/>", "text outside the root element"},
      {"<a/>text", "text outside the root element"},
      {"<!DOCTYPE a [<!ENTITY big \"xxxxxxxx\">]><a>&big;</a>", "document type"},
      {"<!DOCTYPE a SYSTEM \"file:///etc/passwd\"><a/>", "document type"},
  };
  for (const Case& c : cases) {
    const auto doc = Document::Parse(c.text);
    EXPECT_FALSE(doc.Ok()) << c.text;
    EXPECT_NE(doc.Error().find(c.error), std::string::npos) << c.text << " -> " << doc.Error();
  }
}

// `depth` elements, each inside the one before, the innermost holding "x".
std::string Nested(int depth, const std::string& name = "t") {
  std::string text;
  // An opening tag takes the name plus 2 characters and a closing tag the name plus 3, and the
  // final 1 is for the "x". With the name "t" that is 7 characters per level. The cast comes first
  // so that the product is not computed as int.
  text.reserve(static_cast<std::size_t>(depth) * (2 * name.size() + 5) + 1);
  for (int i = 0; i < depth; ++i) text += "<" + name + ">";
  text += "x";
  for (int i = 0; i < depth; ++i) text += "</" + name + ">";
  return text;
}

TEST(XmlDocument, NestingIsLimitedSoThatNoReaderRunsOutOfStack) {
  // A localised title nested 88000 levels deep in a listing (some 600 KB) once took the app down.
  const std::string listing = "<data><category>1</category><title>" + Nested(88000, "es") + "</title></data>";
  const auto deep = Document::Parse(listing);
  ASSERT_FALSE(deep.Ok());
  // The 256 is spelled out here, while the lines below use kMaxDepth. A new limit needs this text
  // changed too.
  EXPECT_EQ(deep.Error(), "XML document nested deeper than 256 elements");

  // The root counts as the first level: kMaxDepth nested elements still parse, and one more fails.
  const auto atTheLimit = Document::Parse(Nested(Document::kMaxDepth));
  ASSERT_TRUE(atTheLimit.Ok()) << atTheLimit.Error();
  EXPECT_EQ(atTheLimit->Root().InnerText(), "x");
  EXPECT_FALSE(Document::Parse(Nested(Document::kMaxDepth + 1)).Ok());
  // Siblings count once, whatever their number.
  std::string wide = "<a>";
  // Twenty thousand elements, but never more than three deep.
  for (int i = 0; i < 10000; ++i) wide += "<b><c/></b>";
  EXPECT_TRUE(Document::Parse(wide + "</a>").Ok());
}

TEST(XmlDocument, InnerTextJoinsEveryDepthInDocumentOrder) {
  // The digits are numbered in document order, so a part that is skipped or out of place shows at
  // once in the joined text.
  const auto doc = Document::Parse("<a>1<b>2<c>3</c><!--no-->4</b><d/>5<e><f><g>6</g></f></e>7</a>");
  ASSERT_TRUE(doc.Ok()) << doc.Error();
  EXPECT_EQ(doc->Root().InnerText(), "1234567");
  EXPECT_EQ(doc->Root().Child("b")->InnerText(), "234");
  EXPECT_EQ(doc->Root().Child("d")->InnerText(), "");
}

TEST(XmlDocument, AnUndeclaredEntityIsKeptAsWritten) {
  // XML itself predefines only amp, lt, gt, apos and quot, so nbsp has no meaning without a
  // declaration. It stays in the text and does not fail the parse.
  const auto doc = Document::Parse("<a>&nbsp;x</a>");
  ASSERT_TRUE(doc.Ok()) << doc.Error();
  EXPECT_EQ(doc->Root().Text(), "&nbsp;x");
}

TEST(XmlDocument, NodeNamesTextsAndInnerMarkup) {
  const auto doc = Document::Parse(
      "<text id=\"play\"><x:es>Juga <b>ara</b>!</x:es><ca><![CDATA[Juga]]> &amp; <i>ja</i></ca><empty/>"
      "<blank> </blank></text>");
  ASSERT_TRUE(doc.Ok()) << doc.Error();
  const Node text = doc->Root();
  EXPECT_EQ(text.Attribute("id"), "play");
  // A missing attribute gives no value, which keeps it apart from one that is present but empty.
  EXPECT_EQ(text.Attribute("missing"), std::nullopt);

  const std::vector<Node> children = text.Children();
  ASSERT_EQ(children.size(), 4u);
  EXPECT_EQ(children[0].Name(), "x:es");
  EXPECT_EQ(children[0].LocalName(), "es");
  EXPECT_EQ(children[1].LocalName(), "ca");
  EXPECT_EQ(children[0].Text(), "Juga !");          // own text only
  EXPECT_EQ(children[0].InnerText(), "Juga ara!");  // every depth
  EXPECT_EQ(children[1].InnerText(), "Juga & ja");
  EXPECT_TRUE(children[2].IsEmpty());
  EXPECT_FALSE(children[3].IsEmpty());
  EXPECT_EQ(children[3].Text(), " ");  // a lone blank text is kept

  // The inner markup parses again to the same content, wrapped in an element of any name.
  const auto again = Document::Parse("<data>" + children[1].InnerXml() + "</data>");
  ASSERT_TRUE(again.Ok()) << again.Error();
  EXPECT_EQ(again->Root().InnerText(), "Juga & ja");
  // The i element is still an element after the second parse, so InnerXml returns markup and not
  // flattened text.
  EXPECT_EQ(again->Root().Child("i")->Text(), "ja");
}

TEST(XmlDocument, FindFirstGoesInDocumentOrder) {
  const auto doc = Document::Parse(
      "<config><vars><var name=\"a\"/></vars><group><item n=\"1\"><item n=\"2\"/></item></group>"
      "<item n=\"3\"/></config>");
  ASSERT_TRUE(doc.Ok()) << doc.Error();
  // Item 1 lies deeper than item 3 but starts earlier in the text. The search goes down into each
  // element before it moves to the next sibling.
  const auto item = doc->FindFirst("item");
  ASSERT_TRUE(item.has_value());
  EXPECT_EQ(item->Attribute("n"), "1");
  EXPECT_EQ(doc->FindFirst("config")->Name(), "config");  // the root itself counts
  EXPECT_FALSE(doc->FindFirst("Item").has_value());       // names are exact
  // Children looks one level down only: the root sees just item 3, and item 1 sees just item 2.
  EXPECT_EQ(doc->Root().Children("item").size(), 1u);
  EXPECT_EQ(doc->Root().Child("group")->Child("item")->Children("item").size(), 1u);
}

}  // namespace
}  // namespace engine::xml
