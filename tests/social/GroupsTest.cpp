#include "base/Lists.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "player/PlayerTest.h"
#include "social/platforms/PlatformCurrent.h"

// A player signed in to the sandbox's VK, who has opened the communities.
class VkPlayer : public TitleTest {
protected:
  void SetUp() override {
    TitleTest::SetUp();
    Tolerate("");  // The sandbox's server does not know this player.
    Do("tap SignIn/Social\nwait 1\nnext login success\ntap VK\nuntil /windows [] 10\nshow ShowJoinGroup\nwait 1");
  }

  static std::string Caption(const char* row) {
    return Scene::Find("WindowJoinGroups")->Child(std::string(row) + "/Label").Get<Label>().text();
  }
  static bool Ticked(const char* row) {
    return Scene::Find("WindowJoinGroups")->Child(std::string(row) + "/Tick").IsActive();
  }
};

// Joining marks the group; a member's button opens the group's page instead, also when the window is opened again.
TEST_F(VkPlayer, JoiningTicksTheGroupAndAMembersButtonOpensItsPage) {
  EXPECT_EQ(Caption("Game/JoinGame"), "Join");
  EXPECT_FALSE(Ticked("Game/JoinGame"));
  Do("tap JoinGame\nwait 1");
  EXPECT_EQ(Caption("Game/JoinGame"), "Visit");
  EXPECT_TRUE(Ticked("Game/JoinGame"));
  EXPECT_FALSE(Ticked("Second/JoinSecond"));

  Do("tap Frame/Close\nwait 1\nshow ShowJoinGroup\nwait 1");
  EXPECT_TRUE(Ticked("Game/JoinGame"));
  EXPECT_EQ(Caption("Second/JoinSecond"), "Join");
  Do("tap JoinGame\nwait 1");
  const std::vector<Json> opened = Calls("browser");
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(opened[0]["url"], Json("https://vk.example/lindwood"));
  EXPECT_EQ(Calls("vk").back()[0], Json("groups.isMember")) << "nothing was joined again";

  // The player joins the other group in the browser and comes back.
  PlatformCurrent::JoinGroup(Service<Environment>().Setting("social/vk/secondGroup/id").AsText(), nullptr);
  Do("wait 1");
  EXPECT_FALSE(Ticked("Second/JoinSecond"));
  Do("pause\nresume\nwait 1");
  EXPECT_TRUE(Ticked("Second/JoinSecond"));
  EXPECT_EQ(Caption("Second/JoinSecond"), "Visit");
}

// Offline, a group button only says so.
TEST_F(VkPlayer, OfflineAButtonOnlyShowsTheAlert) {
  Do("network off\ntap JoinSecond\nwait 1");
  EXPECT_FALSE(Ticked("Second/JoinSecond"));
  Do(R"(expect /windows ["JoinGroupsController","AlertWindowController"])");
}

// The ask-boost window offers a signed-in player one friend who does not play yet, by full name and picture.
TEST_F(VkPlayer, TheAskBoostWindowOffersAFriendWhoDoesNotPlayByFullName) {
  Do("tap Frame/Close\nuntil /scene \"LevelScene\"\nwait 2\nshow ShowAskBoost\nwait 2");
  const std::vector<std::string> strangers = {"Remy Marchand", "Lucia Bellini", "Tobias Wren", "Nadia Karim"};
  const Json texts = State("/texts");
  EXPECT_TRUE(std::ranges::any_of(strangers, [&](const std::string& name) {
    return Contains(texts.items(), Json(name));
  })) << texts.Compact();
}
