#pragma once

#include "engine/scene/Component.h"

// The tutorial's speech bubble.
// TODO(mechanics/tutorial): only what the board asks of it is here.
class TutorialHint : public Component {
public:
  static inline Ref<TutorialHint> instance;

  void Hide() {}
};
