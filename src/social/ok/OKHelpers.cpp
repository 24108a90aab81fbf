/*
 * Gathers friends, the player's profile, group membership and the results of invitations through
 * the OK plugin, and composes wall posts. An invite search takes the whole friend list first and
 * then the friends who already play; an app search needs the second step alone. The ids that
 * remain are looked up in batches, one after another, and each search ends in OnDone, whether it
 * succeeded or not. The plugin answers through one shared event hub, so a search adds its handlers
 * just before a call and removes them when the answer comes.
 */
#include "social/ok/OKHelpers.h"

#include "app/diagnostics/DebugLogger.h"
#include "base/Lists.h"
#include "base/Text.h"
#include "player/UserData.h"
#include "social/friends/FriendsManager.h"
#include "social/ok/OkSdk.h"

namespace Assets::Game::Scripts::SocialNetworking::OK::Helpers {

namespace {

constexpr char kProfileFields[] = "uid,first_name,last_name,gender,birthday,pic_1,location";

OkSdk::Events& Hub() { return OkSdk::Events::Instance(); }

void Trace(const char* step) { DebugLogger::StepTracking(DebugLogger::AuthZone, step); }

// The plugin sends a list bare, or as a member that holds it or its text. Absent if there is none.
Json ListIn(const Json& reply, std::string_view member) {
  const Json list = reply.IsArray() ? reply : Json::TryParse(reply.Path(member).TextOr(""));
  // An empty list still counts as a list. The absent value is what lets OnFriendsBatchDone tell an
  // unreadable reply from one without profiles.
  return list.IsArray() ? list : Json();
}

SocialIds IdsOf(const Json& list) {
  SocialIds ids;
  // An absent list gives no ids, so an unreadable reply ends like one that names nobody.
  if (!list.IsArray()) return ids;
  for (const Json& id : list.items()) ids.push_back(id.AsText());
  return ids;
}

}  // namespace

// Goes before either search: the mode decides how the ids are filtered, and the callback is what
// OnDone reports to. The helper stays busy until then.
void OKFriendsHelper::SetParams(bool appFriendsMode, FriendsCallback callback) {
  _isAppFriendsMode = appFriendsMode;
  _callback = std::move(callback);
  _isBusy = true;
}

void OKFriendsHelper::GetAppFriends() {
  Trace("GetFriends OK App");
  AskForAppFriends();
}

void OKFriendsHelper::AskForAppFriends() {
  Hub().OnSuccess_GetAppFriendsList.Add(this, &OKFriendsHelper::OnGetAppFriendsDone);
  Hub().OnError_GetAppFriendsList.Add(this, &OKFriendsHelper::OnGetFriendsError);
  OkSdk::Api::GetAppFriendsList();
}

void OKFriendsHelper::GetInviteFriends() {
  Trace("GetFriends OK Invite");
  Hub().OnSuccess_GetFriendsList.Add(this, &OKFriendsHelper::OnGetFriendsDone);
  Hub().OnError_GetFriendsList.Add(this, &OKFriendsHelper::OnGetFriendsError);
  OkSdk::Api::GetFriendsList();
}

void OKFriendsHelper::OnGetFriendsDone(const std::string& reply) {
  Trace("GetFriendsInvite OK Done");
  // This removes the handlers of both lists, so it has to come before AskForAppFriends adds the
  // next ones.
  StopListening();
  Log::Info("Trying to parse friend ids from: {}", reply);
  _friendIds = IdsOf(ListIn(Json::TryParse(reply), "result"));
  _friendIds.empty() ? OnGetFriendsError() : AskForAppFriends();
}

void OKFriendsHelper::OnGetAppFriendsDone(const std::string& reply) {
  Trace("GetFriends OK Done");
  StopListening();
  const SocialIds playing = IdsOf(Json::TryParse(reply).Path("uids"));
  if (_isAppFriendsMode) {
    // An app search wants exactly the friends who play, so their ids replace whatever was held.
    _friendIds = playing;
  } else {
    // An invite search drops those who play already: from friends 1, 2 and 3 with 2 playing, 1 and
    // 3 remain.
    std::erase_if(_friendIds, [&](const std::string& id) { return Contains(playing, id); });
  }
  _friendBatchIndex = 0;
  _friendIds.empty() ? OnFriendsBatchError("No friends found") : SendBatch();
}

void OKFriendsHelper::SendBatch() {
  // If the limit were 100, 250 ids would go as 0 to 99, 100 to 199 and 200 to 249; the last batch
  // is cut at the end of the list.
  const int first = _friendBatchIndex * MAX_FRIENDS_PER_INFO_REQUEST;
  const int end = std::min(first + MAX_FRIENDS_PER_INFO_REQUEST, Count(_friendIds));
  const std::string batch = Text::Join({_friendIds.begin() + first, _friendIds.begin() + end}, ",");
  _requestHelper.SendRequest("users.getInfo", {"uids", batch, "fields", kProfileFields},
                             Bind(this, &OKFriendsHelper::OnFriendsBatchDone),
                             Bind(this, &OKFriendsHelper::OnFriendsBatchError));
}

void OKFriendsHelper::OnFriendsBatchDone(const std::string& reply) {
  if (reply.empty()) return OnFriendsBatchError("Empty response");
  const Json profiles = ListIn(Json::TryParse(reply), "result");
  if (!profiles.exists()) return OnFriendsBatchError("Failed to parse response");
  _friendInfos.insert(_friendInfos.end(), profiles.items().begin(), profiles.items().end());
  // The server may return fewer profiles than ids, so the number asked for also ends the loop. At
  // a limit of 100, 250 ids stop after the third batch, when asked is 300, even if just 240
  // profiles came.
  const int asked = ++_friendBatchIndex * MAX_FRIENDS_PER_INFO_REQUEST;
  _friendInfos.size() < _friendIds.size() && asked < Count(_friendIds) ? SendBatch() : OnDone();
}

// Profiles from earlier batches are kept: if the third batch fails, the callback still gets those
// of the first two.
void OKFriendsHelper::OnFriendsBatchError(const std::string& reason) {
  Log::Warning("Finishing early - Failed to get friend infos: {}", reason);
  OnDone();
}

void OKFriendsHelper::OnGetFriendsError() {
  Log::Error("Failed to get OK friends");
  StopListening();
  OnDone();
}

void OKFriendsHelper::OnDone() {
  // The results are moved out and the state is cleared before the callback runs, so a callback
  // that starts another search finds the helper idle and empty.
  const Json::Items friends = std::exchange(_friendInfos, {});
  if (_isAppFriendsMode) FriendsManager::appFriendsForSync = friends;
  _friendIds.clear();
  _isBusy = false;
  CallOnce(_callback, friends);
}

void OKFriendsHelper::StopListening() {
  Hub().OnSuccess_GetFriendsList.Remove(this);
  Hub().OnError_GetFriendsList.Remove(this);
  Hub().OnSuccess_GetAppFriendsList.Remove(this);
  Hub().OnError_GetAppFriendsList.Remove(this);
}

OKGetMeHelper::OKGetMeHelper(OKRequestHelper& requests)
    : PluginGetMeHelper("OK", requests, "users.getCurrentUser", kProfileFields) {}

void OKGetMeHelper::ReadProfile(const Json& me) const {
  // Checked before the first field is written, so a bad reply does not blank the profile already
  // held.
  if (!me.IsObject()) throw Error("The reply is not a user");
  UserData& user = UserData::instance();
  user.firstName = me["first_name"].TextOr("");
  user.lastName = me["last_name"].TextOr("");
  user.bdate = me["birthday"].TextOr("");
  user.sex = me["gender"].TextOr("");
  user.avatar = me["pic_1"].TextOr("");
  user.socialID = me["uid"].TextOr("");
  // Without a location both fields become "0"; a location that lacks the code or the city leaves
  // that field empty.
  user.country = me.Has("location") ? me.Path("location/countryCode").TextOr("") : "0";
  user.city = me.Has("location") ? me.Path("location/city").TextOr("") : "0";
}

void OKGroupHelper::CheckIsMember(const std::string& groupId, const std::string& userId) {
  Ask("group.getUserGroupsByIds", {"group_id", groupId, "uids", userId}, "OnGroupMemberCheckDone",
      [](const Json& reply) {
        // One user is asked about, so the first entry decides. A missing entry reads as an empty
        // status, and that, like any status not listed below, means no member.
        const std::string status = ListIn(reply, "result").Path("0/status").TextOr("");
        return status == "ACTIVE" || status == "MODERATOR" || status == "ADMIN";
      });
}

void OKNotificationHelper::SetParams(const std::string& message, const SocialIds& friendsId,
                                     ResponsesCallback callback) {
  Log::Info("OK Notification message: {}", message);
  _message = message;
  // Kept for Report, since the plugin's answer names just the friends who were reached.
  _friendsIds = friendsId;
  _callback = std::move(callback);
  _isBusy = true;
}

void OKNotificationHelper::SendNotifications() {
  // The handlers go on before the call, so that an answer which comes at once still finds them.
  Hub().OnError_SendNotification.Add(this, &OKNotificationHelper::OnNotificationError);
  Hub().OnSuccess_SendNotification.Add(this, &OKNotificationHelper::OnNotificationSuccess);
  OkSdk::Api::SendAppNotification(_message, Text::Join(_friendsIds, ","));
}

void OKNotificationHelper::SendInvitations() {
  Hub().OnError_SendInvite.Add(this, &OKNotificationHelper::OnNotificationError);
  Hub().OnSuccess_SendInvite.Add(this, &OKNotificationHelper::OnNotificationSuccess);
  OkSdk::Api::SendAppInvite(_message, Text::Join(_friendsIds, ","));
}

void OKNotificationHelper::OnNotificationSuccess(const std::string& response) {
  const Json reply = Json::TryParse(response);
  if (reply.Path("code").TextOr("") == "CANCELLED") return CancelSending();
  const bool readable = reply.IsArray() || reply.Path("code").exists();
  // Sent to 5, 6 and 7, a reply of ["5","7"] gives Success for 5 and 7 and Fail for 6. An
  // unreadable reply reaches nobody, so all three fail.
  Report(readable ? IdsOf(ListIn(reply, "selected")) : SocialIds(), SocialResponseState::Fail);
}

void OKNotificationHelper::OnNotificationError(const std::string& error) {
  Log::Warning("OK: Failed notification {}", error);
  // The error is plain text, so its wording alone separates a player who backed out from a
  // failure; either state goes to every friend asked.
  Report({}, Mentions(error, "cancel") ? SocialResponseState::Cancel : SocialResponseState::Fail);
}

void OKNotificationHelper::Report(const SocialIds& reached, SocialResponseState others) {
  SocialResponses responses;
  for (const std::string& id : _friendsIds) {
    responses.push_back({id, Contains(reached, id) ? SocialResponseState::Success : others});
  }
  // Notifications and invitations both end here, so the handlers of both kinds are removed,
  // whichever was sent.
  Hub().OnError_SendNotification.Remove(this);
  Hub().OnSuccess_SendNotification.Remove(this);
  Hub().OnError_SendInvite.Remove(this);
  Hub().OnSuccess_SendInvite.Remove(this);
  _isBusy = false;
  CallOnce(_callback, responses);
}

OKPostHelper::OKPostHelper() : PluginPostHelper("OK", Hub()) {}

void OKPostHelper::Post(const std::vector<std::string>& param) const {
  // The caller passes at least three entries, in this order: title, picture, message.
  const std::string &title = param[0], &picture = param[1], &message = param[2];
  const Json image = Json::Object({{"url", picture}, {"mark", ""}, {"title", title}});
  // The message is a text block of its own, while the title and picture belong to the app block;
  // the title appears there twice, as its text and on the image.
  const Json media = Json::Array({
      Json::Object({{"type", "text"}, {"text", message}}),
      Json::Object({{"type", "app"}, {"text", title}, {"images", Json::Array({image})}}),
  });
  OkSdk::Api::WallPost(Json::Object({{"media", media}}).Indented());
}

}  // namespace Assets::Game::Scripts::SocialNetworking::OK::Helpers
