/*
 * Plays a level to its end by repeating one cycle: wait for a turn, try the best allowed swap, and
 * if that fails take a tutorial step or pause. Play runs the cycle and fills in the result, while
 * TryMove ranks the moves afresh on the current board. Input goes through the driver, so the board
 * may refuse it, and repeated refusals end in Stuck.
 */
#include "driver/board/Bot.h"

#include "app/util/QVExtension.h"
#include "base/Text.h"
#include "board/PlayPanel.h"
#include "driver/board/BoardDriver.h"
#include "driver/board/MoveJudge.h"
#include "engine/Screen.h"
#include "engine/scene/Scene.h"
#include "level/LevelData.h"
#include "levelscene/LevelScene.h"
#include "mechanics/tutorial/TutorialLevel.h"

namespace {

// In seconds of game time.
constexpr double kLongestMove = 900, kSwapTime = 0.5, kPauseAfterFailedTry = 0.5;
// Counted in a row, since a successful move sets the count back to 0. The 61st failure throws,
// after 60 pauses of half a second, or 30 seconds of game time besides the tries themselves.
constexpr int kMostFailedTries = 60;

bool IsInTutorial() { return TutorialLevel::instance && !TutorialLevel::instance->tutorialComplete; }

bool IsAllowed(const CellData* cell) { return !IsInTutorial() || TutorialLevel::IsTutorialCell(cell); }

}  // namespace

Bot::Result Bot::Play() {
  if (!PlayPanel::IsAvailable()) throw Error("no level is being played");
  const std::shared_ptr<LevelData> level = PlayPanel::instance->level;
  const auto isOver = [&] {
    // After a timer bomb has gone off, an open window ends the run although playDone may still be
    // false.
    return LevelScene::playDone || (level->hasExpiredTimerBombs() && BoardDriver::HasOpenWindow());
  };
  // In a tutorial an open window is a turn too: TryMove declines it, and FollowTutorial then looks
  // for its button.
  const auto isMyTurn = [&] { return BoardDriver::TakesInput() || (IsInTutorial() && BoardDriver::HasOpenWindow()); };

  for (int failedTries = 0;;) {
    if (!driver.WaitUntil([&] { return isOver() || isMyTurn(); }, kLongestMove)) throw Stuck("the board stays busy");
    if (isOver()) break;
    if (TryMove()) {
      failedTries = 0;
      continue;
    }
    if (++failedTries > kMostFailedTries) throw Stuck("the board takes no move");
    if (IsInTutorial()) FollowTutorial();
    driver.Wait(kPauseAfterFailedTry);
  }

  const int now = QVExtension::GetTimestamp();
  result.goalsMet = level->TestConditionComplete(now);
  // Both are needed, as the goals can be met while play still goes on.
  result.won = LevelScene::playDone && level->TestVictory(now);
  result.score = level->score;
  result.stars = result.won ? level->levelLib->GetCompleteStarsCount(level->score) : 0;
  return result;
}

bool Bot::TryMove() {
  if (BoardDriver::HasOpenWindow()) return false;
  const std::shared_ptr<LevelData> level = PlayPanel::instance->level;
  for (const Move& move : MoveJudge(*PlayPanel::instance).RankMoves()) {
    if (!IsAllowed(move.from) || !IsAllowed(move.to)) continue;
    const int movesMade = level->turnsCount;
    // Only the best allowed swap is tried. If the turn count does not rise in time, the board
    // refused it, and Play ranks again after a pause.
    BoardDriver::Swap(driver, move.from, move.to);
    if (!driver.WaitUntil([&] { return level->turnsCount > movesMade; }, kSwapTime)) return false;
    result.movesLeft = level->turnLeftCount;
    return true;
  }
  return false;
}

// A step that allows no swap wants a boost bought, armed or aimed, or else just a tap to go on.
void Bot::FollowTutorial() {
  if (BoardDriver::HasOpenWindow()) {
    // If no such button can be reached yet, nothing is tapped and a later try looks again.
    TryTapButton("Buy");
    return;
  }
  const CellList cells = CellsWhere(PlayPanel::instance->level->cells.list, IsAllowed);
  // An armed boost needs a target, so the first cell that the tutorial allows is tapped.
  if (PlayPanel::instance->ActiveBoost() && !cells.empty()) return driver.Tap(BoardDriver::PointOf(cells.front()));
  if (!TryTapButton("boost_1")) driver.Tap(Screen::windowSize() / 2.f);
}

bool Bot::TryTapButton(std::string_view partOfName) {
  for (const Ref<Collider>& button : Scene::FindAll<Collider>()) {
    if (!Text::Contains(button->node().name, partOfName)) continue;
    // Several colliders may match the name. One without a reachable point is passed over, and the
    // first that has one is tapped.
    if (const auto point = Driver::Reach(button->node())) {
      driver.Tap(*point);
      return true;
    }
  }
  return false;
}
