#pragma once

#include <string>

#include "base/Ref.h"

// The version gate: a game that is older than the server asks for goes no further than the alert that says so.
class AppVersionChecker {
public:
  // The callback runs only if the gate passes. Offline, the version that the server last named decides.
  static void Check(Action onSuccessCallback);
  static bool IsAppNeedUpdate() { return needsUpdate; }

  // By the first three numbers. An empty version is never older, nor newer.
  static bool IsOlder(const std::string& current, const std::string& server);

  // These are fixed, because no texts are loaded yet.
  static std::string WindowTitle();
  static std::string WindowDescription();
  static std::string ButtonTitle();

private:
  static void Decide(const std::string& serverVersion);
  static void ShowUpdateAlert();

  static inline bool needsUpdate = false;
  static inline Action onSuccess;
};
