/*
 * Carries out the blasts of line gems, bombs and colour bombs. Each one locks the cells it will
 * reach, queues a hit for every target with a delay that grows with distance or with a ray's
 * flight, and finishes in EndBlast, which unlocks the same cells and removes the blast's
 * interaction lock. Bombs and colour bombs can also leave a gem behind for a second blast.
 */
#include "app/catalogs/Controls.h"
#include "app/util/QVExtension.h"
#include "board/PlayPanel.h"
#include "board/rules/CellSets.h"
#include "board/views/GemsLayer.h"
#include "level/LevelData.h"

using namespace CellSets;

namespace {

constexpr float kLineWindUp = 0.1f;
constexpr float kChainInterval = 0.33f;

}  // namespace

// Returns the delay of the last cell in the list, which is the longest only if the caller has
// sorted by distance from the origin. At 0.05 seconds a cell, a first delay of 0.1 and a distance
// of 3, the hit comes after 0.25 seconds. An empty list returns 0, without the first delay.
float PlayPanel::QueueWave(QueueEnum queue, const CellList& cells, const CellData* origin, float firstDelay,
                           float scoreCoef) {
  float delay = 0;
  for (CellData* cell : cells) {
    delay = ManhattanDistance(cell, origin) * LINE_HIT_WAVE_SPEED + firstDelay;
    allqueue.AddSimple(queue, {delay, cell, scoreCoef, QueueData::kHitCell});
  }
  return delay;
}

// The count goes down before the check, so CheckCellUnlock sees the cell's new state.
void PlayPanel::ReleaseCells(const CellList& cells) {
  for (CellData* cell : cells) {
    --cell->lockCount;
    CheckCellUnlock(cell);
  }
}

// Takes the very list that was locked, and the label under which the blast took its interaction
// lock.
void PlayPanel::EndBlast(const CellList& cells, std::string_view label) {
  for (CellData* cell : cells) {
    onHitCellComplete(cell);
    --cell->lockCount;
    CheckCellUnlock(cell);
  }
  RemoveInteractionLock(label);
}

void PlayPanel::HitLineGem(GemPtr mainGem, CellData* mainCell, bool fromCell, float blowScoreCoef) {
  AddInteractionLock("HitLineGem");
  // Read before HitSimpleGem, which may remove the gem.
  const bool vertical = mainGem->isVertical;
  CellList cells = CellsWhere(vertical ? Column(mainCell) : Row(mainCell), IsInReach);
  Lock(cells);
  HitSimpleGem(mainGem, mainCell, fromCell, blowScoreCoef);

  SortByManhattanDistance(cells, mainCell);
  const float lastHit =
      QueueWave(QueueEnum::LineHit, Without(cells, mainCell), mainCell, kLineWindUp, tuning->lineHitScoreCoef);
  // Stands behind the hits in the same queue, where only the first entry may run, so the cells
  // cannot be unlocked before the last hit.
  allqueue.AddSimple(QueueEnum::LineHit,
                     {lastHit + BLOW_ANIM_TIMEOUT, [this, cells] { EndBlast(cells, "HitLineGem"); }});
  gemsLayer->BlowLine(mainCell, vertical);
}

// The gem stays on the board, out of harm's way, until a later calm sets it off again.
void PlayPanel::ScheduleSecondBlast(const GemPtr& gem, GemKindPtr kind) {
  TransformGem(gem, std::move(kind), false);
  gem->AddHitLock();
  // The list keeps the gem, along with its hit lock, for the later blast.
  sheduledSecondaryBombGems.push_back(gem);
}

void PlayPanel::HitBombGem(GemPtr mainGem, CellData* mainCell, bool fromCell, bool isSeondary) {
  AddInteractionLock("HitBombGem");
  // The radius is read before the gem is transformed below. A radius of 1 gives a side of 3, and
  // the score counts the full 9 cells even at the edge of the board.
  const int radius = mainGem->blowRadius, side = 2 * radius + 1;
  CellList cells = CellsWhere(
      level->cells.list, [=](const CellData* cell) { return IsInReach(cell) && IsWithin(cell, mainCell, radius); });
  Lock(cells);
  if (!isSeondary) ScheduleSecondBlast(mainGem, GemLibrary::instance->secondaryBombItem());
  PlaySound("gem_exp_3_x_3");

  SortByManhattanDistance(cells, mainCell);
  // A second blast leaves its own cell out of the wave, because its gem is removed at the end
  // instead. In a first blast the gem already carries its hit lock when the wave reaches it.
  const float lastHit = QueueWave(QueueEnum::BombHit, isSeondary ? Without(cells, mainCell) : cells, mainCell, 0, 0);
  AddScoreAt(mainCell, tuning->bombHitScoreCoef * side * side * simpleGemPoints);
  if (radius > 1) {
    gemsLayer->BlowBigBomb(mainCell);
  } else {
    gemsLayer->BlowBomb(mainCell);
  }
  allqueue.AddSimple(QueueEnum::BombHit, {lastHit + BLOW_ANIM_TIMEOUT, [=, this] {
                                            if (isSeondary) HitSimpleGem(mainGem, mainCell, fromCell, 0);
                                            EndBlast(cells, "HitBombGem");
                                          }});
}

