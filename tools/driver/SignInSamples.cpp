#include "driver/WindowSample.h"

namespace {

// With no callbacks, as the map's buttons open them.
const WindowSample kSamples[] = {
    {"ShowAuth", [](WindowsManager& windows) { windows.ShowAuth(nullptr); }},
    {"ShowAuth2", [](WindowsManager& windows) { windows.ShowAuth2(nullptr); }},
    {"ShowAuth3", [](WindowsManager& windows) { windows.ShowAuth3(nullptr); }},
    {"ShowJoinGroup", &WindowsManager::ShowJoinGroup},
    {"ShowVKBanner", &WindowsManager::ShowVKBanner},
};

}  // namespace
