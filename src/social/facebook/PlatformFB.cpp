/*
 * Connects the game to Facebook through the FacebookSdk service: login, the player's profile,
 * friend lists, app requests, wall posts and page likes. The profile, the lists and the likes are
 * asked for through Get, which sees to the initialisation and a login before it sends the request.
 * A login passes StartLogIn, then a publishing step in the flow of LogIn, then FinishLogIn. Invite
 * and Notification share SendRequest, which turns the recipients of a sent request into one
 * response each. Results arrive in callbacks, and the static isInit flag tells these flows whether
 * the SDK has started.
 */
#include "social/facebook/PlatformFB.h"

#include "app/diagnostics/DebugLogger.h"
#include "app/settings/SettingsManager.h"
#include "base/Log.h"
#include "base/Service.h"
#include "base/Text.h"
#include "player/UserData.h"
#include "shop/marketing/FacebookEventManager.h"

namespace {

// OnGetMe reads its members from this answer, so one that is dropped here would reach the profile
// as empty text.
constexpr char kProfilePath[] = "/me?fields=id,first_name,last_name,name,picture.height(50).width(50),gender,location";
// ReadNetworkFriend in FriendData takes the presence of "devices" as the sign of a mobile; the
// invitable friends below are asked for without it.
constexpr char kFriendsPath[] =
    "/me/friends?limit=500&fields=id,first_name,last_name,name,picture.height(50).width(50),gender,installed,devices";
constexpr char kInvitablePath[] =
    "/me/invitable_friends?limit=500&fields=id,first_name,last_name,name,picture.height(50).width(50)";
constexpr char kLikesPath[] = "/me/likes?fields=id";
constexpr int kMaxRecipients = 50;

using Result = FacebookSdk::Result;

FacebookSdk& Sdk() { return Service<FacebookSdk>(); }

// Absent after an error, and for a text that is not JSON.
Json Read(const Result& result) { return result.error.empty() ? Json::TryParse(result.rawText) : Json(); }

// An error, a text that is not JSON and a "data" that is not an array all give an empty list.
Json::Items DataOf(const Result& result) {
  const Json reply = Read(result);
  return reply.Path("data").IsArray() ? reply["data"].items() : Json::Items();
}

// "Town, Country" gives the country.
std::string CountryOf(const std::string& location) {
  // A place without a comma gives an empty country. The trim removes the blank that follows the
  // comma.
  const auto parts = Text::Split(location, ",");
  return parts.size() > 1 ? std::string(Text::Trim(parts[1])) : "";
}

// Asks for one recipient after the other, and notes each under that member of the answer.
void LookUpRecipients(SocialIds recipients, const char* member, SocialResponses responses,
                      const ResponsesCallback& callback) {
  // The number of responses is also the index of the next recipient. With recipients 12 and 34,
  // the first call asks for 12, the second for 34, and the third finds two responses and reports
  // them.
  if (responses.size() == recipients.size()) return Call(callback, responses);
  const std::string& id = recipients[responses.size()];
  // The lambda holds its own copies of the lists and of the id's text, because this call may have
  // returned when the answer comes. Of `member` it copies only the pointer, so callers must pass a
  // literal.
  Sdk().GraphGet("/" + id + "?fields=id,first_name,last_name,name", [=](const Result& result) mutable {
    // The request itself has already gone out, so a lookup that fails still counts as a success,
    // with the recipient's id in place of the member.
    responses.push_back({Read(result).Path(member).TextOr(id), SocialResponseState::Success});
    LookUpRecipients(recipients, member, responses, callback);
  });
}

void SendRequest(const std::string& message, const SocialIds& friendsId, const char* member,
                 ResponsesCallback callback) {
  Sdk().SendAppRequest({message, friendsId, kMaxRecipients}, [=](const Result& result) {
    Log::Info("Callback result: {}", result.rawText);
    const auto endAs = [&](SocialResponseState state) { Call(callback, SocialResponses{{"", state}}); };
    if (!result.error.empty()) {
      Log::Warning("{}", result.error);
      return endAs(SocialResponseState::Fail);
    }
    // A cancelled dialog is told by this word in the raw text. The test comes before the one for
    // "to", which would report an answer without recipients as a failure.
    if (Text::Contains(result.rawText, "cancel")) return endAs(SocialResponseState::Cancel);
    const std::string to = Read(result).Path("to").TextOr("");
    if (to.empty()) return endAs(SocialResponseState::Fail);
    LookUpRecipients(Text::Split(to, ","), member, {}, callback);
  });
}

}  // namespace

