#pragma once
// The alphabet board's own data, the element "abc_data" of its config.xml: the letters in board order
// and one example word per letter, each a localised text of comma-separated entries.

#include <string_view>

#include "engine/xml/mapper.h"
#include "foundation/locale/i18n_string.h"

namespace a_1_2_1::DataModel {

class ABCData {
 public:
  static constexpr std::string_view kTypeName = "a_1_2_1.DataModel.ABCData";
  static constexpr std::string_view kXmlRoot = "abc_data";

  I18nString alphabet;  // "alphabet": the letters, each the name of a LetterType value
  I18nString words;     // "words": the word at position i belongs to the letter at position i

  const I18nString& Alphabet() const { return alphabet; }
  const I18nString& Words() const { return words; }

  void Serialize(engine::xml::Mapper& m) {
    m.Element("alphabet", alphabet);
    m.Element("words", words);
  }
};

}  // namespace a_1_2_1::DataModel
