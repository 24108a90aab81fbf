#pragma once

#include "base/Json.h"
#include "level/records/Drops.h"
#include "social/platforms/IPlatform.h"
#include "ui/BaseUI.h"
#include "ui/TopBarControls.h"

class Button;
class Label;
class Sprite;
struct ViralityLibItem;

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
  static void OnBackClick();

  Ref<Sprite> back;
  Ref<Button> backBtn;
  TopBarControls topBar;  // Its timer is never started.
  Ref<Node> buttons, uiLandscape, uiPortait;
};

// The three tasks of the bonus screen (sign in, rate the game, invite a friend) and the reward for all three, which
// can be taken once.
class BonusPanel : public Component {
public:
  static constexpr char kTrace[] = "Bulbulator";

  void Fields(FieldList& fields) override;
  void CheckTick();

protected:
  void OnFirstFrame() override;
  void OnDestroy() override;

private:
  static void DisableButton(Button& button);
  static void EnableButton(Button& button);

  void OnAuth();
  void OnSignInSuccess(bool profileChange, const std::string& platform);
  void OnSignInFail(bool isSyncError);
  void OnRatePress(bool isPressed);
  void OnSharePress(bool isPressed);
  void OnRewardPress(bool isPressed);
  void FriendsInvite(const Json::Items& friends);
  void GetFriends();
  void CallBackFriendInvite(const SocialResponses& responses);

  Ref<Button> _authBtn, _rateBtn, _shareFriends, _rewardBtn;
  Ref<Label> _coins;
  Ref<Node> _mapUi;
  std::shared_ptr<const struct GoalLibItem> _libItem;
  std::vector<std::string> _pids;
  std::shared_ptr<const ViralityLibItem> _virLibItem;
  Json::Items _friends;
  bool _isGetFriends = false, _inviteFriend = false, _authFromShare = false;
};

// A picture and a count under a button of the bonus screen, as its template sets them.
class BonusMagic : public Component {
public:
  void Fields(FieldList& fields) override;

private:
  Ref<Node> buttonBonusMagic;
  Ref<Label> labelBonusMagic;
  Ref<Sprite> iconBonusMagic;
  Ref<Label> countBonusMagic;
};
