/*
 * Keeps the list of gems, the counters of special kinds and the links between gems and cells in
 * step. AddGem and RemoveGem update list and counter together, while a bulk fill pushes gems
 * straight into the list and counts them afterwards with UpdateSpecialGemCounters.
 */
#include "level/gems/GemListData.h"

#include "base/Lists.h"
#include "level/LevelData.h"

void GemListData::CountGem(const GemData& gem, int delta) {
  switch (gem.kindId()) {
    case GemLibrary::ID_COIN: coinCount += delta; break;
    case GemLibrary::ID_CLEW: clewCount += delta; break;
    case GemLibrary::ID_BIRD: birdCount += delta; break;
    case GemLibrary::ID_TIMER_BOMB: timerBombCount += delta; break;
    default:
      // Runes have no id to switch on, so the flag of the kind decides; the remaining kinds are
      // not counted.
      if (gem.isRune()) runeCount += delta;
  }
}

void GemListData::AddGem(GemPtr gem) {
  // Counting comes first, because the next line moves the pointer away.
  CountGem(*gem, 1);
  list.push_back(std::move(gem));
}

void GemListData::RemoveGem(GemPtr gem) {
  // The counter drops only if the gem was found, so removing it twice does not count it twice.
  if (RemoveFirst(list, gem)) CountGem(*gem, -1);
}

void GemListData::UpdateSpecialGemCounters() {
  for (const GemPtr& gem : list) CountGem(*gem, 1);
}

void GemListData::TransformGem(GemPtr gem, GemKindPtr targetLibItem, bool isVertical) {
  // The level is told while the gem still is a timer bomb, before Transform replaces its kind.
  if (GemLibrary::IsTimerBombItem(gem->libItem)) level->onTimerBombTransformedOut(gem);
  gem->Transform(std::move(targetLibItem), isVertical);
}

void GemListData::SetGemToCell(GemPtr gem, CellData* cell) {
  gem->cell = cell;
  gem->isFixed = true;
  cell->gem = std::move(gem);
}

void GemListData::SwapCellGems(GemPtr gem1, GemPtr gem2) {
  // Once the gems have traded cells, each writes itself into its new cell. Both must have a cell,
  // or the next lines dereference null.
  gem1->SwapCellWith(*gem2);
  gem1->cell->gem = gem1;
  gem2->cell->gem = gem2;
}

void GemListData::RestoreFromSave(const LevelDataSaver& save) {
  Clear();
  levelLib = level->levelLib;
  // The saved counters are taken over as they are, so the gems below go into the list without
  // AddGem, which would count them again.
  runeCount = save.gems.runeCount;
  coinCount = save.gems.coinCount;
  clewCount = save.gems.clewCount;
  birdCount = save.gems.birdCount;
  timerBombCount = save.gems.timerBombCount;
  for (const GemDataSaver& saved : save.gems.saveList) {
    list.push_back(saved.MakeGem());
    if (saved.cell) SetGemToCell(list.back(), saved.cell);
  }
  SearchBoard();  // For the hint.
}

void GemListData::Clear() {
  list.clear();
  availableTurns.clear();
  levelLib = nullptr;
  hasTimerBombsStartPositions = false;
}
