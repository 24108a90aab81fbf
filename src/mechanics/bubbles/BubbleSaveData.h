#pragma once

// What survives of a bubble across an undo or a colour change of its gem.
struct BubbleSaveData {
  int currentLayerCount = 0;
};
