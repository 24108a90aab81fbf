/*
 * Checks how the player's profile travels between the UserData singleton and the text stored under
 * local_0. The tests put FixedSave() or an altered copy of it into Prefs(), call LoadFromSave, and
 * compare the fields in memory, or change the profile and compare what Save leaves in the store.
 * Memory and store outlive a single load, so a test that goes through several rounds calls Init()
 * or deletes the key in between. The last fixture leaves the loading to the game's own start.
 */
#include "PlayerTest.h"
#include "app/util/QVExtension.h"
#include "level/records/Drops.h"

namespace {

// Keeps the order in which the object yields its members, so comparing two results checks the
// order of the names as well as their presence.
std::vector<std::string> KeysOf(const Json& object) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : object.members()) keys.push_back(key);
  return keys;
}

}  // namespace

// The same text is both input and expected output, so a change in member order, number format or
// indentation fails here even if every field loads correctly.
TEST_F(OfflineTitle, AStoredSaveIsReadAndWrittenBackByteForByte) {
  Prefs().Set("local_0", FixedSave());
  UserData& user = UserData::instance();
  user.LoadFromSave(false);

  EXPECT_EQ(user.money.coins(), 1234);
  EXPECT_EQ(user.boosts.GetValue(19), 4);
  EXPECT_EQ(user.life.count, 3);
  EXPECT_EQ(user.levelStatistics.currentLevel, 3);
  EXPECT_EQ(user.levelStatistics.GetStatistics(1)->bestScore, 1200);
  EXPECT_THAT(user.chests, testing::ElementsAre(3, 7));
  EXPECT_THAT(user.tutorial.passedScenarios, testing::ElementsAre(1, 12));
  EXPECT_EQ(user.dailyBonusLastSeen.ticks, 639041616000000000);
  EXPECT_EQ(user.friendsRequestLife.GetValue("501"), "1768470000");
  EXPECT_EQ(user.lastSpecialOfferState, SpecialOfferState::hideAfterCancel);
  EXPECT_FALSE(user.liveNotification);

  EXPECT_EQ(user.MakeJsonData(), FixedSave());
  // Without this, the text stored at the top would satisfy the last check even if Save wrote
  // nothing.
  Prefs().Delete("local_0");
  user.Save(false);
  EXPECT_EQ(Prefs().Get("local_0"), FixedSave());
}

TEST_F(OfflineTitle, TheFirstWinWritesTheWholeProfileInItsOrder) {
  UserData& user = UserData::instance();
  Do("pause\nresume");
  EXPECT_FALSE(Prefs().Has("local_0")) << "a profile without results is not written";

  // One completed level is what makes the profile count as having results, so the Save after it
  // writes.
  user.levelStatistics.AddCompletionResult(UsualLevel(1), 5000);
  user.Save(false);
  const Json save = Json::Parse(Prefs().Get("local_0"));
  const Json wanted = Json::Parse(FixedSave());
  EXPECT_EQ(KeysOf(save), KeysOf(wanted));
  EXPECT_EQ(save.size(), 47);
  // The compact text pins the order of the ids, which is not numeric, and the counts being written
  // as strings.
  EXPECT_EQ(save["boosts"].Compact(), R"({"1":"2","16":"2","11":"2","2":"0","3":"0","12":"0","18":"0","19":"0"})");
  EXPECT_EQ(save["money"].Compact(), R"({"currency":"160"})");
  EXPECT_EQ(save["tutorial"], Json(""));
  // This member is a string that contains JSON, not a nested object.
  EXPECT_EQ(save["dataToDailyBonus"], Json(R"({"id":0,"score":0})"));
  EXPECT_EQ(KeysOf(save["statistics"]), KeysOf(wanted["statistics"]));
  EXPECT_EQ(save["statistics"]["currentLevel"], Json(UsualLevel(2).id));
  EXPECT_EQ(save["statistics"]["lastPassedLevel"], Json(UsualLevel(1).id));
  EXPECT_EQ(save["statistics"]["level"]["1"].Compact(), R"({"level":1,"bestScore":5000,"type":0})");
  EXPECT_EQ(KeysOf(save["life"]), KeysOf(wanted["life"]));
}

