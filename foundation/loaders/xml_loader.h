#pragma once
// A loader whose document is an XML file read into a data object of class U: from the local data
// folder, from a packed resource, or from the shipped data folder by a request polled once a frame.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/files/files.h"
#include "engine/files/paths.h"
#include "engine/files/resources.h"
#include "engine/files/uri.h"
#include "engine/files/web_request.h"
#include "engine/log/log.h"
#include "engine/time/routine.h"
#include "engine/xml/result.h"
#include "foundation/loaders/loader_base.h"
#include "foundation/loaders/object_xml_serializer.h"

template <class T, XmlDocumentClass U>
class XmlLoader : public LoaderBase<T> {
 public:
  using Serializer = ObjectXMLSerializer<U>;

  // The loaded document; none until loaded and after Unload.
  const U* Data() const { return data.get(); }

  // The local file of the document.
  virtual std::string XmlFilePath() const = 0;
  engine::Uri XmlFileUri() const { return engine::Uri::FromPath(XmlFilePath()); }
  std::string XmlFilePathUrl() const { return XmlFileUri().AbsoluteUri(); }

  void LoadFromData() override { LoadFromData(XmlFileUri()); }
  void LoadFromData(const engine::Uri& uri) override {
    const std::string path = uri.LocalPath();
    if (path.empty() || !engine::Files::Exists(path)) {
      this->CallErrorHandler("No file in path \"" + path + "\"");
      return;
    }
    Finish(Deserialize(path), "\"" + path + "\"");
  }

  void LoadFromResources() override { LoadFromResources(this->ResourcesPath()); }
  void LoadFromResources(std::string_view path) override {
    const auto bytes = engine::Resources::Load(path);
    if (!bytes) {
      this->CallErrorHandler("No asset in path \"" + std::string(path) + "\"");
      return;
    }
    Finish(Deserialize(std::span<const std::uint8_t>(*bytes)), "the resource \"" + std::string(path) + "\"");
  }

  void LoadFromShippedData() override {
    const std::string location = engine::Paths::ShippedDataFolder() + "/" + this->ShippedDataPath();
    // A shipped folder reached by URL (inside a package) has no local file to look for.
    if (location.find("://") != std::string::npos || engine::Files::Exists(location)) {
      LoadFromShippedData(engine::Uri(location));
      return;
    }
    this->CallErrorHandler("No file in path \"" + location + "\"");
  }
  void LoadFromShippedData(const engine::Uri& uri) override {
    const std::string location = uri.ToString();
    if (location.find("://") != std::string::npos) {
      this->StartCoroutine(DownloadStep(uri));
      return;
    }
    Finish(Deserialize(location), "\"" + location + "\"");
  }

  void Unload() override {
    LoaderBase<T>::Unload();
    data.reset();
  }

  void Save() override { Save(XmlFilePath()); }
  void Save(std::string_view path) override {
    if (!data) {
      engine::log::Error("[LoaderBase] Nothing is loaded to save to \"" + std::string(path) + "\"");
      return;
    }
    Serialize(*data, path);
  }

 protected:
  XmlLoader() = default;

  // Stores the document and marks the loader loaded; loaders with work of their own override it and
  // call MarkAsLoaded() at its end.
  virtual void LoadData(U loadedData) {
    data = std::make_unique<U>(std::move(loadedData));
    this->MarkAsLoaded();
  }

  virtual engine::xml::Result<U> Deserialize(std::string_view path) {
    return Serializer::Load(path, Serializer::SerializedFormat::Document);
  }
  virtual engine::xml::Result<U> Deserialize(std::span<const std::uint8_t> bytes) {
    return Serializer::Load(bytes);
  }
  virtual bool Serialize(const U& value, std::string_view path) {
    return Serializer::Save(value, path, Serializer::SerializedFormat::Document);
  }

  std::unique_ptr<U> data;

 private:
  // A document that does not read ends the load with no event and the state as it was.
  void Finish(engine::xml::Result<U> read, const std::string& source) {
    if (!read) {
      engine::log::Error("[LoaderBase] Load failed: " + std::string(T::kTypeName) + " could not read " +
                         source + ": " + read.Error());
      return;
    }
    LoadData(std::move(read).Value());
  }

  engine::Routine DownloadStep(engine::Uri location) {
    engine::WebRequest request(location);
    co_await engine::WaitUntil([&request] { return request.IsDone(); });
    if (!request.Error().empty()) {
      this->CallErrorHandler("Download Error: '" + request.Error() + "'");
      co_return;
    }
    Finish(Deserialize(std::span<const std::uint8_t>(request.Bytes())), "\"" + location.ToString() + "\"");
  }
};
