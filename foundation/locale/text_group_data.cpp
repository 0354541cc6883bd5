/*
 * Reads and writes one group's element, and searches its texts in document order, so the first of
 * two equal ids is found.
 */
#include "foundation/locale/text_group_data.h"

#include <algorithm>

const TextData* TextGroupData::GetText(std::string_view textId) const {
  auto it = std::find_if(texts.begin(), texts.end(), [&](const TextData& t) { return t.id == textId; });
  return it == texts.end() ? nullptr : &*it;
}

std::vector<std::string> TextGroupData::GetPopupKeys() const {
  std::vector<std::string> keys;
  keys.reserve(texts.size());
  // The separator here is "/", while LocaleManager builds its map keys with "_", so the two forms
  // are not interchangeable.
  for (const TextData& text : texts) keys.push_back(id + "/" + text.id);
  return keys;
}

bool TextGroupData::ReadXml(const engine::xml::Node& element) {
  id = std::string(element.Attribute("id").value_or(""));
  texts.clear();
  for (const engine::xml::Node& child : element.Children()) {
    TextData text;
    // A missing id is read as the empty one and the entry is kept.
    text.id = std::string(child.Attribute("id").value_or(""));
    text.texts.ReadXml(child);
    texts.push_back(std::move(text));
  }
  return true;
}

void TextGroupData::WriteXml(engine::xml::NodeWriter& element) const {
  element.SetAttribute("id", id);
  for (const TextData& text : texts) {
    engine::xml::NodeWriter child = element.AddElement("text");
    child.SetAttribute("id", text.id);
    text.texts.WriteXml(child);
  }
}
