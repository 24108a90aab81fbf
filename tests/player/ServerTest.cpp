#include <chrono>
#include <functional>
#include <future>
#include <thread>

#include "PlayerTest.h"
#include "app/Main.h"
#include "app/native/DeviceInfo.h"
#include "app/settings/SharedPrefs.h"
#include "base/Text.h"
#include "player/server/RequestSync.h"
#include "player/server/Requests.h"
#include "player/server/Server.h"
#include "social/friends/FriendData.h"
#include "social/friends/FriendsManager.h"
#include "social/platforms/PlatformCurrent.h"

using namespace QVSAPI;

namespace {

std::vector<std::string> NamesOf(const Query& query) {
  std::vector<std::string> names;
  for (const auto& [name, value] : query.GetForm().fields) names.push_back(name);
  return names;
}

// What came back to a request's callback.
struct Answers {
  std::vector<std::pair<ResponseStatus, std::string>> heard;

  Request::Callback Callback() {
    return [this](ResponseStatus status, const std::string& text) { heard.emplace_back(status, text); };
  }
};

}  // namespace

TEST(GameServerQuery, CleansEveryValueAndKeepsTheFirstOfAName) {
  Query query;
  query.Add("name", "John Smith\r\n");
  query.Add("firm", "a&b");
  query.Add("pid", "1");
  query.Add("pid", "2");
  query.Add("empty", "");
  EXPECT_EQ(query.GetString(), "?name=JohnSmith&firm=a%26b&pid=1&empty=");
  EXPECT_EQ(query.GetForm().Encode(), "name=JohnSmith&firm=a%2526b&pid=1&empty=");
  EXPECT_EQ(Query().GetString(), "?");
}

// The device's own id and the clock are fixed, so the signature is known.
class SignedRequests : public TitleTest {
protected:
  void Configure(Options& options) override {
    options.configFile = scratch.path / "config.json";
    Files::Write(options.configFile, R"({"device": {"uniqueIdentifier": "old1"}})");
  }

  void SetClock(double utc) { driver->platform.clock.utc = utc - driver->platform.clock.Uptime(); }
};

TEST_F(SignedRequests, AreSignedWithThePlayersKeyAndGoToTheirBackend) {
  SignInAs("vk", "77");
  SharedPrefs::SetUniqueId("dev1");
  UserData::instance().session = 0;
  SetClock(1700000000);
  const Query version = RequestSettings::GetVersion();
  EXPECT_THAT(NamesOf(version), testing::ElementsAre("method", "action", "platform", "format", "device_id",
                                                     "old_device_id", "v", "time", "sig"));
  EXPECT_EQ(version.GetForm().Get("sig"), "c130bd963c113b084e496ce48faad020");

  UserData::instance().session = 3;
  EXPECT_THAT(NamesOf(RequestSettings::GetVersion()), testing::Contains("session"));
  EXPECT_EQ(NamesOf(RequestSettings::GetVersion())[4], "session") << "right after the format";

  Answers version_, outrun;
  RequestSettings::CheckVersion(version_.Callback());
  RequestFriends::GetOutrun(4, 1000, outrun.Callback());
  Do("until /errors []\nwait 0.5");
  ASSERT_EQ(version_.heard.size(), 1);
  ASSERT_EQ(outrun.heard.size(), 1);
  const std::vector<Json> journal = Do("journal")["journal"].items();
  EXPECT_EQ(ServerCalls(journal, "mobile_settings/get_app_version").back()["host"], Json("game-fb.sandbox.invalid"));
  EXPECT_EQ(ServerCalls(journal, "mobile_contacts/previous_score").back()["host"], Json("game-vk.sandbox.invalid"));
  EXPECT_FALSE(Json::Parse(version_.heard[0].second).Path("response/error").exists());
  EXPECT_FALSE(Text::Contains(Files::Read(Service<Sandbox>().folder / "journal.jsonl"), std::string(32, 'v')))
      << "no key is written down";
}

