#pragma once
// A download whose result is a parsed XML document.

#include <functional>
#include <memory>
#include <optional>

#include "engine/events/event.h"
#include "engine/xml/document.h"
#include "foundation/downloads/download.h"

class XmlDownload : public Download {
 public:
  using XmlCompleteHandler = std::function<void(XmlDownload& sender, const engine::xml::Document& document)>;

  // With `isUTF8` the document is read from the response as UTF-8 text, else from its raw bytes (which
  // may then be UTF-16 with a byte-order mark).
  static std::shared_ptr<XmlDownload> Create(engine::Uri uri, bool isUTF8 = true,
                                             PriorityType priority = PriorityType::Normal);

  // After OnCompleted, on success only.
  engine::Event<XmlDownload&, const engine::xml::Document&> OnXmlCompleted;

  // None until the download succeeds, and once destroyed.
  const engine::xml::Document* Xml() const { return document_ ? &*document_ : nullptr; }

  void Destroy() override;

 protected:
  XmlDownload(engine::Uri uri, bool isUTF8, PriorityType priority);
  // A response that does not parse ends with the parser's error, not a completion.
  void DownloadCompleted() override;

 private:
  bool isUTF8_;
  std::optional<engine::xml::Document> document_;
};
