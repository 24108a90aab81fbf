/*
 * Picks the cells that get a bubble and has the board transform their gems. The fill at the start
 * and the random generation both end in AddBubble, which tests the cell first. Bubbles are counted
 * from the board's cells on each call, so no tally has to be kept in step.
 */
#include "mechanics/bubbles/BubblesManager.h"

#include <algorithm>

#include "app/util/Random.h"
#include "base/Lists.h"
#include "board/PlayPanel.h"
#include "level/LevelData.h"

namespace {

template <class Test>
CellList BoardCellsWhere(Test test) {
  // Without a board the list is empty, so the callers see no bubbles instead of failing.
  return PlayPanel::IsAvailable() ? CellsWhere(PlayPanel::instance->level->cells.list, test) : CellList();
}

}  // namespace

BubblesManager::BubblesManager() : _probability(PlayPanel::instance->level->levelLib->bubbleProbability) {
  FillBubbleCells();
}

bool BubblesManager::BubblesLevelMode() { return !BoardCellsWhere(&CellData::hasBubbleStartPosition).empty(); }
int BubblesManager::AliveBubbleAmount() { return Count(BoardCellsWhere(&CellData::hasBubble)); }
Node& BubblesManager::BubbleTemplate() { return Templates::Get("SpecialTiles/bubble"); }

void BubblesManager::FillBubbleCells() {
  for (CellData* cell : BoardCellsWhere(&CellData::hasBubbleStartPosition)) AddBubble(cell);
}

bool BubblesManager::CanAddBubble(const CellData* cellData) {
  return cellData && cellData->HoldsGem(GemLibrary::ID_SIMPLE) && !cellData->hasCrystall && !cellData->hasSphere;
}

void BubblesManager::AddBubble(CellData* cellData) {
  if (CanAddBubble(cellData)) PlayPanel::instance->TransformGemToBubble(cellData->gem);
}

bool BubblesManager::IsGenerationAllowed() {
  if (!PlayPanel::IsAvailable()) return false;
  const LevelData& level = *PlayPanel::instance->level;
  // With 5 bursts still needed, 3 bubbles on the board allow another and 5 do not.
  return !level.TestBurstBubblesGoalDone() && AliveBubbleAmount() < level.BurstBubbleCountRemainsToGoal();
}

void BubblesManager::GenerateBubble(CellData* cell) {
  if (!IsGenerationAllowed()) return;
  const float drawn = Quorvel::Random::Range(0.f, 1.f);
  // Refusing a draw of exactly 0 ensures that a probability of 0 makes no bubble.
  if (drawn > 0 && drawn <= _probability) AddBubble(cell);
}

bool BubblesManager::CheckBubbleMatches() {
  constexpr float kPause = 0.1f;
  PlayPanel& board = *PlayPanel::instance;
  if (!isMatchCheckNeeded || !board.CheckMatches()) return false;
  board.AddInteractionLock("unknown");
  // The key must match the one locked above, or the board stays locked.
  board.After(kPause, [&board] { board.RemoveInteractionLock("unknown"); });
  return true;
}
