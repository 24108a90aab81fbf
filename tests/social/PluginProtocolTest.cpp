#include "app/Main.h"
#include "base/Lists.h"
#include "base/Text.h"
#include "levelscene/windows/ExtraMovesWindows.h"
#include "platform/PluginBridge.h"
#include "player/PlayerTest.h"
#include "social/friends/FriendsManager.h"
#include "social/ok/PlatformOK.h"
#include "social/vk/PlatformVK.h"

namespace {

// Stands in for both plugins: it notes every call, and the test answers as a plugin would, message by message.
class ScriptedPlugins : public PluginBridge {
public:
  struct Call {
    std::string plugin, method;
    Json args;
  };

  Json CallStatic(const std::string& pluginClass, const std::string& method, const Json::Items& arguments) override {
    if (method == "IsLoggedIn") return loggedIn;
    calls.push_back({Text::Contains(pluginClass, "vksdk") ? "vk" : "ok", method, Json::Array(arguments)});
    return {};
  }

  // The calls since the last look, as "plugin.Method".
  std::vector<std::string> Take() {
    std::vector<std::string> names;
    names.reserve(calls.size());
    for (const Call& call : calls) names.push_back(call.plugin + "." + call.method);
    seen.insert(seen.end(), calls.begin(), calls.end());
    calls.clear();
    return names;
  }

  bool loggedIn = false;
  std::vector<Call> calls, seen;
};

}  // namespace

class PluginProtocol : public TitleTest {
protected:
  void SetUp() override {
    TitleTest::SetUp();
    Tolerate("");  // The sandbox's server knows nothing of these players.
    previous = providedService<PluginBridge>;
    providedService<PluginBridge> = &plugins;
    // A later initialisation binds nothing again, but listens through this bridge.
    PlatformVK::Instance().Init({});
    PlatformOK::Instance().Init({});
    plugins.Take();
  }
  void TearDown() override {
    providedService<PluginBridge> = previous;
    TitleTest::TearDown();
  }

  void Vk(const std::string& method, const std::string& payload) {
    plugins.deliver({"VkSdkListiner", method, payload});
  }
  void Ok(const std::string& method, const std::string& payload) {
    plugins.deliver({"OkSdkListiner", method, payload});
  }
  const Json& LastArgs() const { return plugins.seen.back().args; }

  ScriptedPlugins plugins;
  PluginBridge* previous = nullptr;
};

// The whole VK sign-in, one plugin message at a time: the login, the profile, the friends, then the server's sync,
// which carries the friends who play and the offline progress.
TEST_F(PluginProtocol, AVkSignInAsksThePluginStepByStepAndEndsInTheSync) {
  Prefs().Set("local_0", FixedSave());
  UserData::instance().Init();
  UserData::instance().LoadFromSave(false);
  std::vector<std::string> outcome;
  PlatformVK::Instance().SignIn(
      [&](bool changed, const std::string& name) { outcome = {changed ? "changed" : "same", name}; },
      [&](bool) { outcome = {"failed"}; });
  ASSERT_THAT(plugins.Take(), testing::ElementsAre("vk.Login"));
  EXPECT_EQ(LastArgs().Compact(),
            R"([["friends","photos","offline","nohttps","wall","notify","notifications","groups"]])");
  plugins.loggedIn = true;
  Vk("OnSuccess_Login", "77");
  EXPECT_EQ(SettingsManager::GetSettingValue(SettingsManager::SETTINGS::platform), "vk");
  EXPECT_EQ(SettingsManager::GetId(), "77");
  ASSERT_THAT(plugins.Take(), testing::ElementsAre("vk.SendRequest"));
  EXPECT_EQ(LastArgs().Compact(), R"(["users.get",["fields","bdate,sex,photo_50,country"]])");
  Vk("OnSuccess_SendRequest", R"({"response":[{"id":77,"first_name":"Robin","last_name":"Ashby","sex":1}]})");

  ASSERT_THAT(plugins.Take(), testing::ElementsAre("vk.GetFriendsList"));
  EXPECT_EQ(LastArgs().Compact(), R"([1,1000,0,"request","name, photo_50, sex, has_mobile"])");
  Vk("OnSuccess_GetFriendsList",
     R"({"response":{"count":2,"items":[{"id":5,"first_name":"Ann"},{"id":6,"deactivated":"deleted"}]}})");
  EXPECT_EQ(Main::instance->saveBlock, true) << "the profile in memory is not yet this account's";

  Do("wait 1");
  EXPECT_THAT(outcome, testing::ElementsAre("changed", "vk"));
  const Json sync = ServerCalls(Do("journal")["journal"].items(), "mobile_sync/default").back();
  EXPECT_EQ(sync["pid"], Json("77"));
  EXPECT_EQ(sync["app_friends"], Json("5"));
  EXPECT_EQ(sync["level_statistics"], Json("[[1,1200,0],[2,900,0]]"));
  EXPECT_EQ(UserData::instance().firstName, "Robin");
  EXPECT_EQ(SettingsManager::GetSettingValue(SettingsManager::SETTINGS::isSynchronized), "true");
  EXPECT_EQ(Main::instance->saveBlock, false);
}

