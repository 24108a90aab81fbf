// Lets the bot play levels on many seeds, and prints a line of JSON for each. docs/levels.md explains the figures.

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <thread>

#include "app/Game.h"
#include "app/catalogs/Controls.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "base/Text.h"
#include "driver/board/BoardDriver.h"
#include "driver/board/Bot.h"
#include "level/catalogs/LevelLibrary.h"
#include "playtest/ChildProcesses.h"

namespace {

struct Flags {
  std::vector<std::string> dots, files;
  std::string type;
  int seeds = 40, firstSeed = 1;
  // The library may answer 0 when it cannot tell the number of cores, hence the minimum of one.
  int jobs = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));
};

// A new player's game, past its start. Its data folder goes with it.
class FreshGame {
  // Declared before the driver, so it is destroyed after it, and the folder goes only once the
  // game has let go of it. The process id keeps games that run side by side in separate folders.
  struct Folder {
    ~Folder() { remove_all(path); }
    Files::Path path = std::filesystem::temp_directory_path() / fmt::format("lindwood-playtest-{}", getpid());
  } folder;

public:
  FreshGame() {
    driver.quiet = true;
    StartGame();
    BoardDriver::FinishStarting(driver);
  }

  Driver driver{{.dataFolder = folder.path, .offline = true}};
};

// Each range is "7" or "1-15".
bool IsInRanges(int dot, const std::vector<std::string>& ranges) {
  return std::ranges::any_of(ranges, [dot](const std::string& range) {
    // A single number gives one piece that is both front and back, so "7" means 7 to 7. "1-2-3"
    // has three pieces and throws, and "15-1" is accepted but holds no dot.
    const std::vector<std::string> ends = Text::Split(range, "-");
    const auto first = Text::Parse<int>(ends.front()), last = Text::Parse<int>(ends.back());
    if (!first || !last || ends.size() > 2) throw Error("\"{}\" is neither a dot nor a range of dots", range);
    return dot >= *first && dot <= *last;
  });
}

// Names the levels to play: the given files first, then those of the library that match. Files
// alone leave the library out, files with dots or a type add the matches, and no flags at all take
// every level.
Json ListLevels(const Flags& flags) {
  const FreshGame game;
  std::vector<std::string> names = flags.files;
  const std::string type = flags.type.empty() && !flags.dots.empty() ? LevelLibItem::TYPE_USUAL : flags.type;
  if (flags.files.empty() || !type.empty()) {
    for (const LevelPtr& level : LevelLibrary::instance->items) {
      if ((type.empty() || level->type == type) && (flags.dots.empty() || IsInRanges(level->dotID, flags.dots))) {
        // This is a form that FindLevel takes, just as it takes the path of a file.
        names.push_back(fmt::format("{}:{}", level->type, level->dotID));
      }
    }
  }
  if (names.empty()) throw Error("There is no such level");
  Json levels;
  for (const std::string& name : names) {
    const LevelPtr level = BoardDriver::FindLevel(name);
    levels.Push(Json::Object({{"name", name}, {"dot", level->dotID}, {"type", level->type}}));
  }
  return levels;
}

// Runs in a child process. Getting stuck is recorded as a result, so the errors logged up to then
// are still added; any other exception leaves the function, and ChildProcesses turns it into an
// "error" answer.
Json PlayOnce(const std::string& name, int seed) {
  FreshGame game;
  Json run;
  try {
    BoardDriver::OpenLevel(game.driver, BoardDriver::FindLevel(name), seed);
    run = ToJson(Bot(game.driver).Play());
  } catch (const Bot::Stuck& stuck) {
    run.Set("stuck", stuck.what());
  }
  // Only the first logged error is kept, and a run may carry both "stuck" and "error".
  if (!game.driver.errors.empty()) run.Set("error", game.driver.errors.front());
  return run;
}

// Of the runs that have this flag set.
Json Percentiles(const Json::Items& runs, std::string_view flag, std::string_view figure,
                 const std::vector<int>& ranks) {
  std::vector<int> values;
  for (const Json& run : runs) {
    // A run that crashed or got stuck may lack the flag, which counts as not set, so its figure is
    // never asked for.
    if (run[flag].BoolOr(false)) values.push_back(run[figure].AsInt());
  }
  // Without a single such run there is no percentile to give, and the figure is null in the
  // output.
  if (values.empty()) return nullptr;
  std::ranges::sort(values);
  Json percentiles;
  for (const int rank : ranks)
    percentiles.Set(fmt::format("p{}", rank), values[((Count(values) - 1) * rank + 50) / 100]);
  return percentiles;
}

