/*
 * Turns the command line and some environment variables into Options. The game takes its folders
 * and language from the user's surroundings, while the driver must be told its data folder and
 * accepts flags for repeatable runs. Defaults are stored first, so that a flag given on the
 * command line replaces them.
 */
#include "platform/host/Options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "base/Error.h"
#include "base/Text.h"

namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// An unset, empty or relative variable falls back to the folder below HOME: without XDG_DATA_HOME
// the data goes to HOME/.local/share/lindwood.
std::filesystem::path UserFolder(const char* variable, const char* belowHome) {
  const std::filesystem::path named = Variable(variable);
  return (named.is_absolute() ? named : std::filesystem::path(Variable("HOME")) / belowHome) / "lindwood";
}

// The first variable that is not empty decides, cut at its first separator: "de_AT.UTF-8" gives
// "de", and "fr:en" gives "fr".
std::string SystemLanguage() {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string locale = Variable(name);
    if (!locale.empty()) return locale.substr(0, locale.find_first_of("_.:@"));
  }
  return "en";
}

}  // namespace

void Options::SetSize(const std::string& size) {
  constexpr int kSmallest = 160, kLargest = 8192;
  const auto sides = Text::Split(size, "x");
  // A side that is no number counts as 0 and fails the lower limit. "1280" alone would pass as
  // both front and back, so the number of parts is checked too.
  const int columns = Text::Parse<int>(sides.front()).value_or(0), rows = Text::Parse<int>(sides.back()).value_or(0);
  if (sides.size() != 2 || std::min(columns, rows) < kSmallest || std::max(columns, rows) > kLargest) {
    throw Error("\"{}\" is not a size such as 1280x720, with sides from {} to {}", size, kSmallest, kLargest);
  }
  width = columns;
  height = rows;
}

Options Options::Parse(int argc, char** argv, Program program) {
  Options options;
  std::string size = "1280x720";
  CLI::App app(program == Program::Game ? "Lindwood, a fairy-tale match-three game."
                                        : "Lindwood without a window, driven by commands: see docs/driver.md.");
  app.set_version_flag("--version", "Lindwood " LINDWOOD_VERSION);
  CLI::Option* dataFolder = app.add_option("--data-dir", options.dataFolder, "Where saves and caches are kept");
  app.add_option("--config", options.configFile, "A JSON file of settings, such as the hosts of real services");
  app.add_option("--size", size, "The window's size; a tall window is portrait")->capture_default_str();
  app.add_option("--lang", options.language, "The language: en, ru, de, fr, it or pt")
      ->check(CLI::IsMember({"en", "ru", "de", "fr", "it", "pt"}));
  app.add_option("--server", options.server, "Send every web request to this address");
  app.add_flag("--offline", options.offline, "Start without a network");
  if (program == Program::Game) {
    app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    options.dataFolder = UserFolder("XDG_DATA_HOME", ".local/share");
    // The list of languages is checked only for a --lang flag, so this value may lie outside it,
    // such as "C".
    options.language = SystemLanguage();
    std::error_code absent;
    // With the error code, exists does not throw: a file that cannot be examined counts as absent,
    // and the game starts without a config.
    if (const auto file = UserFolder("XDG_CONFIG_HOME", ".config") / "config.json"; exists(file, absent))
      options.configFile = file;
  } else {
    // The driver has no default folder, so a run cannot touch the player's own saves unless told
    // to.
    dataFolder->required();
    app.add_option("--seed", options.seed, "Seeds every random source");
    app.add_option("--time", options.time, "The wall clock at the start, in UTC seconds");
    app.add_flag("--dev", options.development, "Be the development build");
    app.add_flag("--strict", options.strict, "Fail a command during which an error is logged");
    app.add_option("script", options.script, "Read the commands from this file");
  }
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Help and version also arrive as a ParseError. app.exit prints the text and returns 0 for
    // them; any other result becomes exit code 2.
    std::exit(app.exit(error) == 0 ? 0 : 2);
  }
  // A bad size throws to the caller instead of ending the process here.
  options.SetSize(size);
  return options;
}
