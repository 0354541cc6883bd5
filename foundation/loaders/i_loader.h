#pragma once
// The six ways to load a data document: from the local data folder, from the packed resources, and
// from the shipped data folder (or a URL), each at its default location or at a given one.

#include <string_view>

#include "engine/files/uri.h"

class ILoader {
 public:
  virtual ~ILoader() = default;

  virtual void LoadFromData() = 0;
  virtual void LoadFromData(const engine::Uri& uri) = 0;
  virtual void LoadFromResources() = 0;
  virtual void LoadFromResources(std::string_view path) = 0;
  virtual void LoadFromShippedData() = 0;
  virtual void LoadFromShippedData(const engine::Uri& uri) = 0;
};
