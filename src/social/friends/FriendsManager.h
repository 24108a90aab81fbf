#pragma once

#include <filesystem>
#include <map>

#include "base/Json.h"
#include "base/Ref.h"
#include "player/server/Request.h"
#include "social/friends/FriendData.h"

// The player's friends for the whole run: the game server's contacts, completed with the network's names and pictures,
// and the network's friends who do not play yet.
class FriendsManager {
public:
  // Loads the friends, unless there are some and `update` is false. The callback runs once, whatever fails; a call
  // during a load waits for that load.
  static void Get(bool update, Action callback);
  // For a change of account.
  static void Clear();

  // Null for a stranger.
  static std::shared_ptr<FriendData> GetBySocialId(const std::string& socialId);
  static std::vector<std::shared_ptr<FriendData>> GetByLevel(int levelId);
  static bool IsHaveFriendsBySocial() { return !friendsBySocialID.empty(); }
  static bool FriendsExist() { return !friendsList.empty(); }
  static std::vector<std::string> GetAppFriendsSyncArray();
  // How many there were at the last load, before those who were asked lately were left out.
  static int appFriends() { return appFriendsCount; }
  static int nonAppFriends() { return nonAppFriendsCount; }

  // The first of a level's results, if there are friends among them and none beats the score; otherwise absent.
  static Json CheckIfBestOnLevel(int score, const Json& topFriends);
  // The first friend on the level before the player's, or null.
  static std::shared_ptr<FriendData> GetOutrunnedByLevelFriend();

  static inline Json::Items appFriendsForSync;  // As the network gave them.
  static inline FriendList friendsList;         // Those who play, then the others.
  static inline FriendList appFriendsList, nonAppFriendsList;

  // When each friend was invited.
  using InviteTimes = std::map<std::string, int>;
  static void AddToInviteList(const std::string& user_id, int timestamp);
  static std::vector<std::string> GetInviteFriends();
  static const InviteTimes& GetFriendsInviteLim() { return friendsInviteLimit; }
  static void DeleteExpiredFriendLim(int daysLimit);
  static void WriteDicToFile(const InviteTimes& dictionary, const std::filesystem::path& path);
  // Throws, and changes nothing, if the file is missing or damaged.
  static void ReadDicFromFile(const std::filesystem::path& path);

private:
  static void OnNetworkFriends(const Json::Items& friends);
  static void OnContacts(QVSAPI::ResponseStatus status, const std::string& text);
  static void OnInvitableFriends(const Json::Items& friends);
  static void FinishLoad();
  static FriendList Register(const Json::Items& friends);
  static void Index(const std::shared_ptr<FriendData>& record);

  static inline std::map<int, std::vector<std::shared_ptr<FriendData>>> friendsOnLevel;
  static inline std::map<std::string, std::shared_ptr<FriendData>> friendsBySocialID;
  static inline std::vector<Action> friendsGetCallback;  // One for each caller who waits.
  static inline int appFriendsCount = 0, nonAppFriendsCount = 0;
  static inline InviteTimes friendsInviteLimit;
};
