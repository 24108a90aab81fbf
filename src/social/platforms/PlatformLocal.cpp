#include "social/platforms/PlatformLocal.h"

#include "base/Error.h"

PlatformLocal& PlatformLocal::instance() {
  static PlatformLocal platform;
  return platform;
}

void PlatformLocal::Refuse(std::string_view operation) {
  throw Error("{} is not implemented on the local platform", operation);
}
