#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "level/LevelDataSaver.h"
#include "level/LevelTypes.h"
#include "level/MechanicsConditionData.h"
#include "level/gems/GemListData.h"
#include "level/grid/CellListData.h"
#include "level/records/LevelLibItem.h"
#include "mechanics/pearls/PearlGenerator.h"

class BaseFriendData;
class TutorialLevel;

// The live state of one attempt at a level. The board drives it; the HUD and the result windows read it.
// Stored state is in plain members, and whatever is worked out is a method.
class LevelData : public Object {
public:
  using FriendPtr = std::shared_ptr<BaseFriendData>;

  LevelData();
  LevelData(const LevelData&) = delete;
  LevelData& operator=(const LevelData&) = delete;

  // Starts the level, and raises no event. The same seed gives the same level. Creatures are made only when there is
  // a board for them.
  void Load(LevelPtr level, const std::vector<int>& startBoosts, bool needLoadPearlGenerator);
  void Clear();

  LevelPtr levelLib;
  CellListData cells;
  GemListData gems;
  Ref<TutorialLevel> tutorialLevel;

  // For the log of the level's result.
  int turnsCount = 0;
  bool useBoost = false, useTurns = false;

  // ---- Moves, time and score. A stamp is a QVExtension::GetTimestamp().

  int score = 0, turnLeftCount = 0;  // Change them through the methods, which tell the listeners.
  Event<int> OnAddScore, OnMoveCountChange;

  void AddScore(int delta, bool notDispatch = false);
  void DecrementTurnCount(int delta);
  void ForcedAddTurns(int count);
  void StartTimer();
  void StopTimer();
  int GetLeftTime(int stamp) const;
  void ForcedAddTime(int count, bool allowRestartTimer);
  void ApplyRestrictionBoost(const BoostLibItem& boost, int count);
  void SetCounterToZero();

  bool TestOutOfMoves(int stamp) const;
  bool CheckOutOfMoves(int stamp) const { return TestOutOfMoves(stamp); }
  bool ChckOutOfMoves(int stamp) const { return TestOutOfMoves(stamp); }
  bool TestPlayerCanMakeMoves(int stamp) const { return !TestOutOfMoves(stamp); }
  bool TestOutOfTurns() const { return turnLeftCount == 0; }
  bool CheckOutOfTurns() const { return TestOutOfTurns(); }
  bool TestScoreGoalDone() const;
  bool IsAllStars() const;
  // A level without goals is complete when its moves or seconds are used up.
  bool TestConditionComplete(int stamp) const;
  bool TestVictory(int stamp) const { return TestConditionComplete(stamp) && TestScoreGoalDone(); }
  std::string ConvertDataToDailyBonusFormat() const;

  // ---- What the level may hold.

  bool hasTimerBombs() const;
  bool hasBubblesGenerator() const;
  bool hasMovableGarbage() const;
  bool hasAntilineGarbage() const;
  bool hasIvy() const { return cells.hasIvy; }
  bool hasGood() const { return cells.hasGood; }
  bool hasBad() const { return cells.hasBad; }
  bool hasSphere() const { return cells.hasSphere; }
  bool hasCrystall() const { return cells.hasCrystall; }
  bool needBirdContentGeneration() const { return birdCondition || colorBirdCondition; }
  bool needTimerBombsContentGeneration() const { return hasTimerBombs(); }

  // ---- The live timer bombs.

  const GemList& TimerBombs() const { return timerBombs; }
  void SetTimerBombs(GemList bombs) { timerBombs = std::move(bombs); }
  void DecrementTimerBombsTurns(int delta);
  GemPtr getAnyExpiredTimerBomb() const;
  bool hasExpiredTimerBombs() const { return getAnyExpiredTimerBomb() != nullptr; }
  void restoreTimerBombs();

  // ---- Goals: the record's goal of each kind, or null.

