/*
 * Fills the board at the start of a level, either wholly at random or from the level's start gems
 * with the remaining cells generated. Load resets the counters and chooses the way; both ways
 * normally end in Generate, which prepares the open cells, produces gems and appends them to the
 * list. Special gems are counted once at the end over the whole list, because the steps before it
 * push gems without counting them.
 */
#include "base/Log.h"
#include "level/LevelData.h"
#include "level/gems/GemListData.h"
#include "level/gems/GemListDataGenerationInfo.h"
#include "player/UserData.h"

namespace {

// The lesson on combos needs a bomb beside a line gem.
constexpr int kComboLessonDot = 4, kComboLessonScenario = 4;
// The two columns are neighbours in one row, so the bomb and the line gem can be swapped with each
// other.
constexpr int kComboLessonRow = 4, kComboLessonBombCol = 2, kComboLessonLineCol = 3;

}  // namespace

void GemListData::Load(LevelData& owner) {
  level = &owner;
  cells = &owner.cells;
  levelLib = owner.levelLib;
  timerBombCount = runeCount = birdCount = coinCount = clewCount = 0;
  if (levelLib->isFreeGreneration) {
    // Every enabled cell is left to the generator, so the list of cells filled by hand is empty.
    autoGenerationCellList = cells->GetEnabledCellArray();
    Generate({});
  } else {
    FillManually();
  }
}

void GemListData::FillManually() {
  CellList filled;
  for (const CustomFillColorStruct& record : levelLib->customFillColors) {
    CellData* cell = cells->At(record.row, record.col);
    if (!cell || !cell->enabled) continue;
    // The cell is checked before a gem is taken, so a second record for the same cell does not use
    // up a bird, rune or timer bomb from the level's supply.
    const GemPtr gem = cell->gem ? nullptr : TakeStartGem(record);
    // A gem may also arrive without a kind, when its id is not in the catalog; it is skipped like
    // a missing one, and the cell is left for the generator.
    if (!gem || !gem->libItem) {
      Log::Warning("Level {}: the start gem at row {}, column {} cannot be placed", levelLib->id, record.row,
                   record.col);
      continue;
    }
    SetGemToCell(gem, cell);
    list.push_back(gem);
    filled.push_back(cell);
  }

  // Collected after the loop, so it includes the cells whose records could not be placed.
  autoGenerationCellList = CellsWhere(cells->GetEnabledCellArray(), [](const CellData* cell) { return !cell->gem; });
  // With no cell left to generate, the search for moves and the counting are done here, since
  // Generate is not run.
  if (autoGenerationCellList.empty()) {
    SearchBoard();
    UpdateSpecialGemCounters();
  } else {
    Generate(filled);
  }
}

// Birds and runes come out of the goal's queue, so there may be none left.
GemPtr GemListData::TakeStartGem(const CustomFillColorStruct& record) {
  const ColorPtr color = ColorLibrary::instance->GetItem(record.color);
  if (record.isBird()) return level->PopBirdForGenerationByColor(color);
  if (record.isRune()) return level->PopRuneForGenerationByID(record.gem);
  if (record.isTimerBomb()) {
    // Set as soon as a record asks for a timer bomb, even if the level then has none to give.
    hasTimerBombsStartPositions = true;
    return level->PopTimerBombForGenerationByColor(color);
  }
  // Nuts come from the level by their state, so they are caught before the general loader below.
  if (GemLibrary::IsNutItemState(GemLibrary::instance->GetItem(record.gem)))
    return LevelData::PopNutGemByState(record.gem);
  return GemData::Make(&GemData::LoadFromCustomFillStruct, record);
}

void GemListData::Generate(const CellList& manuallyFilledCellsList) {
  GemListDataGenerationInfo generationInfo(manuallyFilledCellsList);
  generationInfo.PrepareCells(autoGenerationCellList);
  ProcessGenerationFill(generationInfo);
  // The lesson's pair is set up only on usual level 4, and only until the player has passed the
  // scenario.
  if (levelLib->isUsualType() && levelLib->dotID == kComboLessonDot &&
      !UserData::instance().tutorial.TestScenarioPassed(kComboLessonScenario)) {
    ApplyTutorialLevelHack();
  }
}

void GemListData::ProcessGenerationFill(GemListDataGenerationInfo& generationInfo) {
  generationInfo.Generate(*level);
  generationAttempts = 0;
  generationInfo.PushGemsToList(list);
  // This covers the start gems as well as the generated ones. It adds to the counters, so it
  // relies on Load having set them to zero and must run once per fill.
  UpdateSpecialGemCounters();
}

void GemListData::ApplyTutorialLevelHack() {
  const auto transform = [&](int col, const GemKindPtr& kind, bool isVertical) {
    const CellData* cell = cells->At(kComboLessonRow, col);
    // A cell that is missing or empty is passed over, so the other half of the pair may still be
    // changed. The gem keeps its place in the list and its cell; only its kind and settings
    // change.
    if (cell && cell->gem) cell->gem->Transform(kind, isVertical);
  };
  transform(kComboLessonBombCol, GemLibrary::instance->bombItem(), false);
  transform(kComboLessonLineCol, GemLibrary::instance->lineItem(), true);
}
