#pragma once
// Helpers on sequences and lists: run an action on each element, shuffle in place, a randomly ordered
// copy, and joining the elements' texts. Random draws come from the process generator (engine::random),
// which tests seed.

#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/random/random.h"
#include "engine/random/shuffle.h"

struct LinqExtensions {
  // In enumeration order.
  template <class Sequence, class Action>
  static void ForEach(Sequence&& sequence, Action&& action) {
    for (auto&& element : sequence) action(element);
  }

  // Fisher-Yates in place: n = count; while n > 1: k = a uniform integer in [0, n), n = n − 1, swap the
  // elements at k and n. Fewer than two elements draw nothing.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    engine::random::Shuffle(list);
  }

  // A new list ordered by one random non-negative integer key per element, drawn in element order; the
  // sort is stable, so equal keys keep their order.
  template <class Sequence>
  static auto Randomize(const Sequence& sequence) {
    using T = std::decay_t<decltype(*std::begin(sequence))>;
    std::vector<T> out(std::begin(sequence), std::end(sequence));
    engine::random::Randomize(out);
    return out;
  }

  // The selector's text of every element, joined with the separator.
  template <class Sequence, class Selector>
  static std::string Join(const Sequence& sequence, Selector&& selector, std::string_view separator) {
    std::string out;
    bool first = true;
    for (const auto& element : sequence) {
      if (!first) out += separator;
      out += selector(element);
      first = false;
    }
    return out;
  }
};
