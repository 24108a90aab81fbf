/*
 * Runs the device-facing services against the sandbox: settings, network checks, sound, stored
 * requests, the device id, the country, reminders and the offer wall. Most tests script replies,
 * time or the network through Do, call the service, and then look at what it answered, what the
 * sandbox noted or what was stored. Scripted replies are used up in order, so the order of the Do
 * commands and the calls matters. The tests that need the whole game running build on TitleTest,
 * the others on the lighter EngineTest.
 */
#include "AppTest.h"
#include "app/Main.h"
#include "app/audio/AudioManager.h"
#include "app/native/CountryDetector.h"
#include "app/native/DeviceInfo.h"
#include "app/native/DeviceServices.h"
#include "app/native/NetworkChecker.h"
#include "app/notifications/AppNotification.h"
#include "app/settings/SettingsManager.h"
#include "app/settings/SharedPrefs.h"
#include "app/texts/LocaleManager.h"
#include "app/texts/LocalizationLibrary.h"
#include "base/Text.h"
#include "player/UserData.h"

using testing::ElementsAre;
using testing::HasSubstr;
using enum SettingsManager::SETTINGS;

using Settings = EngineTest;

TEST_F(Settings, StartFromDefaultsInTheSystemsLanguage) {
  Service<Environment>().language = "fr";
  EXPECT_EQ(Main::GetApplicationSystemLanguage(), "fr");
  SettingsManager::SetSettingValue(platform, "vk");
  // Setting one value writes the whole list, a name and its value per line, with defaults for the
  // rest and the language taken from the system.
  EXPECT_EQ(
      Prefs().Get("Settings"),
      "platform vk\r\nid 0\r\nsynchronizedAccount local_0\r\nisSynchronized false\r\nlang fr\r\nmusicEnabled 1\r\n"
      "soundEnabled 1\r\nlibraryVersion 0\r\nshortcutCreated false\r\nfirstRunCompleted false\r\n"
      "serverApplicationVersion 0\r\n");
  // The environment still says fr: once this platform is stored, it decides the language.
  EXPECT_EQ(Main::GetApplicationSystemLanguage(), "ru");
}

TEST_F(Settings, ReadOddStoresAndTakeNoSecondLineFromAValue) {
  // The id line has a word too many and reads as empty, without spoiling the line after it. The
  // lines end in a bare line feed here, unlike those the game writes, and there is no
  // isSynchronized line, which still answers true.
  Prefs().Set("Settings", "id two words\nlang de\n");
  EXPECT_EQ(SettingsManager::GetId(), "");
  EXPECT_EQ(SettingsManager::GetSettingValue(lang), "de");
  EXPECT_TRUE(SettingsManager::IsSynchronized());
  // Written as it is, the line break would make the rest of this value a platform setting of its
  // own.
  SettingsManager::SetSettingValue(serverApplicationVersion, "1\nplatform fb");
  EXPECT_FALSE(SettingsManager::IsPlatform("fb"));
}

using Ping = EngineTest;

TEST_F(Ping, NeedsAGoodStatusAndAnEarlyOkFromEitherHost) {
  // The OK may stand inside a word, but must end within the first 80 characters: after 78 dots it
  // fills places 79 and 80 and counts, after 79 dots it ends at 81 and does not. A status of 299
  // fails even with the right body.
  const std::tuple<int, std::string, bool> cases[] = {{200, "TOKEN", true},
                                                      {299, "OK", false},
                                                      {200, "", false},
                                                      {200, std::string(78, '.') + "OK", true},
                                                      {200, std::string(79, '.') + "OK", false}};
  for (const auto& [status, body, online] : cases) {
    // Five seconds take the clock past the remembered answer. The single 503 is there for the
    // first host, so a good result has to come from the second.
    Do("clock 5\nreply /ping.txt 503 OK");
    Serve("/ping.txt", status, body);
    EXPECT_EQ(DeviceInfo::IsNetworkAvailable(), online) << status << body;
  }
}

