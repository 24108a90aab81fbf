#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "level/records/CellRecords.h"

// What one word of a level's grid puts at its position. docs/levels.md lists the marks.
struct CellText {
  static constexpr std::string_view kHole = ".";

  // Throws on a word that makes no sense.
  CellText(std::string_view word, int row, int col);

  bool Has(int element) const;
  bool HasAnyOf(const std::vector<int>& elements) const;

  bool isHole = false;
  FieldCellStruct cell;
  std::optional<CustomFillColorStruct> gem;

private:
  void ReadMark(char mark, std::string_view& rest);
  CustomFillColorStruct& SetGem(int kind);
};

// The element ids of each family, by the number of layers less one.
namespace Layers {
inline const std::vector<int> kShell = {1, 2}, kColorShell = {16, 17}, kPearlShell = {32, 33};
inline const std::vector<int> kBlock = {4, 7, 14}, kRavel = {28, 29, 30};
}  // namespace Layers

namespace Runes {
constexpr int kTree = 6, kMoon = 10, kSun = 11;
}  // namespace Runes

constexpr int kColorCount = 6;
// A pet covers a square of this size, from its mark down and to the right.
constexpr int kPetSize = 3;
