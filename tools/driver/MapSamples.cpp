#include "driver/WindowSample.h"

namespace {

constexpr int kFirstTale = 2;

const WindowSample kSamples[] = {
    {"ShowOpenTale", [](WindowsManager& windows) { windows.ShowOpenTale(kFirstTale); }},
    {"ShowDailyBonus", [](WindowsManager& windows) { windows.ShowDailyBonus(); }},
};

}  // namespace
