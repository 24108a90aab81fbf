/*
 * Drives the counters, moves, clock, refill and undo of a loaded level by direct calls, without
 * playing on the board. Each Load replaces level; a test then reports events to it and asks for
 * victory, the time left or the next gem. Settings in Controls are changed before the load, and
 * the random generator is seeded again after it where single draws matter.
 */
#include "app/util/QVExtension.h"
#include "level/LevelTest.h"
#include "mechanics/nuts/NutGemData.h"

class LevelDataTest : public LevelTest {
protected:
  // Makes a new gem for the first cell and tells its kind. A call may use up a due gem or a random
  // draw, so the number and order of calls matter.
  int Refill() { return level->GenerateNewGem(Cell(0, 0))->kindId(); }
  int TimeLeft() const { return level->GetLeftTime(QVExtension::GetTimestamp()); }
};

TEST_F(LevelDataTest, EveryGoalHoldsTheLevelUntilItIsMet) {
  using Report = std::function<void(LevelData&)>;
  // Turns a counter's method into a report of one unit; the pointer is captured by value because
  // the inner function outlives the call.
  const auto one = [](void (LevelData::*increase)(int)) { return [=](LevelData& data) { (data.*increase)(1); }; };
  // The last gem is a different one each time, because removing a gem takes it off the list.
  const auto next = [](LevelData& data) { return data.gems.list.back(); };
  // Each goal comes to two units, counted from the board for shells and ravels, so the first
  // report must leave it open and the second must meet it.
  const std::pair<const char*, Report> kGoals[] = {
      {"gems red 2\n board o", [](LevelData& data) { data.IncrementColorCollection(Color(1)); }},
      {"runes tree 1 sun 1\n board T U", [&](LevelData& data) { data.RemoveRuneGem(next(data)); }},
      {"birds 2\n board b b", [&](LevelData& data) { data.RemoveBirdGem(next(data)); }},
      {"birds red 1 blue 1\n board b b", [&](LevelData& data) { data.RemoveBirdGem(next(data)); }},
      {"nuts 2\n board n n", [&](LevelData& data) { data.RemoveNut(next(data), true, true); }},
      {"shells\n board s s",
       [](LevelData& data) { CellsWhere(data.cells.list, &CellData::shell)[0]->TransformShell(); }},
      {"timer-bombs 2\n board 1! 2!",
       [](LevelData& data) { data.gems.TransformGem(data.TimerBombs()[0], GemLibrary::instance->lineItem(), false); }},
      {"spheres 2\n board o", [](LevelData& data) { data.goodMechanicsConditionData.IncreaseCollectedCount(); }},
      {"crystals 2\n board o", [](LevelData& data) { data.badMechanicsConditionData.IncreaseCollectedCount(); }},
      {"pearls 2\n board p p", one(&LevelData::IncreaseCurrentCatchedPearlCount)},
      {"ravels\n board r r", one(&LevelData::IncreaseCurrentRavelCount)},
      {"bubbles 2\n board o", one(&LevelData::IncreaseCurrentBurstBubbleCount)},
      {"bombs 2\n board o", one(&LevelData::IncreaseCurrentDestroyedBombCount)},
      {"color-bombs 2\n board o", one(&LevelData::IncreaseCurrentDestroyedColorBombCount)},
      {"horizontal-lines 2\n board o", one(&LevelData::IncreaseCurrentDestroyedHPolosatCount)},
      {"vertical-lines 2\n board o", one(&LevelData::IncreaseCurrentDestroyedVPolosatCount)},
  };
  for (const auto& [goal, report] : kGoals) {
    report(Load(std::string("moves 9\n goal ") + goal));
    EXPECT_FALSE(level->TestConditionComplete(0)) << goal;
    report(*level);
    EXPECT_TRUE(level->TestConditionComplete(0)) << goal;
  }

  // Mice and ivy must be cleared whether the record says so or not.
  for (const auto creatures : {&LevelData::mouseMechanicsConditionData, &LevelData::ivyMechanicsConditionData}) {
    MechanicsConditionData& goal = Load("board o").*creatures;
    goal.IncreaseGoalCount();
    EXPECT_FALSE(level->CheckAllCondition());
    goal.IncreaseCollectedCount();
    EXPECT_TRUE(level->CheckAllCondition());
  }
}

