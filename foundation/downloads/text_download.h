#pragma once
// A download whose result is text: the response bytes decoded in a chosen encoding, as they are (a
// byte-order mark is kept), and only when someone listens to OnTextCompleted.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "engine/events/event.h"
#include "foundation/downloads/download.h"

class TextDownload : public Download {
 public:
  enum class Encoding { ASCII = 0, BigEndianUnicode = 1, Unicode = 2, UTF7 = 3, UTF8 = 4, UTF32 = 5 };

  using TextCompleteHandler = std::function<void(TextDownload& sender, const std::string& text)>;

  static std::shared_ptr<TextDownload> Create(engine::Uri uri, PriorityType priority = PriorityType::Normal,
                                              Encoding encoding = Encoding::UTF8);

  // The text in UTF-8.
  engine::Event<TextDownload&, const std::string&> OnTextCompleted;

  Encoding GetEncoding() const { return encoding_; }

  // Keeps everything: listeners, request and all.
  void Destroy() override {}

  // Bytes in `encoding` as UTF-8. ASCII maps bytes above 127 to "?"; malformed sequences of the other
  // encodings read as U+FFFD. UTF-16 without a name ("Unicode") and UTF-32 are little-endian.
  static std::string Decode(std::span<const std::uint8_t> bytes, Encoding encoding);

 protected:
  TextDownload(engine::Uri uri, PriorityType priority, Encoding encoding);
  void DownloadCompleted() override;

 private:
  Encoding encoding_;
};
