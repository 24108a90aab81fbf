/*
 * Turns the authoring import's cells and hand-placed gems into records, and moves and stores them.
 * The import and the stored form use different keys, so each constructor reads the first and
 * Members handles the second. Positions can be shifted afterwards with TranslatePos, which changes
 * nothing but row and col.
 */
#include "level/records/CellRecords.h"

#include "base/Lists.h"
#include "level/catalogs/GemLibrary.h"
#include "level/records/ImportJson.h"

// A type that is missing or differs from "input" makes an exit.
CellPortalStruct::CellPortalStruct(const Json& source)
    : id(source["id"].IntOr(0)), isInput(source["type"].TextOr("") == TYPE_INPUT) {}

CellColorShellStruct::CellColorShellStruct(const Json& source)
    : element(source["id"].IntOr(0)), color(source["color_id"].IntOr(0)) {}

FieldCellStruct::FieldCellStruct(const Json& source) : row(source["y"].AsInt()), col(source["x"].AsInt()) {
  for (const Json& element : ItemsOrNone(source["elements"])) elements.push_back(element.AsInt());
  if (source["portal"].IsObject()) portal = std::make_shared<CellPortalStruct>(source["portal"]);
  if (source["color_shell"].IsObject()) {
    colorShell = std::make_shared<CellColorShellStruct>(source["color_shell"]);
    // Appended on import only. Members stores `elements` with this id already in it, so appending
    // again after reading a stored record would duplicate it.
    elements.push_back(colorShell->element);
  }
}

// The arguments are subtracted: (5, 3) with decrements 2 and 1 becomes (3, 2). Shift the cells and
// the start gems of a level by the same amounts, or the gems end up over other cells.
void FieldCellStruct::TranslatePos(int rowDecrement, int colDecrement) {
  row -= rowDecrement;
  col -= colDecrement;
}

void FieldCellStruct::Members(RecordIO& io) {
  io("row", row)("col", col)("elements", elements)("portal", portal)("colorShell", colorShell);
}

// The import sets no isVerticalLine, so it stays false here; Members does carry it. Absent numbers
// become 0.
CustomFillColorStruct::CustomFillColorStruct(const Json& source)
    : row(source["y"].IntOr(0)),
      col(source["x"].IntOr(0)),
      gem(source["gem_id"].IntOr(0)),
      color(source["color_id"].IntOr(0)) {}

void CustomFillColorStruct::TranslatePos(int rowDecrement, int colDecrement) {
  row -= rowDecrement;
  col -= colDecrement;
}

void CustomFillColorStruct::Members(RecordIO& io) {
  io("row", row)("col", col)("gem", gem)("color", color)("isVerticalLine", isVerticalLine);
}

// Runes are several kinds, looked up in the gem catalog, so its instance must exist by now. The
// tests below compare with one id each.
bool CustomFillColorStruct::isRune() const { return Contains(GemLibrary::instance->guidableGemList(), gem); }
bool CustomFillColorStruct::isLine() const { return gem == GemLibrary::ID_LINE; }
bool CustomFillColorStruct::isBomb() const { return gem == GemLibrary::ID_BOMB; }
bool CustomFillColorStruct::isColorBomb() const { return gem == GemLibrary::ID_COLOR_BOMB; }
bool CustomFillColorStruct::isBird() const { return gem == GemLibrary::ID_BIRD; }
bool CustomFillColorStruct::isTimerBomb() const { return gem == GemLibrary::ID_TIMER_BOMB; }