TEST_F(SignedRequests, AWrongSignatureIsRefused) {
  Query query = RequestSettings::GetVersion();
  Form tampered = query.GetForm();
  tampered.fields.back().second = std::string(32, '0');
  Query forged;
  for (const auto& [name, value] : tampered.fields) forged.Add(name, value);
  Answers answers;
  Main::instance->server->SendRequest(forged, answers.Callback());
  Do("wait 0.5");
  ASSERT_EQ(answers.heard.size(), 1);
  EXPECT_EQ(answers.heard[0].first, ResponseStatus::READY);
  EXPECT_EQ(Json::Parse(answers.heard[0].second).Path("response/error"), Json("Wrong signature"));
}

TEST_F(SignedRequests, TimeOutAfterTwentyWholeSecondsAndAreNotRetried) {
  Answers answers;
  Do("reply mobile_settings/get_app_version silent");
  RequestSettings::CheckVersion(answers.Callback());
  Do("wait 20.5");
  EXPECT_THAT(answers.heard, testing::IsEmpty());
  Do("wait 1");
  ASSERT_EQ(answers.heard.size(), 1);
  EXPECT_EQ(answers.heard[0].first, ResponseStatus::ERROR);
  const std::vector<Json> journal = Do("journal")["journal"].items();
  EXPECT_EQ(ServerCalls(journal, "mobile_settings/get_app_version").size(), 1);
}

// Offline nothing goes out. A request whose caller has just tested the network is dropped unanswered; one that a flow
// waits for (a merged sync, the contacts, whatever waited for the device id) fails once, on a later frame.
TEST_F(SignedRequests, OfflineOnlyTheRequestsThatWaitHearOfIt) {
  Tolerate("LogSend response Error");
  Tolerate("Request Failed");  // A failed sync, as the game logs it.
  const auto serverCalls = [&] {
    const std::vector<Json> journal = Do("journal")["journal"].items();
    return std::ranges::count(journal, Json("server"), [](const Json& line) { return line["service"]; });
  };
  Answers version, rating, top, win, contacts, merged, waited;
  Do("network off");
  Do("wait 6");  // The game learns of it at its next ping.
  ASSERT_FALSE(DeviceInfo::IsNetworkAvailable());
  const auto before = serverCalls();
  RequestSettings::CheckVersion(version.Callback());
  RequestDailyBonus::GetRatingInfo("77", rating.Callback());
  RequestFriends::GetTop("4", top.Callback());  // The device id is known, so nothing waits for it.
  RequestSync::Default("local", "0", win.Callback(), true);
  RequestFriends::Get(contacts.Callback());
  RequestSync::Default("local", "0", merged.Callback(), false);
  for (const Answers* answers : {&version, &rating, &top, &win, &contacts, &merged}) {
    EXPECT_THAT(answers->heard, testing::IsEmpty()) << "not at once";
  }
  Do("wait 1");
  for (const Answers* answers : {&contacts, &merged}) {
    ASSERT_EQ(answers->heard.size(), 1);
    EXPECT_EQ(answers->heard[0].first, ResponseStatus::ERROR);
  }
  EXPECT_EQ(serverCalls(), before) << "nothing went out";

  // Asked while the device id is being fetched, from a server that never answers: the link drops before the fetch
  // times out, and what waited for it fails.
  Do("network on\nwait 6");
  SharedPrefs::ClearSave();
  SharedPrefs::SetUniqueId("");
  Do("reply mobile_sync/default silent");
  RequestFriends::GetTop("5", waited.Callback());
  ASSERT_TRUE(SharedPrefs::isInvoked);
  Do("network off\nwait 20");
  EXPECT_THAT(waited.heard, testing::IsEmpty());
  Do("wait 2");
  ASSERT_EQ(waited.heard.size(), 1);
  EXPECT_EQ(waited.heard[0].first, ResponseStatus::ERROR);
  for (const Answers* answers : {&version, &rating, &top, &win}) EXPECT_THAT(answers->heard, testing::IsEmpty());
  for (const Answers* answers : {&contacts, &merged}) EXPECT_EQ(answers->heard.size(), 1);
}

