/*
 * Answers questions about the device from the facts that the Device service supplies, and finds
 * out whether the network works by fetching a small file from the configured hosts. The methods
 * are static, and the network test keeps its last answer and time in static members, so its
 * callers share one cached result. That test blocks the caller while it pings.
 */
#include "app/native/DeviceInfo.h"

#include "app/downloads/Web.h"
#include "app/util/QVExtension.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/Screen.h"
#include "engine/scene/Scene.h"
#include "platform/Device.h"

namespace {

constexpr int kSecondsBetweenPings = 5;
constexpr float kPingTimeout = 2.5f;
constexpr int kFirstGoodStatus = 200, kLastGoodStatus = 298;
// The OK has to appear within this many characters of the reply, so a long page that mentions it
// further down does not pass for an answer.
constexpr std::size_t kCharactersRead = 80;

DeviceFacts Facts() { return Service<Device>().facts(); }

}  // namespace

// Does nothing if the scene already has a DeviceInfo, so repeated calls leave one node.
void DeviceInfo::Init() {
  if (!Scene::Find<DeviceInfo>()) Node::Create("DeviceInfo").Add<DeviceInfo>();
}

std::string DeviceInfo::BundleVersion() { return Service<Environment>().Setting("version").AsText(); }
int DeviceInfo::SDKVersion() { return Facts().apiLevel; }
std::string DeviceInfo::UsedRamMemory() { return std::to_string(Facts().usedMemoryMegabytes); }
int DeviceInfo::NetworkType() { return Facts().networkType; }
bool DeviceInfo::IsWiFiConnected() { return Facts().onWifi; }
// Drops the colons: "a1:b2:c3:d4:e5:f6" becomes "a1b2c3d4e5f6".
std::string DeviceInfo::MacAddress() { return Text::Replace(Facts().macAddress, ":", ""); }

std::string DeviceInfo::SystemLanguage() {
  static const std::map<std::string, std::string> kNames{
      {"be", "Belarusian"}, {"de", "German"},   {"en", "English"}, {"es", "Spanish"},   {"fr", "French"},
      {"it", "Italian"},    {"ja", "Japanese"}, {"ko", "Korean"},  {"nl", "Dutch"},     {"pl", "Polish"},
      {"pt", "Portuguese"}, {"ru", "Russian"},  {"tr", "Turkish"}, {"uk", "Ukrainian"}, {"zh", "Chinese"}};
  // The match is exact, so a code with a region, such as "en-US", would give "Unknown".
  const auto name = kNames.find(Service<Environment>().language);
  return name == kNames.end() ? "Unknown" : name->second;
}

float DeviceInfo::DeviceDiagonalSizeInInches() {
  const float dpi = Facts().dpi;
  // Dividing by the dpi turns both sides into inches, and the length of that vector is the
  // diagonal: 1200 by 1600 pixels at 200 dpi are 6 by 8 inches, which gives 10. Without a known
  // dpi the answer is 0 instead of a division by zero.
  const float inches = dpi > 0 ? glm::length(Screen::size() / dpi) : 0;
  Log::Info("Getting device inches: {}", inches);
  return inches;
}

// A query that throws counts as not installed, so callers need no handling of their own.
bool DeviceInfo::IsAppInstalled(const std::string& parameter) {
  try {
    return Service<Device>().IsInstalled(parameter);
  } catch (const std::exception& error) {
    Log::Warning("AppDetector: Can't find app: {}", error.what());
    return false;
  }
}

// The cached answer holds for either outcome. After a ping that ended at second 100, a call at 104
// gets the old answer and a call at 105 pings again.
bool DeviceInfo::IsNetworkAvailable() {
  // A clock that was set back gives a negative age.
  const int age = QVExtension::GetTimestamp() - _prevTimestamp;
  if (age >= 0 && age < kSecondsBetweenPings) return _lastResult;

  // Stops at the first host that answers, so the order in the settings matters. Each silent host
  // can cost the full timeout: three of them block for about 7.5 seconds.
  _lastResult = std::ranges::any_of(Service<Environment>().Setting("hosts/ping").items(), [](const Json& host) {
    return !host.AsText().empty() && Ping(host.AsText() + "/ping.txt");
  });
  // Stamped afterwards, because silent hosts take as long as the answer lasts.
  _prevTimestamp = QVExtension::GetTimestamp();
  if (_lastResult) {
    Log::Info("Ping has been successfully done, internet is <color=green>available</color>");
  } else {
    Log::Info("Ping failed, internet is <color=red>not available</color>");
  }
  return _lastResult;
}

bool DeviceInfo::Ping(const std::string& url) {
  const HttpResponse response = Service<Http>().Fetch({.url = url, .timeoutSeconds = kPingTimeout});
  // The body is decoded before it is cut, so the limit counts characters and cannot split one that
  // takes several bytes.
  return response.status >= kFirstGoodStatus && response.status <= kLastGoodStatus &&
         Text::Decode(response.body).substr(0, kCharactersRead).find(U"OK") != std::u32string::npos;
}
