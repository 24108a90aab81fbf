#pragma once

// How many matches of three a level saw, and how many that made a line gem, a bomb or a colour bomb.
struct Match3 {
  int match3 = 0, matchLine = 0, matchBomb = 0, matchColor = 0;
};
