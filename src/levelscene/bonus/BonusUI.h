#pragma once

#include "ui/BaseUI.h"

class Button;
class Label;
class Sprite;

// The frame of the bonus screen: its counters, its buttons and its two layouts.
class BonusUI : public BaseUI {
public:
  static inline Action onCloseAction;  // If set, the back button runs it instead of going to the map.

  void Fields(FieldList& fields) override;
  void UpdateOrientation(ScreenOrientation newOrientation) override;
  // Scales the background until it covers the screen.
  void FitBack();

protected:
  void OnCreate() override;
  void OnFirstFrame() override;

private:
  void OnMoneyChange();
  void OnLifesChange();

  Ref<Sprite> back;
  Ref<Button> settingsBtn, backBtn, moneyBtn, livesBtn;
  Ref<Label> moneyCountLabel, lifeCountLabel;
  Ref<Node> buttons, uiLandscape, uiPortait;
};
