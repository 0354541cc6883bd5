#pragma once
// What every pool offers: Get takes an idle object (or makes one), Return takes it back to be handed
// out again, and the idle objects can be counted and listed.

#include <span>
#include <vector>

template <class T>
class IPool {
 public:
  virtual ~IPool() = default;

  // None when no object is idle and none can be made.
  virtual T* Get() = 0;
  virtual void Return(T& item) = 0;
  // Each in list order; none entries are skipped.
  virtual void Return(const std::vector<T*>& items) = 0;
  // The idle objects in the order Get would hand them out, as many as fit; gives how many it copied.
  virtual int CopyTo(std::span<T*> array) const = 0;
  // The idle objects.
  virtual int Count() const = 0;
};