// A message that the game cannot read, at any step of the sign-in, only costs what it carried: the chain goes on to
// the sync, and saving is on again afterwards.
TEST_F(PluginProtocol, AnUnreadableAnswerAtAnyStepOfTheSignInLetsItGoOn) {
  struct Case {
    const char* profile;
    const char* friends;
    int syncedFriends;
  };
  const Case cases[] = {
      {"<html>", R"({"response":{"count":1,"items":[{"id":5}]}})", 1},
      {R"({"response":"none"})", "{", 0},
      {R"([1,2])", R"({"response":{"count":3,"items":"many"}})", 0},
      {R"({"response":[{"first_name":5}]})", R"({"response":{"count":"x","items":[7,{"id":5}]}})", 1},
  };
  for (const Case& step : cases) {
    SCOPED_TRACE(step.profile);
    plugins.loggedIn = false;
    bool done = false;
    PlatformVK::Instance().SignIn([&](bool, const std::string&) { done = true; }, [&](bool) { done = true; });
    plugins.loggedIn = true;
    Vk("OnSuccess_Login", "77");
    Vk("OnUnknown_Message", "whatever");
    Vk("OnSuccess_SendRequest", step.profile);
    Vk("OnSuccess_GetFriendsList", step.friends);
    EXPECT_THAT(plugins.Take(), testing::ElementsAre("vk.Login", "vk.SendRequest", "vk.GetFriendsList"));
    EXPECT_EQ(Count(FriendsManager::appFriendsForSync), step.syncedFriends);
    Do("wait 1");
    EXPECT_TRUE(done);
    EXPECT_EQ(Main::instance->saveBlock, false);
  }
}

// A refused or failed login answers the caller and changes no setting.
TEST_F(PluginProtocol, ARefusedLoginLeavesTheAccountAlone) {
  SignInAs("ok", "500");
  for (const char* answer : {"OnError_Login", "OnSuccess_Login"}) {
    SCOPED_TRACE(answer);
    std::vector<bool> failures;
    PlatformVK::Instance().SignIn([](bool, const std::string&) { FAIL() << "signed in"; },
                                  [&](bool isSyncError) { failures.push_back(isSyncError); });
    Vk(answer, answer == std::string("OnError_Login") ? "User canceled" : "not an id\n");
    EXPECT_THAT(failures, testing::ElementsAre(false));
    EXPECT_EQ(SettingsManager::GetSettingValue(SettingsManager::SETTINGS::platform), "ok");
    EXPECT_EQ(SettingsManager::GetId(), "500");
  }
}

// Outside a sign-in, a login that an operation needs must be the same player's: anyone else would have the profile in
// memory saved over their own.
TEST_F(PluginProtocol, ALoginInsideAnOperationAsSomeoneElseFailsIt) {
  SignInAs("vk", "77");
  std::vector<Json::Items> lists;
  PlatformVK::Instance().GetFriends([&](const Json::Items& friends) { lists.push_back(friends); });
  ASSERT_THAT(plugins.Take(), testing::ElementsAre("vk.Login"));
  Vk("OnSuccess_Login", "99");
  ASSERT_EQ(lists.size(), 1);
  EXPECT_TRUE(lists[0].empty());
  EXPECT_EQ(SettingsManager::GetId(), "77");
  EXPECT_THAT(plugins.Take(), testing::ElementsAre("vk.Logout"));

  PlatformVK::Instance().GetFriends([&](const Json::Items& friends) { lists.push_back(friends); });
  Vk("OnSuccess_Login", "77");
  Vk("OnSuccess_GetFriendsList", R"({"response":{"count":1,"items":[{"id":5}]}})");
  ASSERT_EQ(lists.size(), 2);
  EXPECT_EQ(lists[1].size(), 1);
}

