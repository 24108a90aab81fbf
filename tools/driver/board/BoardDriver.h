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
// Play is over: the board called its end of play, and nothing has resumed it.
bool IsDone();
// The board is calm and takes input, or play is over.
bool IsSettled();
// How often the board has called its end of play since the level opened.
int EndsOfPlay();
// Arms a boost as a tap on its button in the boosts bar would, scrolled into view or not. A player who holds none is
// given one first, as a purchase would. A boost that the bar does not offer, such as more moves, is armed as the
// button of its own would arm it.
void ArmBoost(int boostId);
bool HasOpenWindow();

// Throws outside a level and outside its grid.
CellData* Cell(int row, int col);
// The middle of the cell, moved by `offset` in the board's units, in window pixels.
Vec2 PointOf(const CellData* cell, Vec2 offset = Vec2(0));
void Swap(Driver& driver, const CellData* from, const CellData* to);

}  // namespace BoardDriver
