/*
 * Decides what happens whenever the board comes to rest. Effects raise a lock count; when a
 * release leaves interaction allowed, the calm step runs and tries one thing after another:
 * waiting matches, waiting bombs, bubbles, mechanics, then winning, losing or playing on. What it
 * starts takes its own lock, so the step is entered again until nothing is left to do. Pausing,
 * questions, shuffles, the hint and the level clock hook into the same step through shared flags,
 * so the order in which flags and locks change matters.
 */
#include "app/catalogs/Controls.h"
#include "app/scenes/SceneManager.h"
#include "app/util/QVExtension.h"
#include "base/Log.h"
#include "board/PlayPanel.h"
#include "board/rules/CellSets.h"
#include "board/views/GemsLayer.h"
#include "engine/scene/Scene.h"
#include "level/LevelData.h"
#include "levelscene/LevelScene.h"
#include "levelscene/hud/LevelUI.h"
#include "mechanics/bubbles/BubblesManager.h"
#include "mechanics/tutorial/TutorialLevel.h"

namespace {

constexpr char kHintCall[] = "ShowAvailableTurn", kTimerCall[] = "CheckTimer";
constexpr float kShuffleDelay = 0.3f, kPauseAfterShower = 0.9f;

template <class List>
auto TakeFirst(List& list) {
  auto first = std::move(list.front());
  list.erase(list.begin());
  return first;
}

}  // namespace

// The name is not used: locks are a plain count, so each one needs its own release.
void PlayPanel::AddInteractionLock(std::string_view) {
  ClearTurnHint();
  interationLockCountChange(++interactionLockCount);
}

void PlayPanel::RemoveInteractionLock(std::string_view) {
  // Clamped because ResumeGame resets the count, and a release that arrives later must not take it
  // below zero.
  interactionLockCount = std::max(interactionLockCount - 1, 0);
  interationLockCountChange(interactionLockCount);
  if (interactionAllowed()) OnInteractionBecomeAllowed();
}

void PlayPanel::Pause() {
  isPaused = true;
  // With isPaused set, the calm step goes no further than stopping the clock, which is why a pause
  // calls it.
  if (interactionAllowed()) OnInteractionBecomeAllowed();
}

void PlayPanel::Resume() {
  if (heldByQuestion) return;
  isPaused = false;
  if (interactionAllowed()) OnInteractionBecomeAllowed();
}

void PlayPanel::HoldForQuestion() {
  heldByQuestion = true;
  Pause();
}

void PlayPanel::ReleaseFromQuestion() {
  // Cleared first, since Resume does nothing while the flag is set.
  heldByQuestion = false;
  Resume();
  // The list is emptied before its actions run, so an action that has to wait again joins a fresh
  // list and not the one being walked.
  for (Action& waiting : std::exchange(afterQuestion, {})) Call(waiting);
}

void PlayPanel::AfterQuestion(Action then) {
  if (heldByQuestion) return afterQuestion.push_back(std::move(then));
  Call(then);
}

// Whatever a step starts holds a lock, whose release brings the calm step back.
void PlayPanel::OnInteractionBecomeAllowed() {
  if (!level || Scene::IsUnloading()) return;
  const int now = QVExtension::GetTimestamp();
  if (!TutorialLevel::instance) ResetActiveBoost();
  if (isPaused) return level->StopTimer();

  if (TryResolvePendingMatch()) return;
  // The bomb is hit in either case; the flag decides whether the step ends here.
  if (TryBlowScheduledBomb() && !finalEffectPopupDone) return;
  if (bubblesManager && !RefusesMatches() && bubblesManager->CheckBubbleMatches()) return;
  onFieldCalmed();
  if (TryRunMechanics(now)) return;

  // The clock stands still while the result is judged; ContinuePlay starts it again if play goes
  // on.
  level->StopTimer();
  if (level->TestConditionComplete(now)) {
    EndMoveWithGoalsMet(now);
  } else if (level->CheckOutOfMoves(now)) {
    PlayDone();
  } else {
    ContinuePlay();
  }
  // With no listener the flag stays unset, so a listener added later is still told.
  if (!OnPlayProcessesDone.empty() && !std::exchange(isProcessesDone, true)) OnPlayProcessesDone();
}

bool PlayPanel::TryResolvePendingMatch() {
  while (!delayedMatchCheck.empty()) {
    CellData* cell = TakeFirst(delayedMatchCheck);
    // Entries that lead to no match are dropped. After the first that does, the rest wait for the
    // next calm.
    if (cell->gem && TryProcessCellMatch(cell->gem, cell)) return true;
  }
  return false;
}

bool PlayPanel::TryBlowScheduledBomb() {
  // A chain of hits can have removed a bomb while it waited.
  std::erase_if(sheduledSecondaryBombGems, [](const GemPtr& gem) { return !gem->libItem; });
  if (sheduledSecondaryBombGems.empty()) return false;
  const GemPtr bomb = TakeFirst(sheduledSecondaryBombGems);
  bomb->RemoveHitLock();
  HitGem(bomb, bomb->cell);
  return true;
}

void PlayPanel::EndMoveWithGoalsMet(int now) {
  const bool outOfMoves = level->CheckOutOfMoves(now);
  // Moves that were bought are played out, with no bonus.
  if (!isPrimaryPlayLoop && !outOfMoves) return ContinuePlay();

  if (TryProcessFinalEffects()) {
    // Set so that later calm steps know the final effects have begun. The level is finished on a
    // later pass, when no effects remain.
    finalEffectPopupDone = true;
    return;
  }
  generatorGemBound = true;
  if (outOfMoves) return FinishLevel();
  specialWin = true;
  ProcessWinningActionBonus();
}

