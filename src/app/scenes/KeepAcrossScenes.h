#pragma once

#include "engine/scene/Scene.h"

// Keeps its node for the rest of the run.
class KeepAcrossScenes : public Component {
protected:
  void OnCreate() override { Scene::KeepAcrossLoads(node()); }
};
