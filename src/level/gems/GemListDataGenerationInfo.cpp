/*
 * Fills a board with generated gems and notes each one so that the fill can be undone.
 * PrepareCells sorts the usable cells into lists. Generate then places special gems, makes the
 * creatures, puts simple gems on whatever is still empty, and recolours to avoid ready-made lines.
 * Every generated gem goes through Place, which notes it together with the function that gives it
 * back. PushGemsToList reads these notes and Reset uses them up, so PrepareCells must come before
 * Generate, and Reset before the next PrepareCells.
 */
#include "level/gems/GemListDataGenerationInfo.h"

#include <algorithm>
#include <span>

#include "app/util/QVExtension.h"
#include "base/Log.h"
#include "level/LevelData.h"
#include "level/Surroundings.h"

namespace {

// ColorsToAvoid finds at most two different colours, one to the left and one above, so three
// different colours still leave one to draw.
constexpr int kFewestColorsToAvoidLines = 3;

GemPtr PopMovableGarbageGem() { return GemData::Make(&GemData::LoadMovableGarbage); }
GemPtr PopAntilineGarbageGem() { return GemData::Make(&GemData::LoadAntilineGarbage); }
// Garbage and simple gems come from no queue.
void Discard(const GemPtr& gem) { gem->Cleanup(); }

// The colours that would let a line of three end in the cell: those two cells to the left and two above, or, where
// the edge is too near for that, those right beside it.
std::vector<int> ColorsToAvoid(const CellData* cell, std::span<const GenerateCellData> earlier) {
  // A cell at row 4, column 5 is compared with (4, 3) and (2, 5); differing from them breaks both
  // lines that could end there. At row 4, column 1 there is no column -1, so the distance drops to
  // 1 in both directions, and (4, 0) and (3, 1) are compared.
  const int distance = cell->row >= 2 && cell->col >= 2 ? 2 : 1;
  std::vector<int> colors;
  for (const auto& [other, canRecolor] : earlier) {
    const bool isLeft = other->row == cell->row && other->col == cell->col - distance;
    const bool isAbove = other->col == cell->col && other->row == cell->row - distance;
    if ((isLeft || isAbove) && other->gem->color) colors.push_back(other->gem->colorId());
  }
  return colors;
}

// The palette comes in as a copy, so striking out colours leaves the level's own list alone. With
// colours 1, 2, 3 and old ones 1 and 3, the draw can give nothing but 2.
int RandomizeExceptOld(std::vector<int> colors, const std::vector<int>& oldColors) {
  std::erase_if(colors, [&](int color) { return Contains(oldColors, color); });
  return QVExtension::QVGetRandomElement(colors);
}

}  // namespace

// The gem is detached from its cell first, so pushFunc receives one that no longer points at the
// board.
void GemListDataGenerationGemInfo::Reset() const {
  gem->isFixed = false;
  gem->cell = nullptr;
  pushFunc(gem);
}

void GenerateCell::AddRange(const CellList& list, bool canRecolor) {
  for (CellData* cell : list) cells.push_back({cell, canRecolor});
}

std::vector<GenerateCellData> GenerateCell::GetReadyCells() const {
  std::vector<GenerateCellData> ready;
  for (const GenerateCellData& data : cells) {
    const bool isRepeat = std::ranges::count(ready, data.Cell, &GenerateCellData::Cell) > 0;
    if (!isRepeat && data.Cell->gem && data.Cell->gem->isColored()) ready.push_back(data);
  }
  // The listings arrive grouped by kind, while ColorsToAvoid sees nothing but earlier entries.
  // Unsorted, a neighbour to the left or above could come too late to be avoided.
  std::ranges::sort(ready, {}, [](const GenerateCellData& data) { return std::pair(data.Cell->row, data.Cell->col); });
  return ready;
}

// Each listed cell must already hold a gem, because the filter reads it without a null test.
GemListDataGenerationInfo::GemListDataGenerationInfo(const CellList& manuallyList)
    : manuallyFilledCellsList(
          CellsWhere(manuallyList, [](const CellData* cell) { return cell->gem->isColored() && !cell->gem->IsNut; })) {}