void PlayPanel::FireRay(CellData* from, CellData* to, CellAction onArrival) {
  allqueue.AddSpecial(QueueEnum::ColorBombBlast, {0, std::move(onArrival), to});
  // Must follow the AddSpecial call directly: the last entry is the one just added, and the effect
  // needs it to report the ray's arrival.
  const QueueDataPtr entry = allqueue.GetQueue(QueueEnum::ColorBombBlast).GetLastSpecial();
  gemsLayer->ShowColorBombBlast(from, to, nullptr, true, false, 1, entry);
}

void PlayPanel::HitColorBombGem(GemPtr mainGem, CellData* mainCell, bool fromCell, ColorPtr blowColor,
                                bool needSecondaryBomb) {
  AddInteractionLock("HitColorBombGem");
  // The targets are chosen before anything is hit, so later changes on the board do not alter the
  // list.
  CellList cells =
      CellsWhere(level->cells.list, [&](const CellData* cell) { return HoldsRestingGemOf(cell, blowColor); });
  cells.push_back(mainCell);
  Lock(cells);
  if (needSecondaryBomb) {
    ScheduleSecondBlast(mainGem, GemLibrary::instance->colorBombItem());
  } else {
    HitSimpleGem(mainGem, mainCell, fromCell, 0);
  }

  // The effect ends before its hits run. The board stays locked all the same, by the removal of the bomb or of its
  // partner, whose time stands still while the rays fly.
  SortByDistance(cells, mainCell);
  // Counts one for each ray and one for the bomb's own cell. Five targets make six: five arrivals
  // and the call at the end of this method, which also finishes a blast without targets.
  const Action countRay = Countdown(Count(cells), [this, cells] { EndBlast(cells, "HitColorBombGem"); });
  for (CellData* target : Without(cells, mainCell)) {
    FireRay(mainCell, target, [this, countRay](CellData* cell) {
      const float coef = tuning->colorBombHitScoreCoef;
      // Simple entries wait while any ray is in flight, so these hits begin once the last one has
      // landed.
      allqueue.AddSimple(QueueEnum::ColorBombBlast, {0, cell, coef, QueueData::kHitCell});
      countRay();
    });
  }
  PlaySound("fireball");
  countRay();
}

// Draws a cell, not a colour, so a colour with more resting gems has more chances. Without any
// such gem the result is null.
ColorPtr PlayPanel::GetColorToBlow() const {
  const CellData* drawn = QVExtension::QVGetRandomElement(CellsWhere(level->cells.list, HoldsRestingColoredGem));
  return drawn ? drawn->gem->color : nullptr;
}

// Hits one gem, then queues itself for the rest. The caller must already have locked involvedCells
// and taken the interaction lock, as both are given back here when nothing is left to hit.
void PlayPanel::TryHitNextGem(CellList cellsToHit, CellList involvedCells) {
  const auto next = std::ranges::find_if(cellsToHit, [](const CellData* cell) { return cell && cell->gem; });
  if (next == cellsToHit.end()) {
    ReleaseCells(involvedCells);
    return RemoveInteractionLock("TryHitNextGem");
  }
  // Blanking the entry keeps the cell from being hit twice. Cells that an earlier hit emptied are
  // passed over by the search above.
  CellData* cell = std::exchange(*next, nullptr);
  HitGem(cell->gem, cell);
  auto hitOn = [this, cellsToHit = std::move(cellsToHit), involvedCells = std::move(involvedCells)] {
    TryHitNextGem(cellsToHit, involvedCells);
  };
  allqueue.AddSimple(QueueEnum::NextHit, {kChainInterval, std::move(hitOn)});
}

void PlayPanel::TurnIntoRandomLine(GemPtr gem) {
  const bool vertical = Quorvel::Random::Range(0.f, 1.f) > 0.5f;
  TransformGem(std::move(gem), GemLibrary::instance->lineItem(), vertical);
}
