/*
 * Carries out the special effects of swapping two gems that react to each other. The pair is first
 * sorted into a combo, and TryProcessComboSwap then hands the gems and cells to the matching
 * effect. The effects share a pattern: take an interaction lock, choose and lock the cells, remove
 * the swapped gems, and spread the hits over time. Cells and interaction are released when the
 * last hit is done, so the board does not calm down halfway.
 */
#include "app/catalogs/Controls.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "board/PlayPanel.h"
#include "board/rules/CellSets.h"
#include "board/views/GemsLayer.h"
#include "engine/motion/Tween.h"
#include "level/LevelData.h"

using namespace CellSets;

namespace {

constexpr int kLine = GemLibrary::ID_LINE, kBomb = GemLibrary::ID_BOMB, kColorBomb = GemLibrary::ID_COLOR_BOMB;
// These lend a colour bomb their colour, and nothing else.
constexpr int kColorDonors[] = {GemLibrary::ID_SIMPLE,      GemLibrary::ID_BIRD,       GemLibrary::ID_NUT_STATE_1,
                                GemLibrary::ID_NUT_STATE_2, GemLibrary::ID_TIMER_BOMB, GemLibrary::ID_BUBBLE};

constexpr float kCrossWindUp = 0.25f, kChainWindUp = 0.1f;
constexpr int kCoinReach = 4;

bool IsSparedByBlowAll(const CellData* cell) {
  // A rune under a fetter is not spared, so the blast still strikes its cell.
  return cell->HoldsGem(GemLibrary::ID_CLEW) || cell->HoldsGem(GemLibrary::ID_COIN) ||
         (cell->gem && cell->gem->isRune() && !cell->hasFetter);
}

bool ReactsToBlowAllByKind(const CellData* cell) {
  return cell->hasBirdGem() || cell->hasTimerBomb() || cell->hasBubble() || (cell->gem && cell->gem->IsNut);
}

// From the coin's own cell onwards.
CellList CoinPath(CellData* coinCell, int rowStep, int colStep) {
  CellList path;
  // The coin's own cell is one of the four. Cells out of reach are passed over without being
  // counted: from column 2 to the right with a hole at 3, the path is 2, 4, 5, 6. It ends early at
  // the edge of the board.
  for (CellData* cell = coinCell; cell && Count(path) < kCoinReach; cell = cell->GetAdjacentCell(rowStep, colStep)) {
    if (IsInReach(cell)) path.push_back(cell);
  }
  return path;
}

}  // namespace

bool PlayPanel::CheckGemsCombo(const GemData& gem1, const GemData& gem2, int kind1, int kind2) {
  return (gem1.kindId() == kind1 && gem2.kindId() == kind2) || (gem1.kindId() == kind2 && gem2.kindId() == kind1);
}

PlayPanel::Combo PlayPanel::ComboOf(const GemData& gem1, const GemData& gem2) {
  const auto are = [&](int kind1, int kind2) { return CheckGemsCombo(gem1, gem2, kind1, kind2); };
  // The order of the two gems does not matter in these tests, and the result does not tell which
  // gem is which. A donor together with a line or a bomb is no combo.
  if (std::ranges::any_of(kColorDonors, [&](int kind) { return are(kind, kColorBomb); })) return Combo::ColorBomb;
  if (are(kLine, kLine)) return Combo::SimpleCross;
  if (are(kLine, kBomb)) return Combo::WideCross;
  if (are(kLine, kColorBomb)) return Combo::ColorBombPlusLine;
  if (are(kBomb, kBomb)) return Combo::BigBoom;
  if (are(kBomb, kColorBomb)) return Combo::ColorBombPlusBomb;
  if (are(kColorBomb, kColorBomb)) return Combo::BlowAll;
  // Tested after the pairs above, so a coin acts as a coin beside whatever gem it is swapped with,
  // a colour bomb included.
  if (GemLibrary::IsCoinItem(gem1.libItem) || GemLibrary::IsCoinItem(gem2.libItem)) return Combo::Coin;
  return Combo::None;
}

