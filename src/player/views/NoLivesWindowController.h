#pragma once

#include "level/LevelTypes.h"
#include "ui/windows/WindowController.h"

class Label;

// Offers all the missing lives for coins, or one for watching an advert.
class NoLivesWindowController : public WindowController {
public:
  void Fields(FieldList& fields) override;
  void Load() { Open(true); }

  // Leads to the friends, who can be asked for lives. No control of the window does.
  void OnAskClick(bool isPressed);

protected:
  void OnFirstFrame() override;
  void OnDestroy() override;

private:
  void LoadMarketItem();
  void ShowLives();
  void HideAdvertOption();

  void OnCloseClick(bool isPressed);
  void OnBuyClick(bool isPressed);
  void OnReward();
  void OnVideoClick(bool isPressed);
  void OnAdvReward();
  void OnAdFailed();

  Ref<Node> closeBtn, buyBtn, askBtn;
  Ref<Label> buyLabel, buyCountLabel, livesCountLabel;
  BoostPtr boostItem;  // What sells the missing lives; null when none are missing.
};