TEST_F(Ping, IsNotRepeatedForFiveSecondsHoweverLongItTook) {
  int pings = 0;
  // The response is never finished, so both hosts fail and each check that really runs adds two
  // pings and five seconds.
  Service<Sandbox>().Serve("/ping.txt", [&](const HttpRequest&, HttpResponse&) {
    ++pings;
    driver->platform.clock.utc += 2.5;
  });
  // The pause counts from the end of a check. The first takes 5 seconds, and 3 seconds later its
  // answer still holds; 2 more make five and bring pings 3 and 4. A clock set back by an hour does
  // not prolong the pause either, hence 6.
  for (const auto& [seconds, total] : {std::pair{0, 2}, {3, 2}, {2, 4}, {-3600, 6}}) {
    driver->platform.clock.utc += seconds;
    EXPECT_FALSE(DeviceInfo::IsNetworkAvailable());
    EXPECT_EQ(pings, total) << seconds;
  }
}

using Audio = EngineTest;

TEST_F(Audio, PlaysANameOnceAFrameAndObeysTheSwitches) {
  auto& audio = Node::Create("Audio").Add<AudioManager>();
  // The second call falls in the same frame and adds nothing, the one after the tick does, and the
  // click comes with the sound off: two entries in all.
  audio.Play("gem_fall");
  audio.Play("gem_fall");
  Tick();
  audio.Play("gem_fall");
  audio.ToggleSound();
  audio.Play("click");
  Do(R"(expect /sounds ["gem_fall", "gem_fall"])");

  DestroyNow(audio.PlayLooped("win_theme_1_1", true, nullptr));
  audio.ToggleMusic();
  // Asked for while the music is off, the map's theme stays silent but is not forgotten: switching
  // the music on starts it, once despite the two calls.
  audio.PlayMapMusic();
  audio.PlayMapMusic();
  Do("expect /music []");
  audio.ToggleMusic();
  Do(R"(expect /music ["game_theme_1_1"])");
  // A second manager starts with the sound off, so the switch outlives the object that was told.
  EXPECT_FALSE(Node::Create("NextRun").Add<AudioManager>().GetSoundEnabled());
}

using DelayedRequests = EngineTest;

TEST_F(DelayedRequests, SurviveInTheirFileUntilTheNetworkIsBack) {
  AppNotification::AddDelayAppNotification("1", "<a & b>", "request", "life");
  AppNotification::AddDelayAppNotification("2", "", "invite", "");
  // With the array emptied, whatever Init brings back must come from the files.
  AppNotification::notificationArray.clear();
  const Files::Path file = scratch.path / "VK_NOTIFICATION/request.xml";
  Files::Write(file, Text::Replace(Files::Read(file), "<NotificationData>",
                                   "<NotificationData><vkNotification><user_id>0</user_id></vkNotification>"));

  AppNotification::Init();
  Node::Create("Watcher").Add<NetworkChecker>();
  Tick(3);
  ASSERT_EQ(AppNotification::notificationArray.size(), 2);
  // The text holds characters that XML reserves, so equality also shows that they are escaped on
  // writing and restored on reading.
  EXPECT_EQ(AppNotification::notificationArray[1].vkNotification, (VKNotification{"1", "<a & b>", "request", "life"}));
  EXPECT_FALSE(exists(file));
}

class DeviceId : public TitleTest {
protected:
  void Forget() {
    SharedPrefs::ClearSave();
    SharedPrefs::SetUniqueId("");
  }
  // Notes the caller together with the id known at that moment, so a test can check the order of
  // the answers, their number and their value.
  void Ask(int caller) {
    SharedPrefs::GenerateUniqueId(
        "", [=, this] { served.push_back(fmt::format("{}:{}", caller, SharedPrefs::UniqueId())); });
  }

  std::vector<std::string> served;
};

