#include <initializer_list>

#include "Bench.h"
#include "app/Game.h"

namespace {

// One game for the whole run, as the game's statics outlive an engine: the title is reached first, then the map.
// It is never destroyed, since what it would stop on its way out may be gone by then; its folder is removed.
Driver& Game() {
  static BenchDriver& driver = *new BenchDriver;
  [[maybe_unused]] static const bool started = (StartGame(), true);
  static const struct Sweep {
    ~Sweep() { remove_all(driver.path()); }
  } sweep;
  return *driver;
}

void Reach(std::initializer_list<const char*> commands) {
  for (const char* command : commands) Game().Execute(command);
}

// What the window's main loop asks of the game while nobody touches it: a tick, then the picture.
[[gnu::noinline]] void TickAndPaint(Driver& driver) {
  driver.Tick();
  benchmark::DoNotOptimize(driver.engine().Paint());
}

void StillScreen(benchmark::State& state) {
  // A second on the screen: its letters are drawn and its pages known, as they are once the window shows it.
  for (int frame = 0; frame < 60; ++frame) {
    Game().Tick();
    benchmark::DoNotOptimize(Game().engine().Paint());
  }
  for ([[maybe_unused]] auto round : state) TickAndPaint(Game());
}

// A new player's title, its entrance over.
void StillTitle(benchmark::State& state) {
  [[maybe_unused]] static const bool shown =
      (Reach({"until /scene \"StartScene\"", "until /busy false", "wait 3"}), true);
  StillScreen(state);
}
BENCHMARK(StillTitle)->Unit(benchmark::kMicrosecond);

// The map of a player who has just won the first level, its hint showing.
void StillMap(benchmark::State& state) {
  [[maybe_unused]] static const bool shown = (Reach({"level 1", "autoplay", "wait 5", "tap WindowLevelWin/Frame/Close",
                                                     "until /scene \"MapScene\" 30", "until /busy false", "wait 3"}),
                                              true);
  StillScreen(state);
}
BENCHMARK(StillMap)->Unit(benchmark::kMicrosecond);

}  // namespace
