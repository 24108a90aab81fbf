#pragma once

#include "engine/templates/Templates.h"
#include "level/LevelTypes.h"

// The ground of the board: a chequer of tiles under the enabled cells, and the golden rim around them.
class FieldLayer : public Component {
public:
  void Fields(FieldList& fields) override;

  // [row][col]; none for a cell that is not enabled.
  std::vector<std::vector<Ref<Node>>> fieldBgTransforms;

  void CreateFieldLayer();

  // Which cells around a corner of the grid belong to the board: upper left 1, upper right 2, lower left 4, lower
  // right 8.
  static int GetFrameCode(const CellMatrix& matrix, int frameRow, int frameCol, int rowCount, int colCount);

private:
  static bool GetCell(const CellList& matrixRow, int col, int colCount);
  Node& AddTile(const CellData* cell);
  void CreateRim(const CellListData& cells);

  Prefab fieldBG;
  std::string oddTile;
  Ref<Node> rim;
};
