/*
 * Pairs the names of window-opening methods with functions that call them with ready arguments.
 * The promo's argument is read from the screen when the sample runs, not when the table is made.
 */
#include "driver/WindowSample.h"
#include "engine/Screen.h"

namespace {

const WindowSample kSamples[] = {
    {"ShowSettings", [](WindowsManager& windows) { windows.ShowSettings(); }},
    {"ShowNotification", [](WindowsManager& windows) { windows.ShowNotification(); }},
    {"ShowRateApp", [](WindowsManager& windows) { windows.ShowRateApp(); }},
    {"ShowHelpScene", [](WindowsManager& windows) { windows.ShowHelpScene(); }},
    {"ShowNews", [](WindowsManager& windows) { windows.ShowNews(""); }},
    {"ShowPromo", [](WindowsManager& windows) { windows.ShowPromo(!Screen::IsPortrait()); }},
    {"ShowTest", [](WindowsManager& windows) { windows.ShowTest(); }},
};

}  // namespace
