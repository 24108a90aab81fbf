/*
 * Checks the rules of the player's profile piece by piece: boosts, lives from rewards, friends to
 * ask, quest levels, the request counter, level results, the purse and the tutorial record. The
 * tests on the title change the shared UserData object and read it back, mostly at the edges of a
 * rule, such as a time limit and one second past it. Where a change is announced, a counter on the
 * event shows how often. The last two tests need no running game and build their own data objects.
 */
#include <set>

#include "PlayerTest.h"
#include "app/catalogs/Controls.h"
#include "app/util/QVExtension.h"
#include "level/catalogs/BoostLibrary.h"
#include "level/records/Drops.h"
#include "mechanics/tutorial/TutorialLevel.h"
#include "shop/currency/Price.h"
#include "social/friends/FriendData.h"

namespace {

// Goes through the whole catalog for the highest dot, so it does not depend on the order of the
// items. A catalog without usual levels gives 0.
int LastUsualDot() {
  int last = 0;
  for (const LevelPtr& level : LevelLibrary::instance->items) {
    if (level->isUsualType()) last = std::max(last, level->dotID);
  }
  return last;
}

std::shared_ptr<BaseFriendData> Friend(const std::string& id, const std::string& name) {
  auto person = std::make_shared<BaseFriendData>();
  person->SetSocialId(id);
  person->SetName(name);
  return person;
}

// Keeps the order of the list, so the tests can check the order as well as who is left.
std::vector<std::string> IdsOf(const UserData::FriendList& friends) {
  std::vector<std::string> ids;
  for (const auto& person : friends) ids.push_back(person->SocialId());
  return ids;
}

}  // namespace

TEST_F(OfflineTitle, BoostCountsNeverGoBelowZero) {
  UserData& user = UserData::instance();
  Object listener;
  int changes = 0;
  user.onBoostCountChange.Add(&listener, [&] { ++changes; });

  struct Case {
    const char* story;
    std::optional<int> stored;  // None for a boost without an entry.
    int added;                  // 0 spends one instead.
    int after;
  };
  // A negative count is treated as nothing: -2 with 3 added gives 3, not 1.
  const Case cases[] = {
      {"a negative count is replaced", -2, 3, 3},
      {"a count is added to", 4, 3, 7},
      {"a boost without an entry gets one", std::nullopt, 3, 3},
      {"one is spent", 2, 0, 1},
      {"none is spent from nothing", 0, 0, 0},
      {"a negative count is spent down to nothing", -3, 0, 0},
      {"spending a boost without an entry stores nothing spent", std::nullopt, 0, 0},
  };
  for (const Case& boost : cases) {
    SCOPED_TRACE(boost.story);
    constexpr int kBoost = BoostLibrary::ID_COLOR_BOMB;
    // Removing the entry first makes "no entry" differ from a count of 0 that the case before has
    // left.
    user.boosts.Remove(kBoost);
    if (boost.stored) user.boosts.Set(kBoost, *boost.stored);
    changes = 0;
    boost.added ? user.AddBoost(kBoost, boost.added) : user.DecrementBoost(kBoost);
    EXPECT_EQ(user.boosts.GetValue(kBoost), boost.after);
    // Even spending from nothing leaves an entry, with 0 in it, and raises the event once although
    // the amount did not change.
    EXPECT_TRUE(user.boosts.ContainsKey(kBoost));
    EXPECT_EQ(changes, 1);
  }
}

TEST_F(OfflineTitle, BoostsUsedInAnUnfinishedTutorialAreFree) {
  Do("level 1");
  ASSERT_TRUE(TutorialLevel::instance);
  UserData& user = UserData::instance();
  Object listener;
  int changes = 0;
  user.onBoostCountChange.Add(&listener, [&] { ++changes; });
  const int owned = user.boosts.GetValue(BoostLibrary::ID_GHOST_FIRE);
  // With no boost owned, the count would stay at 0 whether or not the spending was free.
  ASSERT_GT(owned, 0);

  user.DecrementBoost(BoostLibrary::ID_GHOST_FIRE);
  EXPECT_EQ(user.boosts.GetValue(BoostLibrary::ID_GHOST_FIRE), owned);
  EXPECT_EQ(changes, 0);

  // Set by hand, so that the same call in the same level now takes one boost and raises the event.
  TutorialLevel::instance->tutorialComplete = true;
  user.DecrementBoost(BoostLibrary::ID_GHOST_FIRE);
  EXPECT_EQ(user.boosts.GetValue(BoostLibrary::ID_GHOST_FIRE), owned - 1);
  EXPECT_EQ(changes, 1);
}

