#include <fmt/format.h>

#include "app/catalogs/Controls.h"
#include "app/scenes/SceneManager.h"
#include "app/util/QVExtension.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/input/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "map/chests/ChestLibrary.h"
#include "player/UserData.h"
#include "shop/currency/CurrencyLibrary.h"
#include "social/SocialTest.h"
#include "social/mailbox/Mailbox.h"
#include "social/mailbox/MessageController.h"
#include "social/mailbox/MessageUI.h"

namespace {

// A mailbox reply with these rows, each "id:template:sender", created so many seconds ago by the server's clock.
std::string Rows(std::initializer_list<const char*> rows, int age = 3600) {
  Json data = Json::Array();
  const int hourAgo = QVExtension::GetTimestamp() + static_cast<int>(UserData::instance().deltaTime) - age;
  for (const char* row : rows) {
    const auto parts = Text::Split(row, ":");
    data.Push(Json::Object({{"id", Text::Parse<int>(parts[0]).value_or(0)},
                            {"virality_id", Text::Parse<int>(parts[1]).value_or(0)},
                            {"creation", hourAgo},
                            {"from_user", Json::Object({{"platform_id", parts[2]}})}}));
  }
  return Json::Object({{"response", Json::Object({{"data", data}})}}).Compact();
}

// The headings and texts of the mail's questions and refusals.
constexpr char kLivesAreFull[] = "Lives are full";
constexpr char kTenToday[] = "You have accepted ten lives today. The rest can wait until tomorrow.";
constexpr char kWouldBeLost[] = "Your lives are full, so this one would be lost. Accept it anyway?";
constexpr char kNoNetwork[] = "Check your internet connection and try again.";
constexpr char kNoLetters[] = "No letters for now. Ask your friends for a life!";
// Scrolls the welcome mail two rows down, where its life gift is in view.
constexpr char kToTheLifeGift[] = "drag 640 560 640 120\nwait 2";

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

// A life gift while the lives are full asks first, under its own heading; agreed to, it is taken and counted, and the
// lives stay as they were.
TEST_F(SignedInTest, ALifeGiftWithFullLivesAsksFirst) {
  UserData& user = UserData::instance();
  ASSERT_TRUE(user.life.isFull());
  const int lives = user.life.count, accepted = user.lifeAcceptCount;
  Do(kToTheLifeGift);
  Do("tap Rows/4/Accept\nwait 0.5\nexpect /windows [\"ConfirmWindowController\"]");
  Do(std::string("expect /texts has \"") + kLivesAreFull + "\"\nexpect /texts has \"" + kWouldBeLost + "\"");
  Do("tap WindowConfirm/Ok\nwait 1\nexpect /windows []");
  EXPECT_EQ(user.life.count, lives);
  EXPECT_EQ(user.lifeAcceptCount, accepted + 1);
  EXPECT_EQ(Scene::FindAll<MessageController>().size(), 4u);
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
  Do(std::string("expect /texts has \"") + kLivesAreFull + "\"\nexpect /texts has \"" + kTenToday + "\"");
  EXPECT_EQ(user.life.count, 4);
  EXPECT_EQ(Scene::FindAll<MessageController>().size(), 1u);
}

// A reply that cannot be read, a failed one, or no network, leaves a working screen with a way back to the map.
TEST_F(SignedInTest, ABadReplyOrNoNetworkLeavesAWorkingScreen) {
  Do("reply mobile_virality/get 200 {\"response\":{\"data\":{\"not\":\"rows\"}}}");
  SceneManager::instance->ShowMessage();
  Do("until /scene \"MessageScene\"\nuntil /busy false\nwait 1\nexpect /texts has \"No letters for now. Ask your "
     "friends for a life!\"");
  Do("reply mobile_virality/get 200 <html>");
  SceneManager::instance->ShowMessage();
  Do("until /scene \"MessageScene\"\nuntil /busy false\nwait 1\nexpect /texts has \"No letters for now. Ask your "
     "friends for a life!\"");
  // A failed answer leaves the list empty, without a notice.
  Tolerate("Request Failed");
  Do("reply mobile_virality/get 500 Internal error");
  SceneManager::instance->ShowMessage();
  Do("until /scene \"MessageScene\"\nuntil /busy false\nwait 1");
  EXPECT_TRUE(Scene::FindAll<MessageController>().empty());
  Do(std::string("expect /texts lacks \"") + kNoNetwork + "\"\nexpect /texts lacks \"" + kNoLetters + "\"");
  Tolerate("No network");
  Do("network off");
  SceneManager::instance->ShowMessage();
  Do("until /scene \"MessageScene\"\nuntil /busy false\nwait 1\nexpect /texts has \"Check your internet connection and "
     "try again.\"");
  // The map, or the first level into which it sends a new player.
  Do("tap Panel/BackBtn\nwait 2\nuntil /busy false");
  EXPECT_NE(State("/scene"), Json("MessageScene"));
}

// Rows of another shape are left out, both from the count that the start waits for and from the screen; a row that
// names no sender is still a friend's.
TEST_F(SignedInTest, RowsThatCannotBeReadAreLeftOut) {
  const int now = QVExtension::GetTimestamp() + static_cast<int>(UserData::instance().deltaTime);
  const Json rows =
      Json::Array({5, Json::Object({{"virality_id", 20}}), Json::Object({{"id", 7}, {"virality_id", "x"}}),
                   Json::Object({{"id", Json::Array()}, {"virality_id", 20}}),
                   Json::Object({{"id", 8}, {"virality_id", 20}, {"creation", now}})});
  const std::string reply =
      "reply mobile_virality/get 200 " + Json::Object({{"response", Json::Object({{"data", rows}})}}).Compact();
  Do(reply);
  bool counted = false;
  MessageUI::GetPresentsCount([&] { counted = true; });
  Do("wait 1");
  EXPECT_TRUE(counted);
  EXPECT_EQ(UserData::instance().ViralityCount(), 1);
  Do(reply);
  SceneManager::instance->ShowMessage();
  Do("until /scene \"MessageScene\"\nuntil /busy false\nwait 1");
  const auto shown = Scene::FindAll<MessageController>();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown.front()->notificationID, "8");
  Do("expect /texts has \"Your friend\"");
}

