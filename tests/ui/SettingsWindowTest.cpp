#include "app/settings/SettingsManager.h"
#include "player/PlayerTest.h"
#include "shop/currency/CurrencyLibrary.h"

// A social player on the title, with a local account's save on the device too.
class SocialSettings : public TitleTest {
protected:
  void SetUp() override {
    TitleTest::SetUp();
    Tolerate("");  // The sandbox's server does not know this player.
    Prefs().Set("local_0", FixedSave());
    SignInAs("vk", "77");
    SettingsManager::SetSettingValue(SettingsManager::SETTINGS::isSynchronized, "true");
    UserData& user = UserData::instance();
    user.Init();
    user.levelStatistics.AddCompletionResult(UsualLevel(1), 100000);
    user.money.AddCount(CurrencyLibrary::kCoinName, 9000 - user.money.coins());
    user.Save(false);
  }

  static int StoredCoins(const std::string& key) {
    return Json::Parse(Prefs().Get(key)).Path("money/currency").AsInt();
  }
};

// Leaving the social account keeps its key, and with it the profile that is in memory: nothing of the social
// account is written over the local account's save, now or at the next save.
TEST_F(SocialSettings, LoggingOutLeavesBothSavesAlone) {
  Do(R"(network off
        show ShowSettings
        wait 1
        tap Account/LogOut
        wait 1
        tap Ok
        until /scene "StartScene"
        until /busy false)");
  EXPECT_EQ(SettingsManager::GetSettingValue(SettingsManager::SETTINGS::isSynchronized), "false");
  UserData::instance().money.AddCount(CurrencyLibrary::kCoinName, 1);
  Do("pause\nresume");
  EXPECT_EQ(StoredCoins("local_0"), 1234);
  EXPECT_EQ(StoredCoins("vk_77"), 9001);
}

// A sync reloads the stored profile however it ends, so what was not saved yet is saved first.
TEST_F(SocialSettings, AFailedSyncKeepsWhatWasNotSavedYet) {
  UserData::instance().money.AddCount(CurrencyLibrary::kCoinName, 5);
  Do(R"(reply mobile_sync/default 500 {}
        show ShowSettings
        wait 1
        tap Account/Sync
        wait 3)");
  EXPECT_EQ(UserData::instance().money.coins(), 9005);
  EXPECT_EQ(StoredCoins("vk_77"), 9005);
}
