#include <fmt/format.h>

#include "app/scenes/SceneManager.h"
#include "app/settings/SettingsManager.h"
#include "base/Text.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Label.h"
#include "player/UserData.h"
#include "social/SocialTest.h"
#include "social/friends/FriendData.h"
#include "social/friends/FriendsManager.h"
#include "social/friends/FriendsScreen.h"

namespace {

constexpr char kEveryoneAsked[] = "You have asked everyone. Try again tomorrow!";

}  // namespace

// The friends screen, on its tab of friends who play.
class FriendsScreenTest : public SignedInTest {
protected:
  void SetUp() override {
    SignedInTest::SetUp();
    SceneManager::instance->ShowFriends();
    Do("until /scene \"FriendsScene\"\nuntil /busy false\nwait 0.5\ntap Tabs/InGame\nwait 0.5");
  }
};

// Everyone starts selected; one request goes to the server and one notice to the network, those asked leave the list
// for the day, and the made-up friends answer with lives in the mailbox.
TEST_F(FriendsScreenTest, AskingForLivesReachesEveryFriendWhoPlays) {
  Do("expect /texts has \"Hazel\"\nnext invite success\ntap InGame/Ask\nwait 1\nuntil /busy false");
  const auto asks = Calls("server", "mobile_virality/ask_life");
  ASSERT_EQ(asks.size(), 1u);
  EXPECT_EQ(asks[0]["pids"], Json("1001,1002,1003,1004,1005,1006,1007"));
  Do(std::string("expect /texts has \"") + kEveryoneAsked + "\"\nexpect /texts lacks \"Hazel\"");
  EXPECT_TRUE(UserData::instance().friendsRequestLife.ContainsKey("1007"));
  SceneManager::instance->ShowMessage();
  Do("until /scene \"MessageScene\"\nuntil /busy false\nwait 1");
  EXPECT_EQ(UserData::instance().ViralityCount(), 5 + 7);
}

// A cell of a friend who plays shows the friend's level and stars as the registry has them.
TEST_F(FriendsScreenTest, CellsShowTheLevelAndStarsOfFriendsWhoPlay) {
  const auto cells = Scene::FindAll<FriendPanel>();
  ASSERT_EQ(cells.size(), 7u);
  for (const Ref<FriendPanel>& cell : cells) {
    const auto known = FriendsManager::GetBySocialId(cell->data()->SocialId());
    ASSERT_TRUE(known);
    ASSERT_GT(known->SumStars(), 0);
    EXPECT_EQ(cell->node().FindChild("Level/Count")->Get<Label>().text(), std::to_string(known->Level()));
    EXPECT_EQ(cell->node().FindChild("Stars/Count")->Get<Label>().text(), std::to_string(known->SumStars()));
  }
}

// A friend who does not play yet is at level 0 with no stars, and the cell says so.
TEST_F(FriendsScreenTest, CellsOfFriendsWhoDoNotPlayShowTheirZeros) {
  Do("tap Tabs/Others\nwait 0.5\nexpect /texts has \"Remy\"");
  const auto cells = Scene::FindAll<FriendPanel>();
  ASSERT_EQ(cells.size(), 4u);
  for (const Ref<FriendPanel>& cell : cells) {
    for (const char* badge : {"Level", "Stars"}) {
      const Node& shown = *cell->node().FindChild(badge);
      EXPECT_TRUE(shown.IsActive()) << cell->data()->SocialId() << badge;
      EXPECT_EQ(shown.FindChild("Count")->Get<Label>().text(), "0") << cell->data()->SocialId() << badge;
    }
  }
}

