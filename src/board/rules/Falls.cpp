/*
 * Keeps the board filled by moving gems straight down, sideways or out of generators.
 * CheckCellUnlock pushes a cell's gem onward, while ProcessCellFillIn pulls one into an empty
 * cell. Both end in Drop, which books the target cell and starts the flight, and OnDropAnimDone
 * then sends the gem further or lands it. A raised lockCount marks cells that are in use
 * meanwhile, and the interaction lock of each flight is held until it arrives.
 */
#include "app/util/QVExtension.h"
#include "board/PlayPanel.h"
#include "board/views/GemsLayer.h"
#include "level/LevelData.h"
#include "mechanics/bubbles/BubblesManager.h"

namespace {

// At a portal the next cell in a column is the linked one, not the neighbour on the board.
CellData* Above(const CellData* cell) { return cell->IsPortalExit() ? cell->topPortalCell : cell->topCell; }
CellData* Below(const CellData* cell) { return cell->IsPortalEntrance() ? cell->bottomPortalCell : cell->bottomCell; }

// Null counts as not vacant, so a search that found nothing can be passed in unchecked.
bool IsVacant(const CellData* cell) { return cell && cell->lockCount <= 0 && !cell->gem; }

bool CanGiveGem(const CellData* cell) {
  return cell && cell->lockCount <= 0 && cell->gem && cell->gem->isFixed && !cell->gem->isCellLocked();
}

CellData* PickSlideTarget(const CellData* from) {
  if (!from->IsAllowsDiagonalFallOut()) return nullptr;
  return QVExtension::QVGetRandomElement(
      CellsWhere({from->bottomLeftCell, from->bottomRightCell}, [](const CellData* cell) {
        return IsVacant(cell) && cell->enabled && CellListData::IsAllowsFallInDiagonal(cell);
      }));
}

CellData* PickSlideSource(const CellData* into) {
  if (!CellListData::IsAllowsFallInDiagonal(into)) return nullptr;
  return QVExtension::QVGetRandomElement(CellsWhere({into->topLeftCell, into->topRightCell}, [](const CellData* cell) {
    return CanGiveGem(cell) && cell->enabled && cell->IsAllowsDiagonalFallOut();
  }));
}

}  // namespace

CellData* PlayPanel::FindUpperSourceCellForFallOut(const CellData* target) {
  for (CellData* cell = Above(target); cell; cell = Above(cell)) {
    // Above a target without a portal, a portal entrance ends the search, because gems there leave
    // through the portal.
    if ((!target->hasPortal && cell->IsPortalEntrance()) || !cell->IsAllowsVerticalFallOut()) break;
    // Holes are skipped: if the cell in row 4 is disabled, a target in row 5 gets the one in row
    // 3. The cell found may be empty or locked, which the caller has to test.
    if (cell->enabled) return cell;
  }
  return nullptr;
}

CellData* PlayPanel::FindLowerDestCellForFillIn(const CellData* target) {
  for (CellData* cell = Below(target); cell && cell->IsAllowsVerticalFallIn(); cell = Below(cell)) {
    if (cell->enabled) return cell;
  }
  return nullptr;
}

void PlayPanel::CheckCellUnlock(CellData* cell) {
  if (cell->lockCount > 0) return;
  if (!cell->gem || cell->gem->isCellLocked()) return ProcessCellFillIn(cell);
  if (!TryFallOut(cell)) return;
  cell->lastGemFallSpeed = 0;
  // The cell is empty now, so this second call goes on to the refill. It has to come before the
  // hold, whose raised lockCount would turn the refill away.
  CheckCellUnlock(cell);
  HoldForRipple(cell);
}

// Sends the cell's gem straight down if it can go there, and else sideways.
bool PlayPanel::TryFallOut(CellData* cell) {
  CellData* below = cell->IsAllowsVerticalFallOut() ? FindLowerDestCellForFillIn(cell) : nullptr;
  const bool straight = IsVacant(below);
  CellData* target = straight ? below : PickSlideTarget(cell);
  // The cell lets go of the gem before the drop starts. A portal source is given only for a
  // straight fall, so a sideways slide is not shown as passing through the portal.
  if (target) Drop(std::exchange(cell->gem, nullptr), target, straight && cell->hasPortal ? cell : nullptr);
  return target != nullptr;
}