  ConditionPtr guideCondition, shellCondition, pearlCondition, colorCondition, colorBirdCondition, birdCondition;
  ConditionPtr timerBombCondition, nutsCondition, ravelCondition, burstBubbleCondition;
  ConditionPtr colorBombCondition, hPolosatCondition, vPolosatCondition, bombCondition;

  // Still to collect.
  ConditionDict::IntIntDict runeCountsToCollect, colorCountsToCollect, ColorBirdCountsToCollect;
  int birdCountToCollect = 0, nutCountToCollect = 0;
  // Collected so far; never more than the goal asks.
  int currentCatchedPearlCount = 0, currentRavelCount = 0, currentBurstBubbleCount = 0;
  int currentDestroyedColorBombCount = 0, currentDestroyedBombCount = 0;
  int currentDestroyedHPolosatCount = 0, currentDestroyedVPolosatCount = 0;

  MechanicsConditionData mouseMechanicsConditionData, ivyMechanicsConditionData;
  GoodMechanicsConditionData goodMechanicsConditionData{*this};
  BadMechanicsConditionData badMechanicsConditionData{*this};

  // Listeners read the counters again when they are told.
  Event<> onDropDownCountChange, onColorCollectedCountChange, onBirdCollectedCountChange;
  Event<> onTimerBombCollectedCountChange, onRavelCollectedCountChange, onBurstBubblesCollectedCountChange;
  Event<> onDestroyedColorBombsCollectedCountChange, onDestroyedBombCollectedCountChange;
  Event<> onDestroyedHPolosatCollectedCountChange, onDestroyedVPolosatCollectedCountChange;
  Event<> onCatchedPearlDelegate;
  Event<int> onNutCollectedCountChange;  // With the nuts collected.

  // Reports from the board. The first three also take the gem out of the gem list.
  void RemoveRuneGem(GemPtr gem);
  void RemoveBirdGem(GemPtr gem);
  void RemoveNut(GemPtr gem, bool isConditionNut, bool needDispatch);
  void IncrementColorCollection(const ColorPtr& color);
  void onTimerBombTransformedOut(GemPtr gem);
  void notifyTimerBombIsDestroyed();
  void IncreaseCurrentCatchedPearlCount(int v);
  void IncreaseCurrentRavelCount(int v);
  void IncreaseCurrentBurstBubbleCount(int v);
  void IncreaseCurrentDestroyedColorBombCount(int v);
  void IncreaseCurrentDestroyedHPolosatCount(int v);
  void IncreaseCurrentDestroyedVPolosatCount(int v);
  void IncreaseCurrentDestroyedBombCount(int v);

  void UpdateCurrentPearlCount() const { onCatchedPearlDelegate(); }
  void UpdateCurrentRavelCount() const { onRavelCollectedCountChange(); }
  void UpdateCurrentBurstBubblesCount() const { onBurstBubblesCollectedCountChange(); }
  void UpdateCurrentDestroyedColorBombCount() const { onDestroyedColorBombsCollectedCountChange(); }
  void UpdateCurrentDestroyedHPolosatCount() const { onDestroyedHPolosatCollectedCountChange(); }
  void UpdateCurrentDestroyedVPolosatCount() const { onDestroyedVPolosatCollectedCountChange(); }
  void UpdateCurrentDestroyedBombCount() const { onDestroyedBombCollectedCountChange(); }

