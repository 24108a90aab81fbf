#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/Event.h"
#include "engine/scene/Node.h"
#include "engine/templates/Templates.h"

class Button;
class HUDNode;
class Label;
class Sprite;

// A node of a menu, with the state it takes when the HUD is created.
struct RootNode {
  Ref<HUDNode> node;
  bool isActiveOnStart = false;
};

// The developer HUD: an open button and a ring of nodes around a centre button, over every screen. Only the
// programs that carry the development tools have its code; the game knows nothing of it but these events, and the
// release game never hears them.
class HUDDelegate : public Component {
public:
  // One menu on the way from the top menu to the one shown.
  struct Node {
    int prevNodeID = 0;
    std::string title;
    std::vector<RootNode> includedNodes;
  };

  struct AdditionalPreferences {
    float nodeRadius = 1.4f;  // The centre button's size over this gives the ring's half-axes.
    Ref<Button> openBtn;
    std::vector<std::string> openBtnImgs;  // While closed, while open.
  };

  static constexpr int NODES_LIMIT = 10;  // Nodes in a ring before they are shrunk.

  static inline Event<> OnShowEvent, OnHideEvent;
  static inline Ref<HUDDelegate> Instance;

  // Set by the programs that carry the development tools, before main(). A development run calls it first thing, to
  // start the log file and the HUD. A plain pointer, so that it is set before any constructor runs.
  static inline void (*startDevelopmentTools)() = nullptr;

  void Fields(FieldList& fields) override;

  void CloseHUD();
  void CleanNodes();
  void ShowHUDRoot(const std::string& title, const std::vector<RootNode>& list);
  void RootNodeClick();
  bool isPresented() const { return _isPresented; }
  // The node objects of the ring shown.
  const std::vector<Ref<::Node>>& nodes() const { return _nodes; }

  Color defaultButtonColor{1, 1, 1, 1}, defaultNodeColor{1, 1, 1, 1};
  std::vector<RootNode> rootNodes;
  Ref<::Node> tree;  // Holds the nodes of the top menu; each node's children are its sub-menu.
  Ref<::Node> menu;  // Shown while open; by default the centre button's own object.
  Ref<Sprite> rootNode;
  Ref<Label> rootTitle;
  Prefab prefabNode;  // A node of the ring: a button with a child "Icon" and a child "Title".
  Ref<::Node> widgetsRoot;
  AdditionalPreferences preferences;
  int previousNodeID = 0, currentNodeID = 0;
  std::map<int, Node> currentNodeInfo;

protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

private:
  void OpenOrClose();
  void OnSceneChange();
  void RedrawNodes();
  void ToggleNode(HUDNode& node, Button& button);
  static void RecursivePass(const std::vector<RootNode>& list);
  static std::vector<RootNode> MenuBelow(const ::Node& holder);

  int _lastNodeIndex = 0;
  std::vector<Ref<::Node>> _nodes;
  bool _isInited = false, _isPresented = false;
};
