/*
 * Loads the friends in steps that call one another back: the network's friends who play, the game
 * server's contacts, then the network's friends who can be invited. The steps and the lookups
 * below share static lists and indexes. friendsList is filled last, so it stays empty after a load
 * that failed and the next Get tries again. A load ends in FinishLoad, which answers the callers
 * who waited.
 */
#include "social/friends/FriendsManager.h"

#include "app/native/DeviceInfo.h"
#include "app/settings/SettingsManager.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "base/Text.h"
#include "level/catalogs/LevelLibrary.h"
#include "player/UserData.h"
#include "player/server/Requests.h"
#include "social/ok/PlatformOK.h"
#include "social/platforms/PlatformCurrent.h"
#include "social/platforms/PlatformLocal.h"

void FriendsManager::Get(bool update, Action callback) {
  if (FriendsExist() && !update) return Call(callback);
  friendsGetCallback.push_back(std::move(callback));
  // Only the first caller starts a load. friendsList is emptied below, so during a load even a
  // call with `update` false queues here.
  if (friendsGetCallback.size() > 1) return;
  friendsList.clear();
  if (!SettingsManager::IsSynchronized() || !DeviceInfo::IsNetworkAvailable()) return FinishLoad();
  try {
    PlatformCurrent::GetFriends(OnNetworkFriends);
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
    FinishLoad();
  }
}

void FriendsManager::OnNetworkFriends(const Json::Items& friends) {
  appFriendsList = Register(friends);
  // A request made offline is dropped unanswered, and the callers would wait for ever.
  if (!DeviceInfo::IsNetworkAvailable()) return OnContacts(QVSAPI::ResponseStatus::ERROR, "The device is offline");
  QVSAPI::RequestFriends::Get(OnContacts);
}

void FriendsManager::OnContacts(QVSAPI::ResponseStatus status, const std::string& text) {
  if (status == QVSAPI::ResponseStatus::ERROR) {
    Log::Warning("{}", text);
    return FinishLoad();
  }
  const Json reply = Json::TryParse(text);
  const Json& contacts = reply.Path("response/data/contacts");
  if (reply.Path("response/error").exists() || !contacts.IsArray()) return FinishLoad();

  friendsOnLevel.clear();
  friendsBySocialID.clear();
  FriendList players;
  for (const Json& source : contacts.items()) {
    const auto contact = std::make_shared<FriendData>(source);
    const auto known = std::ranges::find(appFriendsList, contact->SocialId(), &BaseFriendData::SocialId);
    if (known != appFriendsList.end()) contact->ConcatFriends(**known);
    players.push_back(contact);
    friendsOnLevel[contact->Level()].push_back(contact);
  }
  // When the reply holds no contacts, the network's own list stays in use.
  if (!players.empty()) appFriendsList = std::move(players);
  // Players are indexed before the friends to invite, and Index keeps the first record it gets for
  // an id, so a player's record wins.
  for (const auto& player : appFriendsList) Index(std::dynamic_pointer_cast<FriendData>(player));
  PlatformCurrent::GetFriendsInvite(OnInvitableFriends);
}

void FriendsManager::OnInvitableFriends(const Json::Items& friends) {
  nonAppFriendsList = Register(friends);
  // Counted before UserData gets the lists, because friends asked lately drop out of them there.
  // friendsList is joined from what is left.
  appFriendsCount = Count(appFriendsList);
  nonAppFriendsCount = Count(nonAppFriendsList);
  UserData::instance().InitializeViralityFriends(appFriendsList, nonAppFriendsList);
  friendsList = appFriendsList;
  friendsList.insert(friendsList.end(), nonAppFriendsList.begin(), nonAppFriendsList.end());
  FinishLoad();
}

void FriendsManager::FinishLoad() {
  // The queue is emptied before the first callback runs, so a callback that calls Get again can
  // start a new load.
  for (const Action& callback : std::exchange(friendsGetCallback, {})) Guarded([&] { Call(callback); });
}

FriendList FriendsManager::Register(const Json::Items& friends) {
  FriendList records;
  for (const Json& source : friends) {
    const auto record = std::make_shared<FriendData>(source);
    Index(record);
    records.push_back(record);
  }
  return records;
}

void FriendsManager::Index(const std::shared_ptr<FriendData>& record) {
  // A record without an id cannot be looked up, though Register still lists it.
  if (record && !record->SocialId().empty()) friendsBySocialID.emplace(record->SocialId(), record);
}

void FriendsManager::Clear() {
  // With friendsList empty, the next Get loads again even if `update` is false.
  friendsList.clear();
  nonAppFriendsList.clear();
  friendsOnLevel.clear();
  friendsBySocialID.clear();
}

std::shared_ptr<FriendData> FriendsManager::GetBySocialId(const std::string& socialId) {
  const auto found = friendsBySocialID.find(socialId);
  return found == friendsBySocialID.end() ? nullptr : found->second;
}

std::vector<std::shared_ptr<FriendData>> FriendsManager::GetByLevel(int levelId) {
  const auto found = friendsOnLevel.find(levelId);
  if (found == friendsOnLevel.end()) return {};
  return found->second;
}

std::vector<std::string> FriendsManager::GetAppFriendsSyncArray() {
  std::vector<std::string> ids;
  const std::string platform = PlatformCurrent::GetName();
  if (platform == PlatformLocal::name) return ids;
  for (const Json& person : appFriendsForSync) {
    const Json& id = person.Path(platform == PlatformOK::NAME ? "uid" : "id");
    if (id.exists()) ids.push_back(id.AsText());
  }
  return ids;
}

Json FriendsManager::CheckIfBestOnLevel(int score, const Json& topFriends) {
  if (!topFriends.IsArray()) return {};
  bool hasRivals = false;
  for (const Json& entry : topFriends.items()) {
    if (entry.Path("pid").TextOr("") == UserData::instance().socialID) continue;
    // A tie does not beat the score, and points that cannot be read count as 0. With rivals at 500
    // and 300, a score of 500 returns the first entry and a score of 499 returns nothing.
    if (Text::Parse<int>(entry.Path("point").TextOr("")).value_or(0) > score) return {};
    hasRivals = true;
  }
  return hasRivals ? topFriends.items().front() : Json();
}

std::shared_ptr<FriendData> FriendsManager::GetOutrunnedByLevelFriend() {
  const LevelPtr reached = UserData::instance().CurrentUnlockedLevel();
  if (!reached) return nullptr;
  for (const auto& record : friendsList) {
    const auto rival = std::dynamic_pointer_cast<FriendData>(record);
    // Levels below 1 are looked up as level 1. If the player has reached dotID 12, the friend
    // returned is the first whose level has dotID 11.
    const LevelPtr level = rival ? LevelLibrary::instance->GetItem(std::max(rival->Level(), 1)) : nullptr;
    if (level && level->dotID + 1 == reached->dotID) return rival;
  }
  return nullptr;
}
