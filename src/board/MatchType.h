#pragma once

#include <string_view>

// The shape of a match. There is one instance of each, so shapes are compared by address.
struct MatchType {
  static const MatchType LINE_OF_THREE, LINE_OF_FOUR_HOR, LINE_OF_FOUR_VER, FIGURE_OF_FIVE, LINE_OF_FIVE;

  // The counts are of further equal gems, without the gem itself. Null when they make no match.
  static const MatchType* GetByMatchCounts(int horCounts, int verCounts);

  std::string_view ToString() const { return title; }

  std::string_view title;
  int size = 0;
  float scoreCoef = 0;
};