void GemListDataGenerationInfo::PrepareCells(const CellList& sourceCellList) {
  // The lists below are all cut from this one, so blocked and fogged cells get no gem, and Reset
  // can empty the board by walking workCells alone.
  workCells =
      CellsWhere(sourceCellList, [](const CellData* cell) { return cell->enabled && !cell->block && !cell->hasFog; });
  // Colour bombs, coins and clews draw from here and so stay out of fettered cells; start-position
  // gems and simple gems may still land in those.
  freeCells = CellsWhere(workCells, [](const CellData* cell) { return !cell->hasFetter; });
  generatorCells = CellsWhere(workCells, &CellData::hasGenerator);
  movableGarbageStartPositionCells = CellsWhere(workCells, &CellData::hasMovableGarbageStartPosition);
  antilineGarbageStartPositionCells = CellsWhere(workCells, &CellData::hasAntilineGarbageStartPosition);
  birdStartPositionCells = CellsWhere(workCells, &CellData::hasBirdStartPosition);
  timerBombStartPositionCells = CellsWhere(workCells, &CellData::hasTimerBombStartPosition);
  ivyCells = CellsWhere(workCells, &CellData::hasIvy);
  goodCells = CellsWhere(workCells, &CellData::hasGood);
  badCells = CellsWhere(workCells, &CellData::hasBad);
  sphereCells = CellsWhere(workCells, &CellData::hasSphere);
  crystallCells = CellsWhere(workCells, &CellData::hasCrystall);
}

void GemListDataGenerationInfo::Generate(LevelData& level) {
  // Special gems need empty cells to choose from, so they go before the simple gems, which fill
  // every work cell that is left.
  GenerateSpecialGems(level);
  CreateCreatures(level.cells);
  // The cells under creatures are filled too; the creatures take those gems away later.
  TryGenerateSimpleGems(level);
  TryRegenerateAllGemsColors(level);
}

void GemListDataGenerationInfo::GenerateSpecialGems(LevelData& level) {
  const CellListData& cells = level.cells;
  // The bound functions hold a pointer to the level, and the push function is kept in
  // generatedGemInfos, so the level must outlive the Reset of this fill.
  const auto fromLevel = [&](const CellList& where, auto pop, auto push, int count) {
    TryGenerateGems(where, std::bind_front(pop, &level), std::bind_front(push, &level), count);
  };

  if (level.hasRunesForGeneration() && level.levelLib->isFreeGreneration) {
    fromLevel(generatorCells, &LevelData::PopRuneForGeneration, &LevelData::PushRuneForGeneration, 1);
  }
  // The count takes in the whole board, also positions that workCells leaves out. With three empty
  // start positions, one of them under a block, two gems are placed and the third round ends for
  // want of a cell.
  TryGenerateGems(movableGarbageStartPositionCells, PopMovableGarbageGem, Discard,
                  Count(cells.GetMovableGarbageStartPositions()));
  TryGenerateGems(antilineGarbageStartPositionCells, PopAntilineGarbageGem, Discard,
                  Count(cells.GetAntilineGarbageStartPositions()));
  if (level.hasBirdForGeneration()) {
    fromLevel(birdStartPositionCells, &LevelData::PopBirdForGeneration, &LevelData::PushBirdForGeneration,
              Count(cells.GetBirdStartPosition()));
  }
  if (level.hasTimerBombs()) {
    fromLevel(timerBombStartPositionCells, &LevelData::PopTimerBombForGeneration,
              &LevelData::PushTimerBombForGeneration, Count(timerBombStartPositionCells));
  }
  // Gems that may land on any free cell come after those tied to start positions; the other way
  // round, a coin could take a bird's place.
  if (level.hasColorBombsForGeneration()) {
    fromLevel(freeCells, &LevelData::PopColorBombForGeneration, &LevelData::PushColorBombForGeneration, 1);
  }
  if (level.hasCoinsForGeneration()) {
    fromLevel(freeCells, &LevelData::PopCoinForGeneration, &LevelData::PushCoinForGeneration, 1);
  }
  if (level.hasClewForGeneration()) {
    fromLevel(freeCells, &LevelData::PopClewForGeneration, &LevelData::PushClewForGeneration, 1);
  }
}

void GemListDataGenerationInfo::CreateCreatures(CellListData& cells) const {
  std::ranges::for_each(ivyCells, Surroundings::CreateIvy);
  std::ranges::for_each(goodCells, Surroundings::CreateGoodPet);
  std::ranges::for_each(badCells, Surroundings::CreateBadPet);
  // These marks belong to the whole board. The cell lists from PrepareCells stay as they are, so
  // the recolouring still finds the cells of pets, spheres and crystals.
  cells.hasIvy = cells.hasGood = cells.hasBad = cells.hasSphere = cells.hasCrystall = false;
}

void GemListDataGenerationInfo::TryGenerateGems(const CellList& cellList, const PopFunc& popFunc,
                                                const PushFunc& pushFunc, int count) {
  for (int i = 0; i < count; ++i) {
    // The cell is chosen before the gem is popped, so a queue never gives up a gem that has
    // nowhere to go.
    CellData* cell = GetRandomCellWithoutGem(cellList);
    const GemPtr gem = cell ? popFunc() : nullptr;
    if (!gem) return;
    Place(gem, cell, pushFunc);
  }
}

