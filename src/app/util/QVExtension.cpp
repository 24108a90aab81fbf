/*
 * Gathers small helpers for time, number and color texts and for playing sounds. The clock
 * functions read the Clock service, and the duration texts are built from the same division into
 * days, hours and minutes.
 */
#include "app/util/QVExtension.h"

#include "base/Service.h"
#include "base/Text.h"
#include "engine/audio/AudioSource.h"
#include "platform/Clock.h"

namespace {

constexpr int kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;

// The sign is written apart because the width of two would count it: -5 gives "-05", not "-5".
std::string TwoDigits(int part) { return fmt::format("{}{:02}", part < 0 ? "-" : "", std::abs(part)); }

}  // namespace

// Passing through 64 bits makes a count above 2147483647 wrap, where a direct conversion from
// floating point would be undefined.
int QVExtension::GetTimestamp() { return static_cast<int>(static_cast<std::int64_t>(Service<Clock>().LocalSeconds())); }

std::tm QVExtension::TimestampToDateTime(double timestamp) {
  // Rounding down keeps instants before 1970 in their own second: -0.5 belongs to second -1, not
  // 0.
  const auto local = static_cast<std::time_t>(std::floor(timestamp)) + Service<Clock>().UtcOffset(timestamp);
  std::tm date{};
  gmtime_r(&local, &date);
  return date;
}

std::string QVExtension::SecondsToTime(int seconds, bool showHours, bool showMinutes, bool showSeconds) {
  std::vector<std::string> parts;
  if (showHours) parts.push_back(TwoDigits(seconds % kDay / kHour));
  if (showMinutes) parts.push_back(TwoDigits(seconds % kHour / kMinute));
  if (showSeconds) parts.push_back(TwoDigits(seconds % kMinute));
  return Text::Join(parts, ":");
}

// 90061 seconds are a day, an hour, a minute and a second: "25:01:01" here, "01:01:01" from
// SecondsToTime.
std::string QVExtension::SecondsToTimeWithConsideringDays(int seconds) {
  return TwoDigits(seconds / kHour) + ":" + SecondsToTime(seconds, false, true, true);
}

std::string QVExtension::ToString(float input, std::string_view format, bool truncateZeroesAtEnd) {
  std::string text = fmt::format(fmt::runtime(fmt::format("{{:{}}}", format)), input);
  // Without a point the zeroes count: "100" must not become "1". With one, "2.50" gives "2.5" and
  // "3.00" gives "3".
  if (!truncateZeroesAtEnd || !Text::Contains(text, ".")) return text;
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  return text;
}

void QVExtension::PlaySFX(AudioSource& source, const std::string& clip, float volume) {
  source.PlayOneShot(clip, volume);
}

void QVExtension::PlaySFX(AudioSource& source) { PlaySFX(source, source.clip); }

void QVExtension::PlayMusic(AudioSource& source, const std::string& clip) {
  source.clip = clip;
  source.Play();
}

std::string Quorvel::Extension::ColorQV::ToHex(Color color) {
  const auto byte = [](float channel) { return static_cast<int>(std::clamp(channel, 0.f, 1.f) * 255); };
  return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}
