#include "devhud/HUDDelegate.h"
#include "devhud/logs/DevLogs.h"
#include "engine/templates/Templates.h"

namespace {

constexpr const char* kHudTemplate = "DevHud/HUD";

void StartDevelopmentTools() {
  FileAutologger::Instance().Start();
  Instantiate(kHudTemplate);
}

// Linking the development tools into a program is what gives it them.
const bool kRegistered = [] {
  HUDDelegate::startDevelopmentTools = &StartDevelopmentTools;
  return true;
}();

}  // namespace
