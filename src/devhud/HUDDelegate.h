#pragma once

#include "base/Event.h"

// All that the game knows of the developer HUD. The release game has none of its code, and never hears these events.
class HUDDelegate {
public:
  static inline Event<> OnShowEvent, OnHideEvent;

  // Set by the programs that carry the development tools. A development run calls it first thing, to start the log file
  // and the HUD.
  static inline Action startDevelopmentTools;
};
