#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Quorvel::Native::Crossplatform {

// Facts about the device and the application, and the test for a network.
class DeviceInfo : public Component {
public:
  static void Init();

  static std::string Platform() { return "and"; }
  static std::string BundleVersion();
  static int SDKVersion();
  static std::string SystemVersion() { return ""; }
  static std::string SystemLanguage();
  static std::string UsedRamMemory();
  static float DeviceDiagonalSizeInInches();

  // Pings, which blocks, at most once in five seconds; so it may be asked freely.
  static bool IsNetworkAvailable();
  static int NetworkType();
  static bool IsWiFiConnected();
  static std::string MacAddress();

  // By the application's package name.
  static bool IsAppInstalled(const std::string& parameter);
  static bool IsAppInstalledOnIos(const std::string&) { return false; }

private:
  static bool Ping(const std::string& url);

  static inline int _prevTimestamp = 0;
  static inline bool _lastResult = false;
};

}  // namespace Quorvel::Native::Crossplatform

using Quorvel::Native::Crossplatform::DeviceInfo;