// The count keeps one completion: asked twice before an answer, both answers run the later one.
TEST_F(SignedInTest, TheCountKeepsOneCompletion) {
  const auto first = std::make_shared<int>(0), second = std::make_shared<int>(0);
  MessageUI::GetPresentsCount([first] { ++*first; });
  MessageUI::GetPresentsCount([second] { ++*second; });
  Do("wait 1");
  EXPECT_EQ(*first, 0);
  EXPECT_EQ(*second, 2);
}

// Taps on a row whose connection has gone only tell the player so; the row and the gift wait.
TEST_F(SignedInTest, AcceptingWithoutNetworkKeepsTheRow) {
  Tolerate("No network");
  const int coins = UserData::instance().money.coins();
  Do("network off\nwait 6\ntap Rows/2/Accept\nwait 0.5\nexpect /windows [\"AlertWindowController\"]");
  Do(std::string("expect /texts has \"No connection\"\nexpect /texts has \"") + kNoNetwork + "\"");
  EXPECT_EQ(UserData::instance().money.coins(), coins);
  EXPECT_EQ(Scene::FindAll<MessageController>().size(), 5u);
}

// A gift whose accept the server missed stays answered for the account that took it, whatever another account of the
// device reads in its mail meanwhile; the server hears the answer again.
TEST_F(SignedInTest, AnAnswerThatTheServerMissedStaysWithItsAccount) {
  UserData& user = UserData::instance();
  const int coins = user.money.coins();
  Do("reply mobile_virality/accept 500 Internal error\ntap Rows/1/Accept\nwait 1");
  ASSERT_EQ(user.money.coins(), coins + 30);
  SignInAs("fb", "5");
  EXPECT_EQ(Mailbox::ServerRows(Rows({"7:21:1003"})).size(), 1u);
  SignInAs("vk", "77");
  SceneManager::instance->ShowMessage();
  Do("until /scene \"MessageScene\"\nuntil /busy false\nwait 1\nexpect /texts has \"Clara Moss\"");
  Do("expect /texts lacks \"Lindwood: +30 coins!\"");
  EXPECT_EQ(user.money.coins(), coins + 30);
  EXPECT_EQ(Calls("server", "mobile_virality/accept").back()["ids"], Json("1"));
}

