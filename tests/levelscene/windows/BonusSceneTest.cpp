/*
 * Plays the bonus screen offline and checks what it does to the player's money, boosts, log and
 * buttons. SetUp makes the player eligible, and a test that needs another state changes one flag
 * in UserData before it loads BonusScene. Checks then read both the scene's nodes and UserData.
 */
#include "app/settings/SettingsManager.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "player/UserData.h"
#include "player/analytics/LogTable.h"
#include "support/Fixtures.h"

// The bonus screen of a player who has done all three tasks; its reward is 50 coins and two ghost fires.
class BonusScene : public GameTest {
protected:
  void SetUp() override {
    GameTest::SetUp();
    Do("network off\nshow ShowAbortLevel\ntap Stay\nwait 1");
    SettingsManager::SetSettingValue(SettingsManager::SETTINGS::isSynchronized, "true");
    UserData& user = UserData::instance();
    user.appRateDone = user.shareFriendsDone = true;
  }

  static Button& Take() { return Scene::Find("Take")->Get<Button>(); }
  static std::vector<std::string> GiftRows() {
    std::vector<std::string> rows;
    for (const Json& row : LogTable::jarr) {
      // Rows keep the log's order, so a test can tell the gifts apart by index.
      if (const std::string text = row.Compact(); text.find("Bulbulator") != std::string::npos) rows.push_back(text);
    }
    return rows;
  }
};

TEST_F(BonusScene, TheRewardIsGivenOnceAndSwitchesTheFeatureOff) {
  UserData& user = UserData::instance();
  // The amounts before the tap are the baseline, so the checks hold whatever a new player starts
  // with.
  const int coins = user.money.coins(), fires = user.boosts.GetValue(1);
  Do("scene BonusScene\nwait 1");
  ASSERT_TRUE(Take().isEnabled());
  Do(R"(tap Take
        wait 1
        expect /windows ["AlertWindowController"]
)");
  EXPECT_EQ(user.money.coins(), coins + 50);
  EXPECT_EQ(user.boosts.GetValue(1), fires + 2);
  EXPECT_FALSE(user.bulbulyatorActive);
  EXPECT_EQ(Do("state /profile/bulbulyator")["state"], Json(false));
  EXPECT_FALSE(Take().isEnabled());
  const std::vector<std::string> rows = GiftRows();
  // Stops here on a wrong count, since the next lines index both rows. The quotes in the patterns
  // keep "50" from matching inside "150".
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_THAT(rows[0], testing::HasSubstr("\"2\""));
  EXPECT_THAT(rows[1], testing::HasSubstr("\"50\""));
}

TEST_F(BonusScene, ATakenRewardCannotBeTakenAgain) {
  // The tasks stay done from SetUp, so only this flag can lock the button.
  UserData::instance().bulbulyatorActive = false;
  Do("scene BonusScene\nwait 1");
  EXPECT_FALSE(Take().isEnabled());
}

TEST_F(BonusScene, AnUndoneTaskKeepsTheRewardLockedAndItsButtonOpen) {
  UserData::instance().appRateDone = false;
  Do("scene BonusScene\nwait 1");
  EXPECT_FALSE(Take().isEnabled());
  EXPECT_TRUE(Scene::Find("Rate")->Child("Button").Get<Button>().isEnabled());
  EXPECT_FALSE(Scene::Find("Rate")->Child("Button/Tick").IsActive());
  EXPECT_TRUE(Scene::Find("SignIn")->Child("Button/Tick").IsActive());
}
