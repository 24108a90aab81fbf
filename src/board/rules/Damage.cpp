/*
 * Carries a hit through the layers of a cell to its gem, and turns the result into score, goal
 * counts and freed cells. CheckNeedHitCell starts from the cell and HitGem from the gem, and each
 * can call on the other; the fromGem and fromCell flags keep a hit from bouncing between them.
 * What a hit removes leaves its cell with a raised lockCount until an animation or a queued
 * callback ends, and then the cell may be refilled.
 */
#include "app/catalogs/Controls.h"
#include "app/util/QVExtension.h"
#include "base/Log.h"
#include "board/PlayPanel.h"
#include "board/views/CellView.h"
#include "board/views/CellsLayer.h"
#include "board/views/GemsLayer.h"
#include "level/LevelData.h"
#include "mechanics/flights/ConditionFlights.h"
#include "mechanics/ivy/IvyMechanics.h"
#include "mechanics/nuts/NutGemData.h"

namespace {

constexpr int kHighestChainSound = 7;

// A body cell gives null even if it belongs to an ivy, so only legs can be cleaned. The cast also
// gives null for a cell with another mechanics or none.
IvyMechanics* IvyLegAt(const CellData* cell) {
  return cell->isMechanicsBody ? nullptr : dynamic_cast<IvyMechanics*>(cell->mechanics.get());
}

void CountForGoals(LevelData& level, const GemData& gem) {
  // Colour counts apart from kind: a red line gem adds one to red and one to the lines of its
  // direction.
  if (gem.isColored()) level.IncrementColorCollection(gem.color);
  switch (gem.kindId()) {
    case GemLibrary::ID_COLOR_BOMB: return level.IncreaseCurrentDestroyedColorBombCount(1);
    case GemLibrary::ID_BOMB:
    case GemLibrary::ID_SECONDARY_BOMB: return level.IncreaseCurrentDestroyedBombCount(1);
    case GemLibrary::ID_LINE:
      return gem.isVertical ? level.IncreaseCurrentDestroyedVPolosatCount(1)
                            : level.IncreaseCurrentDestroyedHPolosatCount(1);
    default: return;  // No goal counts the other kinds one by one.
  }
}

}  // namespace

void PlayPanel::HitGem(GemPtr gem, CellData* cell, bool fromCell, float blowScoreCoef, bool hitAsSimple,
                       bool isMatchHit) {
  // The chain counter is kept within the numbered sounds, so a ninth step still plays gem_expl_7.
  PlaySound(fmt::format("gem_expl_{}", MathHelper::Limit(matchChainCounter, 1, kHighestChainSound)));
  switch (hitAsSimple ? GemLibrary::ID_SIMPLE : gem->kindId()) {
    case GemLibrary::ID_SIMPLE:
    case GemLibrary::ID_MOVABLE_GARBAGE:
    case GemLibrary::ID_ANTILINE_GARBAGE: return HitSimpleGem(gem, cell, fromCell, blowScoreCoef);
    case GemLibrary::ID_LINE: return HitLineGem(gem, cell, fromCell, blowScoreCoef);
    case GemLibrary::ID_BOMB: return HitBombGem(gem, cell, fromCell, false);
    case GemLibrary::ID_SECONDARY_BOMB: return HitBombGem(gem, cell, fromCell, true);
    case GemLibrary::ID_COLOR_BOMB:
      if (const ColorPtr color = GetColorToBlow()) return HitColorBombGem(gem, cell, fromCell, color, false);
      // With no colour to blow, the bomb goes like a plain gem. The coefficient of 0 makes
      // ScoreGem add nothing.
      return HitSimpleGem(gem, cell, fromCell, 0);
    case GemLibrary::ID_CLEW: return HitClewGem(gem, cell, fromCell);
    case GemLibrary::ID_BIRD: return HitBirdGem(gem, cell, fromCell, blowScoreCoef);
    case GemLibrary::ID_TIMER_BOMB: return HitTimerBombGem(gem, cell, fromCell, blowScoreCoef);
    case GemLibrary::ID_NUT_STATE_1:
    case GemLibrary::ID_NUT_STATE_2: return HitNutGem(gem, cell, fromCell);
    case GemLibrary::ID_BUBBLE: return HitBubbleGem(gem, isMatchHit);
    default: return;  // Other kinds take no hit here.
  }
}

