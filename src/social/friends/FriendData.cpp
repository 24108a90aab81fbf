/*
 * Fills a friend from one of two JSON layouts, a contact of the game server or a friend of the
 * current network, and can later take over the names and picture of another record. The
 * constructor picks the layout by the presence of "level". An Error thrown while reading is logged
 * and does not leave the constructor.
 */
#include "social/friends/FriendData.h"

#include "app/settings/SettingsManager.h"
#include "base/Error.h"
#include "base/Json.h"
#include "base/Log.h"
#include "social/facebook/PlatformFB.h"
#include "social/ok/PlatformOK.h"
#include "social/vk/PlatformVK.h"

FriendData::FriendData(const Json& source) {
  try {
    // Members read before an error keep their values and the others their defaults, so a friend
    // may be only partly filled.
    source.Has("level") ? ReadContact(source) : ReadNetworkFriend(source);
  } catch (const Error& error) {
    Log::Warning("Friend load error: {}", error.what());
  }
}

void FriendData::ReadContact(const Json& source) {
  SetFirstName(source["platform_first_name"].TextOr(""));
  SetLastName(source["platform_last_name"].TextOr(""));
  SetIsOnline(source["online"].TextOr("") == "yes");
  SetSocialId(source["platform_id"].TextOr(""));
  level = source["level"].IntOr(0);
  sumStars = source["summary_stars"].IntOr(0);
  // The pictures come as an array or as the text of one.
  SetAvatarUrl(Json::TryParse(source["platform_avatar_info"].TextOr("")).Path("0/link").TextOr(""));
  hasMobile = source.Has("mobile");
}

void FriendData::ReadNetworkFriend(const Json& source) {
  SetFirstName(source["first_name"].TextOr(""));
  SetLastName(source["last_name"].TextOr(""));
  SetName(source["name"].TextOr(""));
  const auto readIdentity = [&](const char* platform, const char* picturePath, const char* idMember) {
    if (!SettingsManager::IsPlatform(platform)) return;
    SetAvatarUrl(source.Path(picturePath).TextOr(""));
    SetSocialId(source[idMember].TextOr(""));
  };
  // Each call returns at once unless its network is the current one. The networks differ in where
  // they put the picture and in the name of the id.
  readIdentity(PlatformFB::name, "picture/data/url", "id");
  readIdentity(PlatformVK::NAME, "photo_50", "id");
  readIdentity(PlatformOK::NAME, "pic_1", "uid");
  // "devices" counts by its presence, "has_mobile" by its value: "0" without any "devices" gives
  // false.
  hasMobile = source.Has("devices") || source["has_mobile"].TextOr("") == "1";
}

// An empty text replaces a filled one too. The id, the online state and the progress stay as they
// are.
void FriendData::ConcatFriends(const BaseFriendData& other) {
  SetAvatarUrl(other.AvatarUrl());
  SetFirstName(other.FirstName());
  SetLastName(other.LastName());
  SetName(other.Name());
}