// A friend missing from the registry keeps the names filled so far, and the cell tells what it was given.
TEST_F(FriendsScreenTest, ACellOfAStrangerKeepsItsNamesAndSaysWhy) {
  Tolerate("The friend 999 is not in the friend list");
  Node& cell = Instantiate("Social/FriendCell", &Scene::Find<TabFriendsWindowController>()->node());
  cell.Get<FriendPanel>().Load(
      std::make_shared<FriendData>(Json::Object({{"first_name", "Zed"}, {"last_name", "Stone"}, {"id", "999"}})));
  EXPECT_EQ(cell.FindChild("First")->Get<Label>().text(), "Zed");
  EXPECT_EQ(cell.FindChild("Last")->Get<Label>().text(), "Stone");
  Do("expect /errors has \"The friend 999 is not in the friend list\"");
}

// The server refusing the request is no request: no notice goes out, nobody is marked as asked, and the screen is free.
TEST_F(FriendsScreenTest, ARefusedRequestAsksNobody) {
  Do("reply mobile_virality/ask_life 200 {\"response\":{\"error\":\"busy\"}}\ntap InGame/Ask\nwait 1");
  Do("expect /busy false\nexpect /windows [\"AlertWindowController\"]\nexpect /texts has \"Hazel\"");
  EXPECT_FALSE(UserData::instance().friendsRequestLife.ContainsKey("1001"));
  EXPECT_EQ(Calls("vk", "SendAppNotification").size(), 0u);
}

// Select-all first clears everyone, and then there is nobody to ask; a second press selects them all again.
TEST_F(FriendsScreenTest, SelectAllClearsAndRestoresTheSelection) {
  Do("tap SelectAll/Box\nwait 0.2\ntap InGame/Ask\nwait 1\nexpect /busy false");
  EXPECT_EQ(Calls("server", "mobile_virality/ask_life").size(), 0u);
  Do("tap SelectAll/Box\nwait 0.2\nnext invite success\ntap InGame/Ask\nwait 1\nuntil /busy false");
  EXPECT_EQ(Calls("server", "mobile_virality/ask_life").size(), 1u);
}

// A cancelled invitation marks nobody: the friends stay listed and selected.
TEST_F(FriendsScreenTest, ACancelledInvitationKeepsTheFriends) {
  Do("tap Tabs/Others\nwait 0.5\nexpect /texts has \"Remy\"\nnext invite cancel\ntap Others/Invite\nwait 1");
  Do("until /busy false\nexpect /texts has \"Remy\"");
  EXPECT_FALSE(UserData::instance().friendsRequestLife.ContainsKey("1008"));
}

// A load asked for while another runs joins it: each caller hears once, and nobody is listed twice.
TEST_F(SignedInTest, TwoLoadsOfTheFriendsMakeOne) {
  int first = 0, second = 0;
  FriendsManager::Get(true, [&] { ++first; });
  FriendsManager::Get(true, [&] { ++second; });
  Do("wait 3");
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(FriendsManager::friendsList.size(), 11u);
  ASSERT_TRUE(FriendsManager::GetBySocialId("1003"));
  EXPECT_EQ(FriendsManager::GetBySocialId("1003")->Level(), 11);
}

// A friend whom the notice failed to reach is named in an alert, and counts as asked; the others go on after it.
TEST_F(FriendsScreenTest, AFailedNoticeIsToldAndTheRestGoOn) {
  Do("next invite success\nnext invite failure\nnext invite success\ntap InGame/Ask\nwait 1");
  Do("until /windows [\"AlertWindowController\"]\nexpect /texts has \"Milo Fenwick does not take messages from "
     "games.\"");
  Do("expect /busy false\ntap WindowAlert/Ok\nwait 1\nuntil /busy false\nexpect /windows []");
  const UserData& user = UserData::instance();
  for (const char* id : {"1001", "1002", "1007"}) EXPECT_TRUE(user.friendsRequestLife.ContainsKey(id)) << id;
  EXPECT_EQ(Calls("vk", "SendAppNotification").size(), 7u);
  Do(std::string("expect /texts has \"") + kEveryoneAsked + "\"");
}

// Without a network the button only says so.
TEST_F(FriendsScreenTest, AskingOfflineSendsNothing) {
  Tolerate("No network");
  Do("network off\nwait 6\ntap InGame/Ask\nwait 1\nexpect /windows [\"AlertWindowController\"]\nexpect /busy false");
  EXPECT_EQ(Calls("server", "mobile_virality/ask_life").size(), 0u);
  Do("expect /texts has \"Hazel\"");
}

