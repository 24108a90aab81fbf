#include "app/scenes/SceneManager.h"
#include "level/LevelData.h"
#include "level/catalogs/LevelLibrary.h"
#include "levelscene/LevelScene.h"
#include "levelscene/boosts/BoostsPanelController.h"
#include "levelscene/hud/LevelUI.h"
#include "mechanics/tutorial/LevelTutorials.h"
#include "support/Fixtures.h"

// The first levels come with their lessons, chosen by the level's record and not by its dot.
class LevelTutorials : public GameTest {
protected:
  // The lesson that the level of this record id starts with: "steps", "boosts" or "".
  std::string LessonOf(int id) {
    const LevelPtr record = LevelLibrary::instance->GetItem(id);
    if (!record) throw Error("there is no level {}", id);
    SceneManager::instance->ShowLevel(record, {});
    Do(R"(until /scene "LevelScene"
          until /busy false
          wait 0.5)");
    const Ref<LevelData> level = LevelScene::levelData();
    EXPECT_EQ(level->levelLib->id, id);
    if (dynamic_cast<StandardTutorialLevel*>(level->tutorialLevel.get())) return "steps";
    if (dynamic_cast<BoostsTutorialLevel*>(level->tutorialLevel.get())) return "boosts";
    return "";
  }
  static bool BoostsShown() {
    return LevelUI::instance->PortraitBoostsPanel()->node().IsActive() ||
           LevelUI::instance->LandscapeBoostsPanel()->node().IsActive();
  }
};

TEST_F(LevelTutorials, GoWithTheRecordsId) {
  Do("show ShowAbortLevel\ntap Stay\nwait 1");  // The game finishes starting.
  EXPECT_EQ(LessonOf(10), "steps");
  // The lesson keeps the boosts out of sight until it is done.
  EXPECT_FALSE(BoostsShown());
  EXPECT_EQ(LessonOf(11), "boosts");
  EXPECT_EQ(LessonOf(6), "");
  EXPECT_TRUE(BoostsShown());
  EXPECT_EQ(LessonOf(12), "");
  // The fair's first level lies on the first dot of its map, but no lesson goes with it.
  EXPECT_EQ(LessonOf(1001), "");
}
