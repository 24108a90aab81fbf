#pragma once

#include "driver/Driver.h"
#include "ui/windows/WindowsManager.h"

// Teaches the command `show` one show operation, with sample arguments. Define these at namespace scope:
//
//   const WindowSample kSamples[] = {{"ShowBank", [](WindowsManager& windows) { windows.ShowBank(); }}};
//
// A sample that needs a scene or a level of its own takes the driver, and gets there first.

struct WindowSample {
  WindowSample(std::string operation, std::function<void(WindowsManager&)> show);
  WindowSample(std::string operation, std::function<void(Driver&)> show);
};
