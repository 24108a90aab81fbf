#include "fuzz/FuzzGame.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/Game.h"
#include "base/Error.h"
#include "base/Log.h"

namespace {

std::filesystem::path dataFolder;
// Never destroyed: the run ends by exit(), while it calls into statics that may be gone by then.
Driver* driver = nullptr;

void RemoveDataFolder() {
  std::error_code ignored;
  remove_all(dataFolder, ignored);
}

}  // namespace

Driver& FuzzGame() {
  if (driver) return *driver;
  std::string pattern = std::filesystem::temp_directory_path() / "lindwood-fuzz-XXXXXX";
  if (!mkdtemp(pattern.data())) throw Error("Cannot make {}", pattern);
  dataFolder = pattern;
  driver = new Driver(Options{.dataFolder = dataFolder});
  driver->quiet = true;
  driver->tolerated.push_back("");
  std::atexit(RemoveDataFolder);
  StartGame();
  driver->Execute("until /scene \"StartScene\"");
  driver->Execute("until /busy false");
  // Bad input is expected to be reported, and a line for each of a million runs would only slow them down.
  Log::sink = [](const LogMessage&) {};
  return *driver;
}

void Settle(int ticks) { driver->Tick(ticks); }

void Fault(const std::string& what) {
  std::fprintf(stderr, "==FAULT== %s\n", what.c_str());
  std::abort();
}