// Friends are written to one at a time, a request to those who play and an invitation to the rest, and each answer
// decides one friend's result.
TEST_F(PluginProtocol, VkNotificationsGoOneFriendAtATime) {
  plugins.loggedIn = true;
  FriendsManager::appFriendsList = {std::make_shared<FriendData>(Json::Parse(R"({"platform_id":"A","level":2})"))};
  std::vector<SocialResponses> results;
  PlatformVK::Instance().Invite("Come!", {"A", "B", "C"}, [&](const SocialResponses& got) { results.push_back(got); });
  const std::pair<const char*, const char*> answers[] = {
      {"OnSuccess_SendNotification", "17"},
      {"OnError_SendNotification", R"({"ERROR":{"ErrorCode":-105}})"},
      {"OnError_SendNotification", "Access denied, code: 15"},
  };
  std::vector<std::string> types;
  for (const auto& [method, payload] : answers) {
    ASSERT_THAT(plugins.Take(), testing::ElementsAre("vk.SendAppNotification"));
    types.push_back(LastArgs()[0].AsText() + " " + LastArgs()[2].AsText());
    Vk(method, payload);
  }
  EXPECT_THAT(types, testing::ElementsAre("A request", "B invite", "C invite"));
  ASSERT_EQ(results.size(), 1);
  EXPECT_THAT(results[0], testing::ElementsAre(SocialResponse{"A", SocialResponseState::Success},
                                               SocialResponse{"B", SocialResponseState::Cancel},
                                               SocialResponse{"C", SocialResponseState::Fail}));
}

// While a sequence runs, another is refused, and its caller hears that every friend failed. The helper is idle again
// before it reports, so a caller may start the next sequence from its callback.
TEST_F(PluginProtocol, ABusyHelperAnswersAtOnceAndAFinishedOneTakesTheNextFromItsCallback) {
  Tolerate("already in progress");
  plugins.loggedIn = true;
  std::vector<SocialResponses> results;
  const auto note = [&](const SocialResponses& got) { results.push_back(got); };
  PlatformVK::Instance().Notification("Life?", {"A"}, [&](const SocialResponses& got) {
    note(got);
    PlatformVK::Instance().Notification("Again?", {"B"}, note);
  });
  PlatformVK::Instance().Notification("Life?", {"X", "Y"}, note);
  ASSERT_EQ(results.size(), 1);
  EXPECT_THAT(results[0], testing::ElementsAre(SocialResponse{"X", SocialResponseState::Fail},
                                               SocialResponse{"Y", SocialResponseState::Fail}));
  Vk("OnError_SendNotification", "");
  Vk("OnSuccess_SendNotification", "18");
  ASSERT_EQ(results.size(), 3);
  EXPECT_THAT(results[2], testing::ElementsAre(SocialResponse{"B", SocialResponseState::Success}));

  std::vector<bool> answers;
  PlatformVK::Instance().IsMemberGroup("1", "77", [&](bool member) { answers.push_back(member); });
  PlatformVK::Instance().JoinGroup("1", [&](bool joined) { answers.push_back(joined); });
  EXPECT_THAT(answers, testing::ElementsAre(false)) << "the join was refused, and said so";
  Vk("OnSuccess_SendRequest", R"({"response":{"member":1}})");
  EXPECT_THAT(answers, testing::ElementsAre(false, true));
}