// An earlier version kept the answers for the whole device; the account that reads its mail next takes them over.
TEST_F(SignedInTest, AnswersKeptForTheWholeDeviceGoToTheAccountThatReadsNext) {
  Prefs().Set("MailAnswered", R"({"11": "accept"})");
  EXPECT_EQ(Mailbox::ServerRows(Rows({"11:21:1003", "12:21:1003"})).size(), 1u);
  EXPECT_EQ(Json::Parse(Prefs().Get("MailAnswered")).Compact(), R"({"vk_77":{"11":"accept"}})");
}

// The player has the stars of the first tale's first chest, which here asks for those of its first level.
class MailboxWithAChest : public SignedInTest {
protected:
  void SetUp() override {
    SignedInTest::SetUp();
    for (auto& record : ChestLibrary::instance->items) {
      if (record->id != kChest) continue;
      auto nearer = std::make_shared<ChestLibItem>(*record);
      nearer->needs = Needs(Json::Parse(R"({"star_zone": [{"id": 2, "count": 3}]})"));
      record = nearer;
    }
    ChestLibrary::instance->Index();
    UserData::instance().levelStatistics.AddCompletionResult(UsualLevel(1), 1000000);
    SceneManager::instance->ShowMessage();
    Do("until /scene \"MessageScene\"\nuntil /busy false\nwait 1");
  }

  static constexpr int kChest = 21, kChestCoins = 50;
};

// The chest is the last row. It has no message on the server, so declining it tells the server nothing, whose ids
// could name somebody's gift.
TEST_F(MailboxWithAChest, DecliningTheChestSendsNothing) {
  EXPECT_EQ(UserData::instance().ViralityCount(), 6);
  ASSERT_EQ(Scene::FindAll<MessageController>().size(), 6u);
  EXPECT_EQ(Scene::FindAll<MessageController>().back()->notificationID, "21");
  Do("drag 640 580 640 180\nwait 1\ndrag 640 580 640 180\nwait 1\ndrag 640 580 640 180\nwait 2\ntap "
     "Rows/21/Decline\nwait 1");
  EXPECT_EQ(Calls("server", "mobile_virality/cancel").size(), 0u);
  EXPECT_EQ(UserData::instance().ViralityCount(), 5);
}

// Accept-all pays every gift and opens the chest on the spot; a single accept of a chest leads to its map instead.
TEST_F(MailboxWithAChest, AcceptAllOpensTheChestOnTheSpot) {
  UserData& user = UserData::instance();
  const int coins = user.money.coins();
  Do("tap Panel/AcceptAll\nwait 1");
  // The welcome's 30, the coin gift's 20 and the chest's coins.
  EXPECT_EQ(user.money.coins() - coins, 30 + 20 + kChestCoins);
  EXPECT_TRUE(Contains(user.chests, kChest));
  EXPECT_EQ(Calls("server", "mobile_virality/accept").size(), 4u);
  // Whatever ends the game from here on, the stored profile has the opened chest with its coins.
  const Json stored = Json::Parse(Prefs().Get("vk_77"));
  EXPECT_EQ(stored.Path("statistics/chest").AsText(), "21");
  EXPECT_EQ(stored.Path("money/currency").AsText(), std::to_string(user.money.coins()));
}

// The start waits for the count of the mail; a count that cannot be read still lets it go on to the game.
class StartWithUnreadableMail : public GameTest {};

