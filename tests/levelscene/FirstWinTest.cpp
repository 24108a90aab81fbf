#include "support/Fixtures.h"

// What a win tells the games service: a first win of a level its dot as the score, the last level of a tale also the
// tale's achievement, and a win of a level already won nothing at all.
class FirstWin : public GameTest {
protected:
  void Win(const char* levelAndSeed) {
    Do(fmt::format(R"(level {}
                      autoplay
                      until /levelResult "ShowLevelWin"
                      wait 1)",
                   levelAndSeed));
  }

  // The reports so far, as "call args".
  std::vector<std::string> Reports() {
    std::vector<std::string> reports;
    const Json journal = Do("journal")["journal"];
    for (const Json& line : journal.items()) {
      if (line.Path("service").TextOr("") != "games") continue;
      const std::string call = line.Path("call").TextOr("");
      if (call == "reportScore" || call == "reportProgress")
        reports.push_back(call + " " + line.Path("args").Compact());
    }
    return reports;
  }
};

TEST_F(FirstWin, ReportsOnceAndGivesTheTalesAchievementOnItsLastLevel) {
  Win("1 7");
  EXPECT_THAT(Reports(), testing::ElementsAre(R"(reportScore {"leaderboard":"lindwood-stars","score":1})"));
  Win("45 3");
  EXPECT_THAT(Reports(), testing::ElementsAre(R"(reportScore {"leaderboard":"lindwood-stars","score":1})",
                                              R"(reportScore {"leaderboard":"lindwood-stars","score":45})",
                                              R"(reportProgress {"achievement":"tale_frozen_mere","percent":100.0})"));
  Win("45 3");
  EXPECT_EQ(Reports().size(), 3);
}