// The maximum stops a reward only when the lives are already full: 5 and 1 stay 5, while 3 and 5
// make 8.
TEST_F(OfflineTitle, LivesGivenToFullLivesAreLost) {
  PlayerLifeData& life = UserData::instance().life;
  const int now = QVExtension::GetTimestamp();
  life.lastAutoIncrementTime = now - 5000;
  UserData::instance().ApplyDrops(Drops(Json::Parse(R"({"living": 1})")));
  EXPECT_EQ(life.count, 5);
  EXPECT_EQ(life.lastAutoIncrementTime, now) << "the regeneration clock starts again";

  life.ChangeCount(-2);
  UserData::instance().ApplyDrops(Drops(Json::Parse(R"({"living": 5})")));
  EXPECT_EQ(life.count, 8) << "a reward may pass the maximum";
}

// A friend asked within the virality lifetime is left out of the lists; on Facebook those who do not play are known
// by their name only.
TEST_F(OfflineTitle, FriendsAskedLatelyAreLeftOut) {
  UserData& user = UserData::instance();
  const int lifetime = Controls::instance->viralityLifetime, now = QVExtension::GetTimestamp();
  // Exactly one lifetime ago still counts as lately; the entry below, a second older, has run out.
  // The third entry is stored under a name instead of an ID.
  user.friendsRequestLife.Set("1", std::to_string(now - lifetime));
  user.friendsRequestLife.Set("2", std::to_string(now - lifetime - 1));
  user.friendsRequestLife.Set("Anna", std::to_string(now));

  // On "vk" the entry "1" takes out friend 1, and the name "Anna" matches no ID. On "fb" the name
  // takes out friend 5, the first Anna; friend 6 of the same name stays, and so does friend 1, as
  // Boris has no entry.
  const std::pair<const char*, std::vector<std::string>> cases[] = {{"vk", {"5", "4", "6"}}, {"fb", {"1", "4", "6"}}};
  for (const auto& [platform, notPlayingLeft] : cases) {
    SCOPED_TRACE(platform);
    SignInAs(platform, "77");
    // The lists are built anew for both platforms because the call removes friends from them in
    // place. Those who play are matched by ID on both, so friend 3 stays although she is called
    // Anna.
    UserData::FriendList playing = {Friend("1", "Anna"), Friend("2", "Boris"), Friend("3", "Anna")};
    UserData::FriendList notPlaying = {Friend("1", "Boris"), Friend("5", "Anna"), Friend("4", "Vera"),
                                       Friend("6", "Anna")};
    user.InitializeViralityFriends(playing, notPlaying);
    EXPECT_THAT(IdsOf(playing), testing::ElementsAre("2", "3"));
    EXPECT_EQ(IdsOf(notPlaying), notPlayingLeft);
  }
}

// The picker hands out every quest level once before any comes again, and always as many as asked.
TEST_F(OfflineTitle, TheTaskPickerRefillsItsPoolWhenItRunsOut) {
  UserData& user = UserData::instance();
  std::vector<int> questDots;
  for (const LevelPtr& level : LevelLibrary::instance->items) {
    if (level->isUsualType() && level->isQuest) questDots.push_back(level->dotID);
  }
  // Three different picks need at least three quest levels in the catalog.
  ASSERT_GE(questDots.size(), 3);

  user.completedTaskLevels = {questDots[0], questDots[1]};
  const std::vector<LevelPtr> picked = user.GetRandomTaskLevelList(3);
  ASSERT_EQ(picked.size(), 3);
  // A set drops repeats, so three entries in it mean three different levels.
  std::set<int> dots;
  for (const LevelPtr& level : picked) {
    EXPECT_TRUE(level->isQuest);
    dots.insert(level->dotID);
  }
  EXPECT_EQ(dots.size(), 3) << "the two left were drawn and then dropped with the refill";
  EXPECT_EQ(user.completedTaskLevels.size(), questDots.size() - 3);

  std::set<int> all;
  // From an empty record, one level is drawn as many times as there are quest levels. The set
  // reaches that size only if no draw repeats.
  user.completedTaskLevels.clear();
  for (std::size_t i = 0; i < questDots.size(); ++i) all.insert(user.GetRandomTaskLevelList(1).front()->dotID);
  EXPECT_EQ(all.size(), questDots.size()) << "no dot repeats before the pool is used up";
}

