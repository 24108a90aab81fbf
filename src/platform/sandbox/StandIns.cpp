/*
 * Binds the platform's interfaces to their sandbox versions, which share the one sandbox passed
 * in; the game server is different, as it adds web addresses to the sandbox and not a service.
 */
#include "base/Service.h"
#include "platform/sandbox/Sandbox.h"
#include "platform/sandbox/SandboxAdNetwork.h"
#include "platform/sandbox/SandboxDevice.h"
#include "platform/sandbox/SandboxGames.h"
#include "platform/sandbox/SandboxMarketing.h"
#include "platform/sandbox/SandboxStore.h"
#include "platform/sandbox/server/GameServer.h"
#include "platform/sandbox/social/SandboxFacebook.h"
#include "platform/sandbox/social/SandboxPlugins.h"

// The store, the marketing object and the server's handlers keep references to the sandbox, so it
// must outlive them.
void ProvideStandIns([[maybe_unused]] Services& services, [[maybe_unused]] Sandbox& sandbox) {
  // The device.
  ProvideDeviceStandIns(services, sandbox);

  // The game server and the saved games.
  GameServer::Serve(sandbox);
  services.Provide<GamesService, SandboxGames>(sandbox);

  // The social networks.
  services.Provide<FacebookSdk, SandboxFacebook>(sandbox);
  services.Provide<PluginBridge, SandboxPlugins>(sandbox);

  // The store, adverts and marketing events.
  services.Provide<Store, SandboxStore>(sandbox);
  services.Provide<AdNetwork, SandboxAdNetwork>(sandbox);
  services.Provide<MarketingSdk, SandboxMarketing>(sandbox);
}
