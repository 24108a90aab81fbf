#pragma once

// The mask of the map's tutorial.
// TODO(mechanics/tutorial): only what the map asks of it is here.
class TutorialWuiHider {
public:
  static bool IsActive() { return false; }
};
