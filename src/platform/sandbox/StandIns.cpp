#include "base/Service.h"
#include "platform/sandbox/Sandbox.h"

void ProvideStandIns([[maybe_unused]] Services& services, [[maybe_unused]] Sandbox& sandbox) {
  // The device.

  // The game server and the saved games.

  // The social networks.

  // The store, adverts and marketing events.
}
