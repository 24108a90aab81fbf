/*
 * Follows analytics rows from LogTable's memory, through its file, to the server. Tests add rows,
 * then drive the game with pause and resume, which move the rows to the file and start an upload;
 * a wait lets the reply arrive. What is left in jarr, in the file and in the uploads tells where
 * each row went. Since jarr and the file outlive a single step, the order of the commands decides
 * which rows travel together.
 */
#include <fmt/chrono.h>
#include "PlayerTest.h"

#include "app/catalogs/Controls.h"
#include "app/util/QVExtension.h"
#include "board/Match3.h"
#include "platform/Clock.h"
#include "player/analytics/LogTable.h"

namespace {

Json::Items StoredRows() { return Json::Parse(Files::Read(LogTable::PATH())).items(); }

// Rows of other tables, such as the log_user row that joins on a pause, are passed over, so tests
// can compare just the ids they added.
std::vector<int> ObjectIds(const Json::Items& rows) {
  std::vector<int> ids;
  for (const Json& row : rows) {
    if (row["table"] == Json("log_transaction_spend")) ids.push_back(row["object_id"].AsInt());
  }
  return ids;
}

void AddRows(int first, int count) {
  for (int id = first; id < first + count; ++id) LogTable::AddTransactionSpend(1, id);
}

}  // namespace

class AnalyticsRows : public TitleTest {
protected:
  void SetUp() override {
    TitleTest::SetUp();
    // The rows are static and shared between tests; clearing them after the base set-up also drops
    // any that it made.
    LogTable::jarr.clear();
  }

  // The journal is read afresh on each call and covers the whole test so far, so counts include
  // earlier uploads.
  std::vector<Json> Uploads() { return ServerCalls(Do("journal")["journal"].items(), "mobile_log/send"); }
};

TEST_F(AnalyticsRows, KeepTheNewestHundred) {
  AddRows(1, 101);
  ASSERT_EQ(LogTable::jarr.size(), 100);
  // Row 101 pushed out row 1, the oldest.
  EXPECT_EQ(ObjectIds(LogTable::jarr).front(), 2);
  EXPECT_EQ(LogTable::jarr.front()["real_level"], Json("1"));

  const Json stranger = LogTable::AddTransactionSpend(9999, 1);
  EXPECT_EQ(stranger["real_level"], Json("")) << "a level outside the catalog";
}

TEST_F(AnalyticsRows, WaitInTheFileWhileThereIsNoNetwork) {
  AddRows(1, 40);
  LogTable::WriteToFile();
  // Rows 1 to 40 are in the file by now, and 41 to 120 in memory.
  AddRows(41, 80);
  Do("network off\nwait 6\npause\nresume");
  EXPECT_THAT(LogTable::jarr, testing::IsEmpty());
  const Json::Items stored = StoredRows();
  ASSERT_EQ(stored.size(), 100);
  // With the player's row there are 121, so the oldest 21 go and 22 comes first.
  EXPECT_EQ(ObjectIds(stored).front(), 22) << "the newest hundred, with the player's row last";
  EXPECT_EQ(stored.back()["table"], Json("log_user"));
  EXPECT_THAT(Uploads(), testing::IsEmpty());

  Do("network on\nwait 6\npause\nresume\nwait 1");
  ASSERT_EQ(Uploads().size(), 1);
  // One more than the stored hundred: the limit holds for what is kept, not for what an upload
  // carries.
  EXPECT_EQ(Uploads()[0]["data"].size(), 101);
  EXPECT_FALSE(Uploads()[0].Has("sig")) << "the rows go unsigned";
  EXPECT_THAT(StoredRows(), testing::IsEmpty());
}

