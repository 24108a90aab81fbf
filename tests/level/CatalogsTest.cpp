/*
 * Builds small catalogues from JSON written in the tests, puts them in use and checks lookups,
 * level order and zone sums against them. The level catalogue and the player's wins are global, so
 * a test first initialises its catalogue, then records wins, then asks. The tests at the end need
 * no fixture and check how single records are read from JSON and written back.
 */
#include "level/LevelTest.h"
#include "level/catalogs/LevelLibrary.h"
#include "player/UserData.h"

using testing::ElementsAre;

class CatalogsTest : public LevelTest {
protected:
  // Wins and the level catalogue outlive a test; without this reset the next one would start with
  // levels already won.
  void TearDown() override {
    UserData::instance().Init();
    LevelLibrary::instance = nullptr;
    LevelTest::TearDown();
  }

  template <class Library>
  static std::shared_ptr<Library> Read(std::string_view items) {
    return FromJson<std::shared_ptr<Library>>(Json::Object({{"items", Json::Parse(items)}}));
  }

  static void Win(int id) {
    UserData::instance().levelStatistics.dict.Set(id, std::make_shared<CompletedLevelStatisticsStruct>(id, 100, 2));
  }

  // Gives 0 for no next level. The id must be in the published catalogue, because its entry is
  // dereferenced.
  static int IdAfter(int id) {
    const LevelPtr next = LevelLibrary::instance->GetNextAvailableLevel(*LevelLibrary::instance->GetItem(id));
    return next ? next->id : 0;
  }
};

TEST_F(CatalogsTest, ACatalogIsInUseOnlyOncePublished) {
  const ColorPtr red = Color(1);
  EXPECT_THAT(FailureOf([] { Read<ColorLibrary>(R"([{"id": 9}, {"id": 9}])")->Init(); }), testing::HasSubstr("id 9"));
  const auto update = Read<ColorLibrary>(R"([{"id": 9}])");
  // Indexing alone leaves the old catalogue in use, and the failed Init above has published
  // nothing either.
  update->Index();
  EXPECT_EQ(Color(9), nullptr);
  update->Publish();
  // Publishing replaces the whole catalogue and merges nothing, so 9 is found and 1 is gone, while
  // the pointer taken earlier keeps its old entry alive.
  EXPECT_TRUE(Color(9) && !Color(1));
  EXPECT_EQ(red->title, "red");
}

TEST_F(CatalogsTest, TheNextLevelIsTheOpenSuccessorOrOneWonBefore) {
  Read<LevelLibrary>(R"([
    {"id": 4, "dotID": 4, "type": "usual"}, {"id": 1, "dotID": 1, "type": "usual"},
    {"id": 2, "dotID": 2, "type": "usual", "needs": {"_levels": {"items": [1]}}},
    {"id": 3, "dotID": 3, "type": "usual", "needs": {"_stars": {"starCount": 50}}},
    {"id": 11, "dotID": 1, "type": "advertising"}, {"id": 12, "dotID": 2, "type": "advertising"},
    {"id": 13, "dotID": 3, "type": "advertising"}, {"id": 20, "dotID": 5, "type": "bonus"}])")
      ->Init();
  Read<ZoneLibrary>(R"([{"id": 7, "levels": [12, 999, 11]}])")->Init();
  // Level 2 is shut until 1 is won, and past a shut successor an open level such as 4 counts only
  // once it has been won.
  EXPECT_EQ(IdAfter(1), 0);
  Win(1);
  EXPECT_EQ(IdAfter(1), 2);
  EXPECT_EQ(IdAfter(2), 0);
  Win(4);
  EXPECT_EQ(IdAfter(2), 4);
  // The successor of an event level is found by dotID, not by its place in the zone's list: 11
  // leads to 12 though 12 is listed first. 12 leads nowhere, because 13 is in no zone.
  EXPECT_THAT((std::array{IdAfter(11), IdAfter(12), IdAfter(20)}), ElementsAre(12, 0, 0));
  EXPECT_EQ(LevelLibrary::instance->FindLevel("usual", 5), nullptr);
  Tolerate("Can't find zone 13");
  EXPECT_EQ(IdAfter(13), 0);
}

// Behind a shut successor the search looks at twenty more unplayed levels, and no further.
TEST_F(CatalogsTest, TheSearchForTheNextLevelGivesUpAfterTwentyMisses) {
  Json levels = Json::Array();
  for (int dot = 1; dot <= 23; ++dot) {
    Json level = Json::Object({{"id", dot}, {"dotID", dot}, {"type", "usual"}});
    if (dot == 2) level.Set("needs", Json::Parse(R"({"_levels": {"items": [99]}})"));
    levels.Push(std::move(level));
  }
  Read<LevelLibrary>(levels.Compact())->Init();
  // The twenty levels looked at are 3 to 22, so a win on 23 lies one past the end, and 22 is the
  // last that can still be found.
  Win(23);
  EXPECT_EQ(IdAfter(1), 0);
  Win(22);
  EXPECT_EQ(IdAfter(1), 22);
}

