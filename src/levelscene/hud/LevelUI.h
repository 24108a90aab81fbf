#pragma once

#include "ui/BaseUI.h"

class BoostsPanelController;
class ConditionsPanelController;

// The level's HUD. It has a layout for each orientation, of which one is active, and decides how play starts.
class LevelUI : public BaseUI {
public:
  static inline Ref<LevelUI> instance;
  static inline bool onDrag = false;  // The board accepts drags.

  void Fields(FieldList& fields) override;
  void UpdateOrientation(ScreenOrientation newOrientation) override;

  // These act on the boosts bars of both layouts.
  void SetBoostsActive(bool value);
  void ShowBoosts();
  void HideBoosts();
  void SetBoostsColor(Color color);
  void SetBoostsEnabled(bool state);
  void RefreshGrid();

  Ref<BoostsPanelController> LandscapeBoostsPanel() const { return landscapeBoostsPanel; }
  Ref<BoostsPanelController> PortraitBoostsPanel() const { return portraitBoostsPanel; }

protected:
  void OnCreate() override;
  void OnFirstFrame() override;

private:
  Task ShowPrestart();

  Ref<Node> landscapeUI, portraitUI, currentUI;
  Ref<ConditionsPanelController> landscapeConditionPanel, portraitConditionPanel;
  Ref<BoostsPanelController> landscapeBoostsPanel, portraitBoostsPanel;
};

// The gear button, which pauses the board and opens the settings.
class LevelSettingsBtnController : public Component {
public:
  void Fields(FieldList& fields) override;

protected:
  void OnFirstFrame() override;

private:
  void OnSettingsClick();

  Ref<Node> settingsBtn;
};