  bool CheckAllCondition() const;
  bool TestShellGoalDone() const { return !cells.hasShell(); }
  bool TestPearlGoalDone() const { return PearlCountRemainsToGoal() == 0; }
  bool TestGuideGoalDone() const { return runesToGenerate.empty() && gems.runeCount == 0; }
  bool TestColorConditionComplete() const;
  bool TestColorBirdGoalDone() const { return birdsToGenerate.empty() && gems.birdCount == 0; }
  bool TestBirdGoalDone() const { return birdCountToCollect == 0; }
  bool TestTimerBombGoalDone() const { return timerBombsDestroyed >= TimerBombsToDestroy(); }
  bool chekTimerBombConditionDone() const { return TestTimerBombGoalDone(); }
  bool TestNutGoalDone() const { return nutCountToCollect == 0; }
  bool TestRavelGoalDone() const;
  bool TestBurstBubblesGoalDone() const { return BurstBubbleCountRemainsToGoal() <= 0; }
  bool TestColorBombsGoalDone() const { return ColorBombsCountRemainsToGoal() <= 0; }
  bool TestHPolosatGoalDone() const { return HPolosatCountRemainsToGoal() <= 0; }
  bool TestVPolosatGoalDone() const { return VPolosatCountRemainsToGoal() <= 0; }
  bool TestBombGoalDone() const { return BombCountRemainsToGoal() <= 0; }

  // All of these read 0 for what the level does not ask.
  int GetRuneCountToCollect(const GemKindPtr& gem) const;
  int GetColorCountToCollect(const ColorPtr& color) const;
  int GetColorBirdCountToCollect(const ColorPtr& color) const;
  int GetTotalRuneCountToCollect() const;
  int GetTotalColorCountToCollect() const;
  int GetTotalColorBirdCountToCollect() const;
  int GetBirdCount() const { return birdCountToCollect; }
  int TimerBombsToDestroy() const { return ValueOf(timerBombCondition); }
  int TimerBombsDestroyed() const { return timerBombsDestroyed; }
  int GetNutTotalCount() const { return ValueOf(nutsCondition); }
  int GetNutCollectedCount() const { return GetNutTotalCount() - nutCountToCollect; }
  int GetPearlTotalCount() const { return TotalOf(pearlCondition); }
  int GetRavelTotalCount() const { return TotalOf(ravelCondition); }
  int GetBurstBubbleTotalCount() const { return TotalOf(burstBubbleCondition); }
  int GetColorBombTotalCount() const { return TotalOf(colorBombCondition); }
  int GetHPolosatTotalCount() const { return TotalOf(hPolosatCondition); }
  int GetVPolosatTotalCount() const { return TotalOf(vPolosatCondition); }
  int GetBombTotalCount() const { return TotalOf(bombCondition); }
  int PearlCountRemainsToGoal() const { return GetPearlTotalCount() - currentCatchedPearlCount; }
  int BurstBubbleCountRemainsToGoal() const { return GetBurstBubbleTotalCount() - currentBurstBubbleCount; }
  int ColorBombsCountRemainsToGoal() const { return GetColorBombTotalCount() - currentDestroyedColorBombCount; }
  int HPolosatCountRemainsToGoal() const { return GetHPolosatTotalCount() - currentDestroyedHPolosatCount; }
  int VPolosatCountRemainsToGoal() const { return GetVPolosatTotalCount() - currentDestroyedVPolosatCount; }
  int BombCountRemainsToGoal() const { return GetBombTotalCount() - currentDestroyedBombCount; }

  // ---- The refill.

  bool hasCoinStartBoost = false, hasClewStartBoost = false;

  // What falls into a generator cell. The caller places it and adds it to the gem list.
  GemPtr GenerateNewGem(CellData* cell);
  GemPtr CreateSimple();
  // Counts one move towards the next bird, rune and timer bomb.
  void IncrementAppearInterval();
  void LoadStartBoosts(const std::vector<int>& boosts);
  void LoadMagicWaveGeneration();
  void LoadColorBombGeneration();
  // Keeps one colour out of all colour draws; null lets it back in.
  void SetProhibitedColor(const ColorPtr& color);

