#include "base/Service.h"
#include "platform/sandbox/Sandbox.h"
#include "platform/sandbox/SandboxGames.h"

void ProvideStandIns([[maybe_unused]] Services& services, [[maybe_unused]] Sandbox& sandbox) {
  // The device.

  // The game server and the saved games.
  services.Provide<GamesService, SandboxGames>(sandbox);

  // The social networks.

  // The store, adverts and marketing events.
}
