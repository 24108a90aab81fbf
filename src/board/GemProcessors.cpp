/*
 * Moves gem views a step at a time: a fall to a cell, a fall through a portal, and a small bounce.
 * Start gives the scene a copy of the fall, whose Update returns true once it has finished. Falls
 * pass their speed on through the gem's fallSpeed. Rows count downwards while y grows upwards, so
 * target heights are negated.
 */
#include "board/GemProcessors.h"

#include "app/util/QVExtension.h"
#include "board/PlayPanel.h"
#include "board/views/GemView.h"
#include "level/grid/CellData.h"
#include "levelscene/LevelScene.h"

// Speeds are distances per Update, and the acceleration is added on each moving step.
void GemFallProcessor::InitFallParameters(float newAcceleration, float newMaxSpeed, float newMaxDiagonalSpeed) {
  acceleration = newAcceleration;
  maxSpeed = newMaxSpeed;
  maxDiagonalSpeed = newMaxDiagonalSpeed;
}

GemFallProcessor::GemFallProcessor(GemPtr fallingGem, GemView* gemView, int toX, int toY, float delay, Action onArrival,
                                   LevelScene* levelScene)
    : gem(std::move(fallingGem)),
      view(gemView),
      targetX(toX),
      targetY(-toY),
      speed(std::min(gem->fallSpeed, maxSpeed)),
      dx(view->node().position.x),
      dy(view->node().position.y),
      leftDiag(dx > targetX),
      callback(std::move(onArrival)),
      startTimeStamp(delay > 0 ? QVExtension::GetTimestamp() + static_cast<int>(delay) : 0),
      scene(levelScene) {}

void GemFallProcessor::Start() const {
  scene->AddGemProcess([fall = *this]() mutable { return fall.Update(); });
}

bool GemFallProcessor::Update() {
  if (startTimeStamp != 0 && QVExtension::GetTimestamp() < startTimeStamp) return false;
  startTimeStamp = 0;

  speed = std::min(speed + acceleration, maxSpeed);
  // This comes before the drop because it also caps the speed, which slows the fall as long as the
  // gem moves sideways.
  if (dx != targetX) MoveSideways();
  dy -= speed;
  // dy keeps the fraction that the view does not show, so that slow falls still add up.
  view->node().position = {dx, std::trunc(dy), 0};
  if (dy > targetY) return false;

  // Stored before the callback, so that a fall started there carries on at this speed.
  gem->fallSpeed = speed;
  Call(callback);
  return true;
}

void GemFallProcessor::MoveSideways() {
  speed = std::min(speed, maxDiagonalSpeed);
  // The test uses the x shown by the last step: from 0 to 10 at a steady speed of 4, dx becomes 4,
  // 8, 12 and then 10.
  const float shownX = view->node().position.x;
  const bool reached = leftDiag ? shownX <= targetX : shownX >= targetX;
  dx = reached ? targetX : dx + (leftDiag ? -speed : speed);
}

GemPortalFallProcessor::GemPortalFallProcessor(CellData*, CellData* exitCell, GemView* gemView, CellAction onExit,
                                               Action onArrival, LevelScene* levelScene)
    : gem(exitCell->gem),
      view(gemView),
      speed(std::min(gem->fallSpeed, maxSpeed)),
      dy(view->node().position.y),
      callback(std::move(onArrival)),
      colorTransformFunc(std::move(onExit)),
      targetCell(exitCell),
      scene(levelScene) {}

void GemPortalFallProcessor::Start() const {
  scene->AddGemProcess([fall = *this]() mutable { return fall.Update(); });
}

bool GemPortalFallProcessor::Update() {
  if (*paused) return false;
  speed = std::min(speed + acceleration, maxSpeed);
  dy -= speed;
  if (dy > targetY) return false;

  // Runs once, at the end of the first leg. With dy and targetY both set to the exit cell, the
  // next step reaches the target and ends the fall.
  if (std::exchange(isOut, false)) {
    view->node().MoveTo(BoardSpace::At(targetCell));
    dy = targetY = -targetCell->row * PlayPanel::CELL_HEIGHT;
    Call(colorTransformFunc, targetCell);
    return false;
  }
  gem->fallSpeed = speed;
  Call(callback);
  return true;
}

namespace {

int DipFor(float landSpeed) {
  constexpr float kFast = 20, kBrisk = 10;
  if (landSpeed >= kFast) return 3;
  return landSpeed >= kBrisk ? 2 : 1;
}

}  // namespace

GemBounceProcessor::GemBounceProcessor(GemView* gemView, float landSpeed)
    : view(gemView), normalY(static_cast<int>(view->node().position.y)), bounceShift(DipFor(landSpeed)) {}

void GemBounceProcessor::Update() {
  // With normalY at -140 and a shift of 2, phase 0 gives y -142, phase 1 gives -140, and the call
  // after that ends the bounce.
  switch (phase++) {
    case 0: view->node().position.y = normalY - bounceShift; break;
    case 1: view->node().position.y = normalY; break;
    default: isActive = false;
  }
}
