#pragma once

#include <string>
#include <vector>

#include "devhud/HUDDelegate.h"

class HUDWidget;

enum class NodeType { Toggle = 0, Button = 1 };

// One node of the HUD's ring: a button that acts at each click and may open a sub-menu, or a toggle that switches a
// widget on and off. The node's own object in the HUD's tree holds its settings; its sub-menu is that object's
// children.
class HUDNode : public Component {
public:
  static constexpr const char* postfix = "_hud";

  void Fields(FieldList& fields) override;

  // A subclass that overrides these runs the base's too.
  virtual void OnToggle(bool isOn);
  virtual void OnClick();
  virtual void DismissWidget();
  // Whether the node is in the ring of the scene shown.
  virtual bool IsVisible() const { return true; }

  // Turns a toggle node off as its click would, whether or not its button is still in the ring.
  void SwitchOff();
  // The widget that this node opened; null when none is open.
  Ref<HUDWidget> widget() const { return openWidget; }

  int Id = 0;
  NodeType nType = NodeType::Button;
  std::string title, icon;
  Prefab widgetPrefab;
  bool activeOnStart = false;
  std::vector<RootNode> includeNodes;
  Ref<Button> nodeButton;
  bool isActive = false;

protected:
  // A scene switcher exists and shows that scene.
  static bool InLevelScene();
  static bool InMapScene();
  // Neither the loading scene nor the title scene.
  static bool InGameScene();

private:
  HUDWidget& CreateWidget();
  std::string WidgetName() const;

  Ref<HUDWidget> openWidget;
};

// The base of every widget of the HUD: a small panel that a node opened. It outlives scene changes until its node
// dismisses it.
class HUDWidget : public Component {
public:
  Ref<HUDNode> ParentNode;

  // Closes the widget as the player would: its toggle node is switched off and, unless told otherwise, the menu closes.
  void CloseWidget(bool closeHud = true);

protected:
  virtual void Initialize() = 0;
  virtual void Draw() = 0;
  virtual void OnDismiss() {}

  void OnCreate() override { Initialize(); }
  void OnFrame() override { Draw(); }
  void OnDestroy() override { OnDismiss(); }

  // Whether the widget's node may act in the scene shown, so that a widget left open never acts on another scene.
  bool InNodeScene() const;
};
