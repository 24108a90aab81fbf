// The heaviest play on a full board: two colour bombs swapped together clear it, and the winning bonus turns the moves
// that are left into line gems. It is played in the level scene, with its HUD, through real input.

#include <algorithm>
#include <chrono>

#include "Bench.h"
#include "app/Game.h"
#include "board/PlayPanel.h"
#include "driver/board/BoardDriver.h"
#include "engine/Engine.h"
#include "level/LevelData.h"

namespace {

constexpr char kHeaviestBoard[] = R"(moves 12
stars 100 200 300
colors 1 2 3 4 5
goal gems red 5
board
o o o o o o o o o
o o o o o o o o o
o o o o o o o o o
o o o o o o o o o
o o o o * * o o o
o o o o o o o o o
o o o o o o o o o
o o o o o o o o o
o o o o o o o o o
)";

constexpr int kPictureEvery = 6;  // Ticks; a tenth of a second.

void HeaviestPlay(benchmark::State& state) {
  BenchDriver bench;
  Driver& driver = *bench.operator->();
  StartGame();
  BoardDriver::FinishStarting(driver);
  const LevelPtr level = BoardDriver::LevelFromText(kHeaviestBoard);
  std::vector<double> tickSeconds;
  std::size_t mostDrawCalls = 0;
  double gameSeconds = 0, wallSeconds = 0, paintSeconds = 0;
  for ([[maybe_unused]] auto round : state) {
    state.PauseTiming();
    BoardDriver::OpenLevel(driver, level, 1);
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    BoardDriver::Swap(driver, BoardDriver::Cell(4, 4), BoardDriver::Cell(4, 5));
    for (int tick = 0; !BoardDriver::IsDone() && tick < 60 * 60; ++tick) {
      const auto before = std::chrono::steady_clock::now();
      driver.Tick();
      tickSeconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count());
      gameSeconds += 1 / 60.0;
      if (tick % kPictureEvery == 0) {
        // A picture is asked for now and then; headless play draws none of its own.
        state.PauseTiming();
        const auto painting = std::chrono::steady_clock::now();
        mostDrawCalls = std::max(mostDrawCalls, driver.engine().Paint().batches.size());
        paintSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - painting).count();
        state.ResumeTiming();
      }
    }
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!BoardDriver::IsDone()) state.SkipWithError("play does not end");
  }
  std::ranges::sort(tickSeconds);
  if (tickSeconds.empty()) return;
  state.counters["tick_p99_ms"] = tickSeconds[tickSeconds.size() * 99 / 100] * 1000;
  state.counters["tick_max_ms"] = tickSeconds.back() * 1000;
  state.counters["draw_calls_max"] = static_cast<double>(mostDrawCalls);
  state.counters["times_real_time"] = gameSeconds / (wallSeconds - paintSeconds);
  state.counters["score"] = PlayPanel::instance ? PlayPanel::instance->level->score : 0;
}
BENCHMARK(HeaviestPlay)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
