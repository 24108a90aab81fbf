/*
 * Gives a menu node its behaviour: a click opens its sub-menu or its widget, and a toggle shows or
 * removes the widget. Node and widget point at each other, through openWidget and ParentNode, so
 * either side can end the pair. Making widgets and handling clicks need a live
 * HUDDelegate::Instance.
 */
#include "devhud/HUDNode.h"

#include "app/scenes/SceneManager.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Button.h"

namespace {

constexpr const char* kNodeTypes[] = {"toggle", "button"};

}  // namespace

void HUDNode::Fields(FieldList& fields) {
  fields("type", nType, kNodeTypes)("title", title)("icon", icon, Asset::Sprite)("widget", widgetPrefab)(
      "activeOnStart", activeOnStart);
}

bool HUDNode::InLevelScene() { return SceneManager::instance && SceneManager::instance->IsLevelScene(); }

bool HUDNode::InMapScene() { return SceneManager::instance && SceneManager::instance->IsMapScene(); }

// True in any scene but the loading and start ones, and false while there is no scene manager.
bool HUDNode::InGameScene() {
  return SceneManager::instance && !SceneManager::instance->IsLoadScene() && !SceneManager::instance->IsStartScene();
}

// DismissWidget looks a widget up by this name, so creation has to use the same one.
std::string HUDNode::WidgetName() const { return widgetPrefab->name + postfix; }

HUDWidget& HUDNode::CreateWidget() {
  HUDDelegate& hud = *HUDDelegate::Instance;
  ::Node& parent = hud.widgetsRoot ? *hud.widgetsRoot : hud.node();
  // The widget is made in a switched-off holder, so that it knows its node before its creation step runs.
  ::Node& holder = ::Node::Create("Holder", &parent);
  holder.SetActive(false);
  ::Node& made = Instantiate(*widgetPrefab, &holder);
  made.name = WidgetName();
  HUDWidget& widget = made.Get<HUDWidget>();
  widget.ParentNode = this;
  openWidget = &widget;
  // Leaving the switched-off holder lets the creation step run, so the name and both links are set
  // before it. The holder goes afterwards, or it would take the widget with it.
  made.SetParent(&parent);
  DestroyNow(&holder);
  return widget;
}

void HUDNode::OnClick() {
  HUDDelegate& hud = *HUDDelegate::Instance;
  if (!includeNodes.empty()) {
    hud.CleanNodes();
    hud.currentNodeID = Id;
    // previousNodeID still names the ring that was clicked; ShowHUDRoot below overwrites it. Node
    // 2 of the top ring is recorded with parent 0.
    hud.currentNodeInfo[Id] = HUDDelegate::Node{hud.previousNodeID, title, includeNodes};
    hud.ShowHUDRoot(title, includeNodes);
  }
  if (widgetPrefab) CreateWidget();
}

void HUDNode::OnToggle(bool isOn) {
  if (!widgetPrefab) return;
  if (!isOn) return DismissWidget();
  // Keeps a toggle to one widget at a time.
  if (openWidget) DismissWidget();
  CreateWidget();
  // ToggleNode has set this already, but the pass at start-up has not.
  isActive = true;
}

void HUDNode::DismissWidget() {
  if (!widgetPrefab) return;
  if (openWidget) {
    DestroyNow(&openWidget->node());
  } else if (const Ref<::Node> named = Scene::Find(WidgetName())) {
    DestroyNow(named.get());
  }
  openWidget = nullptr;
}

void HUDNode::SwitchOff() {
  if (nType != NodeType::Toggle || !isActive) return DismissWidget();
  // Cleared here so that the next click turns the node on again instead of off.
  isActive = false;
  if (const HUDDelegate* hud = HUDDelegate::Instance.get(); hud && nodeButton && nodeButton->face)
    nodeButton->face->color = hud->defaultNodeColor;
  OnToggle(false);
}

void HUDWidget::CloseWidget(bool closeHud) {
  if (ParentNode) {
    // This may destroy the widget at once, so the code after it uses only the parameter and
    // statics, not members.
    ParentNode->SwitchOff();
  } else {
    Destroy(node());
  }
  if (closeHud && HUDDelegate::Instance) HUDDelegate::Instance->CloseHUD();
}

bool HUDWidget::InNodeScene() const { return ParentNode && ParentNode->IsVisible(); }
