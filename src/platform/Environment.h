#pragma once

#include <filesystem>
#include <string>

#include "base/Json.h"

// Where this run keeps its files, and what it was configured with.
struct Environment {
  // A setting of the build by its path, such as "hosts/ping/0": content/settings/ with the config file laid over
  // it. Throws if there is no such setting.
  const Json& Setting(std::string_view path) const;

  std::filesystem::path dataFolder;      // Read-write, kept between runs.
  std::filesystem::path packagedFolder;  // Read-only, shipped with the game.
  std::string language = "en";           // The system's, as a two-letter code.
  bool development = false;              // Set by the development program alone.
  Json settings;
};