TEST_F(StartWithUnreadableMail, GoesOn) {
  SignInAs("vk", "77");
  SettingsManager::SetSettingValue(SettingsManager::SETTINGS::isSynchronized, "true");
  Do("reply mobile_virality/get 200 <html>\nnext login success\nwait 20");
  // A new player goes on into the first level.
  EXPECT_EQ(State("/scene"), Json("LevelScene"));
}

// A gift with a reply offers it in the player's name; agreeing closes the question and leaves the screen free.
TEST_F(SignedInTest, AGiftWithAReplyOffersItAndLeavesTheScreenFree) {
  UserData::instance().firstName = "Robin";
  Do("drag 640 500 640 280\nwait 2\ntap Rows/3/Accept\nwait 0.5\nuntil /windows [\"ConfirmWindowController\"]");
  Do("expect /texts has \"Send this message? “Thank you! Yours, Robin”\"");
  Do("tap WindowConfirm/Ok\nwait 1\nexpect /windows []\nexpect /busy false");
}

// A row shows the time it has left, whatever the server's clock says, and one whose time is up leaves by itself
// without lowering the count.
TEST_F(SignedInTest, RowsCountDownAndLeaveWhenTheirTimeIsUp) {
  for (const int serverAhead : {0, 3 * 3600}) {
    UserData::instance().deltaTime = serverAhead;
    const int asked = QVExtension::GetTimestamp();
    Do("reply mobile_virality/get 200 " + Rows({"11:21:1003"}));
    SceneManager::instance->ShowMessage();
    Do("until /scene \"MessageScene\"\nuntil /busy false\nwait 1");
    // A day's lifetime less the hour since it was sent, less the five seconds by which a row leaves early.
    const int left = 86400 - 3600 - 5 - (QVExtension::GetTimestamp() - asked);
    Do(fmt::format("expect /texts has \"{}\"", QVExtension::SecondsToTime(left, true, true, true)));
  }
  Do("reply mobile_virality/get 200 " + Rows({"12:21:1003"}, 2 * 86400));
  SceneManager::instance->ShowMessage();
  Do("until /scene \"MessageScene\"\nuntil /busy false\nwait 1");
  EXPECT_TRUE(Scene::FindAll<MessageController>().empty());
  EXPECT_EQ(UserData::instance().ViralityCount(), 1);
}

// The list comes to rest with a row at its top, never past its last row's stop, and follows the rows back up when
// the last ones leave.
TEST_F(SignedInTest, TheListRestsOnARowAndFollowsRemovals) {
  const Ref<MessageUI> screen = Scene::Find<MessageUI>();
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->maxPositionY, 220 * 4 + 50);
  struct Case {
    const char* drags;
    float rest;
  } cases[] = {
      {"drag 640 500 640 200", 220},  // A pull of 300 eases back to the second row.
      {"drag 640 300 640 420", 0},    // 100 from the top jumps there.
      {"drag 640 300 640 500", 0},    // Pulled past the top, it comes back.
      // However far it is flung, the last row is the lowest stop.
      {"drag 640 600 640 150\ndrag 640 600 640 150\ndrag 640 600 640 150\ndrag 640 600 640 150", 880},
  };
  for (const Case& each : cases) {
    Do(std::string(each.drags) + "\nwait 0.1");
    EXPECT_GE(screen->ListPosition(), -MessageUI::kPullAbove) << each.drags;
    EXPECT_LE(screen->ListPosition(), screen->maxPositionY) << each.drags;
    Do("wait 1.5");
    EXPECT_EQ(screen->ListPosition(), each.rest) << each.drags;
  }
  // A turn of the screen keeps the place.
  Do("size 720x1280\nwait 1");
  EXPECT_EQ(screen->ListPosition(), 880);
  Do("size 1280x720\nwait 1");
  EXPECT_EQ(screen->ListPosition(), 880);
  // The last row declined: the list moves up to the new last stop.
  const auto rows = screen->Rows();
  ASSERT_EQ(rows.size(), 5u);
  Do("tap Rows/" + rows.back()->notificationID + "/Decline\nwait 1.5");
  EXPECT_EQ(screen->ListPosition(), 660);
}