TEST_F(DeviceId, IsFetchedOnceForAllWhoWaitAndKeptInBothPlaces) {
  Forget();
  // Only one reply is scripted, and its id has white space around it that must be trimmed. The
  // second caller arrives while the first request is under way and shares its answer.
  Do(R"(reply mobile_sync/default 200 {"response":{"data":{"user":{"device_id":" abc\r\n"}}}})");
  Ask(1);
  Ask(2);
  EXPECT_THAT(served, ElementsAre());
  Do("wait 1");
  EXPECT_THAT(served, ElementsAre("1:abc", "2:abc"));
  EXPECT_EQ(Files::Read(scratch.path / "device/Quorvel/Lindwood_100.id"), "abc");

  // With the file gone, Init has to find the id in the other place where it was kept.
  remove_all(scratch.path / "device");
  SharedPrefs::Init();
  EXPECT_EQ(SharedPrefs::UniqueId(), "abc");
}

TEST_F(DeviceId, NeverLeavesAnyoneWaiting) {
  Tolerate("Request Failed");
  Tolerate("Can't parse");
  Forget();
  // Three ways to fail, one per caller: a reply that is not JSON, a request that gets no answer
  // until it times out, and no network. Each caller is still answered once, with an empty id.
  Do("reply mobile_sync/default 200 <html>\nreply mobile_sync/default silent");
  Ask(1);
  Do("wait 1");
  Ask(2);
  Do("wait 25\nnetwork off");
  Ask(3);
  Do("wait 1");
  EXPECT_THAT(served, ElementsAre("1:", "2:", "3:"));
  EXPECT_FALSE(SharedPrefs::isInvoked);
}

TEST_F(TitleTest, TheCountryIsRememberedOnlyOnceFound) {
  const auto ask = [&] {
    std::string code = "unanswered";
    CountryDetector().GetCountryCode([&](const std::string& answer) { code = answer; });
    Do("wait 2");
    return code;
  };
  EXPECT_EQ(ask(), "");
  // While the location is switched off, the service is not even asked.
  EXPECT_THAT(Calls("location"), ElementsAre());

  Service<Environment>().settings.Edit("device").Edit("location").Set("enabled", true);
  Tolerate("CountryDetector: ");
  // A bad status, broken XML, a refusal and a result without a country each give an empty answer.
  // None of them is remembered, or the later lookup could not find NL.
  for (const char* reply : {"500", "200 <broken", "200 <r><status>DENIED</status></r>",
                            "200 <r><status>OK</status><result><address_component><short_name>X</short_name>"
                            "</address_component></result></r>"}) {
    Do(fmt::format("reply /maps/api/geocode/xml {}", reply));
    EXPECT_EQ(ask(), "") << reply;
  }
  Do("reply /maps/api/geocode/xml 200 <r><status>OK</status><result>"
     "<address_component><short_name>NL</short_name><type>locality</type></address_component>"
     "<address_component><type>country</type></address_component></result></r>");
  EXPECT_EQ(ask(), "NL") << "the country keeps the short name before it";
  // Emptying the stored code forces a new lookup, which the sandbox answers with GB. The last
  // question is then served from the store, as the network is off.
  Service<Preferences>().Set(CountryDetector::PLAYER_PREFS_KEY, "");
  EXPECT_EQ(ask(), "GB");
  Do("network off");
  EXPECT_EQ(ask(), "GB");
}

TEST_F(TitleTest, TheShortcutIsAskedForUntilItIsMade) {
  const auto asked = [&] {
    int calls = 0;
    for (const Json lines = Do("journal")["journal"]; const Json& line : lines.items()) {
      calls += line["call"] == "createShortcut" ? 1 : 0;
    }
    return calls;
  };
  HomeIcon::Create("example.lindwood", "icon");
  // The setting changes only after the request has had time to finish, not when it is made.
  EXPECT_EQ(SettingsManager::GetSettingValue(shortcutCreated), "false");
  Do("wait 1");
  EXPECT_EQ(SettingsManager::GetSettingValue(shortcutCreated), "true");
  HomeIcon::Create("example.lindwood", "icon");
  Do("wait 1");
  EXPECT_EQ(asked(), 1);
}

