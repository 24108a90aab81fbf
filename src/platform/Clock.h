#pragma once

#include <cstdint>

// The wall clock and the other things that differ from run to run, so that a test can set them.
class Clock {
public:
  virtual ~Clock() = default;

  virtual double UtcSeconds() const = 0;
  // How many seconds local time is ahead of UTC at that instant.
  virtual int UtcOffset(double utcSeconds) const = 0;
  // Seconds on a counter that never goes back.
  virtual double Uptime() const = 0;
  // A seed for a random source; a different one at each call.
  virtual std::uint32_t NextSeed() = 0;

  double LocalSeconds() const {
    const double now = UtcSeconds();
    return now + UtcOffset(now);
  }
};
