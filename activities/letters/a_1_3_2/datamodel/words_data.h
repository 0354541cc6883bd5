#pragma once
// The spelling walk's own data, the element "data" of its config.xml: the alphabet of the floor's
// fillers (a localised text of comma-separated letters) and the words, each with its picture's id, the
// id of the clip that speaks it and its text, per language.

#include <string_view>
#include <vector>

#include "engine/xml/mapper.h"
#include "foundation/locale/i18n_string.h"

namespace a_1_3_2::DataModel {

struct WordData {
  int id = 0;           // "id": the texture of the word's picture
  I18nString locution;  // "locution": the audio that speaks the word
  I18nString text;      // "text"

  int Id() const { return id; }
  const I18nString& Locution() const { return locution; }
  const I18nString& Text() const { return text; }

  void Serialize(engine::xml::Mapper& m) {
    m.Element("id", id);
    m.Element("locution", locution);
    m.Element("text", text);
  }
};

class WordsData {
 public:
  static constexpr std::string_view kTypeName = "a_1_3_2.DataModel.WordsData";
  static constexpr std::string_view kXmlRoot = "data";

  I18nString alphabet;
  std::vector<WordData> words;

  const I18nString& Alphabet() const { return alphabet; }
  const std::vector<WordData>& Words() const { return words; }

  void Serialize(engine::xml::Mapper& m) {
    m.Element("alphabet", alphabet);
    m.List("words", "word", words);
  }
};

}  // namespace a_1_3_2::DataModel
