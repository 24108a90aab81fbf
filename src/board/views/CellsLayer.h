#pragma once

#include <map>

#include "board/views/CellView.h"
#include "engine/templates/Templates.h"

// The board's layer of cell views: one for every position of the grid, except those under a pet.
class CellsLayer : public Component {
public:
  void Fields(FieldList& fields) override;

  // Ordered by address: where order matters, walk the grid and look the views up.
  std::map<CellData*, Ref<CellView>> cellViews;

  // Throws for a cell without a view.
  CellView& ViewOf(CellData* cell) const;

  void Create();
  void Load(const CellListData& cells);
  void Clear();

  void TransformShell(CellData* cell);
  void TransformShellPearl(CellData* cell);
  void TransformBlock(CellData* cell);
  void TransformRavel(CellData* cell) { ViewOf(cell).TransformRavel(); }
  void BlowFetter(CellData* cell);
  void BlowFog(CellData* cell);
  // Calls back before it returns.
  void ShowFog(CellData* cell, Action callback) { ViewOf(cell).ShowFog(std::move(callback)); }

private:
  Prefab cellViewPrefab;
  Ref<Node> mainLayer, backLayer, frontLayer, highFrontLayer;
};