// Takes the runs in any order, as it only counts and sorts. A missing member counts as false or 0,
// so a run that died still adds to "runs" and "errors" but to none of the successes.
Json Summarise(const Json& level, const Json::Items& runs) {
  const auto count = [&](auto test) { return std::ranges::count_if(runs, test); };
  return Json::Object({
      {"dot", level["dot"]},
      {"type", level["type"]},
      {"runs", runs.size()},
      {"wins", count([](const Json& run) { return run["won"].BoolOr(false); })},
      {"three_stars", count([](const Json& run) { return run["stars"].IntOr(0) == 3; })},
      {"stuck", count([](const Json& run) { return run.Has("stuck"); })},
      {"errors", count([](const Json& run) { return run.Has("error"); })},
      {"goals_met", count([](const Json& run) { return run["goals_met"].BoolOr(false); })},
      {"scores", Percentiles(runs, "won", "score", {0, 10, 25, 50, 75, 90, 100})},
      {"moves_left", Percentiles(runs, "won", "moves_left", {10, 50, 90})},
  });
}

// Tells whether every run went through without getting stuck or logging an error.
bool Playtest(const Flags& flags) {
  ChildProcesses processes(flags.jobs);
  Json levels;
  // Even the list is made in a child, so this process never starts a game and the later children
  // do not inherit the state of one.
  processes.Start([&] { return ListLevels(flags); }, [&](const Json& answer) { levels = answer; });
  processes.WaitForAll();
  // Success gives an array that is never empty, since ListLevels throws when no level matches; a
  // failure gives an object with "error".
  if (!levels.IsArray()) throw Error("{}", levels["error"].AsText());

  bool sound = true;
  std::vector<Json::Items> runs(levels.size());
  std::size_t printed = 0;
  // Prints in the order of the levels although runs end in any order. If the second level is done
  // first, its line waits until the first has all its runs, and then both are printed.
  const auto printFinished = [&] {
    for (; printed < runs.size() && Count(runs[printed]) == flags.seeds; ++printed) {
      std::printf("%s\n", Summarise(levels[printed], runs[printed]).Compact().c_str());
      std::fflush(stdout);
    }
  };
  for (std::size_t index = 0; index < levels.size(); ++index) {
    const std::string name = levels[index]["name"].AsText();
    for (int seed = flags.firstSeed; seed < flags.firstSeed + flags.seeds; ++seed) {
      processes.Start([=] { return PlayOnce(name, seed); },
                      [&, index, name, seed](const Json& run) {
                        for (const char* trouble : {"stuck", "error"}) {
                          if (!run.Has(trouble)) continue;
                          sound = false;
                          std::fprintf(stderr, "level %s %d: %s\n", name.c_str(), seed, run[trouble].AsText().c_str());
                        }
                        runs[index].push_back(run);
                        printFinished();
                      });
    }
  }
  processes.WaitForAll();
  return sound;
}

}  // namespace

int main(int argc, char** argv) try {
  Flags flags;
  CLI::App app("Lets the bot play levels, all of them by default, and prints a line of JSON for each.");
  app.add_option("files", flags.files, "Level files to play as they are, without a build")->check(CLI::ExistingFile);
  // Without the ban on extra arguments, a level file written after --dots would be taken for
  // another range.
  app.add_option("--dots", flags.dots, "Levels of the map, such as 1-15,20")->delimiter(',')->allow_extra_args(false);
  app.add_option("--type", flags.type, "Only levels of this type; with --dots the default is usual");
  app.add_option("--seeds", flags.seeds, "Runs per level")->check(CLI::PositiveNumber)->capture_default_str();
  app.add_option("--first-seed", flags.firstSeed, "The seed of the first run")->capture_default_str();
  app.add_option("--jobs", flags.jobs, "Runs at a time; by default one per core")->check(CLI::PositiveNumber);
  CLI11_PARSE(app, argc, argv);
  // A lost level does not affect the exit status; only a run that got stuck or had an error does.
  return Playtest(flags) ? 0 : 1;
} catch (const std::exception& error) {
  std::fprintf(stderr, "lindwood-playtest: %s\n", error.what());
  return 1;
}
