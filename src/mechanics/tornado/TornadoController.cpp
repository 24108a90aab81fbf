/*
 * Counts moves towards a turn, then carries what the cells around the centre hold one place on.
 * DoTornadoAction collects the passengers and runs Turn on the play panel: the pictures move onto
 * a common circle, round it and into their new cells, and only then does the model follow. These
 * steps share the passenger list, which must keep its order until EndTurn, because targets and
 * angles are matched to it by index.
 */
#include "mechanics/tornado/TornadoController.h"

#include <cmath>

#include "board/PlayPanel.h"
#include "board/views/BoardSpace.h"
#include "board/views/CellsLayer.h"
#include "board/views/GemsLayer.h"
#include "engine/Time.h"
#include "level/LevelData.h"

namespace {

constexpr float kStraightSpeed = 120;  // Units a second.
constexpr float kTurnSpeed = 140;      // Degrees a second.

const LevelLibItem& Record() { return *PlayPanel::instance->level->levelLib; }
CellView& ViewOf(CellData* cell) { return PlayPanel::instance->cellsLayer->ViewOf(cell); }

bool IsMovable(const CellData* cell) {
  return cell && cell->enabled && cell->lockCount == 0 && !cell->hasFetter && !cell->hasTornado &&
         (cell->gem || cell->hasFog);
}

// From 0 up to 360; a picture that is as good as there has no way to go.
float ClockwiseDegrees(Vec2 from, Vec2 to) {
  constexpr float kAlreadyThere = 0.5f;
  // From (0, 1) to (1, 0) gives 90; the way back gives -90, which becomes 270. A slight overshoot
  // such as -0.3 becomes 0 rather than a lap of 359.7.
  const float degrees = glm::degrees(std::atan2(from.y * to.x - from.x * to.y, glm::dot(from, to)));
  return degrees > -kAlreadyThere ? std::max(degrees, 0.f) : degrees + 360;
}

}  // namespace

TornadoController::TornadoController(CellData* centCell, Action onRotationDoneCallback)
    : tornadoDelayCounter(Record().tornadoDelay), OnRotationDoneCallback(std::move(onRotationDoneCallback)) {
  SetCenterCell(centCell);
}

void TornadoController::SetCenterCell(CellData* centCell) {
  centerCell = centCell;
  centerCellView = ViewOf(centCell);
  centerPoint = BoardSpace::At(centCell);
  UpdateCounterText();
}

void TornadoController::SetCounters(int period, int delay) {
  tornadoPeriodCounter = period;
  tornadoDelayCounter = delay;
  UpdateCounterText();
}

void TornadoController::UpdateCounters() {
  // A delay of 2 goes to 1, then to 0, where the first turn is due. The next move makes it -1 and
  // the period counter 1, so with a period of 3 the second turn comes three moves after the first.
  if (tornadoDelayCounter > 0) {
    --tornadoDelayCounter;
  } else {
    tornadoDelayCounter = -1;
    ++tornadoPeriodCounter;
  }
}

bool TornadoController::CanMakeAction() const {
  // The period is tested for equality, so a due turn has to be made before UpdateCounters counts
  // another move.
  return tornadoDelayCounter < 0 ? tornadoPeriodCounter == Record().tornadoPeriod : tornadoDelayCounter == 0;
}

std::string TornadoController::FormTornadoCounterText() const {
  if (tornadoDelayCounter >= 1) return std::to_string(tornadoDelayCounter);
  const int movesLeft = Record().tornadoPeriod - tornadoPeriodCounter;
  return movesLeft > 1 ? std::to_string(movesLeft) : "";
}

void TornadoController::UpdateCounterText() {
  if (centerCellView) centerCellView->SetTornadoCounterText(FormTornadoCounterText());
}

void TornadoController::DoTornadoAction() {
  if (!CanMakeAction()) return;
  BoardPassengers();
  if (passengers.empty()) return EndTurn();
  PlayPanel::instance->Run(Turn());
}

