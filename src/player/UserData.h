#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/util/DateTime.h"
#include "player/profile/LevelStatisticsData.h"
#include "player/profile/PlayerLifeData.h"
#include "player/profile/PlayerMoneyData.h"
#include "player/profile/PlayerTutorialData.h"

class BaseFriendData;
class Drops;
struct BaseDropItem;

enum class SpecialOfferState { show = 0, hideAfterAccept = 1, hideAfterCancel = 2 };

// The player's profile: what they own, how far they have come, who they are, and the timers of the features around
// the levels. Times are those of QVExtension::GetTimestamp.
class UserData {
public:
  using FriendList = std::vector<std::shared_ptr<BaseFriendData>>;

  static UserData& instance();

  Event<> onBoostCountChange, onMessageCountChange, onLifesAcceptChange;

  // What the player has.
  SerializeDictionary<int, int> boosts;  // The count by boost id.
  PlayerLifeData life;
  PlayerMoneyData money;
  LevelStatisticsData levelStatistics;
  PlayerTutorialData tutorial;
  std::vector<int> chests;                // The map chests opened.
  std::vector<std::string> integrations;  // The event zones whose reward was given.
  int buffTurnsBonus = 0;                 // Extra moves for every level.

  // Who the player is: to the game server, and on the social network.
  std::string name, uid, socialUID, platformMobileLogId;
  std::string socialID, firstName, lastName, bdate, sex, country, city, avatar;

  // From the last sync.
  Json dataForLoad;  // Its user object.
  bool justRegister = false;
  double serverTimestamp = 0;
  double deltaTime = 0;  // The server's clock less ours.
  int session = 0;
  int paidSum = 0;
  int lifeAcceptCount = 0;  // Lives taken from friends today.

  // The bonus screen and its tasks.
  bool bulbulyatorActive = true;  // It is still on offer.
  bool appRateDone = false, shareFriendsDone = false;

  // Notification switches.
  bool mainNotification = true, liveNotification = true, newsNotification = true, specialNotification = true;
  bool postsNotification = true;

  // Requests to friends.
  int initTimestamp = 0;  // Since when `sendRequestCount` counts.
  int sendRequestCount = 0;
  int secondaryPanel_requestCount = 0;
  DateTime secondaryPanel_lastRequest;
  SerializeDictionary<std::string, std::string> friendsRequestLife;  // When each friend was last asked, by id.

  // Daily quests.
  int dailyBonusGrade = 1;
  DateTime dailyBonusLastTaken, dailyBonusLastSeen, dailyBonusLastInc;
  std::vector<int> completedTaskLevels;   // The dots that the task picker has yet to hand out.
  std::array<int, 2> dataToDailyBonus{};  // The level and score of a task won offline, to be sent and paid.

  // Offers and prompts.
  int lastSpecialOfferTimestamp = 0;
  SpecialOfferState lastSpecialOfferState = SpecialOfferState::show;
  bool needShowRateApp = true;
  int lastShowRateApp = 0;
  int lastHyperAdXShow = 0;
  bool supersaleRewardGiven = false;
  int advRevardLastTakeTime = 0;

  // The map.
  bool isShowTutorial = false;   // The new player has been sent into the first level.
  std::vector<int> postIdTales;  // The zones whose opening was shown.
  int viewChest = 0;             // A chest to bring into view once.
  int lastTale = 0;              // The zone last shown.

  // The cloud copy.
  bool IsCloudChainInited = false;  // It may be written.
  bool isCloudAuthSynced = false;   // The social player has taken it, so it is neither loaded nor guarded any more.
  int cloudMoneyTmp = 0;            // The coins of a social copy that was not taken.

  // Starts afresh, but for the identity, the sync's figures and the cloud flags. Subscribers stay subscribed.
  void Init();

  void AddBoost(int id, int count);
  // Boosts are free in a tutorial.
  void DecrementBoost(int boost);
  // Fortune turns are not granted here.
  void ApplyDrops(const Drops& drops);
  void ApplyDrop(const BaseDropItem* drop);

  // The messages that wait in the mailbox.
  int ViralityCount() const { return messageCount; }
  void SetViralityCount(int count);
  void LifesAcceptChange(int addLife);
  void AddFriendsRequestLife(const std::string& friendId);
  // Takes the friends who were asked lately out of both lists.
  void InitializeViralityFriends(FriendList& appFriends, FriendList& appNotFriends) const;
  // Starts counting requests anew after this many minutes.
  void CheckLocalTimestamp(double interval);

