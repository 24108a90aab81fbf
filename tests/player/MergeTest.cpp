/*
 * Checks what a server reply does to the profile: which values it adds, which it replaces and
 * which it leaves alone, for a signed-in account and for a device account. MergeReply runs the
 * loading steps in order, and Reply builds the answer in its two shapes. The later tests look the
 * other way, at what the sync reads from a stored account, and at profiles that name levels the
 * catalog does not have.
 */
#include "PlayerTest.h"
#include "app/catalogs/Controls.h"

namespace {

// What the platform layer does with a sync reply that it accepts.
void MergeReply(const Json& response) {
  UserData& user = UserData::instance();
  // The stored copy has to be read before the reply. Read afterwards, it would replace what the
  // reply had just added.
  if (user.HasLocalCopy()) user.LoadFromSave(false);
  user.DataForLoad(response.Path("data/user"));
  user.Load(response.Path("data/user"));
  if (response["statistics"].IsObject()) user.Load(response["statistics"]);
}

Json Reply(bool topLevelStatistics) {
  Json response = Json::Parse(R"({"data": {"user": {
      "uid": "40001", "social_uid": "40001", "platform_id": "77", "name": "Anna",
      "add_currency": "40", "just_registered": true, "session_count": 3, "paid_sum": 0,
      "platform_mobile_log_id": "940001",
      "statistics": {"level": [[1, 1200, 0], [2, 900, 0]], "chest": [3, 7], "completedTaskLevels": []}}}})");
  // Puts the same statistics in a second place, so that MergeReply loads them twice and a test can
  // show that this pays no coins twice.
  if (topLevelStatistics) response.Set("statistics", response.Path("data/user/statistics"));
  return response;
}

}  // namespace

TEST_F(OfflineTitle, ASocialMergePaysTheServersCoinsOnce) {
  UserData& user = UserData::instance();
  SignInAs("vk", "77");
  for (const bool topLevel : {false, true}) {
    SCOPED_TRACE(topLevel);
    // Without the stored account and after Init, both passes start from the same 160 coins.
    Prefs().Delete("vk_77");
    user.Init();
    MergeReply(Reply(topLevel));
    // To the 160 of a new profile come 40 from "add_currency", which is text in the reply, and 250
    // for the new account.
    EXPECT_EQ(user.money.coins(), 450) << "160 + 40 + 250";
    EXPECT_EQ(user.session, 3);
    EXPECT_EQ(user.platformMobileLogId, "940001");
    EXPECT_TRUE(user.justRegister);
    EXPECT_EQ(user.uid, "40001");
    EXPECT_EQ(user.levelStatistics.GetStatistics(2)->bestScore, 900);
    EXPECT_THAT(user.chests, testing::ElementsAre(3, 7));
    user.Save(false);
    EXPECT_EQ(Json::Parse(Prefs().Get("vk_77"))["money"]["currency"], Json("450"));

    // The same user object comes back when nothing is given.
    user.Load(Json());
    EXPECT_EQ(user.money.coins(), 450);
  }
}

// The server owns the coins that it grants: a second merging sync of one session that grants them again, with the
// same session count already in the save, is paid again.
TEST_F(OfflineTitle, EveryMergedReplyPaysWhatItGrants) {
  UserData& user = UserData::instance();
  SignInAs("vk", "77");
  Prefs().Delete("vk_77");
  user.Init();
  MergeReply(Reply(false));
  ASSERT_EQ(user.money.coins(), 450);
  user.Save(false);

  // MergeReply first reads back the save with 450 coins and session 3, so the reply meets a
  // profile that already has its session count.
  MergeReply(Reply(true));
  EXPECT_EQ(user.money.coins(), 740) << "450 + 40 + 250";
  EXPECT_EQ(user.session, 3);
  EXPECT_EQ(user.levelStatistics.GetStatistics(2)->bestScore, 900);
}

// The device account gets the 40 coins on top of its 160, the uid and the platform ID, but none of
// the level results: level 1 keeps 5000 instead of the reply's 1200, and level 2 is not added.
TEST_F(OfflineTitle, ALocalMergeTakesTheIdentityButKeepsTheResults) {
  UserData& user = UserData::instance();
  user.levelStatistics.AddCompletionResult(UsualLevel(1), 5000);
  MergeReply(Reply(true));
  EXPECT_EQ(user.money.coins(), 200) << "no new-account bonus for a device";
  EXPECT_EQ(user.levelStatistics.GetStatistics(1)->bestScore, 5000);
  EXPECT_EQ(user.levelStatistics.GetStatistics(2), nullptr);
  EXPECT_EQ(user.uid, "40001");
  EXPECT_EQ(user.socialID, "77");
}

