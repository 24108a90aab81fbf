/*
 * Loads a tutorial script and fits it to the board it is meant for. Read fetches the text and
 * hands it to Parse, which fills the record from JSON and then corrects each step in place. Steps
 * themselves are never removed, so their numbers stay as in the script.
 */
#include "mechanics/tutorial/TutorialData.h"

#include "base/Log.h"
#include "base/Service.h"
#include "engine/resources/Resources.h"

namespace {

// Indexed by the value of TutorialArrowDirection, so the order must match the enum: "down" is at 2
// in both.
constexpr const char* kDirections[] = {"up", "right", "down", "left", "unknown"};

// Drops the cells that lie off the board, saying which.
void KeepOnBoard(std::vector<TutorialCell>& cells, const char* list, std::size_t stepIndex, int rows, int cols) {
  std::erase_if(cells, [&](const TutorialCell& cell) {
    // With 9 rows and 7 columns, (6, 8) is the last cell on the board and (7, 0) is off it.
    const bool off = cell.x < 0 || cell.y < 0 || cell.x >= cols || cell.y >= rows;
    if (off)
      Log::Error("Step {} of the tutorial names a cell off the board in {}: ({}, {})", stepIndex, list, cell.x, cell.y);
    return off;
  });
}

}  // namespace

std::optional<TutorialArrowDirection> ArrowData::Direction() const {
  for (int i = 0; i < static_cast<int>(std::size(kDirections)); ++i) {
    if (direction == kDirections[i]) return static_cast<TutorialArrowDirection>(i);
  }
  return std::nullopt;
}

std::optional<TutorialData> TutorialData::Read(const std::string& path, int rowCount, int colCount) {
  const std::optional<std::string> text = Service<Resources>().TryRead(path);
  if (!text) {
    Log::Error("The tutorial script {} is missing", path);
    return std::nullopt;
  }
  return Parse(*text, path, rowCount, colCount);
}

std::optional<TutorialData> TutorialData::Parse(std::string_view text, const std::string& path, int rowCount,
                                                int colCount) {
  TutorialData data;
  try {
    // Bad JSON and fields that throw while being read end alike: the half-filled record is
    // discarded.
    ReadJson(Json::Parse(text), data);
  } catch (const std::exception& error) {
    Log::Error("The tutorial script {} cannot be read: {}", path, error.what());
    return std::nullopt;
  }
  for (std::size_t i = 0; i < data.steps.size(); ++i) {
    TutorialStep& step = data.steps[i];
    if (!step.arrow.Direction()) {
      Log::Error("Step {} of {} has an arrow pointing \"{}\"", i, path, step.arrow.direction);
      step.arrow.direction = "unknown";
    }
    KeepOnBoard(step.highlightCells, "highlightCells", i, rowCount, colCount);
    KeepOnBoard(step.activeCells, "activeCells", i, rowCount, colCount);
    const TutorialCell origin = step.arrow.originCell;
    // An arrow just reset for its direction is skipped here, so it is not logged twice, and a step
    // without an arrow may leave its origin unset.
    if (step.arrow.direction != "unknown" &&
        (origin.x >= colCount || origin.y >= rowCount || origin.x < 0 || origin.y < 0)) {
      Log::Error("Step {} of {} stands its arrow off the board", i, path);
      step.arrow.direction = "unknown";
    }
  }
  return data;
}