// A daily task won offline waits in the save as its level and its score; a save that says more about it still loads,
// and what is written again is those two alone.
TEST_F(OfflineTitle, AWaitingDailyTaskLoadsFromEverySave) {
  UserData& user = UserData::instance();
  for (const char* stored :
       {R"({"id":8,"score":8270})", R"({"id":8,"score":8270,"paid":true})", R"({"id":8,"score":8270,"paid":[1]})"}) {
    Json save = Json::Parse(FixedSave());
    save.Set("dataToDailyBonus", stored);
    Prefs().Set("local_0", save.Indented());
    // Clears what the previous pass loaded, which would otherwise hide a text that failed to load.
    user.dataToDailyBonus = {};
    user.LoadFromSave(false);
    EXPECT_EQ(user.dataToDailyBonus, (std::array{8, 8270})) << stored;
    EXPECT_EQ(Json::Parse(user.MakeJsonData())["dataToDailyBonus"], Json(R"({"id":8,"score":8270})")) << stored;
  }
}

// Whatever is wrong with the stored text, the profile in memory stays, and the text is kept where no save goes.
TEST_F(OfflineTitle, ADamagedSaveIsSetAsideAndChangesNothing) {
  UserData& user = UserData::instance();
  user.levelStatistics.AddCompletionResult(UsualLevel(1), 5000);
  // A new profile holds 160 coins, so this makes 999, a total that no stored text here contains.
  user.money.AddCount(CurrencyLibrary::kCoinName, 839);

  Json withoutLives = Json::Parse(FixedSave());
  withoutLives.Erase("life");
  // The texts fail in different ways: cut short, the wrong type at the top, a null, a required
  // member missing, and one that parses and has its main members but is still refused.
  const std::string damaged[] = {FixedSave().substr(0, 300), "[]", "null", withoutLives.Indented(),
                                 R"({"boosts": {}, "life": {}, "money": {}, "statistics": {"level": []}})"};
  // The newest few are kept, the oldest first.
  const std::string aside[] = {"local_0.damaged", "local_0.damaged2", "local_0.damaged3", "local_0.damaged3",
                               "local_0.damaged3"};
  for (std::size_t i = 0; i < std::size(damaged); ++i) {
    SCOPED_TRACE(damaged[i]);
    Prefs().Set("local_0", damaged[i]);
    // A text that cannot be loaded counts as no copy at all, although the key exists.
    EXPECT_FALSE(user.HasLocalCopy());
    user.LoadFromSave(false);
    EXPECT_EQ(user.money.coins(), 999);
    EXPECT_NE(user.levelStatistics.GetStatistics(1), nullptr);
    EXPECT_EQ(Prefs().Get(aside[i]), damaged[i]);
    user.Save(false);
    EXPECT_EQ(Prefs().Get(aside[i]), damaged[i]) << "a save never goes over a damaged text";
    EXPECT_EQ(Json::Parse(Prefs().Get("local_0"))["money"]["currency"], Json("999"));
  }
  // Five texts went through three places. The fourth pushed out damaged[0] and the fifth
  // damaged[1], so the places now hold 2, 3 and 4.
  EXPECT_EQ(Prefs().Get("local_0.damaged"), damaged[2]);
  EXPECT_EQ(Prefs().Get("local_0.damaged2"), damaged[3]);
  EXPECT_FALSE(Prefs().Has("local_0.damaged4"));

  Prefs().Delete("local_0");
  user.LoadFromSave(false);
  EXPECT_EQ(user.money.coins(), 999) << "no save changes nothing";
}