// Any reply counts as delivery, but a reply that is not the server's may have come from something in between.
TEST_F(AnalyticsRows, StayInTheFileUntilTheServerHasAnswered) {
  Tolerate("LogSend response Error");
  AddRows(1, 3);
  Do("reply mobile_log/send 200 <html>Gateway</html>\npause\nresume\nwait 1");
  EXPECT_EQ(ObjectIds(StoredRows()), (std::vector<int>{1, 2, 3}));

  AddRows(4, 1);
  Do("pause\nresume\nwait 1");
  // The upload that met the scripted page is not among these; the one listed carries the rows kept
  // from it, ahead of the new one.
  ASSERT_EQ(Uploads().size(), 1);
  EXPECT_EQ(ObjectIds(Uploads()[0]["data"].items()), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_THAT(StoredRows(), testing::IsEmpty());

  AddRows(5, 1);
  Do(R"(reply mobile_log/send 200 {"response": {"error": "busy"}}
        pause
        resume
        wait 1)");
  EXPECT_THAT(StoredRows(), testing::IsEmpty()) << "a refusal counts as delivery";
  EXPECT_THAT(LogTable::jarr, testing::IsEmpty());
}

// A reply settles the rows that its upload carried; rows made while it was on its way go with the next upload.
TEST_F(AnalyticsRows, RowsMadeWhileAnUploadWaitsGoWithTheNext) {
  AddRows(1, 2);
  Do("pause\nresume");
  // There is no wait before this row, so the first upload is still unanswered when it is added.
  AddRows(3, 1);
  Do("wait 1\npause\nresume\nwait 1");
  ASSERT_EQ(Uploads().size(), 2);
  EXPECT_EQ(ObjectIds(Uploads()[0]["data"].items()), (std::vector<int>{1, 2}));
  EXPECT_EQ(ObjectIds(Uploads()[1]["data"].items()), (std::vector<int>{3}));
  EXPECT_THAT(StoredRows(), testing::IsEmpty());
}

TEST_F(AnalyticsRows, AreNeitherKeptNorSentWhenSwitchedOff) {
  // The switch is turned after set-up, so it has to be heeded while the game runs.
  Controls::instance->logAvailable = false;
  AddRows(1, 3);
  Do("pause\nresume\nwait 1");
  EXPECT_THAT(LogTable::jarr, testing::IsEmpty());
  EXPECT_THAT(Uploads(), testing::IsEmpty());
}

// The server reads the rows by their columns; their dates follow the server's clock once a sync has told it.
TEST_F(AnalyticsRows, ALevelRowHoldsItsColumnsDatedByTheServersClock) {
  const auto creation = [](double timestamp) {
    return Json(fmt::format("{:%Y-%m-%d %H:%M:%S}", QVExtension::TimestampToDateTime(timestamp)));
  };
  UserData& user = UserData::instance();
  // With no offset, rows are dated by the device's own clock.
  user.deltaTime = 0;
  // The eight match counts all differ, so a value put in the wrong column can be noticed.
  const Json beforeSync = LogTable::AddTransactionLevel(UsualLevel(3).id, true, false, 2, "Fail", 0, 700, 95,
                                                        Match3{1, 2, 3, 4}, Match3{5, 6, 7, 8}, true);
  EXPECT_EQ(beforeSync["creation"], creation(Service<Clock>().UtcSeconds()));
  std::vector<std::string> columns;
  for (const auto& [column, value] : beforeSync.members()) columns.push_back(column);
  // ElementsAre checks the order of the columns as well as their names.
  EXPECT_THAT(columns,
              testing::ElementsAre("table", "user_id", "level_id", "real_level", "sid", "currency", "user_level",
                                   "life_count", "use_boost", "use_turns", "turns", "status", "stars_count",
                                   "earned_points", "paid", "creation", "device_id", "level_time", "match_3_self",
                                   "match_line_self", "match_bomb_self", "match_color_self", "match_3_all",
                                   "match_line_all", "match_bomb_all", "match_color_all", "seed_id", "currency_spent"));
  // Flags and the real level are stored as text, while match counts stay numbers.
  EXPECT_EQ(beforeSync["use_boost"], Json("True"));
  EXPECT_EQ(beforeSync["real_level"], Json("3"));
  EXPECT_EQ(beforeSync["match_color_all"], Json(8));

  // The offset is in seconds, so the next row must be dated an hour ahead of GetTimestamp.
  user.deltaTime = 3600;
  const Json afterSync = LogTable::AddTransactionSpend(1, 2);
  EXPECT_EQ(afterSync["creation"], creation(QVExtension::GetTimestamp() + 3600.0));
}
