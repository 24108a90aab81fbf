#include "base/Service.h"
#include "platform/sandbox/Sandbox.h"
#include "platform/sandbox/social/SandboxFacebook.h"
#include "platform/sandbox/social/SandboxPlugins.h"
#include "platform/sandbox/SandboxGames.h"

void ProvideStandIns([[maybe_unused]] Services& services, [[maybe_unused]] Sandbox& sandbox) {
  // The device.

  // The game server and the saved games.
  services.Provide<GamesService, SandboxGames>(sandbox);

  // The social networks.
  services.Provide<FacebookSdk, SandboxFacebook>(sandbox);
  services.Provide<PluginBridge, SandboxPlugins>(sandbox);

  // The store, adverts and marketing events.
}
