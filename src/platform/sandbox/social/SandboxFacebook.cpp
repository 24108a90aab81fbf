/*
 * Answers the game's Facebook calls from a fixed set of made-up people and from the login that
 * `network` keeps. Requests are recorded first, then answered through Later or from a card's
 * outcome. Graph calls, shares and app requests end in Answer, which turns a reply into JSON text
 * or an error, except for a cancelled app request.
 */
#include "platform/sandbox/social/SandboxFacebook.h"

#include "base/Text.h"
#include "platform/sandbox/Friends.h"

namespace {

Json Describe(const SandboxFriend& person) {
  return Json::Object({
      {"id", person.id},
      {"first_name", person.firstName},
      {"last_name", person.lastName},
      {"name", person.name()},
      {"gender", person.female ? "female" : "male"},
      {"picture", Json::Object({{"data", Json::Object({{"url", person.avatarUrl()}})}})},
  });
}

Json FriendsWho(bool play) {
  Json friends = Json::Array();
  for (const SandboxFriend& person : kSandboxFriends) {
    // Those who play and those who can be invited never overlap, since each friend passes for just
    // one value of `play`.
    if (person.plays() == play) friends.Push(Describe(person));
  }
  return Json::Object({{"data", friends}});
}

}  // namespace

void SandboxFacebook::Init(Action onDone) {
  network.Record("Init");
  network.sandbox.Later([this, onDone] {
    // Set before onDone, so that a callback that asks IsInitialized() gets true.
    initialized = true;
    Call(onDone);
  });
}

void SandboxFacebook::LogInToRead(const std::vector<std::string>& permissions, Action onDone) {
  LogIn("LogInToRead", permissions, std::move(onDone));
}

void SandboxFacebook::LogInToPublish(const std::vector<std::string>& permissions, Action onDone) {
  LogIn("LogInToPublish", permissions, std::move(onDone));
}

// Whoever is logged in grants further permissions without being asked.
void SandboxFacebook::LogIn(std::string_view call, const std::vector<std::string>& permissions, Action onDone) {
  network.Record(call, Json::Object({{"permissions", Json::ArrayOf(permissions)}}));
  // Even with no card to show, onDone waits for Later, so it does not run inside the caller's own
  // call.
  if (IsLoggedIn()) return network.sandbox.Later(onDone);
  // The outcome is dropped: onDone runs after a failure or a cancel too, and the caller has to ask
  // IsLoggedIn().
  network.LogIn([onDone](Outcome) { onDone(); });
}

void SandboxFacebook::LogOut() {
  network.Record("LogOut");
  network.LogOut();
}

void SandboxFacebook::GraphGet(const std::string& path, OnResult onResult) {
  network.Record("GraphGet", Json::Object({{"path", path}}));
  // The query is cut off, so "/me/friends?limit=5" looks up "/me/friends". Without a '?', find
  // gives npos and substr keeps the whole path.
  Answer(onResult, Lookup(path.substr(0, path.find('?'))));
}

Json SandboxFacebook::Lookup(std::string_view path) const {
  if (path == "/me") {
    Json me = Describe(kSandboxPlayer);
    // The stored state can name another user id than the player's own, and the profile must agree
    // with UserId().
    me.Set("id", network.UserId());
    me.Set("location", Json::Object({{"name", "Lindwood, Faraway"}}));
    return me;
  }
  if (path == "/me/friends") return FriendsWho(true);
  if (path == "/me/invitable_friends") return FriendsWho(false);
  if (path == "/me/likes") return Json::Object({{"data", Json::Array()}});
  // substr(1) drops the leading slash, "/12" becoming "12", and would throw on an empty path. An
  // unknown id ends as an absent Json, which Answer reports as an error.
  const SandboxFriend* person = path.empty() ? nullptr : FindSandboxFriend(path.substr(1));
  return person ? Describe(*person) : Json();
}

void SandboxFacebook::GraphPost(const std::string& path, const Form& form, OnResult onResult) {
  Json args = Json::Object({{"path", path}});
  for (const auto& [name, value] : form.fields) args.Set(name, value);
  network.Record("GraphPost", args);
  Answer(onResult, Json::Object({{"id", "1"}}));
}

void SandboxFacebook::SendAppRequest(const AppRequest& request, OnResult onResult) {
  const std::string to = Text::Join(request.recipients, ",");
  network.Record("SendAppRequest", Json::Object({{"message", request.message}, {"to", to}}));
  network.ConfirmRequest(request.message, [this, to, onResult](Outcome outcome) {
    // A cancel is a result with its own flag, not an error, so it goes around Answer.
    if (outcome == Outcome::Cancel) return onResult({R"({"cancelled":true})"});
    Answer(onResult, outcome == Outcome::Success ? Json::Object({{"request", "1"}, {"to", to}}) : Json());
  });
}

void SandboxFacebook::FeedShare(const FeedPost& post, OnResult onResult) {
  network.Record("FeedShare", Json::Object({{"to", post.receiverId},
                                            {"link", post.link},
                                            {"caption", post.caption},
                                            {"description", post.description},
                                            {"picture", post.picture}}));
  Answer(onResult, Json::Object({{"id", "1"}}));
}

void SandboxFacebook::LogAppEvent(const std::string& name, std::optional<double> value, const Json& parameters) {
  // A missing value is recorded as null, which keeps it apart from a value of 0.
  network.Record("LogAppEvent",
                 Json::Object({{"name", name}, {"value", value ? Json(*value) : nullptr}, {"parameters", parameters}}));
}

void SandboxFacebook::Answer(OnResult onResult, const Json& reply) {
  // Decided now, not on delivery: a logout before Later runs the callback does not change this
  // reply.
  const Result result =
      network.CanAnswer() && reply.exists() ? Result{reply.Compact()} : Result{"", "The request failed"};
  network.sandbox.Later([onResult = std::move(onResult), result] { Call(onResult, result); });
}