// A player who has won nothing yet may still have bought coins or been given some by the server.
TEST_F(OfflineTitle, GrantedCoinsAreWrittenBeforeTheFirstWinButNeverOverAWin) {
  UserData& user = UserData::instance();
  // 160 coins of a new profile and 40 granted make 200.
  user.Load(Json::Parse(R"({"add_currency": "40"})"));
  user.Save(true);
  ASSERT_TRUE(Prefs().Has("local_0"));
  EXPECT_EQ(Json::Parse(Prefs().Get("local_0"))["money"]["currency"], Json("200"));

  // Puts the new player's values back in memory, so the 200 below can only come from the store.
  user.Init();
  user.LoadFromSave(false);
  EXPECT_EQ(user.money.coins(), 200);
  user.money.AddCount(CurrencyLibrary::kCoinName, 5);
  user.Save(false);
  EXPECT_EQ(Json::Parse(Prefs().Get("local_0"))["money"]["currency"], Json("205")) << "the grant holds after a load";

  // Memory now holds 205 coins and no results, while the store holds levels; the Save must leave
  // the store alone.
  Prefs().Set("local_0", FixedSave());
  user.Save(false);
  EXPECT_EQ(Prefs().Get("local_0"), FixedSave()) << "a profile without results never replaces one with results";
}

// A reward before the first win, such as the bank's advert or the daily bonus, is still there at the next start.
TEST_F(OfflineTitle, RewardedCoinsAndBoostsAreWrittenBeforeTheFirstWin) {
  UserData& user = UserData::instance();
  // Stands in for a new start. Without Init() the reward would still be in memory and the checks
  // would prove nothing.
  const auto restart = [&] {
    user.Init();
    user.LoadFromSave(false);
  };
  user.ApplyDrops(Drops(Json::Parse(R"({"currency": 10})")));
  user.Save(true);
  restart();
  EXPECT_EQ(user.money.coins(), 170);

  Prefs().Delete("local_0");
  user.Init();
  user.ApplyDrops(Drops(Json::Parse(R"({"boost": [{"id": 2, "count": 3}]})")));
  user.Save(true);
  restart();
  EXPECT_EQ(user.boosts.GetValue(2), 3);

  Prefs().Delete("local_0");
  user.Init();
  // The life count changes both directly and through a reward, and neither causes a write.
  user.life.ChangeCount(-2);
  user.ApplyDrops(Drops(Json::Parse(R"({"living": 1})")));
  user.Save(true);
  EXPECT_FALSE(Prefs().Has("local_0")) << "lives come back by themselves, so they are no reason to write";
}

// The store's record of credited payments lives beside the profiles, and takes over what older saves held.
TEST_F(OfflineTitle, CreditedPaymentsAreKeptOutsideTheProfile) {
  Json old = Json::Parse(FixedSave());
  old.Set("creditedPurchases", Json::Array({"t1", "t2"}));
  Prefs().Set("local_0", old.Indented());
  UserData& user = UserData::instance();
  // Not known before the load, so it is the load that takes the ids over from the old member.
  EXPECT_FALSE(UserData::WasCredited("t1"));
  user.LoadFromSave(false);
  EXPECT_TRUE(UserData::WasCredited("t1"));
  EXPECT_TRUE(UserData::WasCredited("t2"));

  UserData::NoteCredited("t3");
  user.Save(false);
  EXPECT_EQ(Prefs().Get("local_0"), FixedSave()) << "the 47 members alone";
  // The stored text no longer lists any payments, and loading it must not clear the separate
  // record.
  user.LoadFromSave(false);
  for (const char* id : {"t1", "t2", "t3"}) EXPECT_TRUE(UserData::WasCredited(id)) << id;

  // With t1 to t3 this makes 23 ids, and t1 is the oldest, so it is the first to be dropped.
  for (int i = 0; i < 20; ++i) UserData::NoteCredited(fmt::format("n{}", i));
  EXPECT_FALSE(UserData::WasCredited("t1")) << "only the latest are kept";
  EXPECT_TRUE(UserData::WasCredited("n19"));
}

