#pragma once
// A loaded scene: its number and name and its root objects. The world keeps one extra scene
// for the objects kept across loads.

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Object;

class Scene {
 public:
  Scene(int buildIndex, std::string name) : buildIndex_(buildIndex), name_(std::move(name)) {}
  int buildIndex() const { return buildIndex_; }
  const std::string& name() const { return name_; }
  int rootCount() const { return static_cast<int>(roots_.size()); }
  Object& root(int index) const { return *roots_.at(static_cast<std::size_t>(index)); }
  bool isLoaded() const { return loaded_; }

 private:
  friend class World;
  friend class Object;
  int buildIndex_;
  std::string name_;
  std::vector<std::unique_ptr<Object>> roots_;
  bool loaded_ = false;
};

}  // namespace engine
