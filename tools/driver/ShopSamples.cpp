// The samples of the command `show` for the shop's windows.

#include "driver/WindowSample.h"

namespace {

const WindowSample kSamples[] = {
    {"ShowBank", &WindowsManager::ShowBank},
    {"ShowMarket", [](WindowsManager& windows) { windows.ShowMarket(0); }},
    {"ShowOffer", [](WindowsManager& windows) { windows.ShowOffer({}); }},
    {"ShowSupersaleOffer", [](WindowsManager& windows) { windows.ShowSupersaleOffer({}); }},
    {"ShowPurchase", &WindowsManager::ShowPurchase},
};

}  // namespace
