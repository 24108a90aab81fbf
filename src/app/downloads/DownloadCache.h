#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/tasks/Task.h"

class Bundle;

// Downloaded bundles, kept between runs by address and version.
class DownloadCache {
public:
  struct Request {
    std::string url;
    int version = 0;
    std::optional<std::uint32_t> crc;
    // Throws if the bundle is of no use to the caller.
    std::function<void(const Bundle&)> check;
  };

  // Takes the cached copy if it is sound, and downloads otherwise. Throws if there is no sound bundle to be had; only
  // a sound one is kept.
  static Task Load(Request request, std::shared_ptr<const Bundle>& bundle);
  // Tells whether everything could be removed.
  static bool Clean();
};
