/*
 * Sets up the services that the back ends share. Settings come from the packaged file, with the
 * user's config laid over them; then the data folder is checked, and the preferences, the sandbox
 * and the web router are built on top. Bad input throws before any service that uses the folder
 * exists.
 */
#include "platform/host/Host.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "base/Files.h"
#include "platform/Cards.h"
#include "platform/Environment.h"
#include "platform/host/SqlitePreferences.h"
#include "platform/host/WebRouter.h"
#include "platform/sandbox/Sandbox.h"

namespace {

// Objects merge name by name, while arrays and plain values are replaced whole. An unknown name, a
// null or another kind of value throws, and place grows with the depth to say where, as in
// "config.json: /a/b is not a setting".
void Overlay(Json& settings, const Json& config, const std::string& place) {
  const bool sameKind = settings.IsObject() == config.IsObject() && settings.IsArray() == config.IsArray() &&
                        settings.IsBool() == config.IsBool() && settings.IsNumber() == config.IsNumber() &&
                        !config.IsNull();
  if (!sameKind) throw Error("{} has the wrong kind of value", place);
  if (!settings.IsObject()) {
    settings = config;
    return;
  }
  for (const auto& [name, value] : config.members()) {
    if (!settings.Has(name)) throw Error("{}/{} is not a setting", place, name);
    Overlay(settings.Edit(name), value, fmt::format("{}/{}", place, name));
  }
}

void PrepareDataFolder(const std::filesystem::path& folder) {
  std::error_code failure;
  create_directories(folder, failure);
  // An existing folder is no failure to create_directories, so access must still tell whether
  // files can be made in it. errno is read only when access was the call that failed.
  if (failure || access(folder.c_str(), W_OK | X_OK) != 0) {
    throw Error("Cannot write to the data folder {}: {}", folder.string(),
                failure ? failure.message() : std::strerror(errno));
  }
  Files::ClearDrafts(folder);
}

}  // namespace

std::filesystem::path PackagedFolder() {
  // The folder is found from the executable, not the working directory: PREFIX/bin/game gives
  // PREFIX/share/lindwood.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/lindwood";
}

void ProvideHostServices(Services& services, const Options& options) {
  auto& environment = services.Provide<Environment>();
  environment.dataFolder = absolute(options.dataFolder);
  environment.packagedFolder = PackagedFolder();
  environment.language = options.language;
  environment.development = options.development;
  environment.settings = Files::ReadJson(environment.packagedFolder / "settings.json");
  environment.settings.Set("version", LINDWOOD_VERSION);
  if (!options.configFile.empty()) {
    Overlay(environment.settings, Files::ReadJson(options.configFile), options.configFile.string() + ": ");
  }
  PrepareDataFolder(environment.dataFolder);

  // The database lies inside the folder prepared above, and the router below takes the sandbox by
  // reference, so this order matters.
  services.Provide<Preferences, SqlitePreferences>(environment.dataFolder / "prefs.db");
  services.Provide<Cards>();
  auto& sandbox = services.Provide<Sandbox>(environment.dataFolder / "sandbox");
  sandbox.online = !options.offline;
  services.Provide<Http, WebRouter>(sandbox, options.server);
  ProvideStandIns(services, sandbox);
}
