#include "level/LevelData.h"
#include "levelscene/LevelScene.h"
#include "mechanics/tutorial/TutorialLevel.h"
#include "support/Fixtures.h"

// "Next" on the win window of the first level: the next level, unless the level's tutorial asks for the map.
class NextLevel : public GameTest {
protected:
  void WinTheFirstLevel(bool tutorialAsksForTheMap) {
    Do("level 1");
    LevelScene::levelData()->tutorialLevel->tutorialData.gotoMapOnVictory = tutorialAsksForTheMap;
    Do(R"(autoplay
          until /windows ["LevelWinWindowController"]
          wait 2
          tap Next
          wait 3)");
  }
};

TEST_F(NextLevel, LeadsToTheNextLevel) {
  WinTheFirstLevel(false);
  Do(R"(expect /scene "LevelScene")");
  EXPECT_EQ(LevelScene::levelData()->levelLib->dotID, 2);
}

TEST_F(NextLevel, LeadsToTheMapWhenTheTutorialAsks) {
  WinTheFirstLevel(true);
  Do(R"(expect /scene "MapScene")");
}
