#pragma once

#include "engine/scene/Node.h"

// The scene that is playing. A scene is the template "Scenes/NAME"; the children of its root become the top nodes.
namespace Scene {

// Replaces the scene at the start of the next frame.
void Load(std::string name);
bool IsLoading();
// True while the old scene's nodes are being destroyed, at a switch or at quit.
bool IsUnloading();
const std::string& name();

// The node's top-most ancestor, with all below it, survives every later switch.
void KeepAcrossLoads(Node& node);

// The parent of the top nodes.
Node& root();

// Look-ups see active nodes only. The name may be the end of a path.
Ref<Node> Find(std::string_view name);
Ref<Node> FindByTag(std::string_view tag);
template <class T>
Ref<T> Find() {
  return root().FindBelow<T>();
}
template <class T>
std::vector<Ref<T>> FindAll() {
  return root().FindAllBelow<T>();
}

// Ends the run after this frame.
void Quit();

}  // namespace Scene
