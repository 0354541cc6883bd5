#pragma once
// Random orders and picks over the process generator: Fisher-Yates shuffling, ordering by a random key
// per element, and drawing among the candidates still free, which always ends.

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/random/guid.h"
#include "engine/random/random.h"

namespace engine::random {

// In place: n = count; while n > 1, k = Range(0, n), n = n - 1, swap items k and n. Fewer than two
// items draw nothing.
template <class T>
void Shuffle(std::span<T> items) {
  std::size_t n = items.size();
  while (n > 1) {
    const auto k = static_cast<std::size_t>(Range(0, static_cast<int>(n)));
    --n;
    using std::swap;
    swap(items[k], items[n]);
  }
}
template <class T>
void Shuffle(std::vector<T>& items) {
  Shuffle(std::span<T>(items));
}

// Draws one key per element with `drawKey` (in element order), then sorts by key, stably: elements with
// equal keys keep their order.
template <class T, class DrawKey>
void SortByRandomKey(std::vector<T>& items, DrawKey drawKey) {
  using Key = decltype(drawKey());
  std::vector<std::pair<Key, std::size_t>> keys;
  keys.reserve(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) keys.emplace_back(drawKey(), i);
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<T> sorted;
  sorted.reserve(items.size());
  for (const auto& key : keys) sorted.push_back(std::move(items[key.second]));
  items = std::move(sorted);
}

// A random non-negative int key per element.
template <class T>
void Randomize(std::vector<T>& items) {
  SortByRandomKey(items, [] { return NonNegative(); });
}

// A fresh random unique identifier per element.
template <class T>
void SortByNewGuid(std::vector<T>& items) {
  SortByRandomKey(items, [] { return NewGuid(); });
}

// One uniform draw among the indexes in [0, count) that `isFree(index)` accepts; none, without a draw,
// when no index is free. Use it instead of redrawing until a free entry comes up, which may never end.
// `isFree` is asked twice per index and must answer the same both times; nothing is allocated.
template <class IsFree>
std::optional<std::size_t> PickFree(std::size_t count, IsFree isFree) {
  std::size_t freeCount = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (isFree(i)) ++freeCount;
  }
  if (freeCount == 0) return std::nullopt;
  auto skip = static_cast<std::size_t>(Range(0, static_cast<int>(freeCount)));
  for (std::size_t i = 0; i < count; ++i) {
    if (!isFree(i)) continue;
    if (skip == 0) return i;
    --skip;
  }
  return std::nullopt;
}

}  // namespace engine::random
