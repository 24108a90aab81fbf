#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Record.h"

// A board cell named by a script: x is the column, y the row, row 0 on top.
struct TutorialCell {
  int x = 0, y = 0;

  bool operator==(const TutorialCell&) const = default;
  void Members(RecordIO& io) { io("x", x)("y", y); }
};

enum class TutorialArrowDirection { up, right, down, left, unknown };

// The speech bubble of a step: which template and corner, its text and its scale either way up.
struct TutorialBubbleData {
  std::string textKey;  // Empty keeps the template's text.
  float portraitScale = 1, landscapeScale = 1;
  std::string screenSide = "lower_left";

  bool LowerLeftSided() const { return screenSide == "lower_left"; }
  bool LowerRightSided() const { return screenSide == "lower_right"; }
  bool UpperLeftSided() const { return screenSide == "upper_left"; }
  bool LeftSided() const { return LowerLeftSided() || UpperLeftSided(); }

  void Members(RecordIO& io) {
    io("textKey", textKey)("portraitScale", portraitScale)("landscapeScale", landscapeScale)("screenSide", screenSide);
  }
};

// The arrow that stands on a board cell and points at it.
struct ArrowData {
  std::string direction = "unknown";
  TutorialCell originCell;
  bool stationary = false;  // Otherwise it slides and fades, over and over.

  // None for a name that is not one of the five.
  std::optional<TutorialArrowDirection> Direction() const;

  void Members(RecordIO& io) { io("direction", direction)("originCell", originCell)("stationary", stationary); }
};

// One step of a tutorial: a bubble, the cells it brings forward and lets the player touch, what it points at, and
// what ends it.
struct TutorialStep {
  TutorialStep() = default;
  TutorialStep(std::vector<TutorialCell> cells, std::string textKey, ArrowData arrowData)
      : highlightCells(std::move(cells)), arrow(std::move(arrowData)) {
    bubbleData.textKey = std::move(textKey);
  }

  bool isCompleted = false;  // Carried in the scripts; nothing reads it.
  TutorialBubbleData bubbleData;
  std::vector<TutorialCell> highlightCells;
  std::vector<TutorialCell> activeCells;  // Empty: no cell may be touched.
  std::string highlightGui;               // A node to point at with the interface arrow.
  ArrowData arrow;
  bool waitUntilCellHit = false;
  bool waitUntilPlayProcessesDone = false;
  bool important = true;  // No touch closes its bubble.
  bool isWui = false;     // The blind dims the interface rather than the board.

  bool WaitsForBoard() const { return waitUntilCellHit || waitUntilPlayProcessesDone; }

  void Members(RecordIO& io) {
    io("isCompleted", isCompleted)("bubbleData", bubbleData)("highlightCells", highlightCells);
    io("activeCells", activeCells)("highlightGui", highlightGui)("arrow", arrow);
    io("waitUntilCellHit", waitUntilCellHit)("waitUntilPlayProcessesDone", waitUntilPlayProcessesDone);
    io("important", important)("isWui", isWui);
  }
};
using TutorialStepPtr = std::shared_ptr<const TutorialStep>;

// A level's tutorial script.
struct TutorialData {
  bool gotoMapOnVictory = false;  // After a win, choosing the next level returns to the map instead.
  std::vector<TutorialStep> steps;

  void Members(RecordIO& io) { io("gotoMapOnVictory", gotoMapOnVictory)("steps", steps); }

  // The script at that resource path. What a level cannot use is logged as an error and dropped: an arrow of an
  // unknown direction, a cell off a board of that many rows and columns. None for a missing or damaged script.
  static std::optional<TutorialData> Read(const std::string& path, int rowCount, int colCount);
  // The same for a script's text; the path only names it in errors.
  static std::optional<TutorialData> Parse(std::string_view text, const std::string& path, int rowCount, int colCount);
};
