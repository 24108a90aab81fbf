/*
 * Takes a snapshot of a level and puts it back. CreateSave copies the counters, the refill queues,
 * the board's gems and the cells into plain records, and RestoreFromSave writes them back and
 * tells the listeners. Queued gems are saved by value and built anew by MakeGem, so changes to the
 * live gems after the save do not reach the snapshot.
 */
#include "level/LevelDataSaver.h"

#include "app/util/QVExtension.h"
#include "level/LevelData.h"
#include "level/Surroundings.h"
#include "mechanics/nuts/NutGemData.h"

GemDataSaver::GemDataSaver(const GemData& gem)
    : libItem(gem.libItem),
      color(gem.color),
      isVertical(gem.isVertical),
      blowRadius(gem.blowRadius),
      turnsTillExplosion(gem.turnsTillExplosion),
      cell(gem.cell),
      bubbleSaveData(Surroundings::SaveBubble(gem)) {}

// Each call builds a separate gem, so one snapshot can be restored more than once.
GemPtr GemDataSaver::MakeGem() const {
  const bool isNut = GemLibrary::IsNutItemState(libItem);
  GemPtr gem = isNut ? std::make_shared<NutGemData>() : std::make_shared<GemData>();
  gem->RestoreFromSave(*this);
  gem->IsNut = isNut;  // Else the board would take it for a plain gem of an odd colour.
  return gem;
}

// Each pointer is dereferenced, so the list must hold no null. The counts stay 0 for the caller to
// fill in.
GemListDataSaver::GemListDataSaver(const GemList& list) {
  for (const GemPtr& gem : list) saveList.emplace_back(*gem);
}

// The element list is copied, but its records are shared and constant, so later changes to the
// cell's list do not touch the snapshot.
CellDataSaver::CellDataSaver(const CellData& cell) : row(cell.row), col(cell.col), elements(cell.elements) {}

CellListDataSaver::CellListDataSaver(const CellList& list) {
  for (const CellData* cell : list) savedList.emplace_back(*cell);
}

LevelDataSaver LevelData::CreateSave() const {
  LevelDataSaver save;
  save.score = score;
  save.turnLeftCount = turnLeftCount;
  // Worked out from the present time, as the clock may be running while the save is made.
  save.timeLeft = GetLeftTime(QVExtension::GetTimestamp());

  save.nextRuneTurnsCount = nextRuneTurnsCount;
  save.nextBirdTurnsCount = nextBirdTurnsCount;
  save.nextTimerBombTurnsCount = nextTimerBombTurnsCount;
  save.runeAppearTurnsInterval = runeAppearTurnsInterval;
  save.birdAppearTurnsInterval = birdAppearTurnsInterval;
  save.timerBombAppearTurnsInterval = timerBombAppearTurnsInterval;
  save.SaveCoins(coinsToGenerate);
  save.SaveClews(clewsToGenerate);
  save.SaveRunes(runesToGenerate);
  save.saveBirds(birdsToGenerate);

  save.saveColorCounts(colorCountsToCollect);
  save.saveRuneCounts(runeCountsToCollect);
  save.saveColorBirdCounts(ColorBirdCountsToCollect);
  save.birdCountToCollect = birdCountToCollect;
  save.timerBombDestroed = timerBombsDestroyed;
  save.ravelCount = currentRavelCount;
  save.burstBubbleCount = currentBurstBubbleCount;
  save.colorBombsCount = currentDestroyedColorBombCount;
  save.hPolosatCount = currentDestroyedHPolosatCount;
  save.vPolosatCount = currentDestroyedVPolosatCount;
  save.bombCount = currentDestroyedBombCount;

  // This replaces the whole of save.gems, so the counts must be set after it or they would fall
  // back to 0. The same holds for SaveCells and the two counts below it.
  save.SaveGems(gems.list);
  save.gems.runeCount = gems.runeCount;
  save.gems.coinCount = gems.coinCount;
  save.gems.clewCount = gems.clewCount;
  save.gems.birdCount = gems.birdCount;
  save.gems.timerBombCount = gems.timerBombCount;
  save.SaveCells(cells.list);
  save.cells.shellCount = cells.shellCount;
  save.cells.currentRavelCount = cells.currentRavelCount;
  if (cells.tornadoModeLevel()) save.tornadoCounters = Surroundings::SaveTornados();
  return save;
}

