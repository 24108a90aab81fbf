/*
 * Sends the VK requests and turns the replies into friends, profile fields and response states.
 * Friends and notifications follow one pattern: SetParams marks the helper busy, the request step
 * listens on the shared event hub and calls the plugin, and a single closing method stops
 * listening, frees the helper and answers the callback. Whether a friend gets a request or an
 * invitation depends on the list that FriendsManager holds.
 */
#include "social/vk/VKHelpers.h"

#include "app/diagnostics/DebugLogger.h"
#include "base/Lists.h"
#include "player/UserData.h"
#include "social/friends/FriendsManager.h"
#include "social/vk/VkSdk.h"

namespace Assets::Game::Scripts::SocialNetworking::VK::Helpers {

namespace {

using VkSdk::Requests::VkRequestType;

constexpr int kMaxFriends = 1000;
constexpr char kFriendFields[] = "name, photo_50, sex, has_mobile";
constexpr std::array<std::string_view, 2> kCancelCodes = {"-102", "-105"};

VkSdk::Events& Hub() { return VkSdk::Events::Instance(); }

void Trace(const char* step) { DebugLogger::StepTracking(DebugLogger::AuthZone, step); }

Json::Items ReadFriends(const std::string& text) {
  const Json reply = Json::TryParse(text);
  const Json& items = reply.Path("response/items");
  if (reply.Path("response/count").TextOr("") == "0" || !items.IsArray()) return {};
  Json::Items friends = items.items();
  // VK marks deleted and banned accounts as deactivated; they are dropped along with entries that
  // are not objects.
  std::erase_if(friends, [](const Json& user) { return !user.IsObject() || user.Has("deactivated"); });
  return friends;
}

// The order matters: a text that mentions cancel is a Cancel before anything is parsed, and an
// empty one or code: 15 is a plain Fail. The rest is parsed: ErrorCode -102 inside ERROR gives
// Cancel, a code outside kCancelCodes gives Fail, and a parsing error is logged and also ends as
// Fail.
SocialResponseState ParseErrorState(const std::string& error) {
  if (Mentions(error, "cancel")) return SocialResponseState::Cancel;
  if (error.empty() || Mentions(error, "code: 15")) return SocialResponseState::Fail;
  try {
    const Json details = Json::Parse(error)["ERROR"];
    if (!details.exists()) Log::Warning("VK: received notification error but error data is null");
    if (Contains(kCancelCodes, details.Path("ErrorCode").TextOr(""))) return SocialResponseState::Cancel;
  } catch (const Error& failure) {
    Log::Error("vk ParseErrorState: {}", failure.what());
  }
  return SocialResponseState::Fail;
}

}  // namespace

void VKFriendsHelper::SetParams(FriendsCallback callback) {
  _callback = std::move(callback);
  _isBusy = true;
}

void VKFriendsHelper::GetAppFriends() {
  Trace("GetFriends VK App");
  AskForFriends(VkRequestType::REQUEST, &VKFriendsHelper::OnGetAppFriendsDone);
}

void VKFriendsHelper::GetInviteFriends() {
  Trace("GetFriends VK Invite");
  AskForFriends(VkRequestType::INVITE, &VKFriendsHelper::OnGetInviteFriendsDone);
}

void VKFriendsHelper::AskForFriends(const char* requestType, void (VKFriendsHelper::*onReply)(const std::string&)) {
  // Listening starts before the request, so a reply cannot arrive unheard.
  Hub().OnSuccess_GetFriendsList.Add(this, onReply);
  Hub().OnError_GetFriendsList.Add(this, &VKFriendsHelper::OnGetFriendsError);
  VkSdk::Api::GetFriendsList(requestType, kMaxFriends, /*offset=*/0, /*extended=*/1, kFriendFields);
}

void VKFriendsHelper::OnGetAppFriendsDone(const std::string& reply) {
  Trace("GetFriends VK Done");
  const Json::Items friends = ReadFriends(reply);
  FriendsManager::appFriendsForSync = friends;
  Report(friends);
}

void VKFriendsHelper::OnGetInviteFriendsDone(const std::string& reply) {
  Trace("GetFriendsInvite VK Done");
  Report(ReadFriends(reply));
}

// Unlike an empty reply, an error leaves appFriendsForSync as it was.
void VKFriendsHelper::OnGetFriendsError() {
  Log::Error("Failed to get VK friends");
  Report({});
}

// The helper is freed before the callback runs, so the callback can start another load; the
// listeners must go too, or they would also take the next load's reply.
void VKFriendsHelper::Report(const Json::Items& friends) {
  removeListeners();
  CallOnce(_callback, friends);
}

void VKFriendsHelper::removeListeners() {
  _isBusy = false;
  Hub().OnSuccess_GetFriendsList.Remove(this);
  Hub().OnError_GetFriendsList.Remove(this);
}

VKGetMeHelper::VKGetMeHelper(VKRequestHelper& requests)
    : PluginGetMeHelper("VK", requests, "users.get", "bdate,sex,photo_50,country") {}

void VKGetMeHelper::SetParams(const std::string& userId, Action callback) {
  UserData::instance().socialID = userId;
  PluginGetMeHelper::SetParams(userId, std::move(callback));
}

void VKGetMeHelper::ReadProfile(const Json& reply) const {
  const Json& me = reply.Path("response/0");
  // Thrown before the first write, so a reply without a user leaves the fields below untouched.
  if (!me.IsObject()) throw Error("The reply holds no user");
  UserData& user = UserData::instance();
  user.firstName = me["first_name"].TextOr("");
  user.lastName = me["last_name"].TextOr("");
  user.bdate = me["bdate"].TextOr("");
  user.sex = me["sex"].TextOr("");
  user.avatar = me["photo_50"].TextOr("");
  // A missing country is stored as 0, a country without a title as empty text.
  user.country = me.Has("country") ? me.Path("country/title").TextOr("") : "0";
}

void VKGroupHelper::CheckIsMember(const std::string& groupId, const std::string& userId) {
  // With extended set, VK answers with an object, so the result is in response/member; groups.join
  // below answers with a bare 1.
  Ask("groups.isMember", {"group_id", groupId, "user_id", userId, "extended", "1"}, "OnGroupMemberCheckDone",
      [](const Json& reply) { return reply.Path("response/member").TextOr("") == "1"; });
}

void VKGroupHelper::JoinGroup(const std::string& groupId) {
  Ask("groups.join", {"group_id", groupId}, "OnGroupJoinDone",
      [](const Json& reply) { return reply.Path("response").TextOr("") == "1"; });
}

void VKNotificationHelper::SetParams(const std::string& message, const SocialIds& friendsId,
                                     ResponsesCallback callback) {
  Log::Info("VK Notification message: {}", message);
  // Index 0 also marks the helper busy, before the login.
  _friendIdIndex = 0;
  _message = message;
  _friendsIds = friendsId;
  _callback = std::move(callback);
}

void VKNotificationHelper::StartSending() {
  Hub().OnError_SendNotification.Add(this, &VKNotificationHelper::OnNotificationError);
  Hub().OnSuccess_SendNotification.Add(this, &VKNotificationHelper::OnNotificationSuccess);
  SendToCurrentFriend();
}

void VKNotificationHelper::SendToCurrentFriend() {
  // With two friends the index runs 0, 1, and at 2 the sequence ends; an empty list ends at once
  // with no responses.
  if (_friendIdIndex == Count(_friendsIds)) return OnAllNotificationsDone();
  const std::string& id = _friendsIds[_friendIdIndex];
  const bool plays =
      std::ranges::any_of(FriendsManager::appFriendsList, [&](const auto& known) { return known->SocialId() == id; });
  VkSdk::Api::SendAppNotification(id, _message, plays ? VkRequestType::REQUEST : VkRequestType::INVITE, "");
}

void VKNotificationHelper::OnNotificationError(const std::string& error) { Next(ParseErrorState(error)); }

void VKNotificationHelper::Next(SocialResponseState state) {
  // A failure or cancel is noted for that friend and does not stop the others; responses keep the
  // order of the ids.
  _result.push_back({_friendsIds[_friendIdIndex++], state});
  SendToCurrentFriend();
}

void VKNotificationHelper::CancelSending() {
  _result = {{"", SocialResponseState::Cancel}};
  OnAllNotificationsDone();
}

void VKNotificationHelper::OnAllNotificationsDone() {
  Hub().OnError_SendNotification.Remove(this);
  Hub().OnSuccess_SendNotification.Remove(this);
  // The helper is idle and its result emptied before the callback runs, so the callback can start
  // a new sequence.
  _friendIdIndex = kIdle;
  CallOnce(_callback, std::exchange(_result, {}));
}

VKPostHelper::VKPostHelper() : PluginPostHelper("VK", Hub()) {}

void VKPostHelper::Post(const std::vector<std::string>& param) const {
  // param must hold at least four strings, as the indexing checks no range.
  const std::string &message = param[0], &link = param[1], &wallOwner = param[2], &picture = param[3];
  VkSdk::Api::WallPost(wallOwner, message, link, picture);
}

}  // namespace Assets::Game::Scripts::SocialNetworking::VK::Helpers