TEST_F(OfflineTitle, RequestsAreCountedAfreshAfterTheInterval) {
  UserData& user = UserData::instance();
  const int now = QVExtension::GetTimestamp();
  // The first check starts the interval and leaves the count alone.
  user.sendRequestCount = 4;
  user.CheckLocalTimestamp(10);
  EXPECT_EQ(user.initTimestamp, now);
  EXPECT_EQ(user.sendRequestCount, 4);

  // The argument is in minutes: 10 makes 600 seconds. At exactly 600 the count of 4 stays; at 601
  // it goes to 0 and a new interval starts.
  user.initTimestamp = now - 600;
  user.CheckLocalTimestamp(10);
  EXPECT_EQ(user.sendRequestCount, 4) << "ten minutes are not yet over";
  user.initTimestamp = now - 601;
  user.CheckLocalTimestamp(10);
  EXPECT_EQ(user.sendRequestCount, 0);
  EXPECT_EQ(user.initTimestamp, now);
}

// A reset keeps who the player is to the server, the figures of the last sync and the cloud flags.
TEST_F(OfflineTitle, InitKeepsTheIdentityAndTheCloudFlags) {
  UserData& user = UserData::instance();
  Object listener;
  int changes = 0;
  user.life.onLifesChange.Add(&listener, [&] { ++changes; });
  // These members get values other than those of a new profile, so that after Init it shows which
  // were kept and which were reset.
  user.uid = "40001";
  user.platformMobileLogId = "940001";
  user.firstName = "Anna";
  user.session = 3;
  user.IsCloudChainInited = user.isCloudAuthSynced = true;
  user.cloudMoneyTmp = 250;
  user.socialID = "77";
  user.money.AddCount(CurrencyLibrary::kCoinName, 500);
  user.levelStatistics.AddCompletionResult(UsualLevel(1), 5000);
  user.chests = {3};

  user.Init();
  EXPECT_EQ(user.uid, "40001");
  EXPECT_EQ(user.platformMobileLogId, "940001");
  EXPECT_EQ(user.firstName, "Anna");
  EXPECT_EQ(user.session, 3);
  EXPECT_TRUE(user.IsCloudChainInited);
  EXPECT_TRUE(user.isCloudAuthSynced);
  EXPECT_EQ(user.cloudMoneyTmp, 250);

  // From here on come the members that are reset: the 500 extra coins, the result and the chest
  // are gone, and the social ID is "0" again.
  EXPECT_EQ(user.socialID, "0");
  EXPECT_EQ(user.money.coins(), 160);
  EXPECT_EQ(user.boosts.size(), 8);
  EXPECT_EQ(user.levelStatistics.dict.size(), 0);
  EXPECT_TRUE(user.chests.empty());
  // The counter also ran during Init, so one change in total means that the subscription survived
  // and that Init raised nothing itself.
  user.life.ChangeCount(-1);
  EXPECT_EQ(changes, 1) << "the lives' subscribers stay";
}

TEST_F(OfflineTitle, AWinMovesThePlayerOnAndWaitsForTheServer) {
  LevelStatisticsData& results = UserData::instance().levelStatistics;
  // Makes level 7 the current one, so that winning it moves the player on to level 8.
  results.currentLevel = UsualLevel(7).id;
  results.AddCompletionResult(UsualLevel(7), 9000);
  EXPECT_EQ(results.lastPassedLevel, UsualLevel(7).id);
  EXPECT_EQ(results.currentLevel, UsualLevel(8).id);

  // A worse replay keeps the best score of 9000 but is queued for the server again, which leaves
  // two equal entries.
  results.AddCompletionResult(UsualLevel(7), 100);
  EXPECT_EQ(results.GetStatistics(UsualLevel(7).id)->bestScore, 9000);
  EXPECT_EQ(results.currentLevel, UsualLevel(8).id) << "a replay moves nothing";
  ASSERT_EQ(results.levelsForSynchronize.size(), 2);
  EXPECT_EQ(results.levelsForSynchronize[0], results.levelsForSynchronize[1]);

  // After the highest dot there is no level to move on to.
  const LevelLibItem& last = UsualLevel(LastUsualDot());
  results.currentLevel = last.id;
  results.AddCompletionResult(last, 100);
  EXPECT_EQ(results.currentLevel, last.id) << "the last level stays current";

  const LevelLibItem& level = UsualLevel(2);
  // Plays for exactly the three thresholds in turn, which has to give one, two and three stars.
  for (int star = 0; star < 3; ++star) {
    results.AddCompletionResult(level, level.gradingPoints[star]);
    EXPECT_EQ(results.GetStatistics(level.id)->bestStarCount, star + 1) << "a score equal to a threshold earns it";
  }
}