// A sync that the network kept from going out fails to the flow that waits for it, but the log reports no failed
// request: here a merged one that waited for the device id while a silent server held the fetch, and the link dropped.
// The fetch itself went out and timed out, and only it is logged.
TEST_F(SignedRequests, ASyncThatNeverWentOutIsNotLoggedAsFailed) {
  Tolerate("Request Failed");  // Each is read below.
  SharedPrefs::ClearSave();
  SharedPrefs::SetUniqueId("");
  Do("reply mobile_sync/default silent");
  Answers merged;
  RequestFriends::GetTop("5", nullptr);
  ASSERT_TRUE(SharedPrefs::isInvoked);
  RequestSync::Default("local", "0", merged.Callback(), false);
  Do("network off\nwait 22");
  ASSERT_EQ(merged.heard.size(), 1);
  EXPECT_EQ(merged.heard[0].first, ResponseStatus::ERROR);
  std::vector<std::string> failed;
  const Json errors = State("/errors");
  for (const Json& error : errors.items()) {
    if (Text::Contains(error.AsText(), "Request Failed")) failed.push_back(error.AsText());
  }
  ASSERT_EQ(failed.size(), 1) << "the sync that never went out was logged as failed";
  EXPECT_TRUE(Text::Contains(failed[0], "no_response=1")) << "the fetch";
}