void PlayPanel::ProcessCellFillIn(CellData* cell) {
  if (!IsVacant(cell) || cell->block || cell->hasFog || cell->ravel || cell->isMechanicsBody) return;
  // A gem passes through a hole or round a tornado, and never stops there.
  if (!cell->enabled || cell->hasTornado) return;

  if (cell->hasGenerator) {
    const GemPtr gem = level->GenerateNewGem(cell);
    // A new gem takes over the speed of the one that just passed on from here, so a stream of gems
    // keeps its pace.
    gem->fallSpeed = cell->lastGemFallSpeed;
    level->gems.AddGem(gem);
    // The view starts one row higher, at row -1 for a cell in the top row, and falls into place.
    gemsLayer->AddGem(gem, cell->row - 1, cell->col);
    if (generatorGemBound && level->IsAllStars()) --colOfGenerateGemsAfrerWin;
    Drop(gem, cell);
    if (bubblesManager) bubblesManager->GenerateBubble(cell);
  } else if (CellData* above = FindUpperSourceCellForFallOut(cell); CanGiveGem(above)) {
    Drop(TakeGem(above), cell, cell->hasPortal ? above : nullptr);
  } else if (const bool gemWillCome = above && above->lockCount > 0 && above->gem; !gemWillCome) {
    // The sides are tried only if no gem is due from above. A locked cell above that holds a gem,
    // perhaps one still falling into it, is waited for instead.
    if (CellData* beside = PickSlideSource(cell)) Drop(TakeGem(beside), cell);
  }
  ReportNoHit(cell);
}

void PlayPanel::ReportNoHit(CellData* cell) {
  // The former value is put back, not false, so a nested report leaves the flag set for the outer
  // one.
  const bool outer = std::exchange(reportsNoHit, true);
  onHitCellComplete(cell);
  reportsNoHit = outer;
}

GemPtr PlayPanel::TakeGem(CellData* source) {
  // Locks the source, so it cannot be refilled before its own short wait is over.
  HoldForRipple(source);
  return std::exchange(source->gem, nullptr);
}

// A cell that a resting gem leaves waits a moment, so that a column refills in a ripple and not as one block.
void PlayPanel::HoldForRipple(CellData* cell) {
  ++cell->lockCount;
  AddInteractionLock("Ripple");
  const float seconds = Quorvel::Random::Range(MIN_TEMP_FILLNESS_TIME, MAX_TEMP_FILLNESS_TIME);
  allqueue.AddSimple(QueueEnum::Fall, {seconds, [this, cell] {
                                         ReleaseCells({cell});
                                         RemoveInteractionLock("Ripple");
                                       }});
}

// The target owns the gem from the start of the flight, so no other gem can choose that cell. The
// raised lockCount and the cleared isFixed keep the gem from being taken or hit on the way.
void PlayPanel::Drop(GemPtr gem, CellData* target, CellData* portalSource) {
  gem->isFixed = false;
  // Has to be set before the move below, which may leave the pointer empty.
  gem->cell = target;
  target->gem = std::move(gem);
  ++target->lockCount;
  AddInteractionLock("Drop");
  const auto arrive = [this](CellData* cell) { OnDropAnimDone(cell); };
  if (!portalSource) return gemsLayer->DropDownGem(target, arrive, target);
  gemsLayer->DropPortalGem(
      portalSource, target, [this](CellData* cell) { ProcessPortalColorConvertion(cell); }, arrive, target);
}

void PlayPanel::OnDropAnimDone(CellData* cell) {
  // Saved first, since the gem may leave the cell in the next steps.
  const float speed = cell->gem->fallSpeed;
  --cell->lockCount;
  if (TryFallOut(cell)) {
    // Set before the refill, so that a generator here starts its next gem at the speed of this
    // one.
    cell->lastGemFallSpeed = speed;
    CheckCellUnlock(cell);
  } else if (cell->hasRuneReceiver && cell->gem->isRune()) {
    CarryOutRuneFromCell(cell);
  } else {
    Land(cell);
  }
  // Given back last: a gem that falls on has taken a new lock by now, so input stays closed down
  // the whole column.
  RemoveInteractionLock("Drop");
}

void PlayPanel::Land(CellData* cell) {
  const GemPtr gem = cell->gem;
  // The gem must count as resting before the match check, because a hit skips gems that are not
  // fixed.
  gem->isFixed = true;
  const float landSpeed = std::exchange(gem->fallSpeed, 0);
  cell->lastGemFallSpeed = 0;
  gemsLayer->LandGem(gem);
  PlaySound("gem_fall");
  if (!TryProcessCellMatch(gem, cell)) gemsLayer->BounceGem(gem, landSpeed);
}

void PlayPanel::ProcessPortalColorConvertion(CellData* cell) {
  if (cell->hasPortalColorConverter && CanBeRecoloured(cell->gem)) Recolour(cell->gem, level->levelLib->colors);
}

// A nut's colour is that of its state, and stays so.
bool PlayPanel::CanBeRecoloured(const GemPtr& gem) const {
  static constexpr int kKeepTheirColour[] = {GemLibrary::ID_BIRD, GemLibrary::ID_SECONDARY_BOMB,
                                             GemLibrary::ID_TIMER_BOMB};
  return gem && gem->isColored() && !Contains(kKeepTheirColour, gem->kindId()) && !gem->IsNut;
}

void PlayPanel::Recolour(GemPtr gem, const std::vector<int>& colorIds) {
  if (colorIds.empty()) return;
  // The draw does not leave out the gem's present colour, so it may come out unchanged.
  gem->ChangeColor(ColorLibrary::instance->GetItem(QVExtension::QVGetRandomElement(colorIds)));
  gemsLayer->TransformColor(gem, gem);
}