bool PlayPanel::TryProcessComboSwap(GemPtr primaryGem, GemPtr secondaryGem, CellData* primaryCell,
                                    CellData* secondaryCell) {
  // Set before the combo is known, so it also holds when the answer is false.
  level->cells.needCreateNewFog = true;
  // The gem of that kind, and then its partner.
  const auto ledBy = [&](int kind) {
    return primaryGem->kindId() == kind ? std::pair(primaryGem, secondaryGem) : std::pair(secondaryGem, primaryGem);
  };
  // These pairs mean something only in the cases whose combo contains that kind. When neither gem
  // has it, the names are bound to the wrong gems and must not be used.
  const auto [colorBomb, partner] = ledBy(kColorBomb);
  const auto [coin, pushed] = ledBy(GemLibrary::ID_COIN);
  const CellList both{primaryCell, secondaryCell};

  switch (ComboOf(*primaryGem, *secondaryGem)) {
    case Combo::ColorBomb: HitColorBombGem(colorBomb, colorBomb->cell, false, partner->color, false); break;
    case Combo::SimpleCross: ProcessSimpleCrossComboEffect(primaryCell, both); break;
    case Combo::WideCross: ProcessWideCrossComboEffect(primaryCell, both); break;
    case Combo::ColorBombPlusLine: ProcessColorBombPlusLineEffect(colorBomb->cell, colorBomb, partner->color); break;
    // Only the second cell is removed as simple, because the bomb in the first one carries the
    // blast.
    case Combo::BigBoom: ProcessBigBoomComboEffect(primaryCell, {secondaryCell}); break;
    case Combo::ColorBombPlusBomb:
      ProcessColorBombPlusBombEffect(colorBomb->cell, colorBomb, partner->color, {partner->cell});
      break;
    case Combo::BlowAll: ProcessBlowAllEffect(primaryCell, both); break;
    case Combo::Coin: StartCoinSwap(coin, pushed); break;
    case Combo::None: return false;
  }
  return true;
}

void PlayPanel::RemoveAsSimple(const CellList& cells, float scoreCoef) {
  // Goes through the simple hit whatever the kind, so the combo's own blast stands in for what the
  // swapped gems would do alone.
  for (CellData* cell : cells) HitSimpleGem(cell->gem, cell, true, scoreCoef);
}

void PlayPanel::StartCross(QueueEnum queue, CellData* mainCell, CellList cells, const CellList& cellsForSimpleHit) {
  AddInteractionLock("Cross");
  // Every cell must be in the list once, since the same cells are released at the end.
  Lock(cells);
  RemoveAsSimple(cellsForSimpleHit, tuning->lineHitScoreCoef);
  SortByManhattanDistance(cells, mainCell);
  // The list is sorted nearest first, so the wave runs outwards from the main cell. The time of
  // the last hit sets the moment of release.
  const float lastHit = QueueWave(queue, cells, mainCell, kCrossWindUp, tuning->lineHitScoreCoef);
  allqueue.AddSimple(queue, {lastHit + BLOW_ANIM_TIMEOUT, [this, cells] {
                               // Cells are released before interaction, so that the calm step
                               // finds them unlocked.
                               ReleaseCells(cells);
                               RemoveInteractionLock("Cross");
                             }});
}

void PlayPanel::ProcessSimpleCrossComboEffect(CellData* mainCell, const CellList& cellsForSimpleHit) {
  StartCross(QueueEnum::SimpleCross, mainCell, CellsWhere(Cross(mainCell), IsInReach), cellsForSimpleHit);
  gemsLayer->BlowCross(mainCell);
}

void PlayPanel::ProcessWideCrossComboEffect(CellData* mainCell, const CellList& cellsForSimpleBlow) {
  CellList cells;
  for (CellData* origin : mainCell->GetNeighborsList(true)) {
    // Beside the edge of the board a neighbour can be null. A neighbour with anti-line garbage
    // sends out no cross of its own.
    if (!origin || origin->hasAntilineGarbageGem()) continue;
    for (CellData* cell : Cross(origin)) {
      // The crosses of neighbouring cells overlap; without this test a shared cell would be locked
      // and hit several times.
      if (IsInReach(cell) && !Contains(cells, cell)) cells.push_back(cell);
    }
  }
  StartCross(QueueEnum::WideCross, mainCell, cells, cellsForSimpleBlow);
  PlaySound("destroy_3_lines");
  gemsLayer->BlowTripleCross(mainCell);
}

