#pragma once

#include <algorithm>
#include <cmath>
#include <ctime>
#include <string>
#include <vector>

#include "app/util/Random.h"
#include "base/Error.h"
#include "base/Lists.h"
#include "base/Math.h"
#include "engine/EngineRandom.h"

class AudioSource;

namespace ArrayHelper {

// Takes one draw, below the count that is left, for every element but the first.
template <class List, class Draw>
void ShuffleWith(List& list, Draw below) {
  for (int n = Count(list); n > 1; --n) {
    const int i = below(n);
    std::swap(list[i], list[n - 1]);
  }
}

// By the level's seeded source.
template <class List>
void QVShuffle(List& list) {
  ShuffleWith(list, [](int n) { return Quorvel::Random::Range(0, n); });
}

// By a generator of its own, which disturbs neither shared source.
template <class List>
void Shuffle(List& list) {
  ShuffleWith(list, [generator = Quorvel::FreshGenerator()](int n) mutable { return generator.Next(0, n); });
}

}  // namespace ArrayHelper

namespace MathHelper {

constexpr int Limit(int subject, int min, int max) { return subject <= min ? min : std::min(subject, max); }

}  // namespace MathHelper

namespace QVExtension {

// Whole seconds since 1970 on the local wall clock: the clock of every timer, save and request.
int GetTimestamp();
// The local date and time of an instant given in UTC seconds; so not the inverse of GetTimestamp.
std::tm TimestampToDateTime(double timestamp);
// The chosen parts of "hh:mm:ss". Whole days are dropped.
std::string SecondsToTime(int seconds, bool showHours, bool showMinutes, bool showSeconds);
// "hh:mm:ss" with the days counted into the hours.
std::string SecondsToTimeWithConsideringDays(int seconds);

inline float ToLimited(float input, float from, float to) { return std::max(from, std::min(to, input)); }
inline float Pow(float input, float n) { return std::pow(input, n); }
inline float Pow(float input, int n) { return Pow(input, static_cast<float>(n)); }
// An exact half goes to the even neighbour.
inline Vec3 Round(Vec3 vector) { return {std::rint(vector.x), std::rint(vector.y), std::rint(vector.z)}; }
// The factor by which `input` must grow to cover `bounds`.
inline float ScaleDiff(const Rect& input, const Rect& bounds) {
  return std::max(bounds.width() / input.width(), bounds.height() / input.height());
}
// `format` gives the digits after the point, such as ".2f" for two.
std::string ToString(float input, std::string_view format, bool truncateZeroesAtEnd);

// By the level's seeded source; the default value for an empty list.
template <class T>
T QVGetRandomElement(const std::vector<T>& list) {
  return list.empty() ? T() : list[Quorvel::Random::Range(0, Count(list))];
}

// These two draw from the engine's source.
template <class T>
T GetRandomElement(const std::vector<T>& list) {
  return list.empty() ? T() : list[EngineRandom::Range(0, Count(list))];
}

template <class List>
void Shuffle(List& list) {
  ArrayHelper::ShuffleWith(list, [](int n) { return EngineRandom::Range(0, n); });
}

template <class T>
T Pop(std::vector<T>& list) {
  if (list.empty()) throw Error("Pop from an empty list");
  T last = std::move(list.back());
  list.pop_back();
  return last;
}

// Of any range of key and value pairs; the default value when it is empty.
template <class Dictionary>
auto FirstValue(const Dictionary& dictionary) {
  for (const auto& [key, value] : dictionary) return value;
  return std::remove_cvref_t<std::tuple_element_t<1, std::ranges::range_value_t<Dictionary>>>();
}

template <class List, class T>
std::vector<int> AllIndexesOf(const List& array, const T& elem) {
  std::vector<int> indexes;
  for (int i = 0; i < Count(array); ++i) {
    if (array[i] == elem) indexes.push_back(i);
  }
  return indexes;
}

void PlaySFX(AudioSource& source, const std::string& clip, float volume = 1);
void PlaySFX(AudioSource& source);
void PlayMusic(AudioSource& source, const std::string& clip);

}  // namespace QVExtension

namespace Quorvel::Extension {

// Every element moves one place; the place left open takes the default value.
namespace ListExtQV {

template <class T>
void ShiftLeft(std::vector<T>& list) {
  if (!list.empty()) *std::shift_left(list.begin(), list.end(), 1) = T();
}

template <class T>
void ShiftRight(std::vector<T>& list) {
  if (list.empty()) return;
  std::shift_right(list.begin(), list.end(), 1);
  list.front() = T();
}

}  // namespace ListExtQV

namespace ColorQV {

// "#RRGGBB", each channel cut down to a whole number.
std::string ToHex(Color color);

}  // namespace ColorQV

}  // namespace Quorvel::Extension
