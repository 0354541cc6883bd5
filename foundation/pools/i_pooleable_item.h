#pragma once
// The item component of a data pooleable: it shows one data object of type U, handed to it when the
// item is loaded from a data list.

template <class U>
class IPooleableItem {
 public:
  virtual ~IPooleableItem() = default;
  virtual void SetData(const U& data) = 0;
};