TEST_F(LevelDataTest, CountersStopAtTheGoal) {
  int notices = 0;
  Load("goal gems yellow 5 red 1\n goal bombs 2\n board o").onColorCollectedCountChange.Add(Forever(), [&] {
    ++notices;
  });
  // The first red meets its goal of 1, the second is surplus and colour 2 is in no goal, so just
  // one notice is sent.
  for (const int color : {1, 1, 2}) level->IncrementColorCollection(Color(color));
  level->IncreaseCurrentDestroyedBombCount(3);
  level->IncreaseCurrentRavelCount(1);
  EXPECT_EQ(notices, 1);
  EXPECT_THAT(level->colorCountsToCollect.Values(), testing::ElementsAre(5, 0));
  EXPECT_EQ(level->levelLib->FindCondition(LevelConditionType::COLOR)->GetTotalCount(), 6);
  EXPECT_EQ(level->currentDestroyedBombCount, 2);
  EXPECT_EQ(level->currentRavelCount, 0);
}

TEST_F(LevelDataTest, ALevelWithoutGoalsIsWonOnItsLastMoveWithOneStar) {
  Load("moves 1\n stars 30 100 200\n board o").AddScore(29);
  EXPECT_FALSE(level->TestConditionComplete(0));
  // Two moves are taken from one, and the count stops at 0. With 29 points the first star at 30 is
  // still missing, so there is no victory until one more point comes.
  level->DecrementTurnCount(2);
  EXPECT_EQ(level->turnLeftCount, 0);
  EXPECT_FALSE(level->TestVictory(0));
  level->AddScore(1);
  EXPECT_TRUE(level->TestVictory(0));
  level->ApplyRestrictionBoost(*BoostLibrary::instance->GetItem(BoostLibrary::ID_ADDITIONAL_TURNS_AFTER_LOSE), 5);
  EXPECT_EQ(level->turnLeftCount, 5);
}

TEST_F(LevelDataTest, TheClockRunsOnlyWhileStarted) {
  Load("seconds 60\n board o");
  Do("clock 10");
  EXPECT_EQ(TimeLeft(), 60);
  level->StartTimer();
  Do("clock 5");
  level->StopTimer();
  level->ForcedAddTime(3, false);
  Do("clock 100");
  // 60 less 5 while running, plus 3 added; the ten seconds before the start and the hundred after
  // the stop do not count.
  EXPECT_EQ(TimeLeft(), 58);

  level->StartTimer();
  Do("clock 100");
  level->ForcedAddTime(10, false);
  EXPECT_TRUE(level->TestOutOfMoves(QVExtension::GetTimestamp()));
  // 58 - 100 + 10 is far below zero, but the boost counts its 10 seconds from now and not from
  // that debt: four seconds later 6 are left.
  level->ApplyRestrictionBoost(*BoostLibrary::instance->GetItem(BoostLibrary::ID_TIMER_SKIP), 10);
  Do("clock 4");
  EXPECT_EQ(TimeLeft(), 6);
}

TEST_F(LevelDataTest, DueGemsArriveOncePerMoveInTheirOrder) {
  Controls::instance->birdAppearTurnsMaxInterval = Controls::instance->runeAppearTurnsMaxInterval = 1;
  Load("goal birds 2\n goal runes moon 2\n refill timer-bombs 1\n fuse 2\n board 1");
  EXPECT_EQ(Refill(), GemLibrary::ID_SIMPLE);
  // Counts as one move. With intervals of 1 a bird, a rune and a timer bomb fall due, one of each,
  // though two birds and two runes are wanted.
  level->IncrementAppearInterval();
  for (const int kind : {GemLibrary::ID_BIRD, 10, GemLibrary::ID_TIMER_BOMB, GemLibrary::ID_SIMPLE})
    EXPECT_EQ(Refill(), kind);

  level->DecrementTimerBombsTurns(2);
  EXPECT_TRUE(level->hasExpiredTimerBombs());
  level->restoreTimerBombs();
  EXPECT_FALSE(level->hasExpiredTimerBombs());
}

TEST_F(LevelDataTest, TheSecondCoinWaitsForTheFirstToGo) {
  Load("board o", 1, {BoostLibrary::ID_MAGIC_WAVE});
  ASSERT_TRUE(Cell(0, 0)->HoldsGem(GemLibrary::ID_COIN));
  EXPECT_EQ(Refill(), GemLibrary::ID_SIMPLE);
  level->gems.RemoveGem(Cell(0, 0)->gem);
  EXPECT_EQ(Refill(), GemLibrary::ID_COIN);
}

