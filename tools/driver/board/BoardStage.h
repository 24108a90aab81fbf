#pragma once

#include <optional>

#include "driver/Driver.h"
#include "level/LevelTypes.h"

class BoostItemController;

// A level on a bare board, in whatever scene is showing: no HUD, no windows, no level scene around it but the part that
// steps the falls. The rules, the views and the input are the real ones. The tests, the benchmarks and the driver's
// `stage` use it, so that the board can be played on its own.
namespace BoardStage {

// Replaces the staged board, if any, and returns when it takes input. The seed decides the fill and every draw.
void Open(Driver& driver, LevelPtr level, int seed);
void Close();
bool IsOpen();
// Play is over: the board called its end of play, and no window has resumed it.
bool IsDone();
// How often the board has called its end of play since it opened.
int EndsOfPlay();
// The board is calm and takes input, or play is over.
bool IsSettled();

// Arms a boost as its button would. The stage has a button for each of the nine that act on the board.
void ArmBoost(int boostId);

}  // namespace BoardStage
