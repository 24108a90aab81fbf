#pragma once

// The developer HUD's switches that make a tap turn a gem into a special one.
// TODO(devhud): only what the board asks of it is here.
class TransformGemsWidget {
public:
  static inline bool isVertical = false;
};