TEST_F(OfflineTitle, TheServersListStopsAtTheLevelsBeingBuilt) {
  LevelStatisticsData results;
  // The setting is a dot, while the server's rows name levels by ID, so it goes through the
  // catalog first.
  const int cutOff = UsualLevel(Controls::instance->underConstructionTriggerLevel).id;
  const int beyond = UsualLevel(Controls::instance->underConstructionTriggerLevel + 1).id;
  Json list = Json::Array();
  for (int dot = 1; dot <= 12; ++dot) list.Push(Json::Array({UsualLevel(dot).id, 1000, 0}));
  list.Push(Json::Array({UsualLevel(13).id, 0, 0}));
  // This row and the next both lie past the cut-off and differ in their last value: with 3 the
  // result is kept, with 1 it is dropped. The cut-off level itself stays, although its row comes
  // after them.
  list.Push(Json::Array({beyond, 500, 3}));
  list.Push(Json::Array({beyond + 1, 500, 1}));
  list.Push(Json::Array({cutOff, 500, 0}));
  results.Load(list);

  EXPECT_EQ(results.GetStatistics(UsualLevel(13).id), nullptr) << "a score of 0 is no result";
  EXPECT_NE(results.GetStatistics(beyond), nullptr) << "a bonus level is never cut off";
  EXPECT_EQ(results.GetStatistics(beyond + 1), nullptr);
  EXPECT_NE(results.GetStatistics(cutOff), nullptr);

  // The same twelve rows without the others: the highest level won is 12, so 13 becomes current.
  LevelStatisticsData upToTwelve;
  list = Json::Array();
  for (int dot = 1; dot <= 12; ++dot) list.Push(Json::Array({UsualLevel(dot).id, 1000, 0}));
  upToTwelve.Load(list);
  EXPECT_EQ(upToTwelve.lastPassedLevel, UsualLevel(12).id);
  EXPECT_EQ(upToTwelve.currentLevel, UsualLevel(13).id);

  LevelStatisticsData none;
  // An empty list does not leave the old position in place: the current level goes from 9 back to
  // 1.
  none.currentLevel = 9;
  none.Load(Json::Array());
  EXPECT_EQ(none.currentLevel, 1);
  EXPECT_EQ(none.lastPassedLevel, 0);
}

TEST(PlayerPurse, CoversAPriceOnlyWithEnoughOfEveryCurrency) {
  PlayerMoneyData purse;
  EXPECT_EQ(purse.coins(), 0);
  // A currency the purse has no entry for counts as 0.
  EXPECT_EQ(purse.GetCount("gems"), 0);
  Price price;
  EXPECT_TRUE(purse.TestCovers(price)) << "nothing to pay";
  // 99 coins do not cover a price of 100, and exactly 100 do.
  price.SetManual(CurrencyLibrary::kCoinName, 100);
  purse.AddCount(CurrencyLibrary::kCoinName, 99);
  EXPECT_FALSE(purse.TestCovers(price));
  purse.AddCount(CurrencyLibrary::kCoinName, 1);
  EXPECT_TRUE(purse.TestCovers(price));

  Object listener;
  int changes = 0;
  // Subscribed after the coins were added, so the one change that is counted belongs to the
  // payment.
  purse.onMoneyChange.Add(&listener, [&] { ++changes; });
  purse.SubtractMoney(price);
  EXPECT_EQ(purse.coins(), 0);
  EXPECT_EQ(changes, 1);

  // A saved amount may be text or a number; both read as 42.
  for (const char* saved : {R"({"currency": "42"})", R"({"currency": 42})"}) {
    purse.LoadFromSave(Json::Parse(saved));
    EXPECT_EQ(purse.coins(), 42) << saved;
  }
  EXPECT_EQ(changes, 1) << "loading raises nothing";
}

TEST(PlayerTutorial, KeepsThePassedScenariosAsACommaList) {
  PlayerTutorialData tutorial;
  // Empty text has to give an empty list, not a list with one entry.
  tutorial.LoadFromSave(Json(""));
  EXPECT_TRUE(tutorial.passedScenarios.empty());
  tutorial.LoadFromSave(Json("1,12"));
  EXPECT_THAT(tutorial.passedScenarios, testing::ElementsAre(1, 12));
  EXPECT_EQ(tutorial.ToJson(), Json("1,12"));
  // The scenario is appended without a look at those already there, so 12 is listed twice.
  tutorial.PassScenario(12);
  EXPECT_EQ(tutorial.ToJson(), Json("1,12,12"));
}