TEST_F(LevelDataTest, AChanceIsOneInAWholeNumber) {
  // One divided by the chance, cut down to a whole number: 1 / 0.6 = 1.67 gives 1, a nut every
  // time, and 1 / 0.3 = 3.33 gives 3. Zero becomes INT_MAX, which makes a nut next to impossible.
  const std::pair<const char*, int> kOneIn[] = {{"0.6", 1}, {"0.3", 3}, {"0.2", 5}, {"0.1", 10}, {"0", INT_MAX}};
  for (const auto& [chance, oneIn] : kOneIn) {
    Load(fmt::format("colors 1\n refill nuts {}\n board 1", chance));
    Quorvel::Random::InitState(5);
    Quorvel::SubtractiveGenerator twin(5);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(Refill() == GemLibrary::ID_NUT_STATE_1, twin.Next(0, oneIn) == 0) << chance;
    // Both generators must still be in step, which shows that each refill takes exactly one draw,
    // nut or not.
    EXPECT_EQ(Quorvel::Random::Range(0, 1000), twin.Next(0, 1000)) << chance;
  }
}

TEST_F(LevelDataTest, GarbageNeedsItsGeneratorAndFoodItsPet) {
  // With a probability of 1 garbage must come. Crystals get a chance of 1 too, but without a pet
  // on the board none appears.
  Controls::instance->movableGarbageGenerationProbability = Controls::instance->antilineGarbageGenerationProbability =
      1;
  const std::pair<const char*, int> kCases[] = {{"garbage", GemLibrary::ID_MOVABLE_GARBAGE},
                                                {"antiline-garbage", GemLibrary::ID_ANTILINE_GARBAGE},
                                                {"crystals 1 max 9", GemLibrary::ID_SIMPLE}};
  for (const auto& [refill, kind] : kCases) {
    Load(fmt::format("refill {}\n board 1", refill));
    EXPECT_EQ(Refill(), kind);
    EXPECT_FALSE(Cell(0, 0)->hasCrystall);
  }
}

TEST_F(LevelDataTest, UndoBringsTheBoardAndTheGoalsBack) {
  Load("moves 5\n fuse 7\n goal gems red 3\n goal bombs 1\n goal birds 1\n board 1s 1f 2! 1 n");
  const std::string before = Colors();
  const LevelDataSaver save = level->CreateSave();

  level->DecrementTurnCount(1);
  level->AddScore(30);
  level->IncrementColorCollection(Color(1));
  level->IncreaseCurrentDestroyedBombCount(1);
  level->PopBirdForGeneration();
  Cell(0, 0)->TransformShell();
  Cell(0, 1)->RemoveFetter();
  // The cell is emptied and the gem leaves the list, so the undo has to bring back both.
  level->gems.RemoveGem(std::exchange(Cell(0, 2)->gem, nullptr));
  bool isDone = false;
  level->RestoreFromSave(save, [&] { isDone = true; });

  EXPECT_TRUE(isDone);
  EXPECT_EQ(Colors(), before);
  EXPECT_EQ(std::tuple(level->turnLeftCount, level->score, level->GetColorCountToCollect(Color(1))),
            std::tuple(5, 0, 3));
  EXPECT_FALSE(level->TestBombGoalDone() || level->TestShellGoalDone());
  EXPECT_TRUE(Cell(0, 0)->shell && Cell(0, 1)->hasFetter && level->hasBirdForGeneration());
  EXPECT_EQ(level->gems.timerBombCount, 1);
  EXPECT_EQ(Cell(0, 2)->gem->turnsTillExplosion, 7);
  // The nut must come back as its own class, not as a plain gem.
  EXPECT_NE(std::dynamic_pointer_cast<NutGemData>(Cell(0, 4)->gem), nullptr);
  EXPECT_TRUE(Cell(0, 4)->gem->IsNut);
  // Moving this gem one cell to the left would line up three 1s, so that turn must be found on the
  // restored board.
  EXPECT_THAT(level->gems.GetRandomTurnVariant(), testing::Contains(Cell(0, 3)->gem));
}
