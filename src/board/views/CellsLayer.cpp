/*
 * Builds a view for each cell in the level's list and passes board events on to the view of the
 * cell concerned. Create or Load must run before those events, since ViewOf throws for an unknown
 * cell. Breaking calls also hand over the play panel's ShowParts.
 */
#include "board/views/CellsLayer.h"

#include "base/Error.h"
#include "board/PlayPanel.h"
#include "board/views/BoardSpace.h"
#include "board/views/effects/Effects.h"
#include "engine/templates/Fields.h"
#include "level/LevelData.h"
#include "levelscene/LevelScene.h"

REGISTER_COMPONENT(CellsLayer);

void CellsLayer::Fields(FieldList& fields) {
  fields("cellViewPrefab", cellViewPrefab)("mainLayer", mainLayer)("backLayer", backLayer);
  fields("frontLayer", frontLayer)("highFrontLayer", highFrontLayer);
}

CellView& CellsLayer::ViewOf(CellData* cell) const {
  const auto entry = cellViews.find(cell);
  if (entry == cellViews.end()) throw Error("The cell at row {}, column {} has no view", cell->row, cell->col);
  return *entry->second;
}

void CellsLayer::Create() {
  cellViews.clear();
  Load(LevelScene::levelData()->cells);
}

void CellsLayer::Load(const CellListData& cells) {
  for (CellData* cell : cells.list) {
    auto& view = Instantiate(*cellViewPrefab, backLayer).Get<CellView>();
    view.Load(cell, *backLayer, *frontLayer, *highFrontLayer);
    // Placed after Load, which may have changed the node's parent, so that the position counts
    // from the layer it ends on.
    view.node().position = BoardSpace::At(cell, 1);
    cellViews[cell] = view;
  }
}

void CellsLayer::Clear() {
  for (const auto& [cell, view] : std::exchange(cellViews, {})) view->Cleanup();
}

void CellsLayer::TransformShell(CellData* cell) { ViewOf(cell).TransformShell(PlayPanel::instance->ShowParts); }
void CellsLayer::TransformBlock(CellData* cell) { ViewOf(cell).TransformBlock(PlayPanel::instance->ShowParts); }

void CellsLayer::TransformShellPearl(CellData* cell) {
  ViewOf(cell).TransformShellPearl(PlayPanel::instance->ShowParts);
}

void CellsLayer::BlowFetter(CellData* cell) {
  // Such a cell never got ice in CellView::Load, and GemsLayer::DestroyGem may have removed its
  // view, in which case ViewOf would throw.
  if (!cell->isNoExist) ViewOf(cell).BlowFetter(PlayPanel::instance->ShowParts);
}

void CellsLayer::BlowFog(CellData* cell) {
  CellView& view = ViewOf(cell);
  view.DeleteFog();
  ShowEffect("SpecialEffects/FogPuff", view.node());
}