// An ivy leg or a fetter takes the whole hit and shields the gem. Fog, a block, a ravel or a shell
// does not: the layer is hit and then the gem too, unless the hit came from the gem itself.
void PlayPanel::CheckNeedHitCell(CellData* cell, bool fromGem, float gemBlowScoreCoef, bool hitGemAsSimple,
                                 ColorPtr hitColor, bool isMatchHit) {
  bool reachesGem = false;
  if (IvyLegAt(cell)) {
    BlowIvyLeg(cell);
  } else if (cell->hasFetter && !cell->isMechanicsBody) {
    BreakFetter(cell);
  } else {
    reachesGem = !fromGem;
    if (cell->hasFog || cell->block || cell->ravel) {
      HitCellAdjacent(cell, false);
    } else if (cell->shell) {
      HitShell(cell, hitColor);
    }
  }
  if (cell->shellPearl) {
    cell->TransformShellPearl();
    cellsLayer->TransformShellPearl(cell);
  }

  // Read only now, because the layers may have changed the cell: HitCellAdjacent can blow garbage
  // and empty it, and BreakFetter can let the gem fall. An earlier copy could be hit twice.
  const GemPtr gem = cell->gem;
  if (!reachesGem) {
    // HitNutGem takes a set target to mean that the nut is sliding. A nut held back by ivy or a
    // fetter must lose it, or its next hit would be played as a slide.
    if (auto* nut = dynamic_cast<NutGemData*>(gem.get())) nut->TargetToBlowCell = nullptr;
  } else if (gem && gem->isFixed && !gem->isHitLocked()) {
    HitGem(gem, cell, true, gemBlowScoreCoef, hitGemAsSimple, isMatchHit);
  }
  onHitCellComplete(cell);
}

void PlayPanel::HitOwnLayers(CellData* cell, bool fromCell) {
  // If the hit came through the cell, its layers have had their share already. Otherwise they get
  // it here, with fromGem set so that the gem is not hit again.
  if (!fromCell) CheckNeedHitCell(cell, true);
}

void PlayPanel::BreakFetter(CellData* cell) {
  PlaySound("unlock_level");
  cell->RemoveFetter();
  cellsLayer->BlowFetter(cell);
  AddScoreAt(cell, tuning->iceHitScore);
  // Called once the fetter is off, so the gem may fall at once. If it stays, the queued match
  // check can find a match it now completes.
  CheckCellUnlock(cell);
  delayedMatchCheck.push_back(cell);
}

void PlayPanel::HitShell(CellData* cell, const ColorPtr& hitColor) {
  // A coloured shell turns away a hit of another colour. A hit without a colour, such as a
  // blast's, affects any shell, and a shell without a colour takes any hit.
  if (hitColor && cell->shell->isColored() && !ColorLibrary::Compare(hitColor, cell->shellColor)) return;
  cell->TransformShell();
  cellsLayer->TransformShell(cell);
  AddScoreAt(cell, tuning->shellHitScore);
}

void PlayPanel::HitSimpleGem(GemPtr gem, CellData* cell, bool fromCell, float blowScoreCoef) {
  // A bomb that is hit again during its second blast gets here twice.
  if (!gem || !gem->libItem) return;
  // The time flag, the colour and the kind are all read before Cleanup runs on the gem.
  const bool carriedTime = gem->containsExtraTime;
  HoldEmptiedCell(cell, QueueEnum::SimpleHit, BLOW_ANIM_TIMEOUT);
  CountForGoals(*level, *gem);
  level->gems.RemoveGem(gem);
  gemsLayer->BlowGem(gem);
  gem->Cleanup();
  ScoreGem(cell, blowScoreCoef);
  CollectExtraTime(carriedTime);
  HitOwnLayers(cell, fromCell);
}

// The raised lockCount keeps the empty cell from counting as vacant, so nothing falls in before
// the blast is over. Zeroing the speed makes a gem generated here later start from rest.
void PlayPanel::HoldEmptiedCell(CellData* cell, QueueEnum queue, float seconds) {
  AddInteractionLock("HitGem");
  ++cell->lockCount;
  cell->gem = nullptr;
  cell->lastGemFallSpeed = 0;
  allqueue.AddSimple(queue, {seconds, [this, cell] { EndBlast({cell}, "HitGem"); }});
}

void PlayPanel::ScoreGem(CellData* cell, float coef) {
  // The fraction is cut off: 25 points at a coefficient of 0.5 give 12.
  if (coef > 0) AddScoreAt(cell, static_cast<int>(simpleGemPoints * coef));
}

void PlayPanel::CollectExtraTime(bool gemCarriedIt) {
  // No time is added once the clock has run out, so a late gem cannot reopen a timed level.
  if (gemCarriedIt && tuning->extraTimeBonus > 0 && level->GetLeftTime(QVExtension::GetTimestamp()) > 0) {
    level->ForcedAddTime(tuning->extraTimeBonus, false);
  }
}