void PlayPanel::ProcessColorBombPlusLineEffect(CellData* colorBombCell, GemPtr colorBombGem, ColorPtr blowColor) {
  AddInteractionLock("TryHitNextGem");
  const CellList board = CellsWhere(level->cells.list, IsInReach);
  // Both lists are chosen before the colour bomb is hit, so they describe the board as it was at
  // the swap. Gems of the colour that are not plain are hit later, but not turned into lines.
  const CellList toHit = CellsWhere(board, [&](const CellData* cell) { return HoldsRestingGemOf(cell, blowColor); });
  const CellList toTransform = CellsWhere(toHit, [this](const CellData* cell) { return IsPlainSimpleGem(cell->gem); });
  Lock(board);
  HitSimpleGem(colorBombGem, colorBombCell, false, 0);

  // One more than the rays, for the call at the end of this method. With 3 targets the count is 4;
  // with none it is 1, and that last call alone starts the chain. It also keeps the chain from
  // starting while rays are still being sent. Neither the lock nor the cells are released here:
  // TryHitNextGem receives the board list for that stage.
  const Action countRay = Countdown(Count(toTransform) + 1, [=, this] {
    allqueue.AddSimple(QueueEnum::NextHit, {kChainWindUp, [=, this] { TryHitNextGem(toHit, board); }});
  });
  for (CellData* target : toTransform) {
    FireRay(colorBombCell, target, [this, countRay](CellData* cell) {
      TurnIntoRandomLine(cell->gem);
      countRay();
    });
  }
  countRay();
}

void PlayPanel::ProcessBigBoomComboEffect(CellData* mainCell, const CellList& cellsForSimpleHit) {
  RemoveAsSimple(cellsForSimpleHit, 0);
  // The radius has to grow before the hit, which is what sets the bomb off.
  mainCell->gem->ExtendBlowRadius();
  HitBombGem(mainCell->gem, mainCell, false, false);
}

void PlayPanel::ProcessColorBombPlusBombEffect(CellData* colorBombCell, GemPtr colorBombGem, ColorPtr blowColor,
                                               const CellList& cellsForSimpleHit) {
  // Held across both hits, so that no calm step can come between them.
  AddInteractionLock("ProcessColorBombPlusBombEffect");
  HitColorBombGem(std::move(colorBombGem), colorBombCell, false, std::move(blowColor), true);
  RemoveAsSimple(cellsForSimpleHit, 0);
  RemoveInteractionLock("ProcessColorBombPlusBombEffect");
}

void PlayPanel::ProcessBlowAllEffect(CellData* mainCell, const CellList& cellsForSimpleHit) {
  Log::Info("ProcessBlowAllEffect");
  AddInteractionLock("ProcessBlowAllEffect");
  CellList targets =
      CellsWhere(level->cells.list, [](const CellData* cell) { return IsInReach(cell) && !IsSparedByBlowAll(cell); });
  CellList locked = targets;
  // A swapped cell that is also a target now stands in the list twice and is locked twice. That
  // balances out, because this same list is released.
  Append(locked, cellsForSimpleHit);
  Lock(locked);
  RemoveAsSimple(cellsForSimpleHit, 0);
  SortInSpiral(targets, CenterOf(level->cells));

  // Released together after the last strike, so no cell is freed while others still wait for
  // theirs.
  const Action countHit = Countdown(Count(targets), [this, locked] {
    ReleaseCells(locked);
    RemoveInteractionLock("ProcessBlowAllEffect");
  });
  const CellAction strike = [this, countHit](CellData* cell) {
    PlaySound("fireball");
    // The last argument is false for birds, timer bombs, bubbles and nuts, and true for the rest.
    CheckNeedHitCell(cell, false, tuning->colorBombHitScoreCoef, !ReactsToBlowAllByKind(cell));
    countHit();
  };
  ShowBlowAll(mainCell, [=, this] {
    for (int i = 0; i < Count(targets); ++i) {
      // The delay grows along the spiral: the first target is struck as soon as the ball arrives,
      // and the eleventh after 10 times the step.
      allqueue.AddSimple(QueueEnum::ColorBombBlast, {i * BLOW_ALL_BLAST_SPEED, strike, targets[i]});
    }
  });
}