PlatformFB& PlatformFB::instance() {
  static PlatformFB platform;
  return platform;
}

void PlatformFB::Init(Action callback) {
  DebugLogger::StepTracking(DebugLogger::AuthZone, "Initialize FB");
  isInit = Sdk().IsInitialized();
  // With the SDK already running, the callback is called before Init returns; otherwise it waits
  // for the SDK.
  if (isInit) return Call(callback);
  Sdk().Init([callback] {
    Log::Info("START LOAD: finish Social FB init");
    // Set before the callback, which may be a waiting Get: that tests the flag again and would
    // otherwise start another initialisation.
    isInit = true;
    FacebookEventManager::ActivateApp();
    Call(callback);
  });
}

// Without a Facebook login, the id from the settings stands in.
std::string PlatformFB::GetUserId() const { return Sdk().IsLoggedIn() ? Sdk().UserId() : SettingsManager::GetId(); }

// Asks for the publishing login first and for the read permissions second. A player who is not
// logged in after the first step is not asked again, and the fail callback runs.
void PlatformFB::LogIn(Action successCallback, Action failCallback) {
  StartLogIn([=, this] {
    Sdk().LogInToPublish({}, [=, this] {
      if (Sdk().IsLoggedIn()) return FinishLogIn(successCallback, failCallback);
      Log::Warning("First login fail ");
      Call(failCallback);
    });
  });
}

void PlatformFB::LogInWithReadPermissionsOnly(Action successCallback, Action failCallback) {
  StartLogIn([=, this] { FinishLogIn(successCallback, failCallback); });
}

void PlatformFB::StartLogIn(Action logIn) {
  DebugLogger::StepTracking(DebugLogger::AuthZone, "LogIn FB");
  if (!isInit) {
    // Once the SDK has started, the method calls itself; the second pass finds the flag set and
    // goes on to the login.
    return Sdk().Init([this, logIn] {
      isInit = true;
      StartLogIn(logIn);
    });
  }
  // An earlier session is ended first, so that the IsLoggedIn checks after the dialogs tell the
  // outcome of this login.
  if (Sdk().IsLoggedIn()) Sdk().LogOut();
  logIn();
}

void PlatformFB::FinishLogIn(Action successCallback, Action failCallback) {
  Sdk().LogInToRead(READ_PERMISSIONS, [=, this] {
    if (!Sdk().IsLoggedIn()) {
      Log::Info("Second login fail ");
      return Call(failCallback);
    }
    Log::Info("Second login success ");
    ChangeProfile();
    Call(successCallback);
  });
}

// The request goes out whatever becomes of the login, and then fails by itself.
void PlatformFB::Get(const std::string& path, const FacebookSdk::OnResult& onResult) {
  if (!isInit) return Init([=, this] { Get(path, onResult); });
  const Action request = [=] { Sdk().GraphGet(path, onResult); };
  Sdk().IsLoggedIn() ? request() : Sdk().LogInToRead(READ_PERMISSIONS, request);
}

void PlatformFB::GetMe() { Get(kProfilePath, Bind(this, &PlatformFB::OnGetMe)); }

