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

// A window asked for on the tick before the back key opens a few frames later: the question asked meanwhile stays on
// top and answerable, the window waits under it, and shows once the player stays.
TEST_F(BackKey, OnTheMapAWindowThatOpensJustAfterTheQuestionWaitsUnderIt) {
  Pretend(SceneManager::scenes::MapScene);
  struct Case {
    void (*ask)();
    const char *window, *node;
  };
  const Case cases[] = {
      {[] { WindowsManager::instance->ShowBank(); }, "WindowBankController", "Panel/WindowBank/"},
      {[] { WindowsManager::instance->ShowOffer({}); }, "WindowSpecialOfferController", "Panel/WindowSpecialOffer/"},
  };
  for (const auto& [ask, window, node] : cases) {
    SCOPED_TRACE(window);
    ask();
    Do(fmt::format(R"(back
                      until /windows ["{0}","ConfirmWindowController"] 2
                      wait 1
                      expect /buttons lacks {{"name": "{1}"}}
                      back
                      wait 1
                      expect /windows ["{0}","ConfirmWindowController"]
                      tap Cancel
                      wait 1
                      expect /windows ["{0}"]
                      expect /buttons has {{"name": "{1}"}}
                      back
                      wait 1
                      expect /windows [])",
                   window, node));
  }
}
