/*
 * Registers samples for the command `show` that open the map's windows; those for integrations use
 * the first item of the integration library.
 */
#include "driver/WindowSample.h"
#include "map/events/Integrations.h"

namespace {

constexpr int kFirstTale = 2;

const WindowSample kSamples[] = {
    {"ShowOpenTale", [](WindowsManager& windows) { windows.ShowOpenTale(kFirstTale); }},
    {"ShowDailyBonus", [](WindowsManager& windows) { windows.ShowDailyBonus(); }},
    {"ShowIntegrationWindow",
     [](WindowsManager& windows) {
       // With an empty library nothing opens and no error is thrown.
       if (const auto& items = IntegrationLibrary::instance->items; !items.empty()) {
         windows.ShowIntegrationWindow(items.front()->integrationId);
       }
     }},
    {"ShowIntegrationRewardWindow",
     [](WindowsManager& windows) {
       IntegrationsManager& zones = IntegrationsManager::Instance();
       if (const auto& items = IntegrationLibrary::instance->items; !items.empty())
         zones.rewardedIntegration = items.front();
       // This operation takes no argument, so the integration is set on the manager beforehand.
       windows.ShowIntegrationRewardWindow();
     }},
};

}  // namespace
