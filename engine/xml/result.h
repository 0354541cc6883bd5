#pragma once
// What an XML read or write gives back: the value, or the text of what went wrong. Nothing in the xml
// module throws; callers log the failure in their own words.

#include <optional>
#include <string>
#include <utility>

namespace engine::xml {

template <class T>
class Result {
 public:
  static Result Success(T value) {
    Result r;
    r.value_.emplace(std::move(value));
    return r;
  }
  static Result Failure(std::string error) {
    Result r;
    r.error_ = std::move(error);
    return r;
  }

  bool Ok() const { return value_.has_value(); }
  explicit operator bool() const { return Ok(); }

  // Only when Ok().
  T& Value() & { return *value_; }
  const T& Value() const& { return *value_; }
  T&& Value() && { return std::move(*value_); }
  T* operator->() { return &*value_; }
  const T* operator->() const { return &*value_; }

  // Empty when Ok().
  const std::string& Error() const { return error_; }

 private:
  Result() = default;
  std::optional<T> value_;
  std::string error_;
};

}  // namespace engine::xml
