#pragma once

#include <optional>

#include "base/Files.h"
#include "driver/Driver.h"
#include "level/LevelTypes.h"

// Opening a level and touching its board, for the driver's commands, the bot and the tests.
namespace BoardDriver {

// Passes time until the start chain is through and the catalogs are there.
void FinishStarting(Driver& driver);

// These need the catalogs. A name is a dot, "TYPE:DOT", or a file: JSON with "level" and "controls", or a level's text.
// The overrides of a JSON file go into the tuning record for the rest of the run.
LevelPtr FindLevel(const std::string& name);
LevelPtr LevelFromText(std::string_view text, const std::string& fileName = "level");

// Returns when the board takes input. Without a seed the level draws its own.
void OpenLevel(Driver& driver, LevelPtr level, std::optional<int> seed, std::vector<int> startBoosts = {});

// The board of the level being played is ready for the player's next move.
bool TakesInput();
bool HasOpenWindow();

// Throws outside a level and outside its grid.
CellData* Cell(int row, int col);
// The middle of the cell, in window pixels.
Vec2 PointOf(const CellData* cell);
void Swap(Driver& driver, const CellData* from, const CellData* to);

}  // namespace BoardDriver