void PlayPanel::FinishLevel() {
  if (!level->TestScoreGoalDone()) return PlayDone();
  Log::Info("show score by all");
  if (!RefusesMatches() || !level->IsAllStars()) return PlayDone();

  AddInteractionLock("ByAllCellsShowScore");
  // Drawn once for the whole shower: a draw of 4 gives 40.
  const int pointsPerGem = 10 * EngineRandom::Range(3, 10);
  Run(ByAllCellsShowScore([this] { Run(PlayDoneAwait(kPauseAfterShower)); }, pointsPerGem));
}

void PlayPanel::ContinuePlay() {
  // The clock restarts only if a check was pending, and the check is then scheduled again from the
  // time now left.
  if (IsPending(kTimerCall)) {
    level->StartTimer();
    CheckTimer();
  }
  matchChainCounter = 0;
  LookForMove();
}

void PlayPanel::LookForMove() {
  if (level->gems.CheckHasMoves()) {
    noTurnShuffle = 0;
    TryStartHintTimer();
    // Saving waits until a move is known to exist, so a stuck board is not stored.
    if (std::exchange(needSave, false)) SaveLevelState();
  } else if (IsShuffleOverturn()) {
    PlayDone();
  } else {
    // Pausing comes before the lock: while the board is still free, Pause reaches the calm step
    // and stops the clock.
    Pause();
    AddInteractionLock("ShuffleGems");
    isShuffling = true;
    After(kShuffleDelay, [this] { PlayShuffle(); });
    ++noTurnShuffle;
  }
}

void PlayPanel::ShuffleGems() {
  // Unlike the automatic shuffle, this one neither pauses the level nor counts towards the limit
  // of shuffles in a row.
  if (!interactionAllowed()) return;
  AddInteractionLock("ShuffleGems");
  isShuffling = true;
  KillSelection();
  PlayShuffle();
}

void PlayPanel::PlayShuffle() {
  const CellData* center = CellSets::CenterOf(level->cells);
  const int x = center->col * CELL_WIDTH, y = center->row * CELL_HEIGHT;
  const auto onSettled = [this] {
    isShuffling = false;
    if (LevelUI::instance) LevelUI::instance->SetBoostsEnabled(true);
    // Matches are looked for while the lock is held. Resume must come before the release, or the
    // calm step that follows would still see the pause and stop there.
    CheckMatches();
    Resume();
    RemoveInteractionLock("ShuffleGems");
  };
  level->gems.StuporShuffle([&](bool success) {
    if (success)
      return gemsLayer->WhirlInShuffleGems(x, y, [=, this] { gemsLayer->WhirlOutShuffleGems(x, y, onSettled); });
    // More moves would not help, so this counts as lost by shuffles.
    isShuffling = false;
    noTurnShuffle = kMaxShufflesInARow + 1;
    // The shuffle's lock is still held, so this clears the pause without starting a calm step
    // ahead of PlayDone.
    Resume();
    PlayDone();
  });
}

void PlayPanel::CheckTimer() {
  if (IsMoveLevel()) return;
  if (const int left = level->GetLeftTime(QVExtension::GetTimestamp()); left > 0) {
    // Asks again when the delay is over, and waits once more if time is still left then.
    return After(kTimerCall, static_cast<float>(left), [this] { CheckTimer(); });
  }
  level->StopTimer();
  if (interactionAllowed()) OnInteractionBecomeAllowed();
}

void PlayPanel::TryStartHintTimer() {
  ClearTurnHint();
  After(kHintCall, static_cast<float>(tuning->gemHintDelayTime), [this] { ShowAvailableTurn(); });
}

void PlayPanel::ClearTurnHint() { CancelCall(kHintCall); }

void PlayPanel::ShowAvailableTurn() {
  const GemList move = level->gems.GetRandomTurnVariant();
  if (move.empty()) return;
  for (const GemPtr& gem : move) gemsLayer->ShowHint(gem);
  // Repeats the hint until a new lock cancels it or no move is found.
  TryStartHintTimer();
}

void PlayPanel::SaveLevelState() { saveList.push_back(level->CreateSave()); }

void PlayPanel::PlayDone() {
  Log::Info("PlayDone");
  // Not released here: the board stays locked until ResumeGame resets the count.
  AddInteractionLock("PlayDone");
  AfterQuestion(OnPlayDoneCallback);
}

Task PlayPanel::PlayDoneAwait(float t) {
  co_await Seconds(t);
  PlayDone();
}

void PlayPanel::ResumeGame() {
  LevelScene::playDone = false;
  specialWin = generatorGemBound = finalEffectPopupDone = false;
  // A shuffle can be under way behind the offer to reset the timer bombs.
  interactionLockCount = isShuffling ? 1 : 0;
  CheckTimer();
  if (LevelUI::instance) LevelUI::instance->SetBoostsEnabled(true);
  if (interactionAllowed()) LookForMove();
}

void PlayPanel::Replay(std::optional<std::vector<int>> startBoost) {
  // An empty list counts as a choice of no boosts; the scene's boosts are used only when no list
  // is given.
  SceneManager::instance->ShowLevel(level->levelLib, std::move(startBoost).value_or(LevelScene::startBoosts));
}

void PlayPanel::Clear() {
  saveList.clear();
  delayedMatchCheck.clear();
  isPrimaryPlayLoop = true;
  finalEffectPopupDone = needDecrimentTimerBombs = needSave = false;
  ClearForRestore();
  level->Clear();
}