// [] stands for an empty object wherever the reader wants one.
TEST_F(OfflineTitle, TheReaderTakesAnEmptyListForAnEmptyObject) {
  const char* members[] = {"boosts", "money", "statistics/level"};
  // The std::string copy matters: comparing two const char* with == would compare addresses, not
  // text.
  for (const std::string member : members) {
    SCOPED_TRACE(member);
    Json save = Json::Parse(FixedSave());
    if (member == "statistics/level") {
      save.Edit("statistics").Set("level", Json::Array());
    } else {
      save.Set(member, Json::Array());
    }
    Prefs().Set("local_0", save.Indented());
    UserData& user = UserData::instance();
    // Each pass starts from defaults, or values loaded by the previous pass could pass for this
    // one's.
    user.Init();
    ASSERT_TRUE(user.HasLocalCopy());
    user.LoadFromSave(false);
    // Only the emptied member falls back to its default; the other two keep the values of the
    // fixed save.
    EXPECT_EQ(user.boosts.GetValue(19), member == "boosts" ? 0 : 4);
    EXPECT_EQ(user.money.coins(), member == "money" ? 160 : 1234);
    EXPECT_EQ(user.levelStatistics.GetStatistics(1) == nullptr, member == "statistics/level");
    EXPECT_THAT(user.chests, testing::ElementsAre(3, 7));
    EXPECT_FALSE(Prefs().Has("local_0.damaged"));
  }
}

// Members are removed, or given values the reader should skip, and one load shows the outcome for
// all of them.
TEST_F(OfflineTitle, TheReaderTakesTheDefaultsOfMissingMembers) {
  Json save = Json::Parse(FixedSave());
  for (const char* member : {"bulbulyator", "needShowRateApp", "dailyBonusGrade", "lastSpecialOfferTimestamp"}) {
    save.Erase(member);
  }
  // The reader goes by appRate. With that erased the flag ends up false, whatever a member named
  // appRateDone says.
  save.Set("appRateDone", true);
  save.Erase("appRate");
  save.Set("needShowRateApp", false);
  save.Set("lastShowRateApp", 5);
  save.Edit("boosts").Erase("18");
  // The empty piece between the commas is skipped, so this still loads as 3 and 7.
  save.Edit("statistics").Set("chest", "3,,7");
  save.Set("integrations", "");
  save.Set("session_count", 99);
  Prefs().Set("local_0", save.Indented());

  UserData& user = UserData::instance();
  // Differs from the 99 in the save, so the last check shows that loading leaves the session
  // number alone.
  user.session = 4;
  user.lastShowRateApp = 17;
  user.LoadFromSave(false);
  EXPECT_TRUE(user.bulbulyatorActive);
  EXPECT_FALSE(user.needShowRateApp);
  EXPECT_EQ(user.lastShowRateApp, 17) << "only read while the prompt may still show";
  EXPECT_EQ(user.dailyBonusGrade, 1);
  EXPECT_EQ(user.lastSpecialOfferTimestamp, QVExtension::GetTimestamp());
  EXPECT_FALSE(user.appRateDone);
  EXPECT_EQ(user.boosts.GetValue(18), 0);
  // A boost missing from the save still gets an entry, with a count of zero.
  EXPECT_TRUE(user.boosts.ContainsKey(18));
  EXPECT_THAT(user.chests, testing::ElementsAre(3, 7));
  EXPECT_THAT(user.integrations, testing::ElementsAre(""));
  EXPECT_EQ(user.session, 4);
}

class OfflineStart : public GameTest {
protected:
  void Configure(Options& options) override { options.offline = true; }
};

TEST_F(OfflineStart, ADamagedSaveDoesNotStopTheStart) {
  const std::string damaged = FixedSave().substr(0, 500);
  // Has to be stored before the first Do, since the start itself is what reads it.
  Prefs().Set("local_0", damaged);
  Do("until /scene \"StartScene\"\nuntil /busy false");
  EXPECT_EQ(Prefs().Get("local_0.damaged"), damaged);
  // There was no earlier profile in memory to keep, so the player begins with a new profile's
  // coins.
  EXPECT_EQ(UserData::instance().money.coins(), 160);
}