// Each value is written before its event or handler is called, so that listeners read the restored
// state.
void LevelData::RestoreFromSave(const LevelDataSaver& save, const Action& callback) {
  score = save.score;
  nextRuneTurnsCount = save.nextRuneTurnsCount;
  nextBirdTurnsCount = save.nextBirdTurnsCount;
  nextTimerBombTurnsCount = save.nextTimerBombTurnsCount;
  runeAppearTurnsInterval = save.runeAppearTurnsInterval;
  birdAppearTurnsInterval = save.birdAppearTurnsInterval;
  timerBombAppearTurnsInterval = save.timerBombAppearTurnsInterval;
  timerBombsDestroyed = save.timerBombDestroed;
  if (hasTimerBombs()) onTimerBombCollectedCountChange();

  TryRestoreSpecialGems(clewsToGenerate, save.clewsToGenerate);
  TryRestoreSpecialGems(coinsToGenerate, save.coinsToGenerate);
  TryRestoreSpecialGems(runesToGenerate, save.runeToGenerate);
  TryRestoreSpecialGems(birdsToGenerate, save.birdToGenerate);

  // The save holds both moves and time, but only the one that the level is played by is put back.
  if (isMoveLevel()) {
    turnLeftCount = save.turnLeftCount;
    OnMoveCountChange(turnLeftCount);
  } else {
    timeLeft = save.timeLeft;
    // Comes after timeLeft is set, so that the timer starts with the restored time.
    StartTimer();
  }
  cells.RestoreFromSave(save);
  RestoreGoalCounters(save);
  gems.RestoreFromSave(save);
  if (cells.tornadoModeLevel()) Surroundings::RestoreTornados(save.tornadoCounters);
  // Called last, when the steps above have all run.
  Call(callback);
}

void LevelData::RestoreGoalCounters(const LevelDataSaver& save) {
  colorCountsToCollect = save.colorCountsToCollect;
  runeCountsToCollect = save.runeCountsToCollect;
  ColorBirdCountsToCollect = save.colorBirdCountToCollect;
  birdCountToCollect = save.birdCountToCollect;

  // A goal that the level lacks keeps its counter and raises no event. For the others the counter
  // is set before the event, since the event carries no value and a listener has to read it.
  const auto restore = [](const ConditionPtr& goal, int& counter, int saved, const Event<>& onChange) {
    if (!goal) return;
    counter = saved;
    onChange();
  };
  restore(ravelCondition, currentRavelCount, save.ravelCount, onRavelCollectedCountChange);
  restore(burstBubbleCondition, currentBurstBubbleCount, save.burstBubbleCount, onBurstBubblesCollectedCountChange);
  restore(colorBombCondition, currentDestroyedColorBombCount, save.colorBombsCount,
          onDestroyedColorBombsCollectedCountChange);
  restore(hPolosatCondition, currentDestroyedHPolosatCount, save.hPolosatCount,
          onDestroyedHPolosatCollectedCountChange);
  restore(vPolosatCondition, currentDestroyedVPolosatCount, save.vPolosatCount,
          onDestroyedVPolosatCollectedCountChange);
  restore(bombCondition, currentDestroyedBombCount, save.bombCount, onDestroyedBombCollectedCountChange);
}

// Replaces the queue and keeps its order, which matters because gems are taken from the back:
// saved as A, B, C, it gives C first again.
void LevelData::TryRestoreSpecialGems(GemList& targetArray, const GemListDataSaver& savedGemDataList) {
  targetArray.clear();
  for (const GemDataSaver& saved : savedGemDataList.saveList) targetArray.push_back(saved.MakeGem());
}
