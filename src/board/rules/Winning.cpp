/*
 * Plays out the end of a won level: special gems still on the board are fired, leftover moves or
 * seconds become line gems and points, and a shower of scores can run over the board.
 * TryProcessFinalEffects fires one gem per call and, when none is left, sets canHitActionGems,
 * which lets CheckGemHitOnWinQueue hit the remembered gems again. ProcessWinningActionBonus queues
 * its changes and returns before they are done, holding an interaction lock until the last.
 */
#include "app/catalogs/Controls.h"
#include "app/util/QVExtension.h"
#include "board/PlayPanel.h"
#include "board/rules/CellSets.h"
#include "level/LevelData.h"

namespace {

constexpr float kBonusGemInterval = 0.2f;
constexpr float kShowerRowPause = 0.02f, kLongestShowerPause = 0.015f;

bool HoldsGemToFire(const CellData* cell) {
  static constexpr int kKinds[] = {GemLibrary::ID_LINE,       GemLibrary::ID_BOMB, GemLibrary::ID_SECONDARY_BOMB,
                                   GemLibrary::ID_COLOR_BOMB, GemLibrary::ID_CLEW, GemLibrary::ID_TIMER_BOMB,
                                   GemLibrary::ID_COIN};
  return cell->enabled && cell->gem && Contains(kKinds, cell->gem->kindId());
}

}  // namespace

bool PlayPanel::TryProcessFinalEffects() {
  const auto found = std::ranges::find_if(level->cells.list, HoldsGemToFire);
  if (found == level->cells.list.end()) {
    canHitActionGems = true;
    return false;
  }
  CellData* cell = *found;
  // Remembered before the hit, which may take the gem out of the cell.
  allqueue.AddSimple(QueueEnum::GemHitOnWin, {cell, cell->gem});
  if (cell->HoldsGem(GemLibrary::ID_COIN)) {
    ProcessCoinEffect(cell, GetRandomTargetCellForCoinEffect(cell));
  } else {
    HitGem(cell->gem, cell);
  }
  return true;
}

// Each gem that the final effects fired is hit once more. That sets off a waiting bomb; the others are gone by then.
void PlayPanel::CheckGemHitOnWinQueue() {
  QueueEntries& entries = allqueue.GetQueue(QueueEnum::GemHitOnWin).Simple;
  if (!canHitActionGems || entries.empty()) return;
  // Sorted by column and row, so that a draw depends on where the gems are and not on the order in
  // which they were fired.
  std::ranges::sort(entries, {},
                    [](const QueueDataPtr& entry) { return std::pair(entry->Cell->col, entry->Cell->row); });
  while (!entries.empty()) {
    const auto drawn = entries.begin() + Quorvel::Random::Range(0, Count(entries));
    const QueueDataPtr entry = *drawn;
    // Taken out before the hit, because a hit may change the queue.
    entries.erase(drawn);
    HitGem(entry->Gem, entry->Cell);
  }
}

// Neighbours missing at the edge are dropped first, so a coin in a corner chooses between two
// cells.
CellData* PlayPanel::GetRandomTargetCellForCoinEffect(const CellData* coinCell) {
  return QVExtension::QVGetRandomElement(
      CellSets::Without({coinCell->leftCell, coinCell->rightCell, coinCell->topCell, coinCell->bottomCell}, nullptr));
}

bool PlayPanel::ProcessWinningActionBonus() {
  const int left = IsMoveLevel() ? level->turnLeftCount : level->GetLeftTime(QVExtension::GetTimestamp());
  if (left == 0) return false;
  const int leftPerGem = IsMoveLevel() ? tuning->convertingTurnsToLineGemCoef : tuning->convertingTimeToLineGemCoef;
  // With 23 moves left and 5 per gem, this makes 4 line gems, and the remaining 3 moves earn
  // nothing.
  const int gemCount = leftPerGem > 0 ? left / leftPerGem : 0;
  if (gemCount == 0) specialWin = false;

  AddInteractionLock("ProcessWinningActionBonus");
  const CellList candidates = CellsWhere(level->cells.list, [](const CellData* cell) {
    return cell->enabled && cell->HoldsGem(GemLibrary::ID_SIMPLE) && cell->gem->isFixed;
  });
  const CellList chosen = CellSets::DrawDistinct(candidates, gemCount);
  CellSets::Lock(chosen);
  // The extra count belongs to this method itself and is given at its end, so the cells are not
  // released before everything is queued, and an empty choice still finishes.
  const Action countGem = Countdown(Count(chosen) + 1, [this, chosen] {
    ReleaseCells(chosen);
    RemoveInteractionLock("ProcessWinningActionBonus");
  });
  const CellAction makeLine = [this, countGem](CellData* cell) {
    TurnIntoRandomLine(cell->gem);
    countGem();
  };
  for (int i = 0; i < Count(chosen); ++i) {
    // The gems change one after another, at 0, 0.2, 0.4 seconds and so on, once
    // canBeginActionProcess opens the queue.
    allqueue.AddSimple(QueueEnum::ProcessAction, {i * kBonusGemInterval, makeLine, chosen[i]});
    // Each gem pays out for the moves or seconds it stands for: at 5 per gem, five awards appear
    // over its cell.
    AddAndShowWinningBonusScore(chosen[i], leftPerGem);
  }
  canBeginActionProcess = true;
  // Before the count: without a chosen gem, that brings the calm step back at once.
  level->SetCounterToZero();
  countGem();
  return true;
}

void PlayPanel::AddAndShowWinningBonusScore(CellData* target, int count) {
  const int points = IsMoveLevel() ? tuning->convertingTurnsToScore : tuning->convertingTimeToScore;
  if (points <= 0) return;
  for (int i = 0; i < count; ++i) After(i * WINNING_BONUS_POINTS_DELAY, [=, this] { AddScoreAt(target, points); });
}

// Row by row, like a snake.
Task PlayPanel::ByAllCellsShowScore(Action onEndShowScoreAction, int score) {
  // Even rows run forwards and odd ones backwards. The row is copied, so reversing it leaves the
  // grid alone, and a cell without a gem costs neither time nor points.
  for (int row = 0; row < level->cells.rowCount; ++row) {
    co_await Seconds(kShowerRowPause);
    CellList cells = level->cells.matrix[row];
    if (row % 2 == 1) std::ranges::reverse(cells);
    for (CellData* cell : cells) {
      if (!cell->gem) continue;
      co_await Seconds(EngineRandom::Range(0.f, kLongestShowerPause));
      AddScoreAt(cell, score);
    }
  }
  Call(onEndShowScoreAction);
}