TEST_F(TitleTest, RemindersAreScheduledOnLeavingAndCancelledOnReturn) {
  const auto scheduled = [] { return Service<Sandbox>().LoadState("notifications"); };
  UserData& user = UserData::instance();
  Do("pause");
  EXPECT_EQ(scheduled().size(), 3);
  // 604800 seconds are seven days.
  EXPECT_EQ(scheduled().Path("43362/seconds"), 604800);
  EXPECT_THAT(scheduled().Path("43360/description").AsText(), testing::Not(HasSubstr("|")));
  Do("resume");
  EXPECT_EQ(scheduled().size(), 0);

  // The first text alone tells whether the texts are there; a later one that is missing goes out as it reads.
  auto& texts = LocalizationLibrary::instance->dict;
  texts.Remove("notification-come-back2");
  Do("pause");
  EXPECT_EQ(scheduled().size(), 3);
  EXPECT_EQ(scheduled().Path("43361/description"), Json(LocaleManager::UNDEFINED));
  Do("resume");
  texts.Remove("notification-come-back1");
  Do("pause");
  EXPECT_EQ(scheduled().size(), 0);
  Do("resume");

  user.mainNotification = false;
  user.life.ChangeCount(-3);
  Do("clock 1200\npause");
  EXPECT_EQ(scheduled().size(), 1);
  // The first missing life has 600 of its 1800 seconds left after the 1200 that passed, and the
  // other two take 1800 each: 4200 seconds until all are back.
  EXPECT_EQ(scheduled().Path("43355/seconds"), 600 + 2 * 1800);
}

TEST_F(TitleTest, TheSupportPageGetsEachValueEscaped) {
  Service<Environment>().language = "de";
  SettingsManager::SetSettingValue(platform, "vk");
  SettingsManager::SetSettingValue(isSynchronized, "true");
  // Unescaped, this id would end its own parameter and add a second project to the address.
  UserData::instance().socialID = "7&project=x";
  SharedPrefs::SetUniqueId("a b");
  Main::OpenSupportWebView();
  EXPECT_EQ(
      Calls("browser").at(0)["url"],
      "https://support.sandbox.invalid/site/support.index/?locale=en&platformId=a%20b&platform=andVK7%26project%3Dx"
      "&project=lindwood&device=Linux%20desktop&build=" +
          DeviceInfo::BundleVersion() + "&mobile=1");
}

TEST_F(TitleTest, TheOfferWallIsPolledThricePaysOnlyAfterItsCheckoutAndSavesThePay) {
  UserData& user = UserData::instance();
  user.platformMobileLogId = "77";
  const int before = user.money.coins();
  Main::instance->CallbackTrailPay();
  Do("wait 10");
  EXPECT_EQ(Calls("offerwall").size(), 3);

  Service<Sandbox>().SaveState("offerwall", Json::Object({{"77", 40}}));
  // The wall owes 40 but the first balance reply says 39, so that round pays nothing. The next
  // round gets the sandbox's own reply, and the 40 coins arrive.
  Do("reply /api/balance/ 200 {\"balance\":\"39\"}");
  for (const int paid : {0, 40}) {
    Main::instance->GetBalance();
    Do("wait 2");
    EXPECT_EQ(user.money.coins(), before + paid);
  }
  Do(R"(expect /texts has "Coins for you: 40")");
  // Paid coins reach the disk at once, even before the first level is won.
  ASSERT_TRUE(Prefs().Has("local_0"));
  EXPECT_EQ(Json::Parse(Prefs().Get("local_0")).Path("money/currency").AsInt(), before + 40);
}
