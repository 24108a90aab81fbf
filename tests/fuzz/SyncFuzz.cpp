// The game server's reply to a sync is taken apart and merged into the profile, by a local player and by a social one.
// Whatever it holds, the sync must end, in its success or its failure path.

#include "app/settings/SettingsManager.h"
#include "base/Service.h"
#include "fuzz/FuzzGame.h"
#include "platform/sandbox/Sandbox.h"
#include "social/platforms/PlatformCurrent.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzGame();
  const bool social = size % 2 == 1;
  SettingsManager::SetSettingValue(SettingsManager::SETTINGS::platform, social ? "vk" : "local");
  SettingsManager::SetSettingValue(SettingsManager::SETTINGS::id, social ? "77" : "0");
  Service<Sandbox>().ScriptReply("mobile_sync/default", 200, TextOf(data, size));
  bool ended = false;
  PlatformCurrent::Sync([&](bool, const std::string&) { ended = true; }, [&](bool) { ended = true; });
  for (int tick = 0; !ended && tick < 600; ++tick) Settle();
  if (!ended) Fault("the sync never ended");
  return 0;
}
