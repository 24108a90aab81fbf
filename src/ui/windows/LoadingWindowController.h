#pragma once

#include "engine/scene/Node.h"

class MovieClipRoot;

// The spinner that covers the screen while the game waits for something.
class LoadingWindowController : public Component {
public:
  void Close(bool forced);

  Ref<MovieClipRoot> mc;

protected:
  void OnFirstFrame() override;

private:
  bool closed = false;
};
