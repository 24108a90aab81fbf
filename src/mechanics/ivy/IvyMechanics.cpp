/*
 * Runs the life of an ivy on the board. Create checks the room, registers the goal and waits; Load
 * takes the two body cells, and after a pause GrowLegs ties up the eight cells around them.
 * Interaction is locked from the first frame until the legs are out. CleanCell then frees one leg
 * cell at a time, and the last one reports the goal as collected and gives the body cells back.
 */
#include "mechanics/ivy/IvyMechanics.h"

#include <algorithm>

#include "base/Log.h"
#include "board/PlayPanel.h"
#include "board/views/CellsLayer.h"
#include "board/views/GemsLayer.h"
#include "board/views/effects/Effects.h"
#include "engine/motion/Animator.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteAnimator.h"
#include "level/LevelData.h"
#include "levelscene/LevelScene.h"

namespace {

constexpr char kLock[] = "IvyMechanics";
constexpr char BIG_LEG_ANIMATION[] = "ivy_legs_big", SMALL_LEG_ANIMATION[] = "ivy_legs_small";
constexpr char LEG_OBJECT_NAME[] = "ivyLeg", BODY_OBJECT_NAME[] = "ivyBody";

// One cell of the shape, counted from the main cell.
struct Link {
  IvyMechanics::LinkType type;
  // Steps in rows and columns from the main cell; negative values go up and left.
  int down, right;

  // The body fills the middle column, so any step to the side means a leg.
  bool IsLeg() const { return right != 0; }
  CellData* From(const CellData* main) const {
    return LevelScene::levelData()->cells.At(main->row + down, main->col + right);
  }
};

using enum IvyMechanics::LinkType;
// With the main cell at row 4, column 4, `underBottomRight` is row 6, column 5. Eight entries lie
// to the side, and `leftedCellsCount` has to start at that same number.
constexpr Link kShape[] = {
    {topLeft, -1, -1},   {topRight, -1, 1}, {left, 0, -1},       {center, 0, 0},           {right, 0, 1},
    {bottomLeft, 1, -1}, {bottom, 1, 0},    {bottomRight, 1, 1}, {underBottomLeft, 2, -1}, {underBottomRight, 2, 1}};

bool FitsOnBoard(const CellData* main) {
  return std::ranges::all_of(kShape, [&](const Link& link) { return link.From(main) && link.From(main)->enabled; });
}

// Undoes the marks of both TakeBodyCell and GrowLegs, so it serves body and leg cells alike. It
// doesn't bring a gem back.
void ReleaseCell(CellData* cell) {
  cell->mechanics = nullptr;
  cell->isUntouchable = cell->hasFetter = cell->isMechanicsBody = false;
  cell->enabled = true;
}

}  // namespace

void IvyMechanics::Create(CellData* cell) {
  // The check comes before any change, so an ivy that is turned down leaves no goal, list entry or
  // marked cell behind. It also makes sure that the cell below exists.
  if (!FitsOnBoard(cell)) return Log::Error("The ivy at row {}, column {} reaches off the board", cell->row, cell->col);
  PlayPanel& board = *PlayPanel::instance;
  auto& ivy = board.node().Add<IvyMechanics>();
  board.ivyMechanicsList.emplace_back(ivy);
  // Counted now and not in Load, so the goal includes this ivy during the opening wait.
  LevelScene::levelData()->ivyMechanicsConditionData.IncreaseGoalCount();
  cell->isMechanicsBody = cell->bottomCell->isMechanicsBody = true;
  ivy.After(PRESTART_WINDOW_TIME, [&ivy, cell] { ivy.Load(cell); });
}

void IvyMechanics::OnFirstFrame() { PlayPanel::instance->AddInteractionLock(kLock); }

void IvyMechanics::Load(CellData* cell) {
  for (const Link& link : kShape)
    involvedCellViews[link.type] = PlayPanel::instance->cellsLayer->ViewOf(link.From(cell));
  involvedCellViews[center]->node().Child(BODY_OBJECT_NAME).SetActive(true);
  TakeBodyCell(cell);
  TakeBodyCell(cell->bottomCell);
  After(ANIMATION_TIME, [this] { GrowLegs(); });
}

void IvyMechanics::TakeBodyCell(CellData* cell) {
  cell->mechanics = this;
  cell->enabled = false;
  cell->isUntouchable = cell->isMechanicsBody = true;
  // The fill has put a gem here too. Left in the list, it would come back with the next shuffle.
  if (const GemPtr hidden = std::exchange(cell->gem, nullptr)) {
    PlayPanel::instance->level->gems.RemoveGem(hidden);
    PlayPanel::instance->gemsLayer->SilentRemoveGem(hidden);
  }
}

void IvyMechanics::GrowLegs() {
  for (const Link& link : kShape) {
    if (!link.IsLeg()) continue;
    const CellView& view = *involvedCellViews[link.type];
    Node& leg = view.node().Child(LEG_OBJECT_NAME);
    leg.SetActive(true);
    leg.Get<Sprite>().flipX = link.right > 0;
    leg.Get<Sprite>().flipY = link.down <= 0;
    // The rows of the two body cells have the small legs, the rows above and below them the big
    // ones. So `topRight` (-1, 1) is big and flipped both ways, and `bottomLeft` (1, -1) is small
    // and not flipped.
    const bool besideBody = link.down == 0 || link.down == 1;
    leg.Get<SpriteAnimator>().Play(besideBody ? SMALL_LEG_ANIMATION : BIG_LEG_ANIMATION);
    view.cell->mechanics = this;
    // Unlike a body cell, a leg cell keeps its gem and stays enabled.
    view.cell->isUntouchable = view.cell->hasFetter = true;
  }
  PlayPanel::instance->RemoveInteractionLock(kLock);
}

// To be called once for each leg cell: the count drops with every call, whichever cell is passed.
void IvyMechanics::CleanCell(CellData* cell) {
  Node& legHolder = PlayPanel::instance->cellsLayer->ViewOf(cell).node();
  legHolder.Child(LEG_OBJECT_NAME).SetActive(false);
  ShowEffect("Mechanics/IvyLeaves", legHolder);
  ReleaseCell(cell);
  involvedCellViews[center]->node().Child(BODY_OBJECT_NAME).Get<Animator>().Play("hurt");
  // Seven calls stop here; the eighth brings the count from 1 to 0 and goes on to remove the body.
  if (--leftedCellsCount > 0) return;
  PlayPanel::instance->level->ivyMechanicsConditionData.IncreaseCollectedCount();
  RemoveBody();
}

void IvyMechanics::RemoveBody() {
  RemoveBodyCell(*involvedCellViews[center]);
  RemoveBodyCell(*involvedCellViews[bottom]);
  std::erase(PlayPanel::instance->ivyMechanicsList, this);
}

void IvyMechanics::RemoveBodyCell(CellView& view) {
  view.node().Child(BODY_OBJECT_NAME).SetActive(false);
  ShowEffect("Mechanics/IvyLeaves", view.node());
  ShowEffect("SpecialEffects/Farewell", view.node());
  // The cell is released first, so that the board gets it enabled and without its mechanics.
  ReleaseCell(view.cell);
  PlayPanel::instance->BlowMechanicsBody(view.cell);
}
