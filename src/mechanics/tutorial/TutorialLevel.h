#pragma once

#include "engine/scene/Component.h"

class CellData;

// The step tutorial of the level being played.
// TODO(mechanics/tutorial): only what the board asks of it is here.
class TutorialLevel : public Component {
public:
  static inline Ref<TutorialLevel> instance;

  // Whether the step being shown lets the player use the cell.
  static bool IsTutorialCell(const CellData*) { return true; }

  bool tutorialComplete = false;

  // What the level's tutorial script asks of the game around it.
  struct TutorialData {
    // After a win, choosing the next level returns to the map instead.
    bool gotoMapOnVictory = false;
  } tutorialData;
};
