/*
 * Runs the clock, moves, score and timer bombs of one attempt, from Load to Clear. Load must come
 * before the tests of moves and victory, since the kind of limit, the goals and the grading points
 * are read through levelLib, which Clear sets to null. The limit is either turnLeftCount or a
 * clock kept as timeLeft plus the stamp of its start.
 */
#include "level/LevelData.h"

#include <algorithm>

#include "app/util/QVExtension.h"
#include "level/Surroundings.h"
#include "level/catalogs/BoostLibrary.h"
#include "player/UserData.h"

LevelData::LevelData() {
  // The callback holds this, so in a copy it would point at the wrong object.
  cells.onPearlFreed = [this] { IncreaseCurrentCatchedPearlCount(1); };
}

// The steps draw from the level's seed, so their order must not change.
void LevelData::Load(LevelPtr level, const std::vector<int>& startBoosts, bool needLoadPearlGenerator) {
  // Comes first, because cells.Load, LoadConditions and isMoveLevel below read the record.
  levelLib = std::move(level);
  Surroundings::ResetExtraMovesOffer();
  score = 0;
  ScheduleNextRune();
  ScheduleNextBird();
  ScheduleNextTimerBomb();
  timerBombs.clear();
  LoadStartBoosts(startBoosts);
  cells.Load(*levelLib);
  LoadConditions();
  gems.Load(*this);
  if (isMoveLevel()) {
    turnLeftCount = levelLib->restriction.count + UserData::instance().buffTurnsBonus;
  } else {
    timeLeft = levelLib->restriction.count;
    // A stamp of 0 keeps the clock standing until StartTimer.
    timeLeftStamp = 0;
  }
  LoadFrendsForInvite();
  if (needLoadPearlGenerator) pearlGenerator.Load(*this);
}

void LevelData::Clear() {
  StopTimer();
  runeAppearTurnsInterval = birdAppearTurnsInterval = timerBombAppearTurnsInterval = 0;
  nextRuneTurnsCount = nextBirdTurnsCount = nextTimerBombTurnsCount = 0;
  nutCountToCollect = birdCountToCollect = timerBombsDestroyed = currentRavelCount = currentBurstBubbleCount = 0;
  cells.Clear();
  gems.Clear();
  for (GemList* queue : {&runesToGenerate, &clewsToGenerate, &coinsToGenerate, &birdsToGenerate, &timerBombs}) {
    // The exchange empties the member before the gems are cleaned up, so no queue is left holding
    // a cleaned gem.
    for (const GemPtr& gem : std::exchange(*queue, {})) gem->Cleanup();
  }
  if (const GemPtr colorBomb = PopColorBombForGeneration()) colorBomb->Cleanup();
  levelLib = nullptr;
  timerBombCondition = ravelCondition = burstBubbleCondition = nullptr;
}

void LevelData::AddScore(int delta, bool notDispatch) {
  score += delta;
  if (!notDispatch) OnAddScore(score);
}

void LevelData::DecrementTurnCount(int delta) {
  // Stops at 0, because TestOutOfTurns compares with exactly 0: with 1 move left, a delta of 2
  // gives 0 and not -1.
  turnLeftCount = std::max(turnLeftCount - delta, 0);
  OnMoveCountChange(turnLeftCount);
}

void LevelData::ForcedAddTurns(int count) {
  turnLeftCount += count;
  OnMoveCountChange(turnLeftCount);
}

void LevelData::StartTimer() { timeLeftStamp = QVExtension::GetTimestamp(); }

void LevelData::StopTimer() {
  // Banks what is left before the stamp is dropped; in the other order the time already spent
  // would be forgotten.
  timeLeft = GetLeftTime(QVExtension::GetTimestamp());
  timeLeftStamp = 0;
}

int LevelData::GetLeftTime(int stamp) const {
  const int elapsed = timeLeftStamp == 0 ? 0 : stamp - timeLeftStamp;
  // With 60 left at stamp 1000, stamp 1015 gives 45 and stamp 1100 gives 0.
  return std::max(timeLeft - elapsed, 0);
}

void LevelData::ForcedAddTime(int count, bool allowRestartTimer) {
  const int now = QVExtension::GetTimestamp();
  const int left = GetLeftTime(now);
  if (left == 0 && !allowRestartTimer) return;
  // The sum is counted from now: 60 at stamp 1000 with 5 added at 1015 becomes 50 from 1015. A
  // stopped clock stays stopped unless a restart is allowed.
  timeLeft = left + count;
  if (timeLeftStamp != 0 || allowRestartTimer) timeLeftStamp = now;
  Surroundings::RefreshTimePanel();
}

void LevelData::ApplyRestrictionBoost(const BoostLibItem& boost, int count) {
  if (boost.isTimerSkip()) {
    ForcedAddTime(count, true);
    return;
  }
  if (boost.isAdditionalTurnsAfterLose() || boost.isAddTurnBoost()) ForcedAddTurns(count);
  if (boost.isAddTurnAfterLoseBomb() || hasExpiredTimerBombs()) Surroundings::RestoreTimerBombs();
}

void LevelData::SetCounterToZero() {
  if (isMoveLevel()) {
    DecrementTurnCount(turnLeftCount);
  } else {
    timeLeft = 0;
  }
}

bool LevelData::TestOutOfMoves(int stamp) const { return isMoveLevel() ? TestOutOfTurns() : GetLeftTime(stamp) == 0; }

bool LevelData::TestScoreGoalDone() const {
  // Without grading points there is no score goal to reach, so TestVictory stays false.
  return !levelLib->gradingPoints.empty() && score >= levelLib->gradingPoints.front();
}

bool LevelData::IsAllStars() const {
  return !levelLib->gradingPoints.empty() && score >= levelLib->gradingPoints.back();
}

bool LevelData::TestConditionComplete(int stamp) const {
  return levelLib->conditions.allConditions().empty() ? TestOutOfMoves(stamp) : CheckAllCondition();
}

std::string LevelData::ConvertDataToDailyBonusFormat() const { return fmt::format("[[{},{}]]", levelLib->id, score); }

bool LevelData::hasTimerBombs() const {
  return levelLib->generateTimerBombs || cells.hasTimerBombsStartPositions || gems.hasTimerBombsStartPositions;
}

bool LevelData::hasBubblesGenerator() const { return levelLib->HasGeneratorID(LevelLibItem::ID_BUBBLE_GENERATOR); }

bool LevelData::hasMovableGarbage() const {
  return generatesMovableGarbage() || cells.hasMovableGarbageStartPosition();
}

bool LevelData::hasAntilineGarbage() const {
  return generatesAntilineGarbage() || cells.hasAntilineGarbageStartPosition();
}

void LevelData::DecrementTimerBombsTurns(int delta) {
  // There is no floor at 0: a bomb at 1 that loses 2 stands at -1, which the test in
  // getAnyExpiredTimerBomb still catches.
  for (const GemPtr& bomb : timerBombs) bomb->turnsTillExplosion -= delta;
}

GemPtr LevelData::getAnyExpiredTimerBomb() const {
  const auto expired =
      std::ranges::find_if(timerBombs, [](const GemPtr& bomb) { return bomb->turnsTillExplosion < 1; });
  return expired == timerBombs.end() ? nullptr : *expired;
}

void LevelData::restoreTimerBombs() {
  for (const GemPtr& bomb : timerBombs) bomb->turnsTillExplosion = levelLib->timerBombTurnsCount;
}
