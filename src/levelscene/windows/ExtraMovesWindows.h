#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/Json.h"
#include "level/LevelTypes.h"
#include "social/platforms/IPlatform.h"
#include "ui/windows/WindowController.h"

class Label;
struct ViralityLibItem;

// The second chance after a lost level, or before a timer bomb goes off: more moves, or the bombs wound back, for
// coins or for an advert. Closing it leads on to a friend's help or to the fail window.
class AdditionalMovesWindowController : public WindowController {
public:
  static constexpr int AFTER_INVITE_BOOSTS_COUNT = 3;

  void Fields(FieldList& fields) override;
  void Load(LevelData& levelData, BoostPtr boost, Action action);
  int OfferPrice() const { return marketItemPrice; }
  // Each load of a level, a replay too, starts the offers again from the base price.
  static void ResetPrices() { pricedLevel = nullptr; }
  // What buys more play after a loss: moves, or on a level against the clock, time.
  static BoostPtr MorePlayBoost(const LevelData& level);

protected:
  void OnFirstFrame() override;
  void OnClosed() override;

private:
  void LoadMarketItem();
  void NewBoost();
  void OnCloseClick(bool isPressed);
  void OnBuyClick(bool isPressed);
  void OnVideoClick(bool isPressed);
  void OnReward();
  void VideoFiled();

  // Offers taken per boost in the level last priced. A new attempt, replays included, starts again from the base.
  static inline const LevelData* pricedLevel = nullptr;
  static inline std::map<int, int> countBoostApply;

  Ref<LevelData> levelData;
  Ref<Node> closeBtn, advBtn, buyBtn, buyIconMoves;
  Ref<Label> buyLabel, buyCountLabel, title, description;
  int marketItemPrice = 0;
  BoostPtr boostItem;
  Action action;
  bool isTurn = true, useAdvBoostReward = false, hasMediator = false;
};

// Asks one friend at a time for free moves, or for the bombs wound back, until one answers.
class FreeMovesWindowController : public WindowController {
public:
  static constexpr int AFTER_INVITE_BOOSTS_COUNT = 3;

  void Fields(FieldList& fields) override;
  void Load(LevelData& levelData, bool isTurn, Action action);

  // Whether that friend was asked so recently that asking again would be a nuisance.
  static bool IsNotificationFriend(const std::string& key);
  // Draws friends at random from the list, taking each out, until one that was not asked lately; "" when the list
  // runs out.
  static std::string DrawFriendToAsk(Json::Items& friends);
  // Sends the message to those friends: on OK as a request unless `invite`, elsewhere always as an invitation.
  static void AskFriends(const std::string& message, const SocialIds& friendIds, bool invite,
                         ResponsesCallback answered);
  // Loads the friends for the next round, unless `loaded` says that they were: then nobody is left to ask, and an
  // alert says so.
  static void LoadFriendsOnce(bool& loaded, FriendsCallback then);

protected:
  void OnFirstFrame() override;

private:
  void LoadMarketItem();
  void OnCancelClick();
  void OnAskClick();
  void FriendsInvite(const Json::Items& friends);
  void GetFriends();
  void CallBackFriendInvite(const SocialResponses& responses);

  Ref<Label> titleLabel, textLabel;
  Ref<Node> cancelButton, askButton;
  Ref<LevelData> _levelData;
  BoostPtr _boostItem;
  bool _isTurn = true;
  Action _action;
  std::vector<std::string> _pids;
  std::shared_ptr<const ViralityLibItem> _virLibItem;
  Json::Items _friends;
  bool _isGetFriends = false, _inviteFriend = false;
};
