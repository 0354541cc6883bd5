#pragma once
// A group of localised texts of texts.xml: an id and its texts, each an id and an I18nString.
// The group reads and writes its element itself, so any child element name is taken as a text.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/xml/node.h"
#include "engine/xml/writer.h"
#include "foundation/locale/i18n_string.h"

class TextData {
 public:
  TextData() = default;
  TextData(std::string textId, I18nString textTexts) : id(std::move(textId)), texts(std::move(textTexts)) {}

  std::string id;
  I18nString texts;
};

class TextGroupData {
 public:
  std::string id;  // attribute "id"
  std::vector<TextData> texts;

  // The first entry whose id equals the given id exactly, else none.
  const TextData* GetText(std::string_view textId) const;
  // Group id + "/" + text id for every entry, in order (for editing tools).
  std::vector<std::string> GetPopupKeys() const;

  bool ReadXml(const engine::xml::Node& element);
  void WriteXml(engine::xml::NodeWriter& element) const;
};