// A ball of light flies to the middle of the board, and swells from there over all of it.
void PlayPanel::ShowBlowAll(CellData* mainCell, Action onArrival) {
  constexpr float kDepth = -10, kFlightTime = 0.3f, kSwellTime = 1, kScalePerCell = 18;
  const Ref<Node> effect = Instantiate("SpecialEffects/2CBombBoom", &node());
  effect->position = BoardSpace::At(mainCell, kDepth);
  TweenTo<PositionTween>(*effect, BoardSpace::At(CenterOf(level->cells), kDepth), kFlightTime);
  const Ref<Node> ball = effect->Child("BombBoom");
  // The end of the fade removes the whole effect, not just the ball.
  ball->Get<AlphaTween>().onFinished.Add(this, [effect] { Destroy(effect.get()); });

  // The longer side decides, so that the ball covers the board both ways: 9 columns and 8 rows
  // give 9 * 18 = 162.
  const float fullScale = std::max(level->cells.colCount, level->cells.rowCount) * kScalePerCell;
  After(kFlightTime, [=] {
    if (ball) {
      ball->SetScale(kScalePerCell);
      TweenTo<ScaleTween>(*ball, {fullScale, fullScale, 1}, kSwellTime);
    }
    // Called even if the ball is already gone, because the strikes and the release of the locks
    // depend on it.
    onArrival();
  });
}

// The coin only nudges its neighbour: it jumps back to its cell, and flies on from there.
void PlayPanel::StartCoinSwap(GemPtr coin, GemPtr other) {
  AddInteractionLock("TryProcessComboSwap");
  const auto fly = [=, this] {
    GemListData::SwapCellGems(coin, other);
    // The cells are read after the gems have changed places, so the coin sets out from its own
    // cell towards the neighbour.
    ProcessCoinEffect(coin->cell, other->cell);
    // The coin effect has taken its own lock by now, so the count does not fall to zero in
    // between.
    RemoveInteractionLock("TryProcessComboSwap");
  };
  gemsLayer->AnimateSwap(coin, other, fly, true, COIN_SWAP_TIME_ADJUSTMENT);
}

void PlayPanel::ProcessCoinEffect(CellData* coinCell, CellData* targetCell) {
  AddInteractionLock("ProcessCoinEffect");
  // The cells are neighbours, so one step is 0 and the other 1 or -1: from row 3, column 2 to row
  // 3, column 3 gives 0 and 1.
  const int rowStep = targetCell->row - coinCell->row, colStep = targetCell->col - coinCell->col;
  const CellList path = CoinPath(coinCell, rowStep, colStep);
  Lock(path);
  HitSimpleGem(coinCell->gem, coinCell, false, 0);

  // The time the coin needs to reach the last cell of its path, with the speed constant used as
  // time per cell. A hole on the way adds to the distance.
  const float flightTime = ManhattanDistance(coinCell, path.back()) * COIN_HIT_WAVE_SPEED;
  const Action end = [this, path] {
    for (CellData* cell : path) CheckCellUnlock(cell);
    RemoveInteractionLock("ProcessCoinEffect");
  };
  const Action countHit = Countdown(Count(path), [=, this] { After(flightTime, end); });
  const auto strike = [this, countHit](CellData* cell) {
    CheckNeedHitCell(cell);
    // Lowers the count without checking for an unlock. That check waits for the end, when it is
    // made for the whole path at once.
    --cell->lockCount;
    countHit();
  };
  for (CellData* cell : path) {
    After(ManhattanDistance(coinCell, cell) * COIN_HIT_WAVE_SPEED + COIN_HIT_WAVE_DELAY, [=, this] {
      if (cell == coinCell) return strike(cell);
      // The new line lies across the coin's path.
      if (cell->HoldsGem(GemLibrary::ID_SIMPLE))
        TransformGem(cell->gem, GemLibrary::instance->lineItem(), colStep != 0);
      // The wait lets the coin finish first. With a flight of 3 cells, the cell at distance 1 is
      // struck after 4 cell times and the last one is turned after 3, both plus the delay, so the
      // new lines are in place before the first of them is struck.
      After(flightTime, [=] { strike(cell); });
    });
  }
  gemsLayer->BlowCoin(coinCell, rowStep, colStep, path.back()->row, path.back()->col);
}
