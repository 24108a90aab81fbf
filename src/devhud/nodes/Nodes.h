#pragma once

#include <string>

#include "devhud/HUDNode.h"

// The nodes of the HUD's menu. Where each sits, its kind, title, icon and widget are set with the HUD's template.

// Folders: they only open their sub-menu.
class HacksNode : public HUDNode {};
class SystemNode : public HUDNode {};

// Widgets shown in every scene.
class ConsoleNode : public HUDNode {};
class FpsNode : public HUDNode {};
class HeapNode : public HUDNode {};
class MemoryNode : public HUDNode {};
class RemoteNode : public HUDNode {};
class ScreenInfoNode : public HUDNode {};

// Cheats of the map.
class LevelUpNode : public HUDNode {
public:
  bool IsVisible() const override { return InMapScene(); }
};
class LevelDownNode : public HUDNode {
public:
  bool IsVisible() const override { return InMapScene(); }
};
class OpenLevelNode : public HUDNode {
public:
  bool IsVisible() const override { return InMapScene(); }
};

// Cheats of a level.
class LevelWinNode : public HUDNode {
public:
  bool IsVisible() const override { return InLevelScene(); }
};
class LevelFailNode : public HUDNode {
public:
  bool IsVisible() const override { return InLevelScene(); }
};
class TransformGemsNode : public HUDNode {
public:
  bool IsVisible() const override { return InLevelScene(); }
};
class DecrementTurnNode : public HUDNode {
public:
  void OnClick() override;
  bool IsVisible() const override { return InLevelScene(); }
};
class ShuffleNode : public HUDNode {
public:
  void OnClick() override;
  bool IsVisible() const override { return InLevelScene(); }
};

// Cheats of the profile, in any scene past the title.
class AddMoneyNode : public HUDNode {
public:
  static constexpr int MONEY_TO_ADD = 50000;
  static constexpr int kCoinCurrencyId = 2;

  void OnClick() override;
  bool IsVisible() const override { return InGameScene(); }
};
class EraseCloudNode : public HUDNode {
public:
  void OnClick() override;
  bool IsVisible() const override { return InGameScene(); }
};
class SaveLocalNode : public HUDNode {
public:
  void OnClick() override;
  bool IsVisible() const override { return InGameScene(); }

  // The file that the dump goes to. Throws for a platform or an id that would lead out of the dump's folder.
  static std::string GetUserDataFilePath(const std::string& platform, const std::string& id);
  static std::string GetCurrentUserDataFilePath();
};

// Game-server requests to the test hosts or to the real ones.
class RequestModeSetterNode : public HUDNode {
public:
  void OnClick() override;
};

// Turns the simulated device upright when on, and back to landscape when off.
class OrientationNode : public HUDNode {
public:
  void OnToggle(bool isOn) override;
};