// The server's list replaces the device's, so a reply that lacks one must not take the results away.
TEST_F(OfflineTitle, AMergeChangesOnlyWhatTheReplyHolds) {
  UserData& user = UserData::instance();
  SignInAs("vk", "77");
  user.levelStatistics.AddCompletionResult(UsualLevel(1), 5000);
  user.socialID = "77";
  user.chests = {4};
  user.bulbulyatorActive = false;

  // A reply with chests and nothing else: the level results, the social ID and the flag have to
  // stay.
  user.Load(Json::Parse(R"({"statistics": {"chest": [4, 5]}})"));
  EXPECT_EQ(user.levelStatistics.GetStatistics(1)->bestScore, 5000);
  EXPECT_THAT(user.chests, testing::ElementsAre(4, 5));
  EXPECT_EQ(user.socialID, "77") << "no platform_id keeps the id that names the cloud save";
  EXPECT_FALSE(user.bulbulyatorActive);

  const int coins = user.money.coins();
  // Here the level list is present and replaces the results, so level 1 falls from 5000 to 300.
  // Rows and chests that are no numbers are dropped one by one, while "7" as text is read as 7.
  user.Load(Json::Parse(R"({"add_currency": "4x", "settings": {"prompt_referal_level": 0},
      "statistics": {"level": [[1, 300, 0], [2, 800, 0], [2, 1100, 0], ["x", 5, 0]], "chest": [3, "x", "7", ""]}})"));
  EXPECT_EQ(user.money.coins(), coins) << "a coin amount that is no number is skipped";
  EXPECT_EQ(user.levelStatistics.GetStatistics(1)->bestScore, 300);
  EXPECT_EQ(user.levelStatistics.GetStatistics(2)->bestScore, 1100) << "a level named twice keeps its best";
  EXPECT_THAT(user.chests, testing::ElementsAre(3, 7));
  EXPECT_TRUE(user.bulbulyatorActive);
  EXPECT_EQ(user.levelStatistics.currentLevel, UsualLevel(3).id) << "the level after the best one won is current";
}

TEST_F(OfflineTitle, TheSyncReadsTheStoredAccountNotTheProfile) {
  // The stored save and the live profile differ on purpose: 1234 coins can only come from the
  // save, as the profile has those of a new player.
  Prefs().Set("local_0", FixedSave());
  UserData& user = UserData::instance();
  EXPECT_EQ(UserData::GetMoneyToAuthorizeFromJson("local", "0"), 1234);
  EXPECT_EQ(user.ChestToJson("local", "0"), "[3,7]");
  EXPECT_EQ(UserData::GetLevelStatisticToAuthorizeFromJson("local", "0"), "[[1,1200,0],[2,900,0]]");
  // An account without a save gives 0 or an empty list instead of an error.
  EXPECT_EQ(UserData::GetMoneyToAuthorizeFromJson("vk", "5"), 0);
  EXPECT_EQ(user.ChestToJson("vk", "5"), "[]");
  EXPECT_EQ(UserData::GetLevelStatisticToAuthorizeFromJson("vk", "5"), "[]");

  // Once the profile has results waiting to be sent, they are returned in place of the stored
  // ones. The replay adds a second row, but both carry the best score, 1000 and not 700.
  user.levelStatistics.AddCompletionResult(UsualLevel(2), 1000);
  user.levelStatistics.AddCompletionResult(UsualLevel(2), 700);
  EXPECT_EQ(UserData::GetLevelStatisticToAuthorizeFromJson("local", "0"),
            fmt::format("[[{0},1000,0],[{0},1000,0]]", UsualLevel(2).id));
}

// Catalogs change under a stored profile: what they no longer name must not stop a save or a merge.
TEST_F(OfflineTitle, LevelsThatTheCatalogLacksAreCarriedSafely) {
  // A level that is not in the catalog has no thresholds to grade by, so its result gets type 0
  // and no stars.
  const auto stranger = CompletedLevelStatisticsStruct::CreateNew(9999, 50);
  EXPECT_EQ(stranger.type, 0);
  EXPECT_EQ(stranger.bestStarCount, 0);

  UserData& user = UserData::instance();
  SignInAs("vk", "77");
  Controls::instance->underConstructionTriggerLevel = 9999;
  user.Load(Json::Parse(R"({"statistics": {"level": [[1, 300, 0], [2, 800, 1]]}})"));
  EXPECT_NE(user.levelStatistics.GetStatistics(2), nullptr) << "without a level at the cut-off, nothing is cut";

  // The save has to go through although the current level cannot be looked up for its zone.
  user.levelStatistics.currentLevel = 9999;
  user.Save(false);
  EXPECT_EQ(Json::Parse(Prefs().Get("vk_77"))["statistics"]["currentZoneID"], Json(2));
}
