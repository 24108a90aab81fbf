#include <fmt/format.h>

#include "app/scenes/SceneManager.h"
#include "app/util/QVExtension.h"
#include "base/Text.h"
#include "engine/scene/Scene.h"
#include "player/UserData.h"
#include "shop/currency/CurrencyLibrary.h"
#include "social/SocialTest.h"
#include "social/mailbox/Mailbox.h"
#include "social/mailbox/MessageController.h"
#include "social/mailbox/MessageUI.h"

namespace {

// A mailbox reply with these rows, each "id:template:sender", created an hour ago.
std::string Rows(std::initializer_list<const char*> rows) {
  Json data = Json::Array();
  const int hourAgo = QVExtension::GetTimestamp() - 3600;
  for (const char* row : rows) {
    const auto parts = Text::Split(row, ":");
    data.Push(Json::Object({{"id", Text::Parse<int>(parts[0]).value_or(0)},
                            {"virality_id", Text::Parse<int>(parts[1]).value_or(0)},
                            {"creation", hourAgo},
                            {"from_user", Json::Object({{"platform_id", parts[2]}})}}));
  }
  return Json::Object({{"response", Json::Object({{"data", data}})}}).Compact();
}

}  // namespace

TEST(MailboxReply, FillsInTheNameAsItStandsAndTheEndingsForAWoman) {
  struct Case {
    const char *pattern, *name, *sex, *expected;
  } cases[] = {
      {"Thank you! Yours, {friend.name}", "Robin", "1", "Thank you! Yours, Robin"},
      // Once "}" is left, brackets are endings and braces and colons go.
      {"{friend.name} sent[ed]: {hi}", "Ann", "1", "Ann sentа hi"},
      {"{friend.name} sent[ed]: {hi}", "Bob", "2", "Bob sent hi"},
      {"{friend.name} sent[ed]: {hi}", "Kim", "0", "Kim sent hi"},
      // Without "}" the brackets and colons stay.
      {"From {friend.name}: [x]", "Eve", "1", "From Eve: [x]"},
      // A name that reads like a pattern goes in literally.
      {"Hi {friend.name}", "$1 \\1 $&", "2", "Hi $1 \\1 $&"},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(Mailbox::ReplyText(each.pattern, each.name, each.sex), each.expected) << each.pattern;
  }
}

// The sandbox's welcome mail fills the screen, and each row pays once however fast it is tapped.
TEST_F(SignedInTest, AcceptingAGiftPaysItOnceAndTellsTheServer) {
  UserData& user = UserData::instance();
  EXPECT_EQ(user.ViralityCount(), 5);
  Do("expect /texts has \"Clara Moss\"\nexpect /texts has \"Lindwood: +30 coins!\"");
  const int coins = user.money.coins();
  const auto rows = Scene::FindAll<MessageController>();
  ASSERT_EQ(rows.size(), 5u);
  Do("tap Rows/2/Accept\ntap Rows/2/Accept\nwait 1");
  EXPECT_EQ(user.money.coins() - coins, 20);
  EXPECT_EQ(user.ViralityCount(), 4);
  EXPECT_EQ(Scene::FindAll<MessageController>().size(), 4u);
  EXPECT_EQ(Calls("server", "mobile_virality/accept").size(), 1u);
}

// A double tap takes one life; the eleventh life of the day is refused with an alert, and its row stays.
TEST_F(SignedInTest, LivesFromFriendsStopAtTheDailyLimit) {
  UserData& user = UserData::instance();
  user.lifeAcceptCount = 9;
  user.life.ChangeCount(3 - user.life.count);
  const std::size_t accepted = Calls("server", "mobile_virality/accept").size();
  Do("reply mobile_virality/get 200 " + Rows({"11:20:1001", "12:20:1003"}));
  SceneManager::instance->ShowMessage();
  Do("until /scene \"MessageScene\"\nuntil /busy false\nwait 1\nexpect /texts has \"9/10\"");
  Do("tap Rows/11/Accept\ntap Rows/11/Accept\nwait 1\nexpect /texts has \"10/10\"");
  EXPECT_EQ(user.life.count, 4);
  EXPECT_EQ(Calls("server", "mobile_virality/accept").size(), accepted + 1);
  Do("tap Rows/12/Accept\nwait 0.5\nexpect /windows [\"AlertWindowController\"]");
  EXPECT_EQ(user.life.count, 4);
  EXPECT_EQ(Scene::FindAll<MessageController>().size(), 1u);
}

// A reply that cannot be read, or no network, leaves the screen with a notice and a way back to the map.
TEST_F(SignedInTest, ABadReplyOrNoNetworkLeavesAWorkingScreen) {
  Do("reply mobile_virality/get 200 {\"response\":{\"data\":{\"not\":\"rows\"}}}");
  SceneManager::instance->ShowMessage();
  Do("until /scene \"MessageScene\"\nuntil /busy false\nwait 1\nexpect /texts has \"No letters for now. Ask your "
     "friends for a life!\"");
  Do("reply mobile_virality/get 200 <html>");
  SceneManager::instance->ShowMessage();
  Do("until /scene \"MessageScene\"\nuntil /busy false\nwait 1\nexpect /texts has \"No letters for now. Ask your "
     "friends for a life!\"");
  Tolerate("No network");
  Do("network off");
  SceneManager::instance->ShowMessage();
  Do("until /scene \"MessageScene\"\nuntil /busy false\nwait 1\nexpect /texts has \"Check your internet connection and "
     "try again.\"");
  // The map, or the first level into which it sends a new player.
  Do("tap Panel/BackBtn\nwait 2\nuntil /busy false");
  EXPECT_NE(State("/scene"), Json("MessageScene"));
}

// Taps on a row whose connection has gone only tell the player so; the row and the gift wait.
TEST_F(SignedInTest, AcceptingWithoutNetworkKeepsTheRow) {
  Tolerate("No network");
  const int coins = UserData::instance().money.coins();
  Do("network off\nwait 6\ntap Rows/2/Accept\nwait 0.5\nexpect /windows [\"AlertWindowController\"]");
  EXPECT_EQ(UserData::instance().money.coins(), coins);
  EXPECT_EQ(Scene::FindAll<MessageController>().size(), 5u);
}
