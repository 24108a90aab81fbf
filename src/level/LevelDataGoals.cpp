/*
 * Reads a level's goals, keeps the count for each and decides when all are met. LoadConditions,
 * run from Load, sets the goal pointers, then the counters, and last the queues of gems sized by
 * them. Reports from the board then move the counters and raise events. Some counters run down to
 * 0 and others climb towards the goal's total; CheckAllCondition judges both kinds, together with
 * gems still queued or on the board.
 */
#include <algorithm>
#include <numeric>

#include "app/util/QVExtension.h"
#include "base/Log.h"
#include "level/LevelData.h"

namespace {

using Counts = ConditionDict::IntIntDict;

// No goal gives an empty dictionary, so its queue stays empty and its sum is 0.
Counts CountsOf(const ConditionPtr& goal) { return goal ? goal->counts : Counts(); }

int Sum(const Counts& counts) {
  const std::vector<int> values = counts.Values();
  return std::accumulate(values.begin(), values.end(), 0);
}

// Tells whether any was still to collect.
bool CollectOne(Counts& counts, int key) {
  const int left = counts.GetValue(key);
  // Never goes below 0, and the caller learns whether the gem counted, so a surplus gem raises no
  // colour event.
  if (left > 0) counts.Set(key, left - 1);
  return left > 0;
}

void CollectOne(int& left) {
  if (left > 0) --left;
}

void Increase(int& counter, int by, int goalTotal, const Event<>& onChange) {
  // With a total of 10, a count of 8 and 5 more give 10, not 13. Without a goal the total is 0 and
  // the counter stays there, yet the listeners are still told.
  counter = std::min(counter + by, goalTotal);
  onChange();
}

// As many gems of each key as the counts say, shuffled.
template <class MakeGem>
GemList ShuffledQueue(const Counts& counts, MakeGem make) {
  GemList queue;
  // Two of key 3 and one of key 5 make a queue of three, grouped by key until the shuffle.
  for (const auto& [key, count] : counts)
    std::generate_n(std::back_inserter(queue), count, [&, kind = key] { return make(kind); });
  ArrayHelper::QVShuffle(queue);
  return queue;
}

template <class MakeGem>
GemList ShuffledQueue(int count, MakeGem make) {
  GemList queue;
  std::generate_n(std::back_inserter(queue), count, make);
  ArrayHelper::QVShuffle(queue);
  return queue;
}

}  // namespace

void LevelData::LoadConditions() {
  using Kind = LevelConditionType;
  pearlCondition = levelLib->FindCondition(Kind::PEARL);
  shellCondition = levelLib->FindCondition(Kind::SHELL);
  guideCondition = levelLib->FindCondition(Kind::GUIDE);
  colorCondition = levelLib->FindCondition(Kind::COLOR);
  colorBirdCondition = levelLib->FindCondition(Kind::COLOR_BIRD);
  birdCondition = levelLib->FindCondition(Kind::BIRD);
  timerBombCondition = levelLib->FindCondition(Kind::TIMER_BOMB);
  nutsCondition = levelLib->FindCondition(Kind::NUT);
  ravelCondition = levelLib->FindCondition(Kind::RAVEL);
  burstBubbleCondition = levelLib->FindCondition(Kind::BUBBLE);
  colorBombCondition = levelLib->FindCondition(Kind::COLOR_BOMB);
  hPolosatCondition = levelLib->FindCondition(Kind::H_POLOSAT);
  vPolosatCondition = levelLib->FindCondition(Kind::V_POLOSAT);
  bombCondition = levelLib->FindCondition(Kind::BOMB);

  runeCountsToCollect = CountsOf(guideCondition);
  colorCountsToCollect = CountsOf(colorCondition);
  ColorBirdCountsToCollect = CountsOf(colorBirdCondition);
  // TestBirdGoalDone waits for exactly 0, which a negative count would never reach.
  birdCountToCollect = std::max(ValueOf(birdCondition), 0);
  nutCountToCollect = ValueOf(nutsCondition);
  QueueGoalGems();
}

void LevelData::QueueGoalGems() {
  runesToGenerate = ShuffledQueue(runeCountsToCollect, [](int kind) {
    return GemData::Make(&GemData::LoadRune, GemLibrary::instance->GetItem(kind));
  });
  birdsToGenerate = ShuffledQueue(ColorBirdCountsToCollect, [](int color) {
    return GemData::Make(&GemData::LoadBird, ColorLibrary::instance->GetItem(color));
  });
  if (birdCondition) {
    // A plain bird goal takes the place of the queue above, with a colour drawn for each bird.
    birdsToGenerate = ShuffledQueue(birdCountToCollect, [&] { return GemData::Make(&GemData::LoadBird, DrawColor()); });
  }
  // The refill makes its own timer bombs, but the draws for these are part of the level's sequence.
  timerBombToGenerate =
      ShuffledQueue(TimerBombsToDestroy(), [&] { return GemData::Make(&GemData::LoadTimerBomb, DrawColor()); });
}

