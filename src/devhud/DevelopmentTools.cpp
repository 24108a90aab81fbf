#include "base/Log.h"
#include "devhud/HUDDelegate.h"
#include "devhud/logs/DevLogs.h"
#include "engine/templates/Templates.h"

namespace {

constexpr const char* kHudTemplate = "DevHud/HUD";

void StartDevelopmentTools() {
  // Without its log file the run still has its menu.
  try {
    FileAutologger::Instance().Start();
  } catch (const std::exception& failure) {
    Log::Error("No log file: {}", failure.what());
  }
  Instantiate(kHudTemplate);
}

// Linking the development tools into a program is what gives it them.
const bool kRegistered = [] {
  HUDDelegate::startDevelopmentTools = &StartDevelopmentTools;
  return true;
}();

}  // namespace
