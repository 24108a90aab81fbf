#pragma once

// Asks a running engine for the game's first scene. Nothing happens until the next tick.
void StartGame();
