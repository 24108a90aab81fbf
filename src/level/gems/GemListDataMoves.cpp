/*
 * Finds the moves and standing lines on a board, and mixes the gems when moves are wanted.
 * BoardSearch does the reading: it walks the cells row by row and tests each against fixed
 * patterns and its four neighbours. GetMoveCount stores its finds in availableTurns, from which
 * GetRandomTurnVariant draws, so a search has to come before that draw. Both shuffles swap pairs
 * through SwapRandomCellGems, and each swap can make the stored turns outdated.
 */
#include <algorithm>
#include <array>
#include <initializer_list>

#include "app/util/QVExtension.h"
#include "level/gems/GemListData.h"
#include "level/grid/CellListData.h"

namespace {

// Rows grow downwards, so {1, 0} is the cell below.
struct Offset {
  int row, col;
};

// One way to make a line of three with the gem of a cell, in offsets from that cell.
struct TurnCombinationShiftStruct {
  Offset mustHave;                        // The second gem of the line.
  Offset swappingCell;                    // Where the third gem has to go.
  std::initializer_list<Offset> needOne;  // Where it may come from.
};

// For a cell at row 3, column 4, the second gem is at (3, 5) and the gap to fill at (3, 3). The
// third gem may come from (3, 2), (2, 3) or (4, 3), each one step from the gap. The first four
// shifts extend a pair; the last two fill the middle.
constexpr TurnCombinationShiftStruct SHIFT_1 = {{0, 1}, {0, -1}, {{0, -2}, {-1, -1}, {1, -1}}};
constexpr TurnCombinationShiftStruct SHIFT_2 = {{0, -1}, {0, 1}, {{0, 2}, {1, 1}, {-1, 1}}};
constexpr TurnCombinationShiftStruct SHIFT_3 = {{1, 0}, {-1, 0}, {{-1, 1}, {-2, 0}, {-1, -1}}};
constexpr TurnCombinationShiftStruct SHIFT_4 = {{-1, 0}, {1, 0}, {{1, 1}, {2, 0}, {1, -1}}};
constexpr TurnCombinationShiftStruct SHIFT_5 = {{0, 2}, {0, 1}, {{1, 1}, {-1, 1}}};
constexpr TurnCombinationShiftStruct SHIFT_6 = {{2, 0}, {1, 0}, {{1, 1}, {1, -1}}};
// The copies share the needOne arrays of the constants above, so those must keep static lifetime.
// Their order decides which move is reported first.
constexpr std::array TURN_COMBINTION_SHIFTS = {SHIFT_1, SHIFT_2, SHIFT_3, SHIFT_4, SHIFT_5, SHIFT_6};

constexpr Offset kRight = {0, 1}, kLeft = {0, -1}, kBelow = {1, 0}, kAbove = {-1, 0};

// The other cell may be null or empty, which counts as no match; the first must hold a gem.
bool CheckSimilarColor(const CellData* cell, const CellData* other) {
  return other && other->gem && cell->gem->color && other->gem->isColored() &&
         ColorLibrary::Compare(cell->gem->color, other->gem->color);
}

// Looks for moves and lines on a grid. The cell that it looks from holds a gem.
struct BoardSearch {
  int rowCount, colCount;
  const CellMatrix& matrix;

  // These two answer the cell at the offset if it passes, else null.
  const CellData* CellTest(const CellData* from, Offset offset) const {
    const int row = from->row + offset.row, col = from->col + offset.col;
    // The range is tested before the matrix is indexed, since offsets at the border lead to rows
    // such as -1 or rowCount.
    const bool isInside = row >= 0 && row < rowCount && col >= 0 && col < colCount;
    return isInside && matrix[row][col]->enabled ? matrix[row][col] : nullptr;
  }

  const CellData* SwappableCellTest(const CellData* from, Offset offset) const {
    const CellData* cell = CellTest(from, offset);
    return cell && cell->TestAllowsSwapOutGem() ? cell : nullptr;
  }

  // These two answer the gems of the first move found, or none.
  GemList CheckMatchPatterns(const CellData* cell) const {
    for (const TurnCombinationShiftStruct& shift : TURN_COMBINTION_SHIFTS) {
      const CellData* second = CellTest(cell, shift.mustHave);
      // The second gem stays where it is, so it may be fettered. The gap must hold a gem that can
      // leave, because a move is a swap of two gems.
      if (!CheckSimilarColor(cell, second) || !SwappableCellTest(cell, shift.swappingCell)) continue;
      for (const Offset offset : shift.needOne) {
        const CellData* third = SwappableCellTest(cell, offset);
        if (CheckSimilarColor(cell, third)) return {second->gem, third->gem, cell->gem};
      }
    }
    return {};
  }

  GemList CheckNeighborOnSpecial(const CellData* cell) const {
    const GemKindPtr& kind = cell->gem->libItem;
    // Judging the cell's own kind first spares the neighbour tests for gems that make no combos.
    if (!cell->TestAllowsSwapOutGem() || !GemLibrary::TestItemCanMakeComboSwapWithSame(kind)) return {};
    for (const Offset direction : {kRight, kLeft, kBelow, kAbove}) {
      const CellData* neighbor = SwappableCellTest(cell, direction);
      if (neighbor && GemLibrary::TestItemsCanMakeComboSwap(kind, neighbor->gem->libItem))
        return {neighbor->gem, cell->gem};
    }
    return {};
  }