  // Null when the catalog lacks it.
  LevelPtr CurrentUnlockedLevel() const;
  // Distinct quest levels; fewer than asked only if the catalog has no more.
  std::vector<LevelPtr> GetRandomTaskLevelList(int taskAmount);

  // ---- The save (UserDataSave.cpp) ----

  // A profile without level results may be one that was just reset, so it is not written...
  void Save(bool saveToCloud);
  // ...unless it holds coins or boosts that were paid for, given as a reward or granted by the server. Rewards note
  // it themselves; call this before saving the others.
  void NoteGrant() { holdsGrant = true; }
  // The profile holds no level results but the stored text does: it has been reset, or not read yet, so it is not
  // saved, and whatever is given to it now would be gone at the next start.
  bool IsBehindStored() const;
  // The store's latest payments whose coins have been credited, on this device and for any account, so that none is
  // credited twice. A payment noted here reaches the disk with the next save.
  static bool WasCredited(const std::string& transactionId);
  static void NoteCredited(const std::string& transactionId);
  std::string MakeJsonData() const;
  Json SerializeBoosts() const;
  Json SerializeMoney() const { return money.ToJson(); }
  void SaveData(const std::string& text);

  // A damaged text is set aside, and counts as none.
  bool HasLocalCopy() const;
  // Changes nothing without a local copy. With `moneyAndBoost` the level results are left empty.
  void LoadFromSave(bool moneyAndBoost);
  // These throw unless all of it can be read, and change nothing.
  static void CheckSave(const Json& data);
  static void CheckMoneyAndBoost(const Json& data) { UserData().ParseMoneyAndBoost(data); }
  void ParseData(const Json& data);
  void ParseMoneyAndBoost(const Json& data);
  // With `raw`, `data` is the boosts or the money themselves, and not a whole save.
  void ParseBoosts(const Json& data, bool raw);
  void ParseMoney(const Json& data, bool raw);

  // The name of the current account's cloud save.
  std::string CloudSaveName() const;
  void SaveInCloud();
  void DeleteCloudSave();

  Json LoadData() const;
  static std::string GetUserFilePath(const std::string& platform, const std::string& id);
  static std::string GetCurrentUserFilePath();

  // ---- The game server (UserDataMerge.cpp) ----

  void DataForLoad(const Json& source);
  // Merges the user object of a sync reply, and then its "statistics". Without a source it takes `dataForLoad`, whose
  // coins are paid only once, or else the local copy.
  void Load(const Json& source);
  void LoadStatistics(const Json& source);
  // Drops the level results and the count of messages.
  void Clean();

  // What a sync sends of a stored account.
  static int GetMoneyToAuthorizeFromJson(const std::string& platform, const std::string& id);
  std::string ChestToJson(const std::string& platform, const std::string& id) const;
  // The wins that wait to be sent, if there are any; else every stored result.
  static std::string GetLevelStatisticToAuthorizeFromJson(const std::string& platform, const std::string& id);
  static std::string GetAllLevelStatisticsFromJson(const std::string& platform, const std::string& id);
  std::string GetLevelStatistics() const { return levelStatistics.ToAuthorizeJson(); }

private:
  UserData() { Init(); }

  void TryInitCompletedTaskLevels();
  int GetRandomTaskLevelDotIdAndRemoveItFromList();

  // A save that can be read to its end; absent if there is none.
  static Json ReadStored(const std::string& key);
  // Saves of earlier versions kept the credited payments in the profile.
  static void AdoptCreditedPurchases(const Json& data);
  Json SerializeStatistics() const;
  std::string SerializeDataToDailyBonus() const;
  std::string SerializeFriendsRequestLife() const;
  void ParseViralityFriends(const Json& data);
  void ParseDataToDailyBonus(const Json& data);
  void ParseIdentity(const Json& data);
  void ParseFeatures(const Json& data);

  void Merge(const Json& source);
  void Grant(int coins);
  static Json ReadAccount(const std::string& platform, const std::string& id);

  int messageCount = 0;
  bool holdsGrant = false;
  bool userObjectMerged = false;  // `dataForLoad` has been merged.
};