// OK asks for the profiles of the friends who play a hundred at a time; a batch that fails ends the load with what
// has come, and the sign-in's sync still goes out.
TEST_F(PluginProtocol, OkLoadsProfilesInBatchesAndKeepsWhatCameBeforeAFailure) {
  plugins.loggedIn = true;
  SignInAs("ok", "77");
  Json ids = Json::Array();
  for (int i = 1; i <= 250; ++i) ids.Push(std::to_string(i));
  std::vector<Json::Items> lists;
  PlatformOK::Instance().GetFriends([&](const Json::Items& friends) { lists.push_back(friends); });
  ASSERT_THAT(plugins.Take(), testing::ElementsAre("ok.GetAppFriendsList"));
  Ok("OnSuccess_GetAppFriendsList", Json::Object({{"uids", ids}}).Compact());

  std::vector<int> batches;
  const auto batch = [&] {
    EXPECT_THAT(plugins.Take(), testing::ElementsAre("ok.SendRequest"));
    EXPECT_EQ(LastArgs()[0], Json("users.getInfo"));
    batches.push_back(Count(Text::Split(LastArgs()[1][1].AsText(), ",")));
    Json profiles = Json::Array();
    for (int i = 0; i < batches.back(); ++i) profiles.Push(Json::Object({{"uid", "p"}}));
    return profiles;
  };
  Ok("OnSuccess_SendRequest", Json::Object({{"result", batch().Compact()}}).Compact());
  batch();
  Ok("OnError_SendRequest", "PARAM : too many");
  EXPECT_THAT(batches, testing::ElementsAre(100, 100));
  ASSERT_EQ(lists.size(), 1);
  EXPECT_EQ(lists[0].size(), 100);

  PlatformOK::Instance().GetFriends([&](const Json::Items& friends) { lists.push_back(friends); });
  plugins.Take();
  Ok("OnSuccess_GetAppFriendsList", Json::Object({{"uids", ids}}).Compact());
  for (int i = 0; i < 3; ++i) Ok("OnSuccess_SendRequest", batch().Compact());
  EXPECT_THAT(batches, testing::ElementsAre(100, 100, 100, 100, 50));
  EXPECT_EQ(lists.back().size(), 250);
}

// The results of one request to several friends, read from every form that the plugin answers in.
TEST_F(PluginProtocol, OkReadsWhoWasReachedFromEachFormOfAnswer) {
  plugins.loggedIn = true;
  using State = SocialResponseState;
  struct Case {
    const char* method;
    const char* payload;
    std::vector<State> states;
  };
  const Case cases[] = {
      {"OnSuccess_SendNotification", R"(["a","b"])", {State::Success, State::Success, State::Fail}},
      {"OnSuccess_SendNotification",
       R"({"code":"OK","selected":"[\"c\"]"})",
       {State::Fail, State::Fail, State::Success}},
      {"OnSuccess_SendNotification", R"({"code":"CANCELLED"})", {State::Cancel, State::Cancel, State::Cancel}},
      {"OnSuccess_SendNotification", "not json", {State::Fail, State::Fail, State::Fail}},
      {"OnSuccess_SendNotification", R"({"selected":["a"]})", {State::Fail, State::Fail, State::Fail}},
      {"OnError_SendNotification", "User CANCELLED the dialog", {State::Cancel, State::Cancel, State::Cancel}},
      {"OnError_SendNotification", "Network down", {State::Fail, State::Fail, State::Fail}},
  };
  for (const Case& answer : cases) {
    SCOPED_TRACE(answer.payload);
    std::vector<State> states;
    PlatformOK::Instance().Notification("Hi", {"a", "b", "c"}, [&](const SocialResponses& got) {
      for (const SocialResponse& response : got) states.push_back(response.state);
    });
    ASSERT_THAT(plugins.Take(), testing::ElementsAre("ok.SendAppNotification"));
    EXPECT_EQ(LastArgs()[1], Json("a,b,c"));
    Ok(answer.method, answer.payload);
    EXPECT_EQ(states, answer.states);
  }
  bool member = false;
  for (const char* reply : {R"({"result":"[]"})", R"([{"status":"MODERATOR"}])", "oops"}) {
    PlatformOK::Instance().IsMemberGroup("g", "77", [&](bool answer) { member = answer; });
    Ok("OnSuccess_SendRequest", reply);
    EXPECT_EQ(member, reply[0] == '[') << reply;
  }
}

// A friend asked for help on OK gets a request, unless the game means to invite them.
TEST_F(PluginProtocol, OkAsksFriendsWithARequestUnlessInvitingThem) {
  SignInAs("ok", "77");
  plugins.loggedIn = true;
  for (const auto& [invite, call] : {std::pair(false, "ok.SendAppNotification"), std::pair(true, "ok.SendAppInvite")}) {
    FreeMovesWindowController::AskFriends("Hi", {"a"}, invite, {});
    EXPECT_THAT(plugins.Take(), testing::ElementsAre(call)) << invite;
    Ok(invite ? "OnError_SendInvite" : "OnError_SendNotification", "Network down");
  }
}
