/*
 * Lays a tile under each enabled cell, then walks the corners between cells and puts a rim piece
 * where at least one neighbour belongs to the board. The piece's sprite is chosen by a four-bit
 * code of those neighbours.
 */
#include "board/views/FieldLayer.h"

#include <fmt/format.h>

#include "board/views/BoardSpace.h"
#include "engine/sprites/Sprite.h"
#include "engine/templates/Fields.h"
#include "level/LevelData.h"
#include "levelscene/LevelScene.h"

REGISTER_COMPONENT(FieldLayer);

void FieldLayer::Fields(FieldList& fields) {
  fields("fieldBG", fieldBG)("oddTile", oddTile, Asset::Sprite)("rim", rim);
}

void FieldLayer::CreateFieldLayer() {
  const CellListData& cells = LevelScene::levelData()->cells;
  // Sized for the full grid first, so that disabled cells keep an empty entry and [row][col] stays
  // valid.
  fieldBgTransforms.assign(cells.rowCount, std::vector<Ref<Node>>(cells.colCount));
  for (const CellData* cell : cells.list) {
    if (cell->enabled) fieldBgTransforms[cell->row][cell->col] = AddTile(cell);
  }
  CreateRim(cells);
}

Node& FieldLayer::AddTile(const CellData* cell) {
  Node& tile = Instantiate(*fieldBG, &node());
  tile.position = BoardSpace::At(cell);
  if ((cell->row + cell->col) % 2 != 0) tile.Get<Sprite>().SetSprite(oddTile);
  return tile;
}

void FieldLayer::CreateRim(const CellListData& cells) {
  constexpr Vec3 kToTopLeftCorner{-BoardSpace::kCellSize / 2, BoardSpace::kCellSize / 2, 0};
  // A grid has one more corner than cells in each direction. Corner (1, 2) lands at (140 - 35, -70
  // + 35) = (105, -35).
  for (int row = 0; row <= cells.rowCount; ++row) {
    for (int col = 0; col <= cells.colCount; ++col) {
      const int code = GetFrameCode(cells.matrix, row, col, cells.rowCount, cells.colCount);
      if (code == 0) continue;
      Node& piece = Node::Create("piece", rim);
      piece.position = BoardSpace::At(row, col) + kToTopLeftCorner;
      piece.Add<Sprite>().SetSprite(fmt::format("board_rim_{}", code));
    }
  }
}

// Rows are bounded here and columns in GetCell. On a full board, corner (0, 0) has just its lower
// right cell: 4 * 2 = 8. An inner corner gives 3 + 4 * 3 = 15.
int FieldLayer::GetFrameCode(const CellMatrix& matrix, int frameRow, int frameCol, int rowCount, int colCount) {
  const auto pairIn = [&](int row) {
    return (GetCell(matrix[row], frameCol - 1, colCount) ? 1 : 0) + (GetCell(matrix[row], frameCol, colCount) ? 2 : 0);
  };
  return (frameRow >= 1 ? pairIn(frameRow - 1) : 0) + (frameRow < rowCount ? 4 * pairIn(frameRow) : 0);
}

// A pet sits inside the rim, not in a hole.
bool FieldLayer::GetCell(const CellList& matrixRow, int col, int colCount) {
  return col >= 0 && col < colCount && (matrixRow[col]->enabled || matrixRow[col]->isNoExist);
}