  template <class Visit>
  void ForEachGemCell(Visit visit) const {
    for (int row = 0; row < rowCount; ++row) {
      for (int col = 0; col < colCount; ++col) {
        // This test gives the visitors their guarantee that the cell holds a gem.
        if (matrix[row][col]->enabled && matrix[row][col]->gem) visit(matrix[row][col]);
      }
    }
  }

  // The middle, first and last cell of the first standing line; horizontal lines come first.
  std::vector<const CellData*> FindLine() const {
    std::vector<const CellData*> line;
    for (const Offset step : {kRight, kBelow}) {
      ForEachGemCell([&](const CellData* first) {
        // The walk can't be broken off, so once a line is found the remaining visits return at
        // once.
        if (!line.empty() || !first->gem->isColored()) return;
        const CellData* middle = CellTest(first, step);
        const CellData* last = middle ? CellTest(middle, step) : nullptr;
        // The middle goes in front because FindTripleMatchCenterGem takes the first entry. Four
        // alike in columns 2 to 5 give 2, 3 and 4, with 3 as the middle.
        if (CheckSimilarColor(first, middle) && CheckSimilarColor(first, last)) line = {middle, first, last};
      });
    }
    return line;
  }
};

bool CanBeShuffled(const GemPtr& gem) { return gem->cell && !gem->cell->hasFetter && !gem->isRune(); }

// Swapping two gems of like colour would leave the colours on the board as they were, so such a
// pair is refused.
bool IsShufflePair(const GemPtr& first, const GemPtr& second) {
  return CanBeShuffled(first) && CanBeShuffled(second) && !ColorLibrary::Compare(first->color, second->color);
}

template <class Test>
GemList ShuffledGemsWhere(const GemList& gems, Test test) {
  GemList chosen;
  // The choice is copied out before the shuffle, so the order of the source list stays untouched.
  std::ranges::copy_if(gems, std::back_inserter(chosen), test);
  ArrayHelper::QVShuffle(chosen);
  return chosen;
}

}  // namespace

int GemListData::GetMoveCount(int rowCount, int colCount, const CellMatrix& matrix) {
  const BoardSearch search{rowCount, colCount, matrix};
  const auto note = [&](GemList move) {
    if (!move.empty()) availableTurns.push_back(std::move(move));
  };
  availableTurns.clear();
  search.ForEachGemCell([&](const CellData* cell) {
    // A cell can add one move of each sort, and two neighbouring specials can both report the same
    // swap, so the count may exceed the number of distinct moves.
    note(search.CheckMatchPatterns(cell));
    note(search.CheckNeighborOnSpecial(cell));
  });
  return Count(availableTurns);
}

int GemListData::SearchBoard() { return GetMoveCount(cells->rowCount, cells->colCount, cells->matrix); }

GemList GemListData::GetRandomTurnVariant() const { return QVExtension::GetRandomElement(availableTurns); }

GemPtr GemListData::FindTripleMatchCenterGem(int rowCount, int colCount, const CellMatrix& matrix) {
  const auto line = BoardSearch{rowCount, colCount, matrix}.FindLine();
  return line.empty() ? nullptr : line.front()->gem;
}

GemPtr GemListData::FindTripleMatchCenterGemInGame(int rowCount, int colCount, const CellMatrix& matrix) {
  // The middle is tried first, then the two ends. Null also answers a line whose three cells are
  // all fettered.
  for (const CellData* cell : BoardSearch{rowCount, colCount, matrix}.FindLine()) {
    if (!cell->hasFetter) return cell->gem;
  }
  return nullptr;
}

void GemListData::StuporShuffle(const std::function<void(bool)>& callback) {
  // Gems under a creature's body are kept out here, whereas StupporShuffle lets them take part.
  const GemList candidates =
      ShuffledGemsWhere(list, [](const GemPtr& gem) { return CanBeShuffled(gem) && !gem->cell->isMechanicsBody; });
  bool hadMove = CheckHasMoves();
  // Finding a move doesn't end the loop; it runs to its limit or until no pair is left. A 9 by 9
  // board has 81 cells, holes included, which allows 162 swaps.
  for (int swaps = 0; swaps < 2 * cells->cellCount && SwapRandomCellGems(candidates); ++swaps) {
    hadMove = hadMove || CheckHasMoves();
  }
  // The swaps changed the board, so the turns are gathered anew before the callback runs.
  SearchBoard();
  Call(callback, hadMove);
}

void GemListData::StupporShuffle() {
  constexpr int kEnoughMoves = 3;
  const GemList candidates = ShuffledGemsWhere(list, CanBeShuffled);
  for (int swaps = 0; swaps < 2 * cells->cellCount; ++swaps) {
    // The search comes before the swap, so a board that already has three turns is left as it is.
    if (SearchBoard() >= kEnoughMoves || !SwapRandomCellGems(candidates)) return;
  }
}

bool GemListData::SwapRandomCellGems(const GemList& gemList) {
  const auto any = std::ranges::find_if(gemList, CanBeShuffled);
  // The draw below ends only on a fitting pair, so one must be known to exist. Testing a single
  // gem is enough: if every other shufflable gem matches its colour, no two of them differ either.
  // With red, red and blue, the first red pairs with the blue.
  if (any == gemList.end() || std::ranges::none_of(gemList, std::bind_front(IsShufflePair, *any))) return false;

  GemPtr first, second;
  do {
    first = QVExtension::QVGetRandomElement(gemList);
    second = QVExtension::QVGetRandomElement(gemList);
  } while (!IsShufflePair(first, second));
  SwapCellGems(first, second);
  return true;
}
