/*
 * Builds a menu from the HUDNode objects under tree and draws one level of it at a time as a ring
 * of buttons. currentNodeInfo holds a record for each menu on the path from the top, keyed by the
 * id of the node that opened it, with 0 for the top menu. A node's click adds a record and draws
 * its sub-menu, and the centre button drops the record and draws the parent again. ShowHUDRoot
 * only adds buttons, so CleanNodes has to run before a ring is replaced.
 */
#include "devhud/HUDDelegate.h"

#include <cmath>

#include "app/scenes/SceneManager.h"
#include "base/Math.h"
#include "base/Service.h"
#include "devhud/HUDNode.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "platform/Environment.h"

REGISTER_COMPONENT(HUDDelegate);

namespace {

constexpr Color kToggledOn{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void HUDDelegate::Fields(FieldList& fields) {
  fields("defaultButtonColor", defaultButtonColor)("defaultNodeColor", defaultNodeColor)("tree", tree)("menu", menu)(
      "rootNode", rootNode)("rootTitle", rootTitle)("prefabNode", prefabNode)("widgetsRoot", widgetsRoot)(
      "nodeRadius", preferences.nodeRadius)("openBtn", preferences.openBtn)("openBtnImgs", preferences.openBtnImgs,
                                                                            Asset::Sprite);
}

// Walks the children depth first and stores each sub-menu in the node that opens it. A child
// without a HUDNode is skipped together with everything below it. The order of the children
// becomes the order in the ring.
std::vector<RootNode> HUDDelegate::MenuBelow(const ::Node& holder) {
  std::vector<RootNode> list;
  for (const Ref<::Node>& child : holder.children()) {
    const Ref<HUDNode> node = child->Find<HUDNode>();
    if (!node) continue;
    node->includeNodes = MenuBelow(*child);
    list.push_back({node, node->activeOnStart});
  }
  return list;
}

void HUDDelegate::OnCreate() {
  // Outside a development run nothing of the HUD is drawn or touched; it still registers and keeps its state.
  if (!Service<Environment>().development) node().SetActive(false);
  // Must be set before RecursivePass, because a node that starts active makes its widget through
  // Instance.
  Instance = this;
  Scene::KeepAcrossLoads(node());

  if (tree) rootNodes = MenuBelow(*tree);
  if (Sprite* face = preferences.openBtn ? preferences.openBtn->face.get() : nullptr) face->color = defaultButtonColor;
  previousNodeID = 0;
  // Key 0 is the top menu's; drawn nodes get ids from 1 up, so none of them can take it.
  currentNodeInfo[0] = Node{0, "Root", rootNodes};
  if (preferences.openBtn) preferences.openBtn->onClick.Add(this, &HUDDelegate::OpenOrClose);
  if (rootNode) {
    rootNode->node().Get<Button>().onClick.Add(this, &HUDDelegate::RootNodeClick);
    if (!menu) menu = &rootNode->node();
  }
  if (menu) menu->SetActive(false);
  RecursivePass(rootNodes);
}

// Puts each node, at every depth, into its starting state, which opens the widgets of those that
// start active.
void HUDDelegate::RecursivePass(const std::vector<RootNode>& list) {
  for (const RootNode& entry : list) {
    if (!entry.node) continue;
    entry.node->OnToggle(entry.isActiveOnStart);
    RecursivePass(entry.node->includeNodes);
  }
}

void HUDDelegate::OnFirstFrame() {
  // This is the one place that subscribes, so without a scene manager by the first frame the HUD
  // won't follow scene changes.
  if (SceneManager::instance) SceneManager::instance->OnSceneChange.Add(this, &HUDDelegate::OnSceneChange);
}

void HUDDelegate::OnDestroy() {
  if (preferences.openBtn) preferences.openBtn->onClick.Remove(this);
  if (rootNode) rootNode->node().Get<Button>().onClick.Remove(this);
  if (SceneManager::instance) SceneManager::instance->OnSceneChange.Remove(this);
  // Another HUD may have taken over Instance by now, and it must keep it.
  if (Instance.get() == this) Instance = nullptr;
}

void HUDDelegate::OpenOrClose() {
  if (_isPresented) return CloseHUD();
  _isPresented = true;
  if (preferences.openBtn) {
    if (Sprite* face = preferences.openBtn->face.get()) face->color = defaultButtonColor;
    if (preferences.openBtnImgs.size() > 1) preferences.openBtn->SetNormalSprite(preferences.openBtnImgs[1]);
  }
  if (menu) menu->SetActive(true);
  // The top menu is drawn at the first opening; later openings show the ring as it was left.
  if (!_isInited) ShowHUDRoot("Root", rootNodes);
  OnShowEvent();
}

// The ring's nodes are kept for the next opening. A call on a closed HUD still raises OnHideEvent.
void HUDDelegate::CloseHUD() {
  _isPresented = false;
  if (preferences.openBtn) {
    if (Sprite* face = preferences.openBtn->face.get()) face->color = defaultButtonColor;
    if (!preferences.openBtnImgs.empty()) preferences.openBtn->SetNormalSprite(preferences.openBtnImgs[0]);
  }
  if (menu) menu->SetActive(false);
  OnHideEvent();
}

void HUDDelegate::OnSceneChange() {
  if (!_isPresented) return;
  // Which nodes are visible can depend on the scene, so the ring is drawn anew. Listeners then
  // hear OnShowEvent again with no hide in between.
  RedrawNodes();
  OnShowEvent();
}

void HUDDelegate::RedrawNodes() {
  CleanNodes();
  const auto record = currentNodeInfo.find(currentNodeID);
  if (record == currentNodeInfo.end()) return;
  // Numbering starts again from the menu's own key, as it did when the menu was first drawn.
  _lastNodeIndex = currentNodeID;
  ShowHUDRoot(record->second.title, record->second.includedNodes);
}

void HUDDelegate::CleanNodes() {
  for (const Ref<::Node>& shown : _nodes) Destroy(shown.get());
  _nodes.clear();
}

void HUDDelegate::ShowHUDRoot(const std::string& title, const std::vector<RootNode>& list) {
  // A clicked node reads this as its parent menu, so it has to name the menu being drawn now.
  previousNodeID = currentNodeID;
  if (rootTitle) rootTitle->SetText(title);
  if (!rootNode || !prefabNode) return;

  std::vector<Ref<HUDNode>> visible;
  for (const RootNode& entry : list) {
    if (entry.node && entry.node->IsVisible()) visible.push_back(entry.node);
  }
  const int count = static_cast<int>(visible.size());
  // With a centre box of 140 by 140 and nodeRadius 1.4, both half-axes are 100.
  const Vec2 radius = rootNode->box().size() / preferences.nodeRadius;
  for (int i = 0; i < count; ++i) {
    HUDNode& hudNode = *visible[i];
    ::Node& shown = Instantiate(*prefabNode, &rootNode->node());
    shown.name = hudNode.node().name;
    // Shrinks in proportion to the crowd: 20 nodes are drawn at half scale, 10 at full.
    if (count > NODES_LIMIT) shown.SetScale(static_cast<float>(NODES_LIMIT) / count);

    const Ref<::Node> icon = shown.FindChild("Icon");
    const Ref<::Node> caption = shown.FindChild("Title");
    if (icon && !hudNode.icon.empty()) {
      icon->Get<Sprite>().SetSprite(hudNode.icon);
      if (caption) caption->SetActive(false);
    } else {
      if (icon) icon->SetActive(false);
      if (caption) caption->Get<Label>().SetText(hudNode.title);
    }

    // The first node stands straight above the centre and the others follow clockwise.
    const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(count);
    // With four nodes, the second has an angle of a quarter turn and lands at (radius.x, 0), to
    // the right of the centre.
    shown.MoveTo({radius.x * std::sin(angle), radius.y * std::cos(angle)});

    // The count never starts below the key of the menu shown, so the ids along a path keep rising
    // and no record overwrites one of its ancestors.
    hudNode.Id = ++_lastNodeIndex;
    Button& button = shown.Get<Button>();
    hudNode.nodeButton = &button;
    if (hudNode.nType == NodeType::Button) {
      button.onClick.Add(this, [target = Ref<HUDNode>(&hudNode)] {
        if (target) target->OnClick();
      });
    } else if (hudNode.nType == NodeType::Toggle) {
      // The tint follows the clicks: a node drawn anew wears the template's tint until it is clicked again.
      button.onClick.Add(this, [this, target = Ref<HUDNode>(&hudNode), face = Ref<Button>(&button)] {
        if (target && face) ToggleNode(*target, *face);
      });
    }
    _nodes.push_back(&shown);
    // Set only once a node is drawn, so an opening that found none visible leaves the next one to
    // try again.
    _isInited = true;
  }
}

void HUDDelegate::ToggleNode(HUDNode& hudNode, Button& button) {
  // Flipped first, since both the tint and OnToggle take the new state.
  hudNode.isActive = !hudNode.isActive;
  if (Sprite* face = button.face.get()) face->color = hudNode.isActive ? kToggledOn : defaultNodeColor;
  hudNode.OnToggle(hudNode.isActive);
}

// Goes one menu up. From menu 2, opened from the top, the parent is 0: record 2 is erased,
// counting restarts at 0, and the top ring gets the ids 1, 2, 3 again. The parent has to be read
// before the erase.
void HUDDelegate::RootNodeClick() {
  if (currentNodeID == 0) return;
  CleanNodes();
  const int parent = currentNodeInfo[currentNodeID].prevNodeID;
  _lastNodeIndex = parent;
  currentNodeInfo.erase(currentNodeID);
  currentNodeID = parent;
  const Node& record = currentNodeInfo[parent];
  ShowHUDRoot(record.title, record.includedNodes);
}
