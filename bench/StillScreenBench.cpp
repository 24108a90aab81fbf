#include <chrono>
#include <initializer_list>
#include <vector>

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

// A second on the screen: its letters are drawn and its pages known, as they are once the window shows it.
// It goes around TickAndPaint, whose calls are what a count of instructions under callgrind takes in.
void Settle() {
  for (int frame = 0; frame < 60; ++frame) {
    Game().Tick();
    benchmark::DoNotOptimize(Game().engine().Paint());
  }
}

void StillScreen(benchmark::State& state) {
  Settle();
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
void ShowMap() {
  [[maybe_unused]] static const bool shown = (Reach({"level 1", "autoplay", "wait 5", "tap WindowLevelWin/Frame/Close",
                                                     "until /scene \"MapScene\" 30", "until /busy false", "wait 3"}),
                                              true);
}

void StillMap(benchmark::State& state) {
  ShowMap();
  StillScreen(state);
}
BENCHMARK(StillMap)->Unit(benchmark::kMicrosecond);

// The same map as the window has it: there the renderer's drawing, between two pictures, pushes the game's memory out
// of every cache, so that each line that a frame reads comes from main memory. A sweep over more memory than the
// largest cache holds does the same between rounds, and only the tick and the picture are timed.
void StillMapFromMainMemory(benchmark::State& state) {
  ShowMap();
  Settle();
  constexpr std::size_t kSwept = std::size_t{128} << 20, kLine = 64;
  static std::vector<char> swept(kSwept);
  for ([[maybe_unused]] auto round : state) {
    for (std::size_t at = 0; at < swept.size(); at += kLine) ++swept[at];
    benchmark::ClobberMemory();
    const auto began = std::chrono::steady_clock::now();
    TickAndPaint(Game());
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
  }
}
BENCHMARK(StillMapFromMainMemory)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(200);

}  // namespace