bool LevelData::CheckAllCondition() const {
  // The guards matter where a test looks at the board or a queue: shells or runes on a level that
  // does not ask for them would otherwise hold back the win, and so would the birds queued for a
  // plain bird goal. The goals tested by counters alone need no guard, as an absent one asks for
  // 0.
  return (!shellCondition || TestShellGoalDone()) && TestPearlGoalDone() &&  //
         (!guideCondition || TestGuideGoalDone()) && TestColorConditionComplete() && TestBirdGoalDone() &&
         (!colorBirdCondition || TestColorBirdGoalDone()) && TestTimerBombGoalDone() &&
         (!ravelCondition || TestRavelGoalDone()) && TestBurstBubblesGoalDone() && TestColorBombsGoalDone() &&
         TestHPolosatGoalDone() && TestVPolosatGoalDone() && TestBombGoalDone() &&
         mouseMechanicsConditionData.TestGoalDone() && ivyMechanicsConditionData.TestGoalDone() &&
         goodMechanicsConditionData.TestGoalDone() && badMechanicsConditionData.TestGoalDone() && TestNutGoalDone();
}

bool LevelData::TestColorConditionComplete() const {
  // True for an empty dictionary, so a level without a colour goal passes.
  return std::ranges::all_of(colorCountsToCollect, [](const auto& left) { return left.Value <= 0; });
}

bool LevelData::TestRavelGoalDone() const {
  Log::Info("Ravels cleared: {} of {}", currentRavelCount, ValueOf(ravelCondition));
  return currentRavelCount >= ValueOf(ravelCondition);
}

void LevelData::RemoveRuneGem(GemPtr gem) {
  CollectOne(runeCountsToCollect, gem->kindId());
  gems.RemoveGem(std::move(gem));
  onDropDownCountChange();
}

void LevelData::RemoveBirdGem(GemPtr gem) {
  if (colorBirdCondition) {
    CollectOne(ColorBirdCountsToCollect, gem->colorId());
  } else {
    CollectOne(birdCountToCollect);
  }
  onBirdCollectedCountChange();
  gems.RemoveGem(std::move(gem));
}

void LevelData::RemoveNut(GemPtr gem, bool isConditionNut, bool needDispatch) {
  // A nut outside the goal leaves the count alone, though the event may still go out. With a goal
  // of 5 and 3 left, a goal nut leaves 2 and the listeners get 3.
  if (isConditionNut) CollectOne(nutCountToCollect);
  if (needDispatch) onNutCollectedCountChange(GetNutCollectedCount());
  gems.RemoveGem(std::move(gem));
}

void LevelData::IncrementColorCollection(const ColorPtr& color) {
  if (color && CollectOne(colorCountsToCollect, color->id)) onColorCollectedCountChange();
}

void LevelData::onTimerBombTransformedOut(GemPtr gem) {
  // Taken off the live list first, so the bomb no longer ticks or counts as expired when the
  // listeners are told.
  RemoveFirst(timerBombs, gem);
  notifyTimerBombIsDestroyed();
}

void LevelData::notifyTimerBombIsDestroyed() {
  // Not capped at the goal, unlike the counters that go through Increase; the goal test uses >=,
  // so a surplus still passes.
  ++timerBombsDestroyed;
  onTimerBombCollectedCountChange();
}

void LevelData::IncreaseCurrentCatchedPearlCount(int v) {
  // The cap matters here, since TestPearlGoalDone wants a remainder of exactly 0: with 2 of 3
  // caught, 2 more stop at 3 and leave 0, not -1.
  Increase(currentCatchedPearlCount, v, GetPearlTotalCount(), onCatchedPearlDelegate);
}

void LevelData::IncreaseCurrentRavelCount(int v) {
  Increase(currentRavelCount, v, GetRavelTotalCount(), onRavelCollectedCountChange);
}

void LevelData::IncreaseCurrentBurstBubbleCount(int v) {
  Increase(currentBurstBubbleCount, v, GetBurstBubbleTotalCount(), onBurstBubblesCollectedCountChange);
}

void LevelData::IncreaseCurrentDestroyedColorBombCount(int v) {
  Increase(currentDestroyedColorBombCount, v, GetColorBombTotalCount(), onDestroyedColorBombsCollectedCountChange);
}

void LevelData::IncreaseCurrentDestroyedHPolosatCount(int v) {
  Increase(currentDestroyedHPolosatCount, v, GetHPolosatTotalCount(), onDestroyedHPolosatCollectedCountChange);
}

void LevelData::IncreaseCurrentDestroyedVPolosatCount(int v) {
  Increase(currentDestroyedVPolosatCount, v, GetVPolosatTotalCount(), onDestroyedVPolosatCollectedCountChange);
}

void LevelData::IncreaseCurrentDestroyedBombCount(int v) {
  Increase(currentDestroyedBombCount, v, GetBombTotalCount(), onDestroyedBombCollectedCountChange);
}

int LevelData::GetRuneCountToCollect(const GemKindPtr& gem) const {
  return gem ? runeCountsToCollect.GetValue(gem->id) : 0;
}

int LevelData::GetColorCountToCollect(const ColorPtr& color) const {
  return color ? colorCountsToCollect.GetValue(color->id) : 0;
}

int LevelData::GetColorBirdCountToCollect(const ColorPtr& color) const {
  return color ? ColorBirdCountsToCollect.GetValue(color->id) : 0;
}

// These totals are what is still to collect, so they fall as gems come in: 4 of one kind and 2 of
// another give 6.
int LevelData::GetTotalRuneCountToCollect() const { return Sum(runeCountsToCollect); }
int LevelData::GetTotalColorCountToCollect() const { return Sum(colorCountsToCollect); }
int LevelData::GetTotalColorBirdCountToCollect() const { return Sum(ColorBirdCountsToCollect); }
