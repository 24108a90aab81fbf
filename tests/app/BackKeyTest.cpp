#include "AppTest.h"
#include "app/Main.h"
#include "app/scenes/SceneManager.h"
#include "board/PlayPanel.h"
#include "levelscene/LevelScene.h"
#include "ui/windows/WindowsManager.h"

namespace {

// The back key as it acts in a scene, with the title's windows standing in for that scene's.
class BackKey : public TitleTest {
protected:
  void Pretend(SceneManager::scenes scene) { SceneManager::instance->scene = scene; }
};

}  // namespace

TEST_F(BackKey, AfterPlayAsksToLeaveAndACancelGivesTheBoardBack) {
  PlayPanel& board = Build("<node><PlayPanel/></node>").Get<PlayPanel>();
  Tick();
  Pretend(SceneManager::scenes::LevelScene);
  LevelScene::playDone = true;

  Do(R"(back
        wait 1
        back
        wait 1
        expect /windows ["ConfirmWindowController"])");
  EXPECT_TRUE(board.isPaused);
  EXPECT_TRUE(Main::instance->shownQuitConfirm);

  Do("tap Cancel\nwait 1\nexpect /windows []");
  EXPECT_FALSE(board.isPaused);
  EXPECT_FALSE(Main::instance->shownQuitConfirm);
}

TEST_F(BackKey, OnTheMapClosesTheTopWindowOnlyAndThenAsksToLeave) {
  Pretend(SceneManager::scenes::MapScene);
  WindowsManager::instance->ShowAlert("Lower", "Lower");
  WindowsManager::instance->ShowConfirm("Upper", "Upper", {});
  Do(R"(wait 1
        back
        wait 1
        expect /windows ["AlertWindowController"]
        back
        wait 1
        expect /windows []
        back
        wait 1
        expect /windows ["ConfirmWindowController"]
        back
        wait 1
        expect /windows ["ConfirmWindowController"]
        tap Cancel
        wait 1
        expect /quit false)");
}
