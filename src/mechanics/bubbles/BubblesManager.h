#pragma once

#include "level/LevelTypes.h"

class Node;

// Puts bubbles on the gems of a level: on the marked cells at its start, and by chance on new gems while the goal
// needs more than the board holds.
class BubblesManager {
public:
  // Needs the gem views.
  BubblesManager();

  // The board has accepted a move, after which burst bubbles may stand in a match.
  bool isMatchCheckNeeded = false;

  void GenerateBubble(CellData* cell);
  // True when it has queued matches; it then holds the board for a moment.
  bool CheckBubbleMatches();

  static void FillBubbleCells();
  static void AddBubble(CellData* cellData);
  static bool CanAddBubble(const CellData* cellData);
  static bool IsGenerationAllowed();
  static int AliveBubbleAmount();
  // Some cell starts with a bubble.
  static bool BubblesLevelMode();
  static Node& BubbleTemplate();

private:
  float _probability;
};
