#include "app/Main.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/Screen.h"
#include "player/PlayerTest.h"
#include "player/profile/UserDataManager.h"
#include "shop/currency/CurrencyLibrary.h"
#include "social/platforms/PlatformCurrent.h"

namespace {

using Setting = SettingsManager::SETTINGS;

int StoredCoins(const std::string& key) { return Json::Parse(Prefs().Get(key)).Path("money/currency").AsInt(); }

}  // namespace

// A player with offline progress on the title, who opens the choice of network.
class SignIn : public TitleTest {
protected:
  void SetUp() override {
    TitleTest::SetUp();
    Tolerate("Request Failed");  // The sync replies that the tests break.
    Tolerate("Can't parse");     // The adverts read every sync reply as well.
    Json save = Json::Parse(FixedSave());
    save.Edit("money").Set("currency", "300");
    Prefs().Set("local_0", save.Indented());
    UserData::instance().LoadFromSave(false);
    Do("tap SignIn/Social\nwait 1");
  }

  // Taps a network and lets the sign-in run its course.
  void Try(const char* network, const char* outcome) {
    Do(fmt::format("next login {}\ntap {}\nwait 3", network, outcome));
  }

  bool SavesAgain() {
    UserData::instance().money.AddCount(CurrencyLibrary::kCoinName, 1);
    const std::string key =
        UserDataManager::KeyOf(SettingsManager::GetSettingValue(Setting::platform), SettingsManager::GetId());
    const int before = Prefs().Has(key) ? StoredCoins(key) : -1;
    Do("pause\nresume");
    return Prefs().Has(key) && StoredCoins(key) != before;
  }
};

// However a sign-in goes wrong, the player stays on a working choice of network: no overlay, saving on, the offline
// progress where it was, and the next try carries it to the account.
TEST_F(SignIn, EveryFailureLeavesTheChoiceWorkingAndTheOfflineProgressForTheNextTry) {
  const auto offlineResults = [] { return Json::Parse(Prefs().Get("local_0")).Path("statistics/level"); };
  const Json offline = offlineResults();
  ASSERT_EQ(offline.size(), 2);
  struct Case {
    const char* setUp;
    const char* network;
    const char* outcome;
  };
  const Case cases[] = {
      {"", "VK", "cancel"},
      {"", "OK", "failure"},
      {"network off", "Facebook", "success"},
      {"reply mobile_sync/default 500 Internal error", "VK", "success"},
      {R"(reply mobile_sync/default 200 {"response":{"error":null}})", "VK", "success"},
  };
  for (const Case& attempt : cases) {
    SCOPED_TRACE(fmt::format("{} {} {}", attempt.setUp, attempt.network, attempt.outcome));
    Do(attempt.setUp);
    Try(attempt.outcome, attempt.network);
    Do("network on");
    EXPECT_EQ(State("/windows"), Json::Parse(R"(["AuthWindowController"])"));
    EXPECT_EQ(State("/busy"), Json(false));
    EXPECT_EQ(State("/scene"), Json("StartScene"));
    EXPECT_FALSE(Main::instance->saveBlock);
    // A new account's profile has nothing to save yet.
    if (SettingsManager::IsPlatform("local")) EXPECT_TRUE(SavesAgain());
    EXPECT_EQ(offlineResults(), offline);
  }
  EXPECT_EQ(SettingsManager::GetSettingValue(Setting::synchronizedAccount), "local_0");

  Try("success", "VK");
  Do("until /windows [] 10");
  const Json sync = ServerCalls(Do("journal")["journal"].items(), "mobile_sync/default").back();
  EXPECT_EQ(sync["level_statistics"], Json("[[1,1200,0],[2,900,0]]"));
  EXPECT_EQ(sync["pid"], Json("77"));
  EXPECT_EQ(SettingsManager::GetSettingValue(Setting::synchronizedAccount), "vk_77");
  EXPECT_EQ(UserData::instance().levelStatistics.GetStatistics(2)->bestScore, 900);
  EXPECT_TRUE(UserData::instance().IsCloudChainInited);
}

