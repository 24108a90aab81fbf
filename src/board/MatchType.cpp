/*
 * Defines the five match shapes and picks one from the counts of equal gems beside the main gem.
 */
#include "board/MatchType.h"

const MatchType MatchType::LINE_OF_THREE{"line of three", 3, 1};
const MatchType MatchType::LINE_OF_FOUR_HOR{"line of four hor", 4, 1.5f};
const MatchType MatchType::LINE_OF_FOUR_VER{"line of four ver", 4, 1.5f};
const MatchType MatchType::FIGURE_OF_FIVE{"figure of five", 5, 2};
const MatchType MatchType::LINE_OF_FIVE{"line of five", 5, 2};

const MatchType* MatchType::GetByMatchCounts(int horCounts, int verCounts) {
  // Tested before the figure, so counts of 4 and 2 give the line of five.
  if (horCounts > 3 || verCounts > 3) return &LINE_OF_FIVE;
  if (horCounts >= 2 && verCounts >= 2) return &FIGURE_OF_FIVE;
  if (verCounts == 3) return &LINE_OF_FOUR_VER;
  if (horCounts == 3) return &LINE_OF_FOUR_HOR;
  if (horCounts == 2 || verCounts == 2) return &LINE_OF_THREE;
  return nullptr;
}
