/*
 * Plays the VK and OK plugin classes, which the game calls by name. CallStatic picks the plugin,
 * Invoke handles what both share, and InvokeOwn takes the methods that differ; API requests go to
 * Request. Apart from IsLoggedIn, results are not returned but sent through the bridge as messages
 * named "OnSuccess_" or "OnError_" and a subject. Login and card outcomes may be sent straight
 * from their callbacks, while Answer defers its message with Later.
 */
#include "platform/sandbox/social/SandboxPlugins.h"

#include "base/Error.h"
#include "base/Text.h"
#include "platform/sandbox/Friends.h"

namespace {

Json DescribeForVk(const SandboxFriend& person) {
  // The id goes out as a number here, but as text in DescribeForOk.
  return Json::Object({{"id", Json(person.id).AsInt()},
                       {"first_name", person.firstName},
                       {"last_name", person.lastName},
                       {"sex", person.female ? 1 : 2},
                       {"photo_50", person.avatarUrl()},
                       {"has_mobile", 1}});
}

Json DescribeForOk(const SandboxFriend& person) {
  return Json::Object({{"uid", person.id},
                       {"first_name", person.firstName},
                       {"last_name", person.lastName},
                       {"gender", person.female ? "female" : "male"},
                       {"pic_1", person.avatarUrl()}});
}

Json VkReply(Json response) { return Json::Object({{"response", std::move(response)}}); }

// From name, value, name, value and so on.
Json Named(const Json& list) {
  Json params = Json::Object();
  // The bound i + 1 drops a last name that has no value: "uids", "1,2", "fields" gives only
  // "uids". An empty list gives an empty object.
  for (std::size_t i = 0; i + 1 < list.size(); i += 2) params.Set(list[i].AsText(), list[i + 1]);
  return params;
}

}  // namespace

Json SandboxPlugins::CallStatic(const std::string& pluginClass, const std::string& method,
                                const Json::Items& arguments) {
  if (pluginClass == "com.vksdk.quorvel.vkandroid.VkApi") return vk.Invoke(method, arguments);
  if (pluginClass == "com.oksdk.quorvel.okandroid.OkApi") return ok.Invoke(method, arguments);
  throw Error("There is no plugin class {}", pluginClass);
}

Json SandboxPlugin::Invoke(const std::string& method, const Json::Items& arguments) {
  // Answered before Record, so this question leaves no trace in the record.
  if (method == "IsLoggedIn") return network.IsLoggedIn();
  if (method == "Initialize") {
    network.Record(method);  // Its arguments hold the application's key.
    return {};
  }
  network.Record(method, Json::Array(arguments));
  if (method == "Login") {
    network.LogIn([this](Outcome outcome) {
      if (outcome == Outcome::Success) return Send("OnSuccess_Login", network.UserId());
      Send("OnError_Login", outcome == Outcome::Cancel ? "Canceled" : "Access denied");
    });
  } else if (method == "Logout") {
    network.LogOut();
  } else if (method == "WallPost") {
    Answer("WallPost", 1);
  } else if (method == "SendRequest") {
    // Request runs only if the network can answer, because it may change state: "groups.join"
    // stores a membership.
    Answer("SendRequest", network.CanAnswer() ? Request(arguments.at(0).AsText(), Named(arguments.at(1))) : Json());
  } else if (!InvokeOwn(method, arguments)) {
    throw Error("The plugin has no method {}", method);
  }
  return {};
}

void SandboxPlugin::Answer(const std::string& subject, const Json& reply) {
  // Whether there is an answer is settled at the call. The subject and the reply are captured as
  // copies, since the references may be gone when the callback runs.
  network.sandbox.Later([=, this, answered = network.CanAnswer() && reply.exists()] {
    answered ? Send("OnSuccess_" + subject, reply.Compact()) : Send("OnError_" + subject, "The request failed");
  });
}

void SandboxPlugin::Send(const std::string& method, const std::string& payload) {
  Call(bridge.deliver, PluginMessage{receiver, method, payload});
}

bool SandboxVkPlugin::InvokeOwn(const std::string& method, const Json::Items& arguments) {
  if (method == "SendAppNotification") {
    SendNotification(arguments.at(1).AsText());
  } else if (method == "GetFriendsList") {
    Json friends = Json::Array();
    for (const SandboxFriend& person : kSandboxFriends) {
      // "request" lists the friends who play; any other value lists those who do not.
      if (person.plays() == (arguments.at(3) == "request")) friends.Push(DescribeForVk(person));
    }
    Answer("GetFriendsList", VkReply(Json::Object({{"count", friends.size()}, {"items", friends}})));
  } else {
    return false;
  }
  return true;
}