void PlayPanel::TransformGem(GemPtr gem, GemKindPtr targetGemLibItem, bool vertical) {
  if (!gem) return Log::Error("gem is null!");
  PlaySound("special_gem");
  const bool carriedTime = gem->containsExtraTime;
  // The same gem object changes kind, so references to it stay good. HitNutGem relies on this and
  // passes a null target kind.
  level->gems.TransformGem(gem, std::move(targetGemLibItem), vertical);
  gemsLayer->ShowTransformation(gem);
  CollectExtraTime(carriedTime);
}

void PlayPanel::HitCellAdjacent(CellData* cell, bool skipGarbage) {
  HitCellFog(cell);
  HitCellBlock(cell);
  HitCellRavel(cell);
  // When fog, a block or a ravel has just gone, HoldWall has already raised lockCount, so this
  // call leaves garbage in the same cell alone.
  if (skipGarbage || cell->hasFetter || cell->lockCount > 0) return;
  HitMovableGarbage(cell);
  HitAntilineGarbage(cell);
}

// Takes both locks when called, not when the returned action runs. That action must therefore run
// exactly once, or the cell stays shut.
Action PlayPanel::HoldWall(CellData* cell) {
  ++cell->lockCount;
  AddInteractionLock("HitCellWall");
  return Bind(this, [this, cell] {
    --cell->lockCount;
    CheckCellUnlock(cell);
    ProcessCellFillIn(cell);
    RemoveInteractionLock("HitCellWall");
  });
}

void PlayPanel::HitCellFog(CellData* cell) {
  if (!cell->hasFog) return;
  level->cells.needCreateNewFog = false;
  cell->RemoveFog();
  cellsLayer->BlowFog(cell);
  AddScoreAt(cell, tuning->fogHitScore);
  allqueue.AddSimple(QueueEnum::CellWallHit, {BLOW_ANIM_TIMEOUT, HoldWall(cell)});
}

void PlayPanel::HitCellBlock(CellData* cell) {
  if (!cell->block) return;
  cell->TransformBlock();
  cellsLayer->TransformBlock(cell);
  AddScoreAt(cell, tuning->blockHitScore);
  // A block with layers left still fills the cell, so there is nothing to hold or refill yet.
  if (!cell->block) allqueue.AddSimple(QueueEnum::CellWallHit, {BLOW_ANIM_TIMEOUT, HoldWall(cell)});
}

void PlayPanel::HitCellRavel(CellData* cell) {
  // A block or fetter shields the ravel. HitCellBlock runs first, so a block that this same hit
  // cleared no longer does.
  if (!cell->ravel || cell->block || cell->hasFetter) return;
  cell->TransformRavel();
  cellsLayer->TransformRavel(cell);
  if (cell->ravel) return;
  level->IncreaseCurrentRavelCount(1);
  // Here the view ends the hold when it has finished, in place of a timed queue entry.
  cellsLayer->ViewOf(cell).RemoveRavel(HoldWall(cell));
}

void PlayPanel::HitMovableGarbage(CellData* cell) {
  if (!cell->hasMovableGarbageGem()) return;
  // Passing fromCell as true stops the garbage from hitting the cell's layers a second time.
  HitGem(cell->gem, cell, true);
  AddScoreAt(cell, tuning->movableGarbageHitScore);
}

void PlayPanel::HitAntilineGarbage(CellData* cell) {
  if (!cell->hasAntilineGarbageGem()) return;
  HitGem(cell->gem, cell, true);
  AddScoreAt(cell, tuning->antilineGarbageHitScore);
}

void PlayPanel::BlowIvyLeg(CellData* cell) {
  // Looked up again, since the ghost fire boost calls this directly and later, when the leg may be
  // gone.
  IvyMechanics* ivy = IvyLegAt(cell);
  if (!ivy) return;
  ivy->CleanCell(cell);
  delayedMatchCheck.push_back(cell);
  CheckCellUnlock(cell);
}

void PlayPanel::CheckRuneOnRecieverCell(CellData* primaryCell, CellData* secondaryCell) {
  for (CellData* cell : {primaryCell, secondaryCell}) {
    // A rune still in flight is left out; OnDropAnimDone deals with it on arrival.
    if (cell->hasRuneReceiver && cell->gem && cell->gem->isRune() && cell->gem->isFixed) CarryOutRuneFromCell(cell);
  }
}

void PlayPanel::CarryOutRuneFromCell(CellData* cell) {
  const GemPtr rune = cell->gem;
  ConditionRune::Launch(rune->kindId(), cell);
  level->RemoveRuneGem(rune);
  gemsLayer->CarryOutRune(rune);
  AddScoreAt(cell, tuning->runeGoalScore);
  // The cell must be empty before the refill, which ignores a cell that holds a gem.
  cell->gem = nullptr;
  ProcessCellFillIn(cell);
  for (CellData* above : {cell->topLeftCell, cell->topCell, cell->topRightCell}) {
    if (above) ReportNoHit(above);
  }
}