// Leaving the windows without signing in gives back what they held: saving on pause, and the cloud copy.
TEST_F(SignIn, LeavingThePromptsWithoutSigningInGivesSavingBack) {
  Do("tap Frame/Close\nwait 1");
  ASSERT_EQ(State("/windows"), Json::Array());
  EXPECT_TRUE(UserData::instance().IsCloudChainInited);

  Do("show ShowAuth2\nwait 1\ntap SignIn\nwait 1");
  ASSERT_EQ(State("/windows"), Json::Parse(R"(["Auth2WindowController","AuthWindowController"])"));
  EXPECT_FALSE(UserData::instance().IsCloudChainInited);
  EXPECT_TRUE(Main::instance->saveBlock);
  Do("tap Frame/Close\nwait 1");
  EXPECT_EQ(State("/windows"), Json::Parse(R"(["Auth2WindowController"])"));
  EXPECT_TRUE(SavesAgain());
  Do("tap Cancel\nwait 1");
  EXPECT_EQ(State("/windows"), Json::Array());
  EXPECT_TRUE(UserData::instance().IsCloudChainInited);
}

// On the map the back key closes the choice as its cancel button does, and then the prompt under it.
TEST_F(SignIn, TheBackKeyOnTheMapLeavesTheWindowsLikeTheirButtons) {
  Do("tap Frame/Close\nwait 1\ntap Play\nuntil /scene \"MapScene\" 10\nuntil /busy false\nwait 1");
  Do("show ShowAuth2\nwait 1\ntap SignIn\nwait 1\nback\nwait 1");
  EXPECT_EQ(State("/windows"), Json::Parse(R"(["Auth2WindowController"])"));
  EXPECT_FALSE(Main::instance->saveBlock);
  Do("back\nwait 1");
  EXPECT_EQ(State("/windows"), Json::Array());
  EXPECT_TRUE(UserData::instance().IsCloudChainInited);
  EXPECT_TRUE(SavesAgain());
}

// A sign-in from the first prompt takes the prompt away too, and with nobody waiting for it goes on to the map.
TEST_F(SignIn, ASignInFromThePromptClosesItAndShowsTheGame) {
  std::vector<std::string> logged;
  Object listener;
  Log::onMessage.Add(&listener, [&](const LogMessage& message) { logged.push_back(message.text); });
  Do("tap Frame/Close\nwait 1\nshow ShowAuth\nwait 1\ntap SignIn\nwait 1");
  ASSERT_EQ(State("/windows"), Json::Parse(R"(["AuthWindowController","AuthWindowController"])"));
  Try("success", "OK");
  // The map comes back, and the mail that waits for the new account opens by itself.
  Do("until /scene \"MessageScene\" 10\nuntil /busy false");
  EXPECT_EQ(State("/windows"), Json::Array());
  EXPECT_EQ(SettingsManager::GetSettingValue(Setting::platform), "ok");

  const std::string key = Service<Environment>().Setting("social/ok/appKey").AsText();
  ASSERT_FALSE(key.empty());
  for (const std::string& line : logged) EXPECT_FALSE(Text::Contains(line, key)) << line;
  EXPECT_FALSE(Text::Contains(Files::Read(Service<Sandbox>().folder / "journal.jsonl"), key));
}

// A second account's sign-in, here the same player on another network, never writes the profile in memory, which is
// still the first account's, under the second's key, nor the second's over the first's.
TEST_F(SignIn, AnotherAccountsSignInKeepsBothSavesApart) {
  Try("success", "VK");
  Do("until /windows [] 10\nuntil /busy false");
  ASSERT_EQ(SettingsManager::GetSettingValue(Setting::platform), "vk");
  ASSERT_TRUE(Prefs().Has("vk_77"));
  UserData::instance().money.AddCount(CurrencyLibrary::kCoinName, 9000 - UserData::instance().money.coins());
  UserData::instance().Save(false);
  ASSERT_EQ(StoredCoins("vk_77"), 9000);

  Do(R"(reply mobile_sync/default silent
        show ShowAuth3
        wait 1
        next login success
        tap OK
        wait 2
        pause
        resume)");
  EXPECT_EQ(SettingsManager::GetSettingValue(Setting::platform), "ok");
  EXPECT_FALSE(Prefs().Has("ok_77")) << "nothing is saved until the profile is the new account's";
  EXPECT_EQ(StoredCoins("vk_77"), 9000);
  Do("wait 25");
  EXPECT_EQ(StoredCoins("vk_77"), 9000);
  EXPECT_TRUE(!Prefs().Has("ok_77") || StoredCoins("ok_77") != 9000);
  EXPECT_FALSE(Main::instance->saveBlock);
}