// Friends are written to one by one. One "Send" or "Cancel" stands for the whole run of them, unless more is scripted.
void SandboxVkPlugin::SendNotification(const std::string& message) {
  // `answering` is set only while AnswerNotification is sending, so finding it here means that the
  // game's handler is writing to the next friend. After "Send" for the first friend, the second
  // gets Success with no card. A failure is not carried over: the next friend goes through
  // ConfirmRequest again.
  if (answering && *answering != Outcome::Failure) {
    const Outcome outcome = network.sandbox.TakeScripted("invite").value_or(*answering);
    // Answering directly would nest the deliveries, and the inner one would reset `answering`
    // while the outer one still needs it.
    network.sandbox.Later([this, outcome] { AnswerNotification(outcome); });
  } else {
    network.ConfirmRequest(message, std::bind_front(&SandboxVkPlugin::AnswerNotification, this));
  }
}

void SandboxVkPlugin::AnswerNotification(Outcome outcome) {
  // Must be set before Send and cleared after it, since SendNotification reads it from within the
  // handler's call.
  answering = outcome;
  if (outcome == Outcome::Success) {
    Send("OnSuccess_SendNotification", "1");
  } else {
    Send("OnError_SendNotification",
         outcome == Outcome::Cancel ? R"({"ERROR":{"ErrorCode":-105}})" : "Access denied, code: 15");
  }
  answering.reset();
}

Json SandboxVkPlugin::Request(const std::string& name, const Json& params) {
  if (name == "users.get") return VkReply(Json::Array({DescribeForVk(kSandboxPlayer)}));
  if (name == "groups.isMember") {
    return VkReply(Json::Object({{"member", network.IsMember(params["group_id"].AsText()) ? 1 : 0}}));
  }
  // An unknown request returns an absent Json, which Answer turns into "OnError_SendRequest".
  if (name != "groups.join") return {};
  // Stored with the network's state, so a later "groups.isMember" for this group gives 1.
  network.Join(params["group_id"].AsText());
  return VkReply(1);
}

bool SandboxOkPlugin::InvokeOwn(const std::string& method, const Json::Items& arguments) {
  Json everyone = Json::Array(), playing = Json::Array();
  for (const SandboxFriend& person : kSandboxFriends) {
    everyone.Push(person.id);
    if (person.plays()) playing.Push(person.id);
  }
  if (method == "GetFriendsList") {
    // This reply is a bare array of ids, whereas the list of playing friends is wrapped in "uids".
    Answer(method, everyone);
  } else if (method == "GetAppFriendsList") {
    Answer(method, Json::Object({{"uids", playing}}));
  } else if (method == "SendAppNotification") {
    // The subject differs from the method's name: the game hears "OnSuccess_SendNotification",
    // without "App".
    SendToFriends("SendNotification", arguments);
  } else if (method == "SendAppInvite") {
    SendToFriends("SendInvite", arguments);
  } else {
    return false;
  }
  return true;
}

void SandboxOkPlugin::SendToFriends(const std::string& subject, const Json::Items& arguments) {
  const Json ids = Json::ArrayOf(Text::Split(arguments.at(1).AsText(), ","));
  network.ConfirmRequest(arguments.at(0).AsText(), [=, this](Outcome outcome) {
    // A cancel arrives under "OnSuccess_", so only its code tells it from a sent request.
    if (outcome == Outcome::Cancel) return Send("OnSuccess_" + subject, R"({"code":"CANCELLED"})");
    // Success echoes the ids that were asked for: "1,2" comes back as an array of "1" and "2".
    Answer(subject, outcome == Outcome::Success ? ids : Json());
  });
}

Json SandboxOkPlugin::Request(const std::string& name, const Json& params) {
  if (name == "users.getCurrentUser") {
    Json me = DescribeForOk(kSandboxPlayer);
    // The stored user id may differ from the made-up player's.
    me.Set("uid", network.UserId());
    return me;
  }
  if (name == "group.getUserGroupsByIds") return Json::Array();
  if (name != "users.getInfo") return {};
  Json profiles = Json::Array();
  for (const std::string& id : Text::Split(params["uids"].AsText(), ",")) {
    // Unknown ids are skipped, so there may be fewer profiles than ids.
    if (const SandboxFriend* person = FindSandboxFriend(id)) profiles.Push(DescribeForOk(*person));
  }
  return profiles;
}
