/*
 * Shows a friend's portrait on the map, setting its address before the picture is switched on.
 */
#include "social/friends/MapFriend.h"

#include "app/downloads/DownloadTexture.h"
#include "engine/templates/Fields.h"
#include "social/friends/FriendData.h"

REGISTER_COMPONENT(MapFriend);

void MapFriend::Fields(FieldList& fields) { fields("avatar", avatar); }

void MapFriend::Load(const BaseFriendData& data) {
  avatar->url = data.AvatarUrl();
  avatar->SetEnabled(true);
}