TEST_F(CatalogsTest, ZoneQueriesBearWithEmptyZonesAndUnknownLevels) {
  Read<LevelLibrary>(
      R"([{"id": 1, "dotID": 1, "type": "usual"}, {"id": 2, "dotID": 5, "type": "quest"}, {"id": 3, "dotID": 5}])")
      ->Init();
  const auto zones = Read<ZoneLibrary>(R"([{"id": 1}, {"id": 2, "levels": [2, 99, 3]}, {"id": 3, "levels": [1]}])");
  zones->Init();
  // Levels 2 and 3 share dotID 5 and the one listed first is returned; the unknown 99 is passed
  // over.
  EXPECT_EQ(zones->FindMaxLevelOfZone(2)->id, 2);
  EXPECT_EQ(zones->FindMaxLevelDotIdOfZone(3), 0);
  EXPECT_EQ(zones->FindMinUsualLevelDotIdOfZone(2), INT_MAX);
  Win(2);
  // The sum stays 0 until all known levels of the zone are won: level 2 alone gives nothing,
  // levels 2 and 3 give 2 + 2.
  EXPECT_EQ(zones->GetStarsSumOnZone(2), 0);
  Win(3);
  EXPECT_EQ(zones->GetStarsSumOnZone(2), 4);
  zones->Sort();
  EXPECT_THAT(zones->items, ElementsAre(zones->GetItem(3), zones->GetItem(2), zones->GetItem(1)));
}

TEST_F(CatalogsTest, AThresholdThatIsReachedEarnsItsStarAndAMissingOneNever) {
  LevelLibItem record;
  record.gradingPoints = {100, 200, 300};
  for (const auto& [score, stars] : {std::pair(99, 0), {100, 1}, {250, 2}, {300, 3}})
    EXPECT_EQ(record.GetCompleteStarsCount(score), stars);
  record.gradingPoints = {100};
  EXPECT_EQ(record.GetCompleteStarsCount(1000), 1);
  EXPECT_EQ(record.worldID(), 0);
}

TEST_F(CatalogsTest, ElementFamiliesAreWholeTokens) {
  // The list is split at commas: 4 must not match inside 14, and the blank entry and the unknown
  // id 99 are dropped.
  Controls::instance->blockIDs = "14,,99";
  Controls::instance->ravelIDs = "";
  const CellElementLibrary& elements = *CellElementLibrary::instance;
  EXPECT_FALSE(elements.GetItem(4)->isBlock());
  EXPECT_THAT(elements.blockItems(), ElementsAre(elements.GetItem(14)));
  EXPECT_THAT(elements.ravelItems(), testing::IsEmpty());
}

TEST(RecordsTest, AKeyedListKeepsItsOrder) {
  auto counts =
      FromJson<ConditionDict::IntIntDict>(Json::Parse(R"([{"Key": 4, "Value": 5}, {"Key": 1, "Value": 10}])"));
  counts.Set(2, 7);
  counts.Set(4, 6);
  counts.Remove(1);
  EXPECT_EQ(ToJson(counts).Compact(), R"([{"Key":4,"Value":6},{"Key":2,"Value":7}])");
  EXPECT_THAT((std::array{counts.GetValue(4), counts.GetValue(1)}), ElementsAre(6, 0));
  EXPECT_EQ(ConditionDict::IntIntDict().ContainsKey(1), nullptr);
}

TEST(RecordsTest, ReadsTheServersRewards) {
  const Drops drops(Json::Parse(
      R"({"boost_list": [{"id": 2, "count": 1}], "living": 3, "currency": "50", "boost": [{"id": "11", "count": 4}]})"));
  EXPECT_EQ(drops.GetCurrency2Count(), 50);
  // The list holds pointers into the Drops object, which must therefore outlive it. Entries of
  // boost come before those of boost_list, although the text has them the other way round.
  EXPECT_THAT(drops.items(), ElementsAre(&drops.GetMoneyItems()[0], &drops.GetBoostItems()[0],
                                         &drops.GetBoostItems()[1], drops.GetLivesItem()));
  EXPECT_EQ(drops.GetBoostItems()[0].libItem, 11);
  EXPECT_EQ(Drops(Json::Parse(R"({"boost": [{"id": 99, "count": 1}]})")).GetIcon(), "");
  EXPECT_THROW(Drops(Json::Parse(R"({"currency": "many"})")), Error);
}

TEST(RecordsTest, ImportsGoalsAndCells) {
  LevelLibItem level;
  level.conditions = LevelConditions(Json::Parse(R"({"condition_list": [
    {"type": 14, "value": "", "collection": [{"id": 31, "count": 4}]}, {"type": 4, "value": 1}, {"value": 1},
    {"type": "1", "value": -3, "collection": [{"id": 9, "count": 3}, {"id": 1, "count": 2}, {"id": 6, "count": 1}, {"id": 11, "count": 1}]}]})"));
  const std::vector<ConditionPtr> goals = level.conditions.allConditions();
  ASSERT_EQ(goals.size(), 2u);
  EXPECT_EQ(goals[0]->GetTotalCount(), 4);
  EXPECT_EQ(goals[0]->GetSpriteName(level), "ico_condition_26");
  EXPECT_EQ(std::pair(goals[1]->value, goals[1]->GetTotalCount()), std::pair(4, 8));

  // x becomes the column and y the row, and element 16 of the colour shell joins the elements too.
  const FieldCellStruct cell(Json::Parse(
      R"({"x": 1, "y": 2, "elements": [6], "portal": {"id": 3, "type": "input"}, "color_shell": {"id": 16, "color_id": 5}})"));
  EXPECT_EQ(
      ToJson(cell),
      Json::Parse(
          R"({"row": 2, "col": 1, "elements": [6, 16], "portal": {"id": 3, "isInput": true}, "colorShell": {"element": 16, "color": 5}})"));
}
