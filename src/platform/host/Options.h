#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

// The command line of the game or of the driver.
struct Options {
  enum class Program { Game, Driver };

  // Ends the process after --help or --version, and with a message on a wrong flag.
  static Options Parse(int argc, char** argv, Program program);
  // "1280x720". Throws on anything else.
  void SetSize(const std::string& size);

  std::filesystem::path dataFolder, configFile;
  int width = 1280, height = 720;
  std::string language = "en";
  std::string server;
  bool offline = false, fullscreen = false, development = false;

  // The driver's own.
  std::uint32_t seed = 1;
  double time = 1768478400;  // Noon on Thursday 15 January 2026.
  std::filesystem::path script;
  bool strict = false;
};