// A sign-in first saves what the player has not saved yet; a first sync that fails leaves the profile named by the new
// account; a reply without the server's clock still merges; and only the first sync after the login starts the profile
// over.
TEST_F(SignIn, TheSyncsAfterALoginKeepWhatThePlayerHas) {
  UserData& user = UserData::instance();
  user.money.AddCount(CurrencyLibrary::kCoinName, 5);
  Do("reply mobile_sync/default 500 Internal error");
  Try("success", "VK");
  ASSERT_EQ(SettingsManager::GetSettingValue(Setting::platform), "vk");
  EXPECT_EQ(StoredCoins("local_0"), 305) << "the coins not yet saved";
  EXPECT_EQ(user.socialID, "77");
  EXPECT_EQ(user.CloudSaveName(), "lindwood77");

  user.serverTimestamp = 1234;
  std::vector<bool> changes;
  int failures = 0;
  const auto sync = [&](const char* serverUser) {
    Do(fmt::format(
        R"(reply mobile_sync/default 200 {{"response":{{"system":{{"time":"soon"}},"data":{{"user":{}}}}}}})",
        serverUser));
    PlatformCurrent::Sync([&](bool profileChange, const std::string&) { changes.push_back(profileChange); },
                          [&](bool) { ++failures; });
    Do("wait 3");
  };
  sync(R"({"uid":"5"})");
  EXPECT_EQ(user.serverTimestamp, 1234);
  EXPECT_EQ(user.socialID, "77");
  user.money.AddCount(CurrencyLibrary::kCoinName, 40);
  const int coins = user.money.coins();
  user.Save(false);
  sync(R"({"uid":"5","add_currency":"25"})");
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
  EXPECT_EQ(user.money.coins(), coins + 25)
      << "a later sync starts from the account's save, not from the defaults, and pays once";
}

// A sign-in waits for the account's cloud copy, also when the cloud fails, and does not ask for it again once a copy
// has been taken.
TEST_F(SignIn, TheCloudCopyIsAskedForOnceAndNeverHoldsUpTheSignIn) {
  const auto opened = [this] {
    int opens = 0;
    const Json journal = Do("journal")["journal"];
    for (const Json& line : journal.items()) {
      opens += line["call"] == "open" && line["args"].IsObject() && line["args"]["name"] == "lindwood77";
    }
    return opens;
  };
  Tolerate("save game opened");
  Do("next cloud failure");
  Try("success", "VK");
  Do("until /windows [] 10\nuntil /busy false");
  EXPECT_EQ(opened(), 1);
  EXPECT_TRUE(UserData::instance().IsCloudChainInited);

  UserData::instance().isCloudAuthSynced = true;
  Do("show ShowAuth3\nwait 1");
  Try("success", "VK");
  Do("until /windows [] 10\nuntil /busy false");
  EXPECT_EQ(opened(), 1);
  EXPECT_EQ(SettingsManager::GetSettingValue(Setting::platform), "vk");
}

// The banner's VK button turns the screen upright for the sign-in, and the screen turns freely again once the banner
// has gone, whichever way the sign-in ended.
TEST_F(SignIn, TheBannerHoldsTheScreenUprightOnlyWhileItIsUp) {
  Do("tap Frame/Close\nwait 1\nshow ShowVKBanner\nwait 1");
  ASSERT_FALSE(Screen::IsPortrait());
  Do("tap WindowVKBanner/VK\nwait 0.1");
  EXPECT_TRUE(Screen::IsPortrait());
  Do("next login failure\nwait 2\ntap VK\nwait 3");
  EXPECT_EQ(State("/windows"), Json::Parse(R"(["AuthWindowController"])"));  // The choice stays for another try.
  EXPECT_FALSE(Screen::IsPortrait());
}
