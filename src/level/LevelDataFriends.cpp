/*
 * Keeps the lists of friends the player may ask for help. LoadFrendsForInvite fills them from
 * FriendsManager, TryLoadRandomFriendForInvite picks one into friendForInvite, and
 * RemoveCurrentFriendForInvite strikes that one off and records the request.
 */
#include "app/native/DeviceInfo.h"
#include "app/settings/SettingsManager.h"
#include "app/util/QVExtension.h"
#include "level/LevelData.h"
#include "player/UserData.h"
#include "social/friends/FriendsManager.h"

void LevelData::LoadFrendsForInvite() {
  // The network test may block, so a guest is spared it.
  if (!SettingsManager::IsSynchronized() || !DeviceInfo::IsNetworkAvailable()) return;
  UserData& player = UserData::instance();
  player.InitializeViralityFriends(FriendsManager::appFriendsList, FriendsManager::nonAppFriendsList);
  std::ranges::copy(FriendsManager::nonAppFriendsList, std::back_inserter(notAppFriendsForInvite));
  std::ranges::copy(FriendsManager::appFriendsList, std::back_inserter(friendsForInvite));
  player.onBoostCountChange();  // The boosts bar renews its offer to ask a friend.
}

void LevelData::TryLoadRandomFriendForInvite() {
  // Draws from friendsForInvite only once notAppFriendsForInvite is empty.
  friendForInvite =
      QVExtension::GetRandomElement(notAppFriendsForInvite.empty() ? friendsForInvite : notAppFriendsForInvite);
}

void LevelData::RemoveCurrentFriendForInvite() {
  if (!friendForInvite) return;
  // Which list the friend came from is not kept, so both are searched.
  std::erase(notAppFriendsForInvite, friendForInvite);
  std::erase(friendsForInvite, friendForInvite);
  const bool isKnownByName = SettingsManager::IsPlatform("fb");
  UserData::instance().AddFriendsRequestLife(isKnownByName ? friendForInvite->FullName() : friendForInvite->SocialId());
}
