#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "base/Record.h"

// The board of a level record. The constructors from JSON read the authoring import, in which "x" is the column and
// "y" the row.

// An entrance and an exit with the same id form a pair; id 0 is no portal.
struct CellPortalStruct {
  static constexpr std::string_view TYPE_INPUT = "input";

  int id = 0;
  bool isInput = false;

  CellPortalStruct() = default;
  explicit CellPortalStruct(const Json& source);
  void Members(RecordIO& io) { io("id", id)("isInput", isInput); }
};

// The colour of a cell's coloured shell. The element is in the cell's `elements` too.
struct CellColorShellStruct {
  int element = 0, color = 0;

  CellColorShellStruct() = default;
  explicit CellColorShellStruct(const Json& source);
  void Members(RecordIO& io) { io("element", element)("color", color); }
};

// A playable cell. A position without one is a hole.
struct FieldCellStruct {
  int row = 0, col = 0;
  std::vector<int> elements;
  std::shared_ptr<const CellPortalStruct> portal;
  std::shared_ptr<const CellColorShellStruct> colorShell;

  FieldCellStruct() = default;
  explicit FieldCellStruct(const Json& source);
  void TranslatePos(int rowDecrement, int colDecrement);
  void Members(RecordIO& io);
};

// A start gem placed by hand.
struct CustomFillColorStruct {
  int row = 0, col = 0;
  int gem = 0;  // A gem kind; 0 is the simple gem too.
  int color = 0;
  bool isVerticalLine = false;

  CustomFillColorStruct() = default;
  explicit CustomFillColorStruct(const Json& source);
  void TranslatePos(int rowDecrement, int colDecrement);
  void Members(RecordIO& io);

  bool isRune() const;
  bool isLine() const;
  bool isBomb() const;
  bool isColorBomb() const;
  bool isBird() const;
  bool isTimerBomb() const;
};