// The ring stays locked for the turn, so a cell that two tornados share moves with the first only.
void TornadoController::BoardPassengers() {
  const CellList ring = CellsWhere(centerCell->neighbors, IsMovable);
  for (std::size_t i = 0; i < ring.size(); ++i) {
    CellData* const cell = ring[i];
    ++cell->lockCount;
    const Ref<GemView> gemView = PlayPanel::instance->gemsLayer->FindView(cell->gem);
    if (gemView) gemView->Settle();
    // The last cell hands on to the first, and cells that cannot move are skipped. A lone movable
    // cell is its own destination.
    passengers.push_back({cell, ring[(i + 1) % ring.size()], cell->gem,
                          gemView ? gemView->node() : ViewOf(cell).GetSingleFogSpriteTransform()});
  }
}

// Midway between the side cells and the corner cells, if the ring has both.
float TornadoController::RingRadius() const {
  const auto distanceOf = [&](const Passenger& each) {
    return glm::distance(Vec2(BoardSpace::At(each.to)), centerPoint);
  };
  // Needs at least one passenger, which DoTornadoAction ensures. The destinations are the same set
  // of cells as the starts, so either would give this radius.
  const auto [nearest, farthest] = std::ranges::minmax_element(passengers, {}, distanceOf);
  return (distanceOf(*nearest) + distanceOf(*farthest)) / 2;
}

Task TornadoController::Turn() {
  std::vector<Vec2> onCircle, inCells;
  for (const Passenger& passenger : passengers) {
    onCircle.push_back(centerPoint + glm::normalize(Vec2(BoardSpace::At(passenger.from)) - centerPoint) * RingRadius());
    inCells.emplace_back(BoardSpace::At(passenger.to));
  }
  co_await MoveStraight(onCircle);
  co_await Circle();
  co_await MoveStraight(inCells);
  ShiftModel();
  PlayPanel::instance->CheckMatches();
  EndTurn();
}

Task TornadoController::MoveStraight(std::vector<Vec2> targets) {
  for (bool moving = true; moving;) {
    moving = false;
    const float step = kStraightSpeed * Time::delta();
    for (std::size_t i = 0; i < passengers.size(); ++i) {
      Node& picture = *passengers[i].picture;
      const Vec2 way = targets[i] - Vec2(picture.position);
      // A picture at its target has 0 left, which passes even in a frame of no length, so a zero
      // vector is never normalized. The last step lands exactly on the target.
      const bool arrives = glm::length(way) <= step;
      picture.MoveTo(arrives ? targets[i] : Vec2(picture.position) + glm::normalize(way) * step);
      moving |= !arrives;
    }
    co_await NextFrame();
  }
}

Task TornadoController::Circle() {
  std::vector<float> degreesLeft;
  degreesLeft.reserve(passengers.size());
  for (const Passenger& passenger : passengers) {
    degreesLeft.push_back(ClockwiseDegrees(Vec2(passenger.picture->position) - centerPoint,
                                           Vec2(BoardSpace::At(passenger.to)) - centerPoint));
  }
  // Passengers stop one by one: 45 degrees take about 0.32 seconds, 90 across a gap about 0.64.
  // The loop waits for the longest way.
  while (std::ranges::max(degreesLeft) > 0) {
    for (std::size_t i = 0; i < passengers.size(); ++i) {
      const float step = std::min(degreesLeft[i], kTurnSpeed * Time::delta());
      degreesLeft[i] -= step;
      Node& picture = *passengers[i].picture;
      picture.MoveTo(Transform::Of({centerPoint, 0}, -step, Vec3(1)).Apply(Vec2(picture.position) - centerPoint));
    }
    co_await NextFrame();
  }
}

void TornadoController::ShiftModel() {
  // All cells are emptied before one is filled, as each destination is also a start. In a single
  // pass, fog moved from A to B would be removed again when B's own turn came.
  for (const auto& [from, to, gem, picture] : passengers) {
    --from->lockCount;
    if (gem) continue;
    from->RemoveFog();
    ViewOf(from).DestroySingleFogSprite();
  }
  for (const auto& [from, to, gem, picture] : passengers) {
    // Fog writes its null here too, which clears the gem that has left this cell.
    to->gem = gem;
    if (gem) {
      gem->cell = to;
    } else {
      ViewOf(to).AddFogSilently();
      to->AddFog();
    }
  }
}

void TornadoController::EndTurn() {
  passengers.clear();
  tornadoPeriodCounter = 0;
  Call(OnRotationDoneCallback);
}
