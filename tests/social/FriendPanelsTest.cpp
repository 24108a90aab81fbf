#include <fmt/format.h>

#include "app/catalogs/Controls.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Label.h"
#include "player/UserData.h"
#include "social/SocialTest.h"
#include "social/mailbox/MessageUI.h"
#include "social/panels/ChampionsPanelController.h"
#include "social/panels/FriendPlates.h"

namespace {

// A level's three best on the mailbox's emptied screen, which stands in for the win window here.
class ChampionsPanel : public SignedInTest {
protected:
  struct Row {
    const char* id;
    int points;
  };

  ChampionsPanelController& Show(std::initializer_list<Row> rows) {
    Node& screen = Scene::Find<MessageUI>()->node();
    for (const char* part : {"Panel/List", "Panel/AcceptAll", "Panel/Notice"}) screen.FindChild(part)->SetActive(false);
    Node& panel = Instantiate("Social/ChampionsPanel", &screen);
    auto& champions = panel.Get<ChampionsPanelController>();
    int place = 0;
    for (const Row& row : rows) champions.Load(place++, row.id, true, row.id, "", row.points);
    Do("wait 0.5");
    // Where the whole of it is on the screen.
    panel.MoveTo(Vec2(0, 300));
    Do("wait 0.1");
    return champions;
  }

  std::size_t Gives() { return Calls("server", "mobile_virality/give_life").size(); }
};

}  // namespace

// The last row decides whether giving to all is offered; when it is, every friend of the panel gets a life.
TEST_F(ChampionsPanel, TheLastRowDecidesGivingToAll) {
  ChampionsPanelController& first = Show({{"1001", 900}, {"1002", 800}, {"self", 700}});
  Do("expect /texts has \"1002\"");
  EXPECT_FALSE(first.node().FindChild("GiveAll")->IsActive());
  first.node().SetActive(false);
  const std::size_t before = Gives();
  Show({{"self", 990}, {"1001", 900}, {"1002", 800}});
  Do("tap GiveAll\nwait 0.5");
  EXPECT_EQ(Gives() - before, 2u);
  Do("expect /windows [\"ConfirmWindowController\", \"ConfirmWindowController\"]");
}

// The cups go gold, silver, bronze and bronze from there; the player's row has nothing to give.
TEST_F(ChampionsPanel, CupsByPlaceAndNoGiftToOneself) {
  Show({{"1001", 900}, {"self", 800}, {"1002", 700}, {"1003", 600}});
  std::vector<std::string> cups;
  for (const auto& row : Scene::FindAll<ChampionPanelItemController>()) {
    cups.push_back(row->node().FindChild("Cup")->Get<Sprite>().spriteName());
  }
  EXPECT_EQ(cups, (std::vector<std::string>{"ico_record_gold_80x80", "ico_record_silver_80x80",
                                            "ico_record_bronze_80x80", "ico_record_bronze_80x80"}));
}

// The player's row has its button too, which gives nothing. Only a row's own give, once agreed to, is noted as a life
// sent; the confirmations of giving to all are not.
TEST_F(ChampionsPanel, TheOwnRowGivesNothingAndOnlyARowsOwnGiveIsNoted) {
  Show({{"self", 990}, {"1001", 900}});
  std::vector<std::string> logged;
  Object listener;
  Log::onMessage.Add(&listener, [&](const LogMessage& message) { logged.push_back(message.text); });
  const auto rows = Scene::FindAll<ChampionPanelItemController>();
  ASSERT_EQ(rows.size(), 2u);
  ASSERT_EQ(rows[0]->node().FindChild("Name")->Get<Label>().text(), "self");
  const auto tapGiveOf = [&](const ChampionPanelItemController& row) {
    const auto at = Driver::Reach(*row.node().FindChild("Give"));
    ASSERT_TRUE(at);
    Do(fmt::format("tap {} {}\nwait 0.5", at->x, at->y));
  };
  const std::size_t before = Gives();
  tapGiveOf(*rows[0]);
  EXPECT_EQ(Gives(), before);
  Do("expect /windows []\ntap GiveAll\nuntil /windows [\"ConfirmWindowController\"]\nwait 1\ntap WindowConfirm/Ok");
  Do("until /windows []");
  EXPECT_EQ(Gives(), before + 1);
  EXPECT_FALSE(Contains(logged, "Send life to user"));
  tapGiveOf(*rows[1]);
  Do("until /windows [\"ConfirmWindowController\"]\nwait 1\ntap WindowConfirm/Ok\nuntil /windows []");
  EXPECT_EQ(Gives(), before + 2);
  EXPECT_TRUE(Contains(logged, "Send life to user"));
}

// A row's own button gives while the day's requests are at the limit, not past it; giving to all stops at it.
TEST_F(ChampionsPanel, TheLimitOfTheDay) {
  Show({{"1001", 990}, {"self", 950}, {"1002", 900}});
  UserData& user = UserData::instance();
  const std::size_t before = Gives();
  user.sendRequestCount = Controls::instance->sendRequestLimit;
  Do("tap GiveAll\nwait 0.5");
  EXPECT_EQ(Gives(), before);
  Do("tap Give\nwait 0.5");
  EXPECT_EQ(Gives(), before + 1);
  user.sendRequestCount = Controls::instance->sendRequestLimit + 1;
  Do("until /windows [\"ConfirmWindowController\"]\nwait 1\ntap WindowConfirm/Ok\nuntil /windows []\ntap Give\nwait "
     "0.5");
  EXPECT_EQ(Gives(), before + 1);
}

// The player's own plates carry the profile's name, which the game server gives, and "You" without one; a friend's
// plate carries the name it is given.
TEST_F(SignedInTest, PlatesNameThePlayerByTheProfilesName) {
  Node& plates = Build(R"(<node>
    <node name="ByLevel"><FriendLevelPanel name="Name"/><node name="Name"><Label/></node></node>
    <node name="ByScore"><FriendScorePanel name="Name"/><node name="Name"><Label/></node></node>
  </node>)");
  const auto nameOn = [&](const char* plate) {
    return plates.FindChild(plate)->FindChild("Name")->Get<Label>().text();
  };
  UserData& user = UserData::instance();
  user.firstName = "Robin";
  for (const auto& [name, shown] : {std::pair("Robin of the Wood", "Robin of the Wood"), std::pair("", "You")}) {
    user.name = name;
    plates.FindChild("ByLevel")->Get<FriendLevelPanel>().initializeMe(12);
    plates.FindChild("ByScore")->Get<FriendScorePanel>().initializeMe(8020);
    EXPECT_EQ(nameOn("ByLevel"), shown);
    EXPECT_EQ(nameOn("ByScore"), shown);
  }
  plates.FindChild("ByLevel")->Get<FriendLevelPanel>().initialize("Hazel", "", 14);
  EXPECT_EQ(nameOn("ByLevel"), "Hazel");
}
