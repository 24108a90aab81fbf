#include "app/AppTest.h"
#include "app/catalogs/Controls.h"
#include "app/native/DeviceInfo.h"
#include "engine/Screen.h"
#include "player/UserData.h"
#include "shop/offers/SupersaleManager.h"

namespace {

// Sets the sandbox phone's density so that the screen measures that many inches across.
void MakeScreenMeasure(float inches) {
  Service<Environment>().settings.Edit("device").Set("dpi", glm::length(Screen::size()) / inches);
  ASSERT_NEAR(DeviceInfo::DeviceDiagonalSizeInInches(), inches, 0.001f);
}

}  // namespace

// The reward is offered on phones alone, once, while it is switched on, and only in Russia: by the profile's country
// when it has one, else by the located country, else by the system's language.
TEST_F(TitleTest, ThePartnerAppIsOfferedOnRussianPhonesUntilItsRewardIsGiven) {
  struct Case {
    float inches;
    const char* country;
    const char* language;
    bool switchedOn, given, offered;
  };
  const Case cases[] = {
      {6.9f, "Russia", "en", true, false, true}, {7.01f, "Russia", "ru", true, false, false},
      {6.9f, "RU", "en", true, false, true},     {6.9f, "россия", "en", true, false, true},
      {6.9f, "РОССИЯ", "en", true, false, true}, {6.9f, "DE", "ru", true, false, false},
      {6.9f, "0", "ru", true, false, true},      {6.9f, "", "ru", true, false, true},
      {6.9f, "", "en", true, false, false},      {6.9f, "Russia", "ru", false, false, false},
      {6.9f, "Russia", "ru", true, true, false},
  };
  UserData& player = UserData::instance();
  for (const Case& c : cases) {
    MakeScreenMeasure(c.inches);
    player.country = c.country;
    player.supersaleRewardGiven = c.given;
    Controls::instance->supersaleIsOn = c.switchedOn;
    Service<Environment>().language = c.language;
    std::optional<bool> answer;
    SupersaleManager::Instance().CheckSupersaleAvailability([&](bool offered) { answer = offered; });
    Do("wait 1");
    ASSERT_TRUE(answer) << c.country << " " << c.language;
    EXPECT_EQ(*answer, c.offered) << c.inches << " inches, country '" << c.country << "', language " << c.language
                                  << (c.switchedOn ? "" : ", switched off") << (c.given ? ", given" : "");
  }
}

// A second press, from a stale window for one, pays nothing more; the flag is saved with the coins.
TEST_F(TitleTest, ThePartnerAppsRewardIsPaidOnce) {
  SupersaleManager& sale = SupersaleManager::Instance();
  const int before = UserData::instance().money.coins();
  sale.GiveReward();
  sale.GiveReward();
  EXPECT_EQ(UserData::instance().money.coins(), before + sale.RewardValue);
  const Json stored = Json::Parse(Prefs().Get("local_0"));
  EXPECT_EQ(stored["supersaleRewardGiven"], true);
  EXPECT_EQ(stored.Path("money/currency").AsInt(), before + sale.RewardValue);
}