// An empty mailbox only says so. When its last row goes, the list follows the count to its stop above the top, comes
// back to rest at the top, and the empty list is noted.
TEST_F(SignedInTest, AnEmptiedMailboxSaysSo) {
  std::vector<std::string> warnings;
  Object listener;
  Log::onMessage.Add(&listener, [&](const LogMessage& message) {
    if (message.kind == LogKind::Warning) warnings.push_back(message.text);
  });
  Do("reply mobile_virality/get 200 {\"response\":{\"data\":[]}}");
  SceneManager::instance->ShowMessage();
  Do("until /scene \"MessageScene\"\nuntil /busy false\nwait 1");
  Do(std::string("expect /texts has \"") + kNoLetters + "\"");
  EXPECT_FALSE(Contains(warnings, "ARRAY SIZE IS NULL"));

  Do("reply mobile_virality/get 200 " + Rows({"11:21:1003"}));
  SceneManager::instance->ShowMessage();
  Do("until /scene \"MessageScene\"\nuntil /busy false\nwait 1");
  const Ref<MessageUI> screen = Scene::Find<MessageUI>();
  ASSERT_TRUE(screen);
  Do(std::string("expect /texts lacks \"") + kNoLetters + "\"\ntap Rows/11/Decline");
  float lowest = 0;
  for (int tick = 0; tick < 90; ++tick) {
    Tick();
    lowest = std::min(lowest, screen->ListPosition());
  }
  EXPECT_EQ(screen->maxPositionY, -220 + MessageUI::kPullAbove);
  EXPECT_EQ(lowest, screen->maxPositionY);
  EXPECT_EQ(screen->ListPosition(), 0);
  Do(std::string("expect /texts has \"") + kNoLetters + "\"");
  EXPECT_TRUE(Contains(warnings, "ARRAY SIZE IS NULL"));
}

// A narrow screen narrows the rows but not their buttons, which stay as large as a fingertip.
TEST_F(SignedInTest, RowButtonsKeepTheirSizeUpright) {
  Do("size 720x1280\nwait 1");
  for (const Ref<MessageController>& row : Scene::Find<MessageUI>()->Rows()) {
    for (const char* button : {"Accept", "Decline"}) {
      const Ref<Node> node = row->node().FindChild(button);
      ASSERT_TRUE(node);
      const Rect box = node->Find<Collider>()->box();
      const Transform toScreen = NodeToScreen(*node);
      EXPECT_GE(std::abs(toScreen.Apply(box.max).y - toScreen.Apply(box.min).y), 88) << button;
    }
  }
}

// Declining tells the server about that message alone, lowers the count and closes the gap; a button that also
// carries an accept or a decline of its own still acts once.
TEST_F(SignedInTest, RowButtonsActOnceOnTheirOwnRow) {
  UserData& user = UserData::instance();
  const auto rows = Scene::Find<MessageUI>()->Rows();
  ASSERT_GE(rows.size(), 3u);
  rows[1]->node().FindChild("Accept")->Add<acceptMessage>();
  rows[2]->node().FindChild("Decline")->Add<cancelMessage>();
  Do("wait 0.2");
  const int coins = user.money.coins(), count = user.ViralityCount();
  Do("tap Rows/2/Accept\nwait 1");
  EXPECT_EQ(user.money.coins() - coins, 20);
  EXPECT_EQ(Calls("server", "mobile_virality/accept").size(), 1u);
  // The row below glides up into its place once the declined one has slid out.
  const Ref<MessageController>& below = rows[3];
  const float place = below->node().position.y;
  Do("tap Rows/3/Decline\nwait 0.25");
  EXPECT_GT(below->node().position.y, place);
  EXPECT_LT(below->node().position.y, place + MessageUI::kRowPitch);
  Do("wait 1");
  EXPECT_EQ(below->node().position.y, place + MessageUI::kRowPitch);
  const auto cancels = Calls("server", "mobile_virality/cancel");
  ASSERT_EQ(cancels.size(), 1u);
  EXPECT_EQ(cancels[0]["ids"], Json("3"));
  EXPECT_EQ(user.ViralityCount(), count - 2);
  EXPECT_EQ(Scene::FindAll<MessageController>().size(), 3u);
}

