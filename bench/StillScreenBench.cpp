#include <initializer_list>

#include "Bench.h"
#include "app/Game.h"

namespace {

// What the window's main loop asks of the game while nobody touches it: a tick, then the picture.
[[gnu::noinline]] void TickAndPaint(Driver& driver) {
  driver.Tick();
  benchmark::DoNotOptimize(driver.engine().Paint());
}

void StillScreen(benchmark::State& state, std::initializer_list<const char*> toIt) {
  BenchDriver driver;
  StartGame();
  for (const char* line : toIt) driver->Execute(line);
  // A second on the screen: its letters are drawn and its pages known, as they are once the window shows it.
  for (int frame = 0; frame < 60; ++frame) {
    driver->Tick();
    benchmark::DoNotOptimize(driver->engine().Paint());
  }
  for ([[maybe_unused]] auto round : state) TickAndPaint(*driver);
}

// A new player's title, its entrance over.
void StillTitle(benchmark::State& state) {
  StillScreen(state, {"until /scene \"StartScene\"", "until /busy false", "wait 3"});
}
BENCHMARK(StillTitle)->Unit(benchmark::kMicrosecond);

// The map of a player who has just won the first level, its hint showing.
void StillMap(benchmark::State& state) {
  StillScreen(state, {"level 1", "autoplay", "wait 5", "tap WindowLevelWin/Frame/Close", "until /scene \"MapScene\" 30",
                      "until /busy false", "wait 3"});
}
BENCHMARK(StillMap)->Unit(benchmark::kMicrosecond);

}  // namespace
