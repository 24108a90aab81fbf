#pragma once

#include "base/Math.h"

class CellData;

// The board's own coordinates: the origin is the centre of the top left cell, and rows go downwards.
namespace BoardSpace {

inline constexpr int kCellSize = 70;

constexpr Vec3 At(int row, int col, float z = 0) { return {col * kCellSize, -row * kCellSize, z}; }
Vec3 At(const CellData* cell, float z = 0);

}  // namespace BoardSpace
