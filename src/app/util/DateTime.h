#pragma once

#include <compare>
#include <cstdint>
#include <string>

// A moment on the local wall clock, as saves hold it: in units of 100 ns since 1 January of year 1.
struct DateTime {
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kTicksPerDay = kTicksPerSecond * 24 * 60 * 60;

  std::int64_t ticks = 0;

  static DateTime Now();
  // The midnight that began its day.
  DateTime Date() const { return {ticks - ticks % kTicksPerDay}; }
  double SecondsSince(DateTime earlier) const { return static_cast<double>(ticks - earlier.ticks) / kTicksPerSecond; }
  // "MM/dd/yyyy HH:mm:ss".
  std::string ToString() const;

  auto operator<=>(const DateTime&) const = default;
};
