/*
 * Resolves hits on clews, birds, timer bombs, nuts and bubbles, and runs the blasts that matched
 * nuts set off. Apart from the bubble's, a hit takes an interaction lock and raises lockCount at
 * once, and a queued callback or countdown gives both back, so the two halves must stay paired. A
 * nut's hit pushes its combo into NutManager, and the callback that ends the hit pops a waiting
 * one and starts the blast. Those blasts strike cells through CheckNeedHitCell, which can lead
 * back into the hits here.
 */
#include "app/catalogs/Controls.h"
#include "base/Lists.h"
#include "board/MatchType.h"
#include "board/PlayPanel.h"
#include "board/rules/CellSets.h"
#include "board/views/GemView.h"
#include "board/views/GemsLayer.h"
#include "level/LevelData.h"
#include "mechanics/bubbles/BubbleController.h"
#include "mechanics/nuts/NutGemData.h"
#include "mechanics/nuts/NutGemViewState.h"
#include "mechanics/nuts/NutManager.h"

using namespace CellSets;

namespace {

constexpr float kLeaveTime = 0.4f;  // Of a bird or a timer bomb.
constexpr float kNutSlideTime = 0.275f, kNutWindUp = 0.1f, kNutCrackTime = 0.75f, kNutLineWindUp = 0.215f;

// A nut hit outside a match, or in a line of three, leaves no combo. Of the rest, only a figure of
// five sets the last argument, which later makes the line blast run both ways.
void RegisterNutCombo(const NutGemData& nut, CellData* cell) {
  if (!nut.MatchType || nut.MatchType == &MatchType::LINE_OF_THREE) return;
  if (nut.MatchType == &MatchType::LINE_OF_FIVE) return NutManager::Instance().PushNutForComboBlastBoom(cell);
  NutManager::Instance().PushNutForComboBlastLine(cell, nut.isVertical, nut.MatchType == &MatchType::FIGURE_OF_FIVE);
}

// The ray passes the negated result as hitGemAsSimple. A gem listed here is hit by the rules of
// its own kind, while a line gem, for instance, just blows up without firing its line.
bool WithstandsNutRay(const GemPtr& gem) {
  static constexpr int kKinds[] = {GemLibrary::ID_BIRD, GemLibrary::ID_TIMER_BOMB, GemLibrary::ID_COIN,
                                   GemLibrary::ID_MOUSE, GemLibrary::ID_BUBBLE};
  return gem && (gem->IsNut || gem->isRune() || Contains(kKinds, gem->kindId()));
}

}  // namespace

void PlayPanel::HitClewGem(GemPtr mainGem, CellData* mainCell, bool fromCell) {
  AddInteractionLock("HitClewGem");
  // Copied now because HitSimpleGem runs Cleanup on the gem before the blasts that need the colour
  // are shown.
  const ColorPtr color = mainGem->color;
  const float coef = tuning->clewHitScoreCoef;
  const CellList candidates = CellsWhere(level->cells.list, [&](const CellData* cell) {
    return cell != mainCell && !Contains(clewIgnoredCells, cell) && HoldsRestingGemOf(cell, color);
  });
  CellList cells = DrawDistinct(candidates, tuning->blowClewCount);
  cells.push_back(mainCell);
  Lock(cells);
  HitSimpleGem(mainGem, mainCell, fromCell, coef);

  SortByDistance(cells, mainCell);
  // The count covers the main cell as well as the targets. With three targets it is four: three
  // strikes and the direct call at the end, which also closes the blast when there was no target.
  const Action countBlast = Countdown(Count(cells), [this, cells] { EndBlast(cells, "HitClewGem"); });
  const auto strike = [=, this](CellData* cell) {
    CheckNeedHitCell(cell, false, coef);
    countBlast();
  };
  for (CellData* target : Without(cells, mainCell)) gemsLayer->ShowClewBlast(mainCell, color, target, strike, nullptr);
  countBlast();
}

void PlayPanel::HitBirdGem(GemPtr gem, CellData* cell, bool fromCell, float blowScoreCoef) {
  // This clears cell->gem, but the gem came by value, so the steps below can still use it.
  HoldEmptiedCell(cell, QueueEnum::Other, kLeaveTime);
  level->RemoveBirdGem(gem);
  gemsLayer->BirdFly(gem);
  gem->Cleanup();
  ScoreGem(cell, blowScoreCoef);
  HitOwnLayers(cell, fromCell);
}

void PlayPanel::HitTimerBombGem(GemPtr gem, CellData* cell, bool fromCell, float blowScoreCoef) {
  HoldEmptiedCell(cell, QueueEnum::Other, kLeaveTime);
  if (gem->isColored()) level->IncrementColorCollection(gem->color);
  level->notifyTimerBombIsDestroyed();
  level->gems.RemoveGem(gem);
  gemsLayer->BlowGem(gem);
  level->PushTimerBombForGeneration(gem);
  ScoreGem(cell, blowScoreCoef);
  HitOwnLayers(cell, fromCell);
}

