#pragma once

#include "app/util/DateTime.h"
#include "ui/BaseUI.h"

class Button;
class IntegrationButtonsGridController;
class Label;

// The map's counters and buttons, and the prompts that greet the player there.
class MapUI : public BaseUI {
public:
  static inline Ref<MapUI> instance;

  // Requests from the level scene to the map's next start.
  static bool NeedShowRateApp() { return needShowRateApp; }
  static void SetNeedShowRateApp(bool need) { needShowRateApp = need; }
  static void CheckNeedShowRateApp(int currentLevel);
  static bool NeedShowIntegrationReward() { return needShowIntegrationReward; }
  static void SetNeedShowIntegrationReward(bool need) { needShowIntegrationReward = need; }

  void Fields(FieldList& fields) override;
  void ShowIntegrationButtons(const std::vector<std::string>& integrationIds);

  // No control leads to these.
  void TryShowDailyBonus() const;
  void CheckAvailableSecondaryPanel() const;
  Task UpdateVirality();
  void DecreaseVirality();
  void ShowReturnFriendWindow();

protected:
  void OnCreate() override;
  void OnFirstFrame() override;

private:
  void CheckBulbylator();
  void ShowStars();
  static void ShowZoneAchievment();
  static void TryShowRateApp();
  void TryShowDailyBonusButtonNotificationIcon();
  static void TryShowIntegrationReward();
  void OnMessageCountChange();

  static void OnDailyBonusClick();
  static void OnFriendsClick();
  static void OnMailClick();
  static void OnAuthClick();

  static inline bool needShowRateApp = false, needShowIntegrationReward = false;

  Ref<Button> bookBtn, bulbulyatorBtn, dailyBonusBtn, fortuneBtn, friendsBtn, mailBtn, marketBtn;
  Ref<Node> dailyBonusBtnNotification, mailBtnCounter, mailIcon, mailSocialIcon, _supersaleButton;
  Ref<Label> starsCountLabel, viralityCountLabel;
  Ref<Label> zoneTitleLabel;  // The tale's name, on the ribbon at the top.
  Ref<IntegrationButtonsGridController> _integrationButtonGridController;
  DateTime currentTime;  // The server's, when the screen started.
};

// The button that leads from a finished zone to the next.
class NextZoneButtonController : public Component {
public:
  void Fields(FieldList& fields) override;
  void ReplaceMailButtonToLeft();

protected:
  void OnFirstFrame() override;

private:
  static bool CheckNeedTurnOnNextZoneBtn();
  static int GetIndexOfNextZone();
  static int GetZoneIdByIndex(int i);
  static void GoToNextZone();

  Ref<Button> _nextZoneBtn;
  Ref<Node> _leftAnchorObject, _mailBtn;
};