  // The queues of special gems hand out their last gem first, and null when they have none.
  bool hasRunesForGeneration() const { return !runesToGenerate.empty(); }
  bool hasBirdForGeneration() const { return !birdsToGenerate.empty(); }
  bool hasCoinsForGeneration() const { return !coinsToGenerate.empty(); }
  bool hasClewForGeneration() const { return !clewsToGenerate.empty(); }
  bool hasTimerBombForGeneration() const { return !timerBombToGenerate.empty(); }
  bool hasColorBombsForGeneration() const { return colorBombToGenerate != nullptr; }
  GemPtr PopRuneForGeneration();
  GemPtr PopRuneForGenerationByID(int gemID);
  GemPtr PopBirdForGeneration();
  GemPtr PopBirdForGenerationByColor(const ColorPtr& color);
  GemPtr PopCoinForGeneration();
  GemPtr PopClewForGeneration();
  GemPtr PopColorBombForGeneration() { return std::exchange(colorBombToGenerate, nullptr); }
  void PushRuneForGeneration(GemPtr gem) { runesToGenerate.push_back(std::move(gem)); }
  void PushBirdForGeneration(GemPtr gem) { birdsToGenerate.push_back(std::move(gem)); }
  void PushCoinForGeneration(GemPtr gem) { coinsToGenerate.push_back(std::move(gem)); }
  void PushClewForGeneration(GemPtr gem) { clewsToGenerate.push_back(std::move(gem)); }
  void PushColorBombForGeneration(GemPtr gem) { colorBombToGenerate = std::move(gem); }

  // Timer bombs and nuts are made on demand. A new bomb joins the live ones; one pushed back leaves them and is
  // cleaned up, without counting for the goal.
  GemPtr PopTimerBombForGeneration();
  GemPtr PopTimerBombForGenerationByColor(const ColorPtr& color);
  void PushTimerBombForGeneration(GemPtr gem);
  static GemPtr PopNutGemByState(int nutLibItemID);

  // ---- Undo.

  LevelDataSaver CreateSave() const;
  void RestoreFromSave(const LevelDataSaver& save, const Action& callback);

  // ---- Friends to ask for help.

  std::vector<FriendPtr> notAppFriendsForInvite, friendsForInvite;
  FriendPtr friendForInvite;  // The one picked for the current request.
  bool boostAsked = false;

  void LoadFrendsForInvite();
  bool HasFriendsForInvite() const { return !notAppFriendsForInvite.empty() || !friendsForInvite.empty(); }
  void TryLoadRandomFriendForInvite();
  void RemoveCurrentFriendForInvite();

private:
  static int ValueOf(const ConditionPtr& goal) { return goal ? goal->value : 0; }
  static int TotalOf(const ConditionPtr& goal) { return goal ? goal->GetTotalCount() : 0; }

  bool isMoveLevel() const { return levelLib->restriction.isTurnType(); }
  bool generatesMovableGarbage() const;
  bool generatesAntilineGarbage() const;
  void LoadConditions();
  void QueueGoalGems();
  ColorPtr DrawColor() const;
  void ScheduleNextRune();
  void ScheduleNextBird();
  void ScheduleNextTimerBomb();
  GemPtr TakeDueGem();
  GemPtr TryGenerateGarbage() const;
  GemPtr TryGeneratePetFood(CellData* cell);
  void RestoreGoalCounters(const LevelDataSaver& save);
  static void TryRestoreSpecialGems(GemList& targetArray, const GemListDataSaver& savedGemDataList);

  int timeLeft = 0;       // As of `timeLeftStamp`.
  int timeLeftStamp = 0;  // When the clock was started; 0 while it is stopped.

  GemList timerBombs;
  int timerBombsDestroyed = 0;

  // Moves counted since the last arrival, and moves to count before the next.
  int runeAppearTurnsInterval = 0, nextRuneTurnsCount = 0;
  int birdAppearTurnsInterval = 0, nextBirdTurnsCount = 0;
  int timerBombAppearTurnsInterval = 0, nextTimerBombTurnsCount = 0;

  GemList runesToGenerate, birdsToGenerate, coinsToGenerate, clewsToGenerate, timerBombToGenerate;
  GemPtr colorBombToGenerate;
  std::optional<std::vector<int>> altColors;

  PearlGenerator pearlGenerator;
};
