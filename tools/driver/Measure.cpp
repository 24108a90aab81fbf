// What the game costs as it runs, for scripts/bench.

#include <fstream>
#include <utility>

#include "base/Text.h"
#include "driver/Driver.h"

namespace {

// A figure of /proc/self/status, in megabytes.
double StatusMegabytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (!line.starts_with(field) || line.size() <= field.size() || line[field.size()] != ':') continue;
    return Text::Parse<double>(Text::Trim(Text::Split(line.substr(field.size() + 1), "kB").front())).value_or(0) / 1024;
  }
  return 0;
}

float Percentile(const std::vector<float>& sorted, double share) {
  if (sorted.empty()) return 0;
  return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(share * static_cast<double>(sorted.size())))];
}

// The ticks since the last measure (their number, median, 99th percentile and longest, in microseconds) and the
// memory that the process holds now and has held at most, in megabytes.
const Driver::Command kMeasure{"measure", [](Driver& driver, Arguments&) {
                                 std::vector<float> ticks = std::exchange(driver.tickTimes, {});
                                 std::ranges::sort(ticks);
                                 driver.answer.Set("ticks", ticks.size());
                                 driver.answer.Set("median", Percentile(ticks, 0.5));
                                 driver.answer.Set("p99", Percentile(ticks, 0.99));
                                 driver.answer.Set("longest", ticks.empty() ? 0.f : ticks.back());
                                 driver.answer.Set("memory", StatusMegabytes("VmRSS"));
                                 driver.answer.Set("peakMemory", StatusMegabytes("VmHWM"));
                               }};

}  // namespace
