#include "app/util/QVExtension.h"
#include "level/LevelData.h"

// TODO(level): read the friend registry and record the request once their headers are there.
void LevelData::LoadFrendsForInvite() {}

void LevelData::TryLoadRandomFriendForInvite() {
  friendForInvite =
      QVExtension::GetRandomElement(notAppFriendsForInvite.empty() ? friendsForInvite : notAppFriendsForInvite);
}

void LevelData::RemoveCurrentFriendForInvite() {
  if (!friendForInvite) return;
  std::erase(notAppFriendsForInvite, friendForInvite);
  std::erase(friendsForInvite, friendForInvite);
}
