#pragma once

#include <algorithm>
#include <iterator>

template <class Range, class Value>
bool Contains(const Range& range, const Value& value) {
  return std::find(std::begin(range), std::end(range), value) != std::end(range);
}

// The size as an int, which is what ids, counts and indices are throughout the game.
template <class Range>
int Count(const Range& range) {
  return static_cast<int>(std::size(range));
}

// The position of the first equal element, or -1.
template <class Range, class Value>
int IndexOf(const Range& range, const Value& value) {
  const auto found = std::find(std::begin(range), std::end(range), value);
  return found == std::end(range) ? -1 : static_cast<int>(found - std::begin(range));
}

// Removes the first equal element, and tells whether there was one.
template <class List, class Value>
bool RemoveFirst(List& list, const Value& value) {
  const auto found = std::find(list.begin(), list.end(), value);
  if (found == list.end()) return false;
  list.erase(found);
  return true;
}