// The list is filtered afresh on each call, so a cell filled in the previous round is no longer
// offered.
CellData* GemListDataGenerationInfo::GetRandomCellWithoutGem(const CellList& list) {
  return QVExtension::QVGetRandomElement(CellsWhere(list, [](const CellData* cell) { return !cell->gem; }));
}

void GemListDataGenerationInfo::Place(const GemPtr& gem, CellData* cell, const PushFunc& pushFunc) {
  GemListData::SetGemToCell(gem, cell);
  generatedGemInfos.push_back({gem, pushFunc});
}

void GemListDataGenerationInfo::TryGenerateSimpleGems(const LevelData& level) {
  simpleCells = CellsWhere(workCells, [](const CellData* cell) { return !cell->gem; });
  GenerateCell all;
  all.AddRange(simpleCells, true);
  // The plain list goes in, since GetReadyCells would drop all these cells for having no gem yet.
  GenerateColors(level, all.GetCellsList(), true);
}

// The second pass takes the special gems and those placed by hand into account.
void GemListDataGenerationInfo::TryRegenerateAllGemsColors(const LevelData& level) {
  GenerateCell all;
  // A start cell that got no bird or bomb is in simpleCells as well; GetReadyCells folds such
  // repeats.
  for (const CellList* list : {&simpleCells, &birdStartPositionCells, &timerBombStartPositionCells, &sphereCells,
                               &crystallCells, &goodCells, &badCells}) {
    all.AddRange(*list, true);
  }
  // Cells filled by hand are listed so that later cells avoid their colours. They come last, so a
  // cell that is also on a list above keeps its recolourable entry.
  all.AddRange(manuallyFilledCellsList, false);
  Log::Warning("CELLSCOUNT: {}", all.GetCellsList().size());
  try {
    const std::vector<GenerateCellData> ready = all.GetReadyCells();
    Log::Warning("CELLSCOUNT again : {}", ready.size());
    GenerateColors(level, ready, false);
  } catch (const Error&) {
    // The gems are in place by now, so an Error costs no more than recolouring: cells not yet
    // reached keep their earlier colour.
    Log::Warning("Smth wrong in list");
  }
}

void GemListDataGenerationInfo::GenerateColors(const LevelData& level, const std::vector<GenerateCellData>& miscCells,
                                               bool needGenerateGem) {
  const std::vector<int>& colors = level.levelLib->colors;
  if (colors.empty()) throw Error("Level {} has no colours", level.levelLib->id);

  // A colour is drawn ahead for each cell, also for those that go on to draw again.
  int colorId = QVExtension::QVGetRandomElement(colors);
  for (int i = 0; i < Count(miscCells); ++i) {
    const auto& [cell, canRecolor] = miscCells[i];
    if (!canRecolor) Log::Warning("this cell can't be recolored");
    // A skipped cell uses up no draw; the colour drawn ahead waits for the next cell that takes
    // one.
    if (!canRecolor || !GetColorsByGemLib(level, cell)) continue;

    // The span ends just before this cell, so it is compared with cells whose colour this pass has
    // already settled, skipped ones included.
    const std::vector<int> avoided = ColorsToAvoid(cell, std::span(miscCells).first(i));
    if (Count(colors) >= kFewestColorsToAvoidLines && !avoided.empty()) colorId = RandomizeExceptOld(colors, avoided);
    const ColorPtr color = ColorLibrary::instance->GetItem(colorId);
    // A pass draws once at the start, once after each coloured cell, and once more for each cell
    // that avoids something. Three cells, two of them avoiding, make 1 + 3 + 2 = 6 draws.
    colorId = QVExtension::QVGetRandomElement(colors);

    if (needGenerateGem) {
      Place(GemData::Make(&GemData::LoadSimple, color, false), cell, Discard);
    } else {
      // The gem was noted when it was first placed; sending it through Place again would make
      // Reset give it back twice.
      cell->gem->ChangeColor(color);
    }
  }
}

// Whether the cell may take any colour: the birds of a colour-bird goal keep theirs.
bool GemListDataGenerationInfo::GetColorsByGemLib(const LevelData& level, const CellData* miscCell) {
  // An empty cell has no bird gem, so this holds for every cell of the first pass.
  return !(miscCell->hasBirdGem() && level.colorBirdCondition);
}

void GemListDataGenerationInfo::PushGemsToList(GemList& list) const {
  for (const GemListDataGenerationGemInfo& info : generatedGemInfos) list.push_back(info.gem);
}

void GemListDataGenerationInfo::Reset() {
  // This clears each gem's link to its cell, and the loop over workCells clears the links the
  // other way; both ends have to go.
  for (const GemListDataGenerationGemInfo& info : generatedGemInfos) info.Reset();
  generatedGemInfos.clear();
  for (CellData* cell : workCells) cell->gem = nullptr;
}
