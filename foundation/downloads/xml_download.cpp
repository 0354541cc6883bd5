#include "foundation/downloads/xml_download.h"

#include <string>
#include <utility>

#include "foundation/downloads/text_download.h"

std::shared_ptr<XmlDownload> XmlDownload::Create(engine::Uri uri, bool isUTF8, PriorityType priority) {
  return std::shared_ptr<XmlDownload>(new XmlDownload(std::move(uri), isUTF8, priority));
}

XmlDownload::XmlDownload(engine::Uri uri, bool isUTF8, PriorityType priority)
    : Download(std::move(uri), priority), isUTF8_(isUTF8) {}

void XmlDownload::Destroy() {
  OnXmlCompleted.Clear();
  document_.reset();
  Download::Destroy();
}

void XmlDownload::DownloadCompleted() {
  const auto bytes = Bytes();
  const std::span<const std::uint8_t> data = bytes ? *bytes : std::span<const std::uint8_t>();
  auto parsed = isUTF8_
                    ? engine::xml::Document::Parse(TextDownload::Decode(data, TextDownload::Encoding::UTF8))
                    : engine::xml::Document::Parse(data);
  if (!parsed) {
    DownloadError(parsed.Error());
    return;
  }
  document_.emplace(std::move(parsed).Value());
  Download::DownloadCompleted();
  OnXmlCompleted.Raise(*this, *document_);
}