void PlayPanel::HitNutGem(GemPtr gem, CellData* cell, bool fromCell) {
  AddInteractionLock("_hitNutGem");
  ++cell->lockCount;
  auto& nut = dynamic_cast<NutGemData&>(*gem);
  // Must precede the test below, which asks whether the nut is used up after this hit, not before
  // it.
  TransformGem(gem, nullptr, nut.isVertical);

  const bool emptied = NutManager::IsReadyToFlyOut(nut), slides = nut.TargetToBlowCell != nullptr;
  // The nut that the others of its match slide into cracks when they get there.
  const float windUp = NutGemViewState::timeBeforeBlowEffect = nut.MatchType ? kNutSlideTime : kNutWindUp;
  // A sliding nut registers nothing, so the combo starts from a cell where a nut was cracked in
  // place.
  if (!slides) RegisterNutCombo(nut, cell);
  // Cleared only after the wind-up and the combo have read it. A nut that survives would otherwise
  // bring its old match into its next hit.
  nut.MatchType = nullptr;

  if (slides && emptied) {
    AddInteractionLock("waitNutClear");
    gemsLayer->NutFlyOutAndRemove(gem, [this] { RemoveInteractionLock("waitNutClear"); });
  } else if (slides || emptied) {
    gemsLayer->BlowGem(gem);
  } else {
    ViewOf(gem)->State()->Blow(nullptr, nullptr);
  }
  // A nut that neither slides nor is used up stays in its cell and can be hit again.
  if (slides || emptied) {
    cell->gem = nullptr;
    level->RemoveNut(gem, !slides, !slides);
  }
  HitOwnLayers(cell, fromCell);

  // A matched nut that stays put waits 0.275 + 0.75 = 1.025 s, and one that slides 0.275 more, 1.3
  // s. The interaction lock goes last, so that a combo started here takes its own lock first and
  // input never opens in between.
  allqueue.AddSimple(QueueEnum::Nuts, {windUp + (slides ? kNutSlideTime : 0) + kNutCrackTime, [this, cell] {
                                         onHitCellComplete(cell);
                                         ReleaseCells({cell});
                                         delayedMatchCheck.push_back(cell);
                                         TryProcessNutsCombos();
                                         RemoveInteractionLock("_hitNutGem");
                                       }});
}

// Takes at most one combo of each sort per call. Further ones wait for the callback of another nut
// hit.
void PlayPanel::TryProcessNutsCombos() {
  NutManager& nuts = NutManager::Instance();
  if (CellData* cell = nuts.ComboBoomBlastCellPop()) ProcessBlowAllSameColoredNuts(cell);
  if (const auto line = nuts.ComboLineBlastCellPop()) ProcessBlowNutsLine(line->cell, line->isVertical, line->isFull);
}

void PlayPanel::ProcessBlowAllSameColoredNuts(CellData* mainCell) {
  AddInteractionLock("ProcessBlowAllNutsEffect");
  // Raised before the search, which skips locked cells, so the main cell is not among its own
  // targets.
  ++mainCell->lockCount;
  CellList nuts = CellsWhere(
      level->cells.list, [](const CellData* cell) { return cell->gem && cell->gem->IsNut && cell->lockCount <= 0; });
  Lock(nuts);
  SortInSpiral(nuts, CenterOf(level->cells));

  // One more than the rays, for the direct call at the end. Without it a board with no free nut
  // would keep its locks.
  const Action countRay = Countdown(Count(nuts) + 1, [=, this] {
    ReleaseCells({mainCell});
    ReleaseCells(nuts);
    RemoveInteractionLock("ProcessBlowAllNutsEffect");
  });
  const auto strike = [this, countRay](CellData* cell) {
    CheckNeedHitCell(cell, false, tuning->colorBombHitScoreCoef, !WithstandsNutRay(cell->gem));
    countRay();
  };
  const auto fire = [=, this](CellData* cell) {
    gemsLayer->ShowColorBombBlast(mainCell, cell, strike, true, false, 1, nullptr);
    PlaySound("fireball");
  };
  // The place in the spiral sets the delay: the first ray leaves at once, the third after twice
  // BLOW_ALL_BLAST_SPEED.
  for (int i = 0; i < Count(nuts); ++i) allqueue.AddSimple(QueueEnum::Nuts, {i * BLOW_ALL_BLAST_SPEED, fire, nuts[i]});
  countRay();
}

void PlayPanel::ProcessBlowNutsLine(CellData* mainCell, bool isVertical, bool isFull) {
  AddInteractionLock("ProcessBlowNutLine");
  CellList cells;
  for (const bool vertical : {true, false}) {
    // With isFull both directions run, otherwise just the one that equals isVertical.
    if (!isFull && vertical != isVertical) continue;
    Append(cells, CellsWhere(vertical ? Column(mainCell) : Row(mainCell), &CellData::enabled));
    gemsLayer->BlowLine(mainCell, vertical);
  }
  Lock(cells);
  SortByManhattanDistance(cells, mainCell);
  const float lastHit =
      QueueWave(QueueEnum::Nuts, Without(cells, mainCell), mainCell, kNutLineWindUp, tuning->lineHitScoreCoef);
  // Queued for the moment of the wave's last hit, and releases the same list that was locked.
  allqueue.AddSimple(QueueEnum::Nuts, {lastHit, [this, cells] {
                                         ReleaseCells(cells);
                                         RemoveInteractionLock("ProcessBlowNutLine");
                                       }});
}

void PlayPanel::HitBubbleGem(GemPtr gem, bool isMatchHit) {
  if (gem->bubbleController) gem->bubbleController->Hit(isMatchHit);
}

void PlayPanel::TransformGemToBubble(GemPtr gem) {
  TransformGem(std::move(gem), GemLibrary::instance->bubbleItem(), false);
}