// Answers gathered for the way back go out together, a request for each kind, and only with a network and an
// account; the messages answered so are not listed again.
TEST_F(SignedInTest, GatheredAnswersGoOutTogether) {
  const Ref<MessageUI> screen = Scene::Find<MessageUI>();
  ASSERT_TRUE(screen);
  Tolerate("No network");
  Do("network off\nwait 6");
  screen->acceptIds = {"2", "3"};
  screen->cancelIds = {"4"};
  screen->SendRequestOnServer();
  Do("wait 1\nnetwork on\nwait 6");
  EXPECT_TRUE(Calls("server", "mobile_virality/accept").empty());
  EXPECT_TRUE(Calls("server", "mobile_virality/cancel").empty());

  screen->SendRequestOnServer();
  Do("wait 1");
  const auto accepts = Calls("server", "mobile_virality/accept"), cancels = Calls("server", "mobile_virality/cancel");
  ASSERT_EQ(accepts.size(), 1u);
  EXPECT_EQ(accepts[0]["ids"], Json("2,3"));
  ASSERT_EQ(cancels.size(), 1u);
  EXPECT_EQ(cancels[0]["ids"], Json("4"));
  SceneManager::instance->ShowMessage();
  Do("until /scene \"MessageScene\"\nuntil /busy false\nwait 1");
  for (const Ref<MessageController>& row : Scene::FindAll<MessageController>()) {
    EXPECT_FALSE(Contains(std::vector<std::string>{"2", "3", "4"}, row->notificationID)) << row->notificationID;
  }
}

// An accept button of its own asks under its own heading, and at the day's request limit warns in full before it pays.
TEST_F(SignedInTest, ARowsOwnAcceptButtonAsksAndWarnsInFull) {
  UserData& user = UserData::instance();
  Scene::Find<MessageUI>()->Rows()[3]->node().FindChild("Accept")->Add<acceptMessage>();
  Do("wait 0.2");
  user.sendRequestCount = Controls::instance->sendRequestLimit;
  const int accepted = user.lifeAcceptCount;
  // The row's own question lies under the button's, which is the one in view.
  Do(kToTheLifeGift);
  Do("tap Rows/4/Accept\nwait 0.5");
  Do(std::string("expect /texts has \"Title\"\nexpect /texts has \"") + kWouldBeLost + "\"");
  Do("tap WindowConfirm/Ok\nwait 0.5\nexpect /windows [\"ConfirmWindowController\", \"AlertWindowController\"]");
  Do("expect /texts has \"Enough for today\"\nexpect /texts has \"You have sent all of today's requests. Come back "
     "tomorrow!\"");
  EXPECT_EQ(user.lifeAcceptCount, accepted);
  EXPECT_EQ(Calls("server", "mobile_virality/accept").size(), 1u);
}

// A row whose time is up leaves once, with an accept button of its own on it, and the rows below close up; the count
// waits for the next one from the server.
TEST_F(SignedInTest, ARowWithItsOwnAcceptButtonLeavesWhenItsTimeIsUp) {
  const auto rows = Scene::Find<MessageUI>()->Rows();
  ASSERT_GE(rows.size(), 3u);
  rows[1]->node().FindChild("Accept")->Add<acceptMessage>();
  Do("wait 0.2");
  const float place = rows[1]->node().position.y;
  const int count = UserData::instance().ViralityCount();
  rows[1]->SetTimeToExpire(QVExtension::GetTimestamp() - Controls::instance->viralityLifetime - 1, 0, 0);
  Do("wait 1");
  EXPECT_FALSE(rows[1]);
  EXPECT_EQ(rows[2]->node().position.y, place);
  EXPECT_EQ(Scene::Find<MessageUI>()->Rows().size(), rows.size() - 1);
  EXPECT_EQ(UserData::instance().ViralityCount(), count);
  EXPECT_TRUE(Calls("server", "mobile_virality/accept").empty());
}
