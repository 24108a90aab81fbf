#include "ui/windows/InterfacePanel.h"

#include "engine/scene/Scene.h"

Ref<Node> InterfacePanel() {
  const Ref<Node> root = Scene::FindByTag("MainUI");
  return root ? root->FindChild("Panel") : nullptr;
}
