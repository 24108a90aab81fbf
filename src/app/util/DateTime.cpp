/*
 * Turns the clock's seconds since 1970 into ticks since year 1, and ticks back into calendar
 * fields for printing.
 */
#include "app/util/DateTime.h"

#include <ctime>

#include "base/Service.h"
#include "platform/Clock.h"

namespace {

constexpr std::int64_t kSecondsBefore1970 = 62'135'596'800;

}  // namespace

DateTime DateTime::Now() {
  return {kSecondsBefore1970 * kTicksPerSecond +
          static_cast<std::int64_t>(Service<Clock>().LocalSeconds() * kTicksPerSecond)};
}

std::string DateTime::ToString() const {
  const std::time_t seconds = ticks / kTicksPerSecond - kSecondsBefore1970;
  std::tm date{};
  // The ticks are local time already, so the UTC conversion is used: it adds no second offset.
  gmtime_r(&seconds, &date);
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", date.tm_mon + 1, date.tm_mday, date.tm_year + 1900,
                     date.tm_hour, date.tm_min, date.tm_sec);
}