// A cell without a whole name calls the friend so, with no half name beside it.
TEST_F(FriendsScreenTest, ACellWithoutAWholeNameSaysYourFriend) {
  Node& cell = Instantiate("Social/FriendCell", &Scene::Find<TabFriendsWindowController>()->node());
  struct Case {
    const char *first, *last, *shownFirst, *shownLast;
  } cases[] = {
      {"Hazel", "Thorn", "Hazel", "Thorn"},
      {"", "Thorn", "Your friend", ""},
      {"Hazel", "", "Your friend", ""},
  };
  for (const Case& each : cases) {
    cell.Get<FriendPanel>().Load(std::make_shared<FriendData>(
        Json::Object({{"first_name", each.first}, {"last_name", each.last}, {"id", "1001"}})));
    EXPECT_EQ(cell.FindChild("First")->Get<Label>().text(), each.shownFirst) << each.first << each.last;
    EXPECT_EQ(cell.FindChild("Last")->Get<Label>().text(), each.shownLast) << each.first << each.last;
  }
}

// One request reaches at most fifty friends, the first fifty selected; the rest stay listed and selected for the next.
TEST_F(SignedInTest, AskingSixtyFriendsTakesTwoRequests) {
  Json contacts = Json::Array();
  std::vector<std::string> ids;
  for (int n = 1; n <= 60; ++n) {
    ids.push_back(std::to_string(2000 + n));
    contacts.Push(Json::Object({{"platform_id", ids.back()},
                                {"platform_first_name", fmt::format("Friend{}", n)},
                                {"platform_last_name", "Oak"},
                                {"level", 2}}));
  }
  Do("reply mobile_contacts/get 200 " +
     Json::Object({{"response", Json::Object({{"data", Json::Object({{"contacts", contacts}})}})}}).Compact());
  FriendsManager::Get(true, {});
  Do("wait 3");
  SceneManager::instance->ShowFriends();
  Do("until /scene \"FriendsScene\"\nuntil /busy false\nwait 0.5\ntap Tabs/InGame\nwait 0.5");
  Do("next invite success\ntap InGame/Ask\nwait 1\nuntil /busy false");
  Do("next invite success\ntap InGame/Ask\nwait 1\nuntil /busy false");
  const auto asks = Calls("server", "mobile_virality/ask_life");
  ASSERT_EQ(asks.size(), 2u);
  const auto join = [&](std::size_t from, std::size_t to) {
    return Text::Join(std::vector<std::string>(ids.begin() + from, ids.begin() + to), ",");
  };
  EXPECT_EQ(asks[0]["pids"], Json(join(0, 50)));
  EXPECT_EQ(asks[1]["pids"], Json(join(50, 60)));
}

// A player signed in who started offline has no friends loaded. The screen loads them, and says that there are none
// only once it knows.
class FriendsNeverLoaded : public GameTest {};

TEST_F(FriendsNeverLoaded, TheNoticesWaitForTheLoad) {
  SignInAs("vk", "77");
  SettingsManager::SetSettingValue(SettingsManager::SETTINGS::isSynchronized, "true");
  Tolerate("No network");
  Do("network off\nwait 20\nnetwork on\nwait 6");
  ASSERT_FALSE(FriendsManager::FriendsExist());
  // The network asks the player to sign in again, as the game has not met it in this run.
  Do("next login success");
  SceneManager::instance->ShowFriends();
  Do("until /scene \"FriendsScene\"\nuntil /busy false\nwait 0.5");
  Do("expect /texts has \"Remy\"\nexpect /texts lacks \"There is nobody left to invite.\"");
  Do("tap Tabs/InGame\nwait 0.5\nexpect /texts has \"Hazel\"");
  Do("expect /texts lacks \"None of your friends plays yet. Invite them!\"");
}
