#include "player/UserData.h"
#include "social/SocialTest.h"
#include "social/friends/FriendsManager.h"
#include "ui/windows/WindowsManager.h"

// The proposed friend, invited, earns the week's bonus from the server: its coins and its boost.
TEST_F(SignedInTest, TheWeeklyInviteEarnsTheBonus) {
  UserData& user = UserData::instance();
  const int coins = user.money.coins();
  Do("show ShowWeeklyInvite\nwait 1\nexpect /texts has \"Remy Marchand\"");
  Do("next invite success\ntap WindowWeeklyInvite/Invite\nwait 2");
  Do("until /windows [\"BonusReceivedWindowController\"]");
  EXPECT_EQ(user.money.coins() - coins, 50);
  EXPECT_EQ(Calls("server", "mobile_market/weekly_bonus").size(), 1u);
}

// A proposal that names nobody the game knows, or a reply without one, closes the window.
TEST_F(SignedInTest, TheWeeklyInviteClosesOnAStranger) {
  Do("reply mobile_virality/get_filter 200 {\"response\":{\"data\":{\"pids\":\"999,1008\"}}}");
  Do("show ShowWeeklyInvite\nwait 2\nexpect /windows []");
  Do("reply mobile_virality/get_filter 200 {\"response\":{\"data\":[]}}");
  Do("show ShowWeeklyInvite\nwait 2\nexpect /windows []\nexpect /busy false");
}

// An empty list of contacts still leaves the network's friends to be found.
TEST_F(SignedInTest, FriendsStayFoundWithoutContacts) {
  Do("reply mobile_contacts/get 200 {\"response\":{\"data\":{\"contacts\":[]}}}");
  bool loaded = false;
  FriendsManager::Get(true, [&] { loaded = true; });
  Do("wait 3");
  ASSERT_TRUE(loaded);
  ASSERT_TRUE(FriendsManager::GetBySocialId("1001"));
  EXPECT_EQ(FriendsManager::GetBySocialId("1001")->FirstName(), "Hazel");
}

// Whatever the server does, the window that welcomes a friend back ends, and takes its overlay with it; offline it
// does not wait for an answer that will not come.
TEST_F(SignedInTest, TheReturnFriendWindowAlwaysEnds) {
  for (const char* network : {"on", "off"}) {
    SCOPED_TRACE(network);
    Do(fmt::format("network {}\nwait 6", network));
    WindowsManager::instance->ShowWindowNew("ReturnFriend");
    Do("wait 2\nexpect /windows []\nexpect /busy false");
  }
}

// Nothing in the game opens the invite prompt or the return-friend window. Shown, each stands off the stack: the
// prompt until it is answered, the other until the server has answered; then the curtain goes.
TEST_F(SignedInTest, TheInviteAndReturnFriendWindowsStayOffTheStack) {
  constexpr char kPrompt[] = "Invite your friends, and help each other through the forest!";
  Do(std::string("show ShowInvite\nexpect /windows []\nexpect /texts has \"") + kPrompt + "\"");
  Do(std::string("tap WindowInvite/Cancel\nwait 1\nexpect /texts lacks \"") + kPrompt + "\"");
  EXPECT_FALSE(WindowsManager::instance->curtain);
  Do("show ShowReturnFriend\nexpect /windows []\nwait 2\nexpect /busy false");
  EXPECT_FALSE(WindowsManager::instance->curtain);
}
