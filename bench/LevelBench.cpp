/*
 * Times the search for a possible move and the shuffle, each on a full board loaded from a
 * generated level text.
 */
#include "Bench.h"
#include "app/util/Random.h"
#include "level/LevelData.h"
#include "pack/levels/Levels.h"

namespace {

// A full 9 by 9 board.
struct FullBoard {
  explicit FullBoard(int colorCount) {
    std::string text = "colors";
    for (int color = 1; color <= colorCount; ++color) text += fmt::format(" {}", color);
    text += "\nboard";
    for (int row = 0; row < 9; ++row) text += "\no o o o o o o o o";
    // The seed is fixed before Load, so that whatever the load draws from this generator repeats
    // from run to run.
    Quorvel::Random::InitState(1);
    level.Load(std::make_shared<LevelLibItem>(LevelText(text).record), {}, true);
  }

  // Declared first, so it is built before the catalogs and the level and destroyed after them.
  BenchDriver driver;
  Pack::LevelCatalogs catalogs{LINDWOOD_SOURCE "/content/catalogs"};
  LevelData level;
};

// Fewer colours mean more moves to note.
void MoveSearchWithColors(benchmark::State& state) {
  FullBoard board(static_cast<int>(state.range()));
  for ([[maybe_unused]] auto round : state) benchmark::DoNotOptimize(board.level.gems.CheckHasMoves());
}
BENCHMARK(MoveSearchWithColors)->Arg(3)->Arg(6)->Unit(benchmark::kMicrosecond);

void Shuffle(benchmark::State& state) {
  FullBoard board(5);
  // Each round shuffles the board that the round before it left.
  for ([[maybe_unused]] auto round : state) board.level.gems.StuporShuffle(nullptr);
}
BENCHMARK(Shuffle)->Unit(benchmark::kMicrosecond);

}  // namespace
