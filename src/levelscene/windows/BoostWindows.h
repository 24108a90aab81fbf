#pragma once

#include "level/LevelTypes.h"
#include "social/groups/WindowSocialPanelView.h"
#include "social/platforms/IPlatform.h"
#include "ui/widgets/Labels.h"
#include "ui/windows/WindowController.h"

class BoostItemController;
class Label;
struct MarketLibItem;

// The widgets of the ask-boost window: the boost, the offer to buy it and the friend who could give it.
class AskBoostWindowView : public Component {
public:
  void Fields(FieldList& fields) override;
  void LoadBoostInfo(const BoostLibItem& boostLibItem, const MarketLibItem& marketLib);

  WindowPanelView& BuyPanel() { return buyPanel; }
  WindowSocialPanelView& AskPanel() { return askPanel; }
  Ref<Node> CloseBtn() const { return closeBtn; }

private:
  WindowPanelView buyPanel;
  WindowSocialPanelView askPanel;
  Ref<Node> closeBtn;
  Ref<Label> boostDescription, boostTitle, boostCount;
  Ref<Sprite> boostIcon;
};

// Sells a boost that the player has none of, from the boosts bar, or gets it from a friend who is invited to the
// game. Either way the boost is armed on the board at once.
class AskBoostWindowController : public WindowController {
public:
  void Fields(FieldList& fields) override;
  // Answers false, and shows nothing, for a boost that no offer sells.
  bool Load(BoostItemController& boost);
  // The back key closes it as its close button does.
  void CloseViaBackButton(bool forced) override;

  // The button that buys: the boosts tutorial gives it a handler of its own.
  Ref<Node> BuyButton() const { return view ? view->BuyPanel().ButtonObject() : nullptr; }
  Ref<Node> AskButton() const { return view ? view->AskPanel().ButtonObject() : nullptr; }

protected:
  void OnFirstFrame() override;

private:
  bool LoadLibs(int boostId);
  void LoadViews();
  void SetButtons();
  void LoadAppearence();
  void OnBuyClick();
  void OnAskClick();
  void OnCloseClick();
  void TryLoadInviteFriend();
  void InviteFriend();
  void OnInviteAnswer(const SocialResponses& responses);
  void ArmBoost();

  Ref<AskBoostWindowView> view;
  BoostPtr boostLib;
  std::shared_ptr<const MarketLibItem> marketLib;
  Ref<BoostItemController> boostItem;
  Ref<LevelData> level;
};

// The two layouts of the confirmation of a boost's purchase.
class LevelBuyBoostWindow : public Component {
public:
  void Fields(FieldList& fields) override;

  Ref<Label> title;
  Ref<Sprite> iconBoost;
  Ref<Label> desc;
  Ref<Node> btnBuy;  // With a child "Price".
  Ref<Label> moneyProfile;
};

// Shows a boost with its price and the player's coins, and runs the opener's callback for OK or cancel. It takes no
// coins and gives no boost itself.
class LevelBuyBoostController : public WindowController {
public:
  void Fields(FieldList& fields) override;
  void Load(int boostID, Action confirmCallback, Action cancelCallback);

protected:
  void OnFirstFrame() override;
  void OnFrame() override;

private:
  void Fill();
  void OnConfirm();
  void OnCancel();

  Ref<Node> current;  // The layout filled last.
  Ref<Node> cancelBtn;
  Action cancelCallback, confirmCallback;
  int boostID = 0;
};
