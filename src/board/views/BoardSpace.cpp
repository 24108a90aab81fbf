/*
 * Forwards to the inline overload, so both share one formula.
 */
#include "board/views/BoardSpace.h"

#include "level/grid/CellData.h"

Vec3 BoardSpace::At(const CellData* cell, float z) { return At(cell->row, cell->col, z); }
