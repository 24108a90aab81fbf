#include "app/catalogs/Controls.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "level/LevelData.h"
#include "levelscene/LevelScene.h"
#include "levelscene/windows/LevelWinWindowController.h"
#include "mechanics/tutorial/TutorialLevel.h"
#include "support/Fixtures.h"

// Where the win window of the first level leads once it has closed, for a player who is not signed in.
class WinWindowWays : public GameTest {
protected:
  void WinTheFirstLevel() {
    Do("level 1 7");
    if (LevelScene::levelData()->tutorialLevel)
      LevelScene::levelData()->tutorialLevel->tutorialData.gotoMapOnVictory = false;
    Do(R"(autoplay
          until /windows ["LevelWinWindowController"]
          wait 2)");
  }
  void Press(const char* button) { Do(fmt::format("tap WindowLevelWin/{}\nwait 3", button)); }
  static Controls& Tuning() { return *Controls::instance; }
};

TEST_F(WinWindowWays, ReplayPlaysTheLevelAgainAndCloseGoesToTheMap) {
  WinTheFirstLevel();
  Press("Replay");
  Do(R"(expect /scene "LevelScene")");
  EXPECT_EQ(LevelScene::levelLib->dotID, 1);
  WinTheFirstLevel();
  Press("Frame/Close");
  Do(R"(expect /scene "MapScene")");
}

// The levels from the unbuilt one on cannot be played yet: next leads to the map, as close does.
TEST_F(WinWindowWays, NextBeforeTheUnbuiltLevelsGoesToTheMap) {
  WinTheFirstLevel();
  Tuning().underConstructionTriggerLevel = 2;
  Press("Next");
  Do(R"(expect /scene "MapScene")");
}

// With both triggers on this level, the bonus screen comes first.
TEST_F(WinWindowWays, AFirstWinOnTheBonusLevelGoesToTheBonusScreen) {
  WinTheFirstLevel();
  Tuning().bongTriggerLevel = Tuning().authTriggerLevel = LevelScene::levelLib->id;
  Press("Next");
  Do(R"(expect /scene "BonusScene")");
}

TEST_F(WinWindowWays, AFirstWinOnTheSignInLevelOffersToSignInAndThenGoesToTheMap) {
  WinTheFirstLevel();
  Tuning().authTriggerLevel = LevelScene::levelLib->id;
  Press("Replay");
  Do(R"(expect /windows ["Auth2WindowController"]
        tap WindowAuth2/Cancel
        wait 3
        expect /scene "MapScene")");
}

TEST_F(WinWindowWays, AWinOfALevelWonBeforeOffersNeitherTheBonusNorTheSignIn) {
  WinTheFirstLevel();
  Press("Replay");
  WinTheFirstLevel();
  Tuning().bongTriggerLevel = Tuning().authTriggerLevel = LevelScene::levelLib->id;
  Press("Replay");
  Do(R"(expect /scene "LevelScene"
        expect /windows lacks "Auth2WindowController")");
}

// Upright, the offer to sign in stands under the window: over the frame's shadow, clear of its wood, which ends above
// the bottom of the frame's picture.
TEST_F(WinWindowWays, TheOfferToSignInStandsUnderTheFrameClearOfItsWood) {
  constexpr float kWoodAboveTheBottom = 14;
  Do("size 720x1280");
  WinTheFirstLevel();
  const Node& window = Scene::Find<LevelWinWindowController>()->node();
  const Node& offer = window.Child("AuthPanel");
  ASSERT_TRUE(offer.IsActive());
  EXPECT_EQ(offer.position, Vec3(95, -635, 0));
  const Node& frame = window.Child("Frame/Background");
  const float woodBottom =
      frame.worldPosition().y - window.worldPosition().y - frame.Get<Sprite>().size.y + kWoodAboveTheBottom;
  EXPECT_LE(offer.position.y, woodBottom) << "the offer covers the frame's wood";
}