void PlatformFB::OnGetMe(const Result& result) {
  UserData& user = UserData::instance();
  const Json me = Read(result);
  // Without a profile, the local copy is loaded if there is one, and the friend step is closed
  // with an empty list, with no request for friends.
  if (!me.IsObject()) {
    Log::Info("LOGIN getMeDone token==null");
    if (user.HasLocalCopy()) user.LoadFromSave(false);
    return OnGetAppFriendsDone({});
  }
  Log::Info("LOGIN getMeDone token!=null");
  user.socialID = me["id"].TextOr("");
  user.firstName = me["first_name"].TextOr("");
  user.lastName = me["last_name"].TextOr("");
  user.sex = me["gender"].TextOr("");
  user.avatar = me.Path("picture/data/url").TextOr("");
  user.country = CountryOf(me.Path("location/name").TextOr(""));
  Log::Info("FB country is {}", user.country);
  TryGetFriends();
}

void PlatformFB::GetFriends() { GetFriends(nullptr); }

// Without a callback, the list goes to OnGetAppFriendsDone, where a failed OnGetMe ends as well.
void PlatformFB::GetFriends(FriendsCallback callback) {
  GetFriendList(kFriendsPath, "APP", callback ? callback : Bind(this, &PlatformFB::OnGetAppFriendsDone));
}

void PlatformFB::GetFriendsInvite(FriendsCallback callback) { GetFriendList(kInvitablePath, "INVITE", callback); }

// A failed request reaches the callback as an empty list, just as a player without friends does.
void PlatformFB::GetFriendList(const std::string& path, const std::string& kind, const FriendsCallback& callback) {
  Get(path, [kind, callback](const Result& result) {
    Log::Info("FB on friends get: {}", result.rawText);
    const Json::Items friends = DataOf(result);
    Log::Info("{} FRIENDS COUNT = {}", kind, friends.size());
    Call(callback, friends);
  });
}

void PlatformFB::Invite(const std::string& message, const SocialIds& friendsId, ResponsesCallback callback) {
  Log::Info("Platform Facebook Invite id: {}", Text::Join(friendsId, ","));
  SendRequest(message, friendsId, "name", std::move(callback));
}

void PlatformFB::Notification(const std::string& message, const SocialIds& friendsId, ResponsesCallback callback) {
  SendRequest(message, friendsId, "id", std::move(callback));
}

void PlatformFB::WallPost(const std::vector<std::string>& param, Action callback) {
  // at() throws std::out_of_range when the list has fewer than six texts, and it does so before
  // anything is sent.
  const std::string &kind = param.at(0), &path = param.at(1);
  const Json object = Json::Object(
      {{"og:title", param.at(2)}, {"og:image", param.at(3)}, {"og:description", param.at(4)}, {"og:url", param.at(5)}});
  // The object travels as compact JSON under a member named after its kind. For "friend", the form
  // has a "friend" member and "fb:explicitly_shared" is "false".
  const Form form{{{"fb:explicitly_shared", kind == "friend" ? "false" : "true"},
                   {kind, object.Compact()},
                   {"privacy", Json::Object({{"value", "EVERYONE"}}).Compact()}}};
  Log::Info("{} {}", object.Compact(), path);
  Sdk().GraphPost(path, form, [callback](const Result& result) {
    Log::Info("{}", result.rawText);
    // The callback is told nothing of the outcome: it runs after a failed post too, and the answer
    // goes only to the log.
    Call(callback);
  });
}

void PlatformFB::IsMemberGroup(const std::string& groupId, const std::string&, GroupCallback callback) {
  Log::Info("IsMemberGroup");
  Get(kLikesPath, [groupId, callback](const Result& result) {
    Log::Info("result: {}", result.rawText);
    const auto isThePage = [&](const Json& page) { return page.Path("id").TextOr("") == groupId; };
    // A failed request gives an empty list of pages, so the answer is then false.
    Call(callback, std::ranges::any_of(DataOf(result), isThePage));
  });
}

void PlatformFB::JoinGroup(const std::string&, GroupCallback) {
  throw Error("JoinGroup is not implemented on Facebook");
}
