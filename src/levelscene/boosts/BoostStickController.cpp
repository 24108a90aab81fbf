/*
 * Shows the wand of an aimed boost and flies it to the chosen cell. Load decides whether the boost
 * has a wand and leaves it hidden, TryShow fades it in at its resting place, and AnimateToCell
 * moves it, fades it out and then calls back. The node does the flying, while the view inside it
 * keeps a fixed offset that depends on the orientation.
 */
#include "levelscene/boosts/BoostStickController.h"

#include <fmt/format.h>

#include "board/views/CellView.h"
#include "engine/Screen.h"
#include "engine/motion/Tween.h"
#include "engine/templates/Fields.h"
#include "level/LevelData.h"
#include "level/catalogs/BoostLibrary.h"
#include "levelscene/LevelScene.h"

REGISTER_COMPONENT(BoostStickController);

namespace {

constexpr int kLean = 20;
const Vec3 kViewLandscape{100, 10, 0}, kViewPortrait{0, -100, 0};

Vec3 ViewPosition() { return Screen::IsPortrait() ? kViewPortrait : kViewLandscape; }

}  // namespace

void BoostStickController::Fields(FieldList& fields) {
  fields("positionAnimator", positionAnimator)("alphaAnimator", alphaAnimator)("view", view);
}

void BoostStickController::Load(int id) {
  SetNeedShow(id);
  if (needShow) SetView(id);
  node().SetActive(false);
  if (positionAnimator) positionAnimator->SetEnabled(false);
}

void BoostStickController::SetNeedShow(int boostId) {
  using B = BoostLibrary;
  needShow = boostId == B::ID_GHOST_FIRE || boostId == B::ID_MAGIC_WAND || boostId == B::ID_MOVING_GEMS ||
             boostId == B::ID_MAGIC_CROSS || boostId == B::ID_COLOR_BOMB;
}

void BoostStickController::SetView(int boostId) {
  // The node holds the wands of several boosts, so all are hidden before the one named after the
  // id, such as "Stick_7" for id 7, is shown.
  for (const Ref<Node>& child : node().children()) child->SetActive(false);
  view = node().FindChild(fmt::format("Stick_{}", boostId));
  if (!view) return;
  view->position = ViewPosition();
  view->SetActive(true);
}

void BoostStickController::TryShow() {
  if (!needShow) return;
  node().SetActive(true);
  // An earlier flight may have left the node over a cell, and the screen may have turned since
  // Load, so both positions are set afresh.
  node().position = Vec3(0);
  if (view) view->position = ViewPosition();
  AnimateAlphaForward();
}

void BoostStickController::AnimateAlphaForward() {
  if (!alphaAnimator) return;
  alphaAnimator->SetEnabled(true);
  alphaAnimator->ResetToBeginning();
  alphaAnimator->PlayForward();
}

void BoostStickController::AnimateAlphaReverse() {
  if (!alphaAnimator) return;
  alphaAnimator->SetEnabled(true);
  alphaAnimator->PlayBackwards();
}

// The callback is a delayed call of the wand's own, so it still comes if the wand is hidden or its bar turned away.
void BoostStickController::AnimateToCell(const CellView& cellView, Action callback) {
  if (!needShow) return;
  node().SetActive(true);
  // A missing tween counts as no time at all. With a flight of 0.5 and a fade of 0.3 the fade
  // starts at 0.5 and the callback comes at 0.8.
  const float flight = positionAnimator ? positionAnimator->duration : 0;
  const float fade = alphaAnimator ? alphaAnimator->duration : 0;
  if (positionAnimator) {
    const Ref<Node> parent = node().parent();
    // The tween works on the node's local position, so the cell's world position is brought into
    // the parent's space.
    const Transform toLocal = parent ? parent->toWorld().Inverse() : Transform();
    const Vec3 start = node().position;
    Vec3 target = toLocal.Apply(cellView.node().worldPosition());
    // The wand's tip leans towards the board's middle, by whole half grids.
    if (const Ref<LevelData> level = LevelScene::levelData(); level && cellView.cell) {
      // Halves are whole numbers: on a 9 by 9 board both are 4, so the cell at column 6, row 1
      // adds 40 to x and 60 to y.
      const int columns = level->cells.colCount / 2, rows = level->cells.rowCount / 2;
      target += Vec3(static_cast<float>((cellView.cell->col - columns) * kLean),
                     static_cast<float>((rows - cellView.cell->row) * kLean), 0);
    }
    // The view stands off from the node by this much; taking it away brings the view, not the
    // node, to the target.
    target -= ViewPosition();
    positionAnimator->from = start;
    positionAnimator->to = {target.x, target.y, start.z};
    // Load and Hide switch the tween off, so it has to be enabled before it can run.
    positionAnimator->SetEnabled(true);
    positionAnimator->Restart();
  }
  After("Fade", flight, [this] { AnimateAlphaReverse(); });
  After("Strike", flight + fade, std::move(callback));
}

void BoostStickController::Hide() {
  // Stopped along with hiding, so that an interrupted flight does not carry on when TryShow
  // activates the node again.
  if (positionAnimator) positionAnimator->SetEnabled(false);
  if (alphaAnimator) alphaAnimator->SetEnabled(false);
  node().SetActive(false);
}