// A player who played offline signs in: the sync carries the device's progress to the new account.
TEST_F(OfflineTitle, TheFirstSocialSyncCarriesTheOfflineProgress) {
  Json save = Json::Parse(FixedSave());
  save.Edit("money").Set("currency", "300");
  Prefs().Set("local_0", save.Indented());
  SignInAs("vk", "77");
  UserData& user = UserData::instance();
  user.firstName = "Anna Maria&Co";
  user.avatar.clear();

  const Form sync = RequestSync::GetDefaultQuery("vk", "77", false).GetForm();
  EXPECT_EQ(sync.Get("currency"), "300");
  EXPECT_EQ(sync.Get("chest"), "[3,7]");
  EXPECT_EQ(sync.Get("level_statistics"), "[[1,1200,0],[2,900,0]]");
  EXPECT_EQ(sync.Get("local"), "0");
  EXPECT_EQ(sync.Get("pid"), "77");
  EXPECT_EQ(sync.Get("no_response"), "0");
  EXPECT_EQ(Form::Decode(sync.Encode()).Get("first_name"), "AnnaMaria%26Co");
  EXPECT_FALSE(sync.Has("avatar_info"));
  EXPECT_EQ(SettingsManager::GetSettingValue(SettingsManager::SETTINGS::synchronizedAccount), "local_0")
      << "the account moves only when a merged sync has succeeded";

  // Wins that wait for the server: a win's own sync sends them alone, a merged sync the whole list.
  user.levelStatistics.AddCompletionResult(UsualLevel(2), 1000);
  user.levelStatistics.AddCompletionResult(UsualLevel(2), 700);
  const int two = UsualLevel(2).id;
  EXPECT_EQ(RequestSync::GetDefaultQuery("vk", "77", true).GetForm().Get("level_statistics"),
            fmt::format("[[{0},1000,0],[{0},1000,0]]", two));
  EXPECT_EQ(RequestSync::GetDefaultQuery("vk", "77", false).GetForm().Get("level_statistics"),
            "[[1,1200,0],[2,900,0]]");

  // While the carry-over has not yet succeeded, what the device holds for the account signed in goes too: the merged
  // reply replaces the device's results, and the wins of that account may have reached the server by no other way.
  Json own = Json::Parse(FixedSave());
  own.Edit("statistics").Set("chest", "9");
  own.Edit("statistics").Edit("level").Erase("1");
  own.Edit("statistics").Edit("level").Edit("2").Set("bestScore", 3000);
  Prefs().Set("vk_77", own.Indented());
  const Form joined = RequestSync::GetDefaultQuery("vk", "77", false).GetForm();
  EXPECT_EQ(joined.Get("level_statistics"), "[[1,1200,0],[2,900,0],[2,3000,0]]");
  EXPECT_EQ(joined.Get("chest"), "[3,7,9]");
  EXPECT_EQ(joined.Get("currency"), "300") << "the coins are the local account's alone";

  user.avatar = "https://pictures.sandbox.invalid/a b.png";
  EXPECT_EQ(RequestSync::GetDefaultQuery("vk", "77", false).GetForm().Get("avatar_info"),
            R"([{"link":"https://pictures.sandbox.invalid/ab.png","size":"50","square":"1"}])");
}

// Whatever goes wrong with the reply, the sync ends in its failure path and leaves the profile as it was.
TEST_F(TitleTest, ABadSyncReplyEndsInTheFailurePathWithTheProfileUnchanged) {
  Tolerate("Request Failed");
  Tolerate("Can't parse");  // The adverts read every sync reply as well.
  UserData& user = UserData::instance();
  user.levelStatistics.AddCompletionResult(UsualLevel(1), 5000);
  user.money.AddCount(CurrencyLibrary::kCoinName, 77);
  user.Save(false);
  const std::string before = user.MakeJsonData();

  const std::pair<const char*, const char*> replies[] = {
      {"silent", ""},
      {"500", "Internal error"},
      {"200", R"({"response": {"data": {"user": {"uid": "1", "add_cur)"},
      {"200", "<html>Bad gateway</html>"},
      {"200", R"({"response": []})"},
      {"200", R"({"response": {"data": {"user": []}}})"},
      {"200", R"({"response": {"data": []}})"},
      {"200", R"({"response": {"error": "Wrong signature", "data": {"user": {"add_currency": "500"}}}})"},
  };
  for (const auto& [status, body] : replies) {
    SCOPED_TRACE(body);
    int failures = 0, successes = 0;
    Do(fmt::format("reply mobile_sync/default {} {}", status, body));
    PlatformCurrent::Sync([&](bool, const std::string&) { ++successes; }, [&](bool) { ++failures; });
    Do("wait 22");
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(user.MakeJsonData(), before);
    EXPECT_EQ(State("/busy"), Json(false));
  }
}

// The offline progress moves to the social account only once the server has taken it.
TEST_F(TitleTest, TheOfflineProgressMovesOverWhenTheServerHasTakenIt) {
  Tolerate("Request Failed");
  Json save = Json::Parse(FixedSave());
  save.Edit("money").Set("currency", "300");
  Prefs().Set("local_0", save.Indented());
  SignInAs("vk", "77");
  UserData& user = UserData::instance();
  user.Init();
  const auto sync = [&] {
    int failures = 0;
    PlatformCurrent::Sync([](bool, const std::string&) {}, [&](bool) { ++failures; });
    Do("wait 1");
    return failures;
  };

  Do("reply mobile_sync/default 500 Internal error");
  EXPECT_EQ(sync(), 1);
  const auto account = [] { return SettingsManager::GetSettingValue(SettingsManager::SETTINGS::synchronizedAccount); };
  EXPECT_EQ(account(), "local_0");

  EXPECT_EQ(sync(), 0);
  const std::vector<Json> syncs = ServerCalls(Do("journal")["journal"].items(), "mobile_sync/default");
  ASSERT_FALSE(syncs.empty());
  EXPECT_EQ(syncs.back()["currency"], Json("300"));
  EXPECT_EQ(syncs.back()["chest"], Json("[3,7]"));
  EXPECT_EQ(syncs.back()["level_statistics"], Json("[[1,1200,0],[2,900,0]]"));
  EXPECT_EQ(account(), "vk_77");
  EXPECT_EQ(user.money.coins(), 160 + 140 + 250) << "the server pays what the device had beyond a new player's coins";
  EXPECT_EQ(user.levelStatistics.GetStatistics(2)->bestScore, 900);
  EXPECT_EQ(Json::Parse(Prefs().Get("vk_77"))["money"]["currency"], Json("550"));
}

// What the server owes a new account is told in every reply that the game merges until a request shows that the game
// has kept one: a sync that brings the account's own coins in place of those carried over, or a request that names the
// account by the uid that only a merged reply gives.
TEST_F(TitleTest, TheSandboxServerTellsANewAccountWhatItIsOwedUntilTheGameHasKeptIt) {
  Json save = Json::Parse(FixedSave());
  save.Edit("money").Set("currency", "300");
  Prefs().Set("local_0", save.Indented());
  const auto userOf = [&](const std::string& id, bool noResponse) {
    Answers answers;
    RequestSync::Default("vk", id, answers.Callback(), noResponse);
    Do("wait 1");
    if (answers.heard.size() != 1) throw Error("{} answers", answers.heard.size());
    return Json::Parse(answers.heard[0].second).Path("response/data/user");
  };
  const auto carriedFrom = [](const std::string& account) {
    SettingsManager::SetSettingValue(SettingsManager::SETTINGS::synchronizedAccount, account);
  };
  const std::pair<std::string, std::function<void(const std::string&, const Json&)>> keptBy[] = {
      {"77",
       [&](const std::string& id, const Json&) {
         Json own = save;
         own.Edit("money").Set("currency", "550");
         Prefs().Set("vk_" + id, own.Indented());
         carriedFrom("vk_" + id);
         EXPECT_EQ(userOf(id, false)["just_registered"], Json(false));
       }},
      {"78",
       [&](const std::string&, const Json& user) {
         UserData::instance().uid = user["uid"].AsText();
         RequestVirality::Get(nullptr);
         Do("wait 1");
       }},
  };
  for (const auto& [id, keep] : keptBy) {
    SCOPED_TRACE(id);
    SignInAs("vk", id);
    carriedFrom("local_0");
    const Json unmerged = userOf(id, true);
    EXPECT_FALSE(unmerged.Has("add_currency"));
    EXPECT_TRUE(unmerged.Has("device_id"));

    const Json first = userOf(id, false);
    EXPECT_EQ(first["add_currency"], Json("140"));
    EXPECT_EQ(first["just_registered"], Json(true));
    EXPECT_EQ(first["platform_id"], Json(id));
    EXPECT_EQ(first.Path("statistics/level").Compact(), "[[1,1200,0],[2,900,0]]");

    // The game was killed before it had saved the reply, and carries the same progress over again.
    const Json again = userOf(id, false);
    EXPECT_EQ(again["add_currency"], Json("140"));
    EXPECT_EQ(again["just_registered"], Json(true));
    EXPECT_EQ(again["uid"], first["uid"]);
    EXPECT_EQ(again["session_count"].AsInt(), first["session_count"].AsInt() + 1);

    keep(id, first);
    carriedFrom("local_0");
    const Json settled = userOf(id, false);
    EXPECT_FALSE(settled.Has("add_currency"));
    EXPECT_EQ(settled["just_registered"], Json(false));
  }
}

// The server works on a machine of its own, as a real one does: the frame that sends a request waits for none of its
// work, requests are answered in the order they were sent, and the server finishes what it was sent whatever becomes
// of the game (the driver's kill settles it first).
TEST_F(TitleTest, TheSandboxServerWorksOffTheFrameAndInOrder) {
  const auto state = [] { return Files::TryRead(Service<Sandbox>().folder / "server.json").value_or(""); };
  Service<Sandbox>().Settle();
  std::promise<void> gate;
  Service<Sandbox>().OnServer([held = gate.get_future()] { held.wait(); });
  const std::string before = state();
  Answers first, second;
  RequestSync::Default("local", "0", first.Callback(), false);
  RequestSync::Default("local", "0", second.Callback(), false);
  EXPECT_EQ(state(), before) << "the frame that sent them waited for the server";
  const std::jthread opener([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    gate.set_value();
  });
  Service<Sandbox>().Settle();
  EXPECT_NE(state(), before) << "settled before the server had written its state";

  Do("wait 1");
  ASSERT_EQ(first.heard.size(), 1);
  ASSERT_EQ(second.heard.size(), 1);
  const auto sessions = [](const Answers& answers) {
    return Json::Parse(answers.heard[0].second).Path("response/data/user/session_count").AsInt();
  };
  EXPECT_EQ(sessions(second), sessions(first) + 1);
}

// A level's top holds the three friends with the best scores; the friend that a score has just overtaken may come from
// below them.
TEST_F(TitleTest, TheSandboxServersTopHoldsTheBestThreeFriends) {
  SignInAs("vk", "77");
  const auto data = [&](const std::function<void(Request::Callback)>& ask) {
    Answers answers;
    ask(answers.Callback());
    Do("wait 1");
    if (answers.heard.size() != 1) throw Error("{} answers", answers.heard.size());
    return Json::Parse(answers.heard[0].second).Path("response/data");
  };
  const Json top = data([](Request::Callback callback) { RequestFriends::GetTop("1", std::move(callback)); });
  ASSERT_EQ(top.size(), 3u);
  EXPECT_GE(top[0]["point"].AsInt(), top[1]["point"].AsInt());
  EXPECT_GE(top[1]["point"].AsInt(), top[2]["point"].AsInt());
  const int third = top[2]["point"].AsInt();
  const Json below =
      data([&](Request::Callback callback) { RequestFriends::GetOutrun(1, third, std::move(callback)); });
  EXPECT_LT(below["point"].AsInt(), third);
  for (const Json& entry : top.items()) EXPECT_NE(entry["pid"], below["pid"]);
}

// Progress of the wrong shape is refused, like any other bad request, and changes nothing on the server.
TEST_F(TitleTest, TheSandboxServerRefusesProgressOfTheWrongShape) {
  const std::pair<const char*, const char*> fields[] = {
      {"level_statistics", "[5]"},         {"level_statistics", R"([[1,"many",0]])"},
      {"level_statistics", "[[1,2]]"},     {"level_statistics", R"([{"level":1}])"},
      {"level_statistics", "[[1,2.5,0]]"}, {"chest", R"(["x"])"},
  };
  for (const auto& [field, value] : fields) {
    SCOPED_TRACE(value);
    const Query sync = RequestSync::GetDefaultQuery("local", "0", false);
    Query query;
    for (const auto& [name, given] : sync.GetForm().fields) {
      if (name == "format") break;
      query.Add(name, name == field ? value : given);
    }
    Request::AddRequiredFieids(query);
    Answers answers;
    Main::instance->server->SendRequest(query, answers.Callback());
    Do("wait 0.5");
    ASSERT_EQ(answers.heard.size(), 1);
    EXPECT_EQ(answers.heard[0].first, ResponseStatus::READY);
    EXPECT_TRUE(Json::TryParse(answers.heard[0].second).Path("response/error").IsText());
  }
}

// After a log-out the local account is the one synchronised again, so what is played then reaches the next account
// that signs in.
TEST_F(TitleTest, ProgressAfterALogOutReachesTheNextAccount) {
  Prefs().Set("local_0", FixedSave());
  UserData& user = UserData::instance();
  const auto syncAs = [&](const char* platform, const char* id) {
    SignInAs(platform, id);
    user.Init();
    int failures = 0;
    PlatformCurrent::Sync([](bool, const std::string&) {}, [&](bool) { ++failures; });
    Do("wait 1");
    EXPECT_EQ(failures, 0);
    return SettingsManager::GetSettingValue(SettingsManager::SETTINGS::synchronizedAccount);
  };
  EXPECT_EQ(syncAs("vk", "77"), "vk_77");
  EXPECT_EQ(syncAs("local", "0"), "local_0");

  Do("network off\nwait 6");
  user.LoadFromSave(false);
  user.levelStatistics.AddCompletionResult(UsualLevel(2), 5000);
  user.Save(false);
  Do("network on\nwait 6");

  EXPECT_EQ(syncAs("ok", "5"), "ok_5");
  const std::vector<Json> syncs = ServerCalls(Do("journal")["journal"].items(), "mobile_sync/default");
  ASSERT_FALSE(syncs.empty());
  EXPECT_EQ(syncs.back()["pid"], Json("5"));
  EXPECT_EQ(syncs.back()["level_statistics"], Json("[[1,1200,0],[2,5000,0]]"));
  EXPECT_EQ(user.levelStatistics.GetStatistics(UsualLevel(2).id)->bestScore, 5000);
}

// A platform that the game does not know leaves the sync on the backend that the last request used.
TEST_F(TitleTest, ASyncOnAnUnknownPlatformKeepsTheBackend) {
  Main::instance->server->SetSocialType(SocialType::VK);
  SignInAs("xx", "1");
  Answers answers;
  RequestSync::Default("xx", "1", answers.Callback(), true);
  Do("wait 1");
  const std::vector<Json> syncs = ServerCalls(Do("journal")["journal"].items(), "mobile_sync/default");
  ASSERT_FALSE(syncs.empty());
  EXPECT_EQ(syncs.back()["host"], Json("game-vk.sandbox.invalid"));
}

// What each module sends before the common tail: the server reads its fields by these names, in this order.
TEST_F(SignedRequests, EachModuleSendsItsOwnFieldsFirst) {
  UserData::instance().uid = "u9";
  const std::pair<Query, const char*> cases[] = {
      {RequestDailyBonus::GetDailyBonusQuery("77"), "method=mobile_daily_bonus&action=get&pid=77"},
      {RequestDailyBonus::GetTaskDataQuery("77", "[[3,1]]"),
       "method=mobile_daily_bonus&action=set&pid=77&data=[[3,1]]"},
      {RequestDailyBonus::GetDropStatusQuery("77", "[5]"), "method=mobile_daily_bonus&action=set&pid=77&drop=[5]"},
      {RequestDailyBonus::GetRatingQuery("77"), "method=mobile_daily_bonus&action=top&pid=77"},
      {RequestFriends::GetGetQuery("77"), "method=mobile_contacts&action=get&pid=77"},
      {RequestFriends::GetTopQuery("77", "4"), "method=mobile_contacts&action=top&pid=77&level=4"},
      {RequestFriends::GetOutrunQuery("77", 4, 900),
       "method=mobile_contacts&action=previous_score&pid=77&level=4&point=900"},
      {RequestMarket::GetDailyBonusQuery("u9"), "method=mobile_market&action=daily_bonus&uid=u9"},
      {RequestMarket::GetWeeklyBonusQuery("u9"), "method=mobile_market&action=weekly_bonus&uid=u9"},
      {RequestSettings::GetVersion(), "method=mobile_settings&action=get_app_version&platform=and"},
      {RequestVirality::GetAskLifeQuery("u9", "1,2"),
       "method=mobile_virality&action=ask_life&virality_id=1&uid=u9&pids=1,2"},
      {RequestVirality::GetGiveLifeQuery("u9", "1"),
       "method=mobile_virality&action=give_life&virality_id=20&uid=u9&pids=1"},
      {RequestVirality::GetAskKeysQuery("u9", "1", 3),
       "method=mobile_virality&action=ask_unlock&uid=u9&pids=1&zone_id=3"},
      {RequestVirality::GetQuery("u9"), "method=mobile_virality&action=get&uid=u9"},
      {RequestVirality::PostQuery("u9", RequestVirality::ACTION_ACCEPT, "11,12"),
       "method=mobile_virality&action=accept&uid=u9&ids=11,12"},
      {RequestVirality::SetFilterQuery("u9", RequestVirality::ACTION_SET_FILTER, FilterType::APP_FRIEND, "1"),
       "method=mobile_virality&action=set_filter&uid=u9&id_filter=2&success=yes&pids=1"},
      {RequestVirality::GetFilterQuery("u9", RequestVirality::ACTION_GET_FILTER, FilterType::NOT_APP_FRIEND, "", 1),
       "method=mobile_virality&action=get_filter&uid=u9&offline_pids=&id_filter=1&count=1"},
  };
  for (const auto& [query, fields] : cases) {
    const std::string sent = query.GetString();
    EXPECT_EQ(sent.substr(1, sent.find("&format=") - 1), fields);
  }

  // The filter lists every friend, and the mailbox's answers every message, joined by commas.
  FriendsManager::friendsList.clear();
  RequestVirality::GetFilter(FilterType::APP_FRIEND, 1, nullptr);
  for (const char* id : {"501", "502"}) {
    FriendsManager::friendsList.push_back(
        std::make_shared<FriendData>(Json::Object({{"level", 1}, {"platform_id", id}})));
  }
  RequestVirality::GetFilter(FilterType::APP_FRIEND, 1, nullptr);
  RequestVirality::Accept("11,12", nullptr);
  Do("wait 0.5");
  const std::vector<Json> journal = Do("journal")["journal"].items();
  const std::vector<Json> filters = ServerCalls(journal, "mobile_virality/get_filter");
  ASSERT_GE(filters.size(), 2);
  EXPECT_EQ(filters[filters.size() - 2]["offline_pids"], Json(""));
  EXPECT_EQ(filters.back()["offline_pids"], Json("501,502"));
  EXPECT_EQ(ServerCalls(journal, "mobile_virality/accept").back()["ids"], Json("11,12"));
}

// A device without an id takes the first one that a reply names, and keeps it.
TEST_F(SignedRequests, ADeviceWithoutAnIdTakesTheOneAReplyNames) {
  SharedPrefs::SetUniqueId("");
  Server::TryParseUniqueId("not json");
  Server::TryParseUniqueId(R"({"response": {"data": {"user": {"device_id": ""}}}})");
  EXPECT_EQ(SharedPrefs::UniqueId(), "");
  Server::TryParseUniqueId(R"({"response": {"data": {"user": {"device_id": "d7"}}}})");
  EXPECT_EQ(SharedPrefs::UniqueId(), "d7");
  EXPECT_EQ(Prefs().Get("uniqueId"), "d7");
  Server::TryParseUniqueId(R"({"response": {"data": {"user": {"device_id": "d8"}}}})");
  EXPECT_EQ(SharedPrefs::UniqueId(), "d7");

  // The daily quests' rating does not wait for an id.
  SharedPrefs::SetUniqueId("");
  RequestDailyBonus::GetRatingInfo("77", nullptr);
  Do("wait 0.5");
  EXPECT_EQ(ServerCalls(Do("journal")["journal"].items(), "mobile_daily_bonus/top").back()["device_id"], Json(""));
}

TEST(SyncReplyAddresses, NameTheirLibraryZoneAndLanguage) {
  const std::string library = "https://cdn.example/lib_42_en_1.zip", zone = "https://cdn.example/zone_1700_3_2.zip";
  EXPECT_EQ(RequestSyncParser::GetLibraryId(library), "42");
  EXPECT_EQ(RequestSyncParser::GetLibraryLanguage(library), "en");
  EXPECT_EQ(RequestSyncParser::GetZoneId(zone), "3");
  EXPECT_EQ(RequestSyncParser::GetZoneTimestamp(zone), "1700");
  EXPECT_EQ(RequestSyncParser::GetLibraryId("https://cdn.example/other.zip"), "");
  EXPECT_EQ(RequestSyncParser::GetLibraryUrl(Json::Parse(R"({"data": {"library_url": "u"}})")), "u");
}
