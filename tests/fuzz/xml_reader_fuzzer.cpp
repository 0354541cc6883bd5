// The XML reader on any bytes: a document that parses is walked whole through every query the readers
// above use; one that does not parse must say why.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/log/log.h"
#include "engine/xml/document.h"
#include "engine/xml/node.h"
#include "tests/fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const engine::log::Capture quiet;
  auto document = engine::xml::Document::Parse(std::span<const std::uint8_t>(data, size));
  if (!document) {
    if (document.Error().empty()) fuzz::Broken("a refused document gives no reason");
    return 0;
  }
  // Breadth first with a queue of our own: the walk needs no stack however the tree is shaped.
  std::vector<engine::xml::Node> pending{document->Root()};
  std::size_t textBytes = 0;
  for (std::size_t next = 0; next < pending.size(); ++next) {
    const engine::xml::Node node = pending[next];
    const auto name = node.Name();
    if (name.empty()) fuzz::Broken("an element without a name");
    if (node.LocalName().size() > name.size()) fuzz::Broken("a local name longer than the name");
    textBytes += node.Text().size();
    (void)node.Attribute("id");
    (void)node.IsEmpty();
    if (node.FindFirst(name)->Internal() != node.Internal()) fuzz::Broken("FindFirst misses the element");
    for (const engine::xml::Node& child : node.Children()) pending.push_back(child);
  }
  const engine::xml::Node root = document->Root();
  if (root.InnerText().size() < textBytes) fuzz::Broken("the inner text is shorter than its parts");
  (void)root.InnerXml();
  return 0;
}
