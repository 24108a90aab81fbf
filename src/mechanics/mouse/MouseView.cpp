/*
 * Switches a mouse between its three poses and sets a wobbling cheese beyond the end of its row.
 * The cheese finds its place by walking right from the mouse's cell.
 */
#include "mechanics/mouse/MouseView.h"

#include "board/PlayPanel.h"
#include "board/views/BoardSpace.h"
#include "board/views/CellsLayer.h"
#include "board/views/effects/Effects.h"
#include "board/views/effects/Skew.h"
#include "engine/templates/Fields.h"
#include "level/grid/CellData.h"

REGISTER_COMPONENT(MouseView);
REGISTER_COMPONENT(MouseMechanicsCheese);

void MouseView::Fields(FieldList& fields) {
  fields("mouseStayView", mouseStayView)("mouseRunView", mouseRunView)("mouseTakeCheeseView", mouseTakeCheeseView);
}

void MouseView::ShowOnly(const Node* pose) {
  // Switches the other two poses off in the same pass, so exactly one shows.
  for (const Ref<Node>& each : {mouseStayView, mouseRunView, mouseTakeCheeseView}) each->SetActive(each == pose);
}

void MouseView::Remove() {
  // The effect takes its place from the node, so it comes before the node is destroyed.
  ShowEffect("SpecialEffects/Farewell", node());
  Destroy(node());
}

void MouseMechanicsCheese::Fields(FieldList& fields) { fields("skew", skew); }

MouseMechanicsCheese& MouseMechanicsCheese::Create(const CellData* cell) {
  Node& made = Instantiate("Mechanics/MouseMechanicsCheese", &PlayPanel::instance->cellsLayer->node());
  auto& cheese = made.Get<MouseMechanicsCheese>();
  cheese.CalculatePosition(cell);
  return cheese;
}

void MouseMechanicsCheese::OnCreate() {
  Every("wobble", ANIMATION_INTERVAL, ANIMATION_INTERVAL, [this] { skew->Replay(); });
}

void MouseMechanicsCheese::CalculatePosition(const CellData* mouseMechanicCell) {
  // If the last column is 6, the cheese lies at column 7. The place is worked out from numbers, so
  // no cell need exist there.
  node().MoveTo(BoardSpace::At(mouseMechanicCell->row, FindLastCol(mouseMechanicCell) + 1));
}

int MouseMechanicsCheese::FindLastCol(const CellData* cell) {
  while (cell->rightCell && cell->rightCell->enabled) cell = cell->rightCell;
  // A hole ends the walk: from column 2 with a hole at 5, the answer is 4.
  return cell->col;
}
