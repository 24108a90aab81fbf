// Bubbles, nuts and the looks of the special gems, on small hand-filled boards.

#include "app/catalogs/Controls.h"
#include "base/Lists.h"
#include "board/views/effects/sk2dSpriteAnimatorChanger.h"
#include "driver/board/MoveJudge.h"
#include "engine/sprites/Sprite.h"
#include "level/catalogs/BoostLibrary.h"
#include "level/catalogs/ColorLibrary.h"
#include "mechanics/MechanicsTest.h"
#include "mechanics/bubbles/BubblesManager.h"
#include "mechanics/looks/MechanicsLooks.h"
#include "mechanics/nuts/NutManager.h"
#include "support/Boards.h"

namespace {

// Nine rows of three columns that stand still, with colours 5 and 6 to place.
std::string StillBoard(const std::string& settings, const Placed& placed) {
  return StillBoardText(9, 3, "1 2 3 4 5 6", placed, settings);
}

}  // namespace

// A bubble of three layers loses two to a match and keeps its gem; the next hit of any kind bursts it into a plain gem
// of its colour, and the goal counts it. (A second bubble on the board keeps the level from being won.)
TEST_F(MechanicsTest, ABubbleBurstsWhenItsLayersAreGone) {
  BoardDriver::FinishStarting(*driver);
  Controls::instance->bubbleLayerDecrementValueByMatch = 2;
  Controls::instance->bubbleLayerDecrementValue = 1;
  Open(StillBoard("bubble-layers 3\ngoal bubbles 2\n", {{{0, 0}, "5%"}, {{0, 1}, "5"}, {{1, 2}, "5"}, {{8, 2}, "6%"}}));
  const GemPtr bubble = Cell(0, 0)->gem;
  ASSERT_TRUE(bubble->bubbleController);
  const auto shownLayers = [&] {
    const Ref<Node> shown = Board().gemsLayer->ViewOf(bubble).node().FindChild("Bubble");
    const Ref<Label> label = shown ? shown->FindBelow<Label>() : nullptr;
    return label && label->node().IsActiveInHierarchy() ? label->text() : "";
  };
  EXPECT_EQ(shownLayers(), "3");
  EXPECT_EQ(Counter("ico_conditions_wreath_60x60"), "0/2");

  Swap(1, 2, 0, 2);
  Settle();
  ASSERT_EQ(Cell(0, 0)->gem, bubble) << "the match took the bubble's gem";
  EXPECT_EQ(shownLayers(), "1");

  BoardDriver::ArmBoost(BoostLibrary::ID_GHOST_FIRE);
  TapCell(0, 0);
  Settle();
  ASSERT_TRUE(Cell(0, 0)->gem);
  EXPECT_TRUE(GemLibrary::IsSimpleItem(Cell(0, 0)->gem->libItem));
  EXPECT_EQ(Cell(0, 0)->gem->colorId(), 5);
  EXPECT_FALSE(Cell(0, 0)->gem->bubbleController);
  EXPECT_FALSE(Board().gemsLayer->ViewOf(Cell(0, 0)->gem).node().FindChild("Bubble"));
  EXPECT_EQ(Counter("ico_conditions_wreath_60x60"), "1/2");
}

// New bubbles come only while the board holds fewer than the goal still needs: with five wanted, two burst and three
// on the board, a refill at a sure chance makes none.
TEST_F(MechanicsTest, BubblesComeOnlyWhileTheGoalNeedsThem) {
  Open(
      "moves 20\ncolors 1 2 3 4\ngoal bubbles 5\nrefill bubbles 1\nboard\n"
      "o o o o o o\no o o o o o\no 1% o o 2% o\no o o o o o\no o o o 3% o\no o o o o o");
  Level().IncreaseCurrentBurstBubbleCount(2);
  int alive = BubblesManager::AliveBubbleAmount();
  ASSERT_EQ(alive, 3);
  for (int move = 0; move < 3; ++move) {
    BoardDriver::ArmBoost(BoostLibrary::ID_MAGIC_CROSS);
    TapCell(0, 0);  // Out of the bubbles' rows and columns, though a cascade may burst one.
    Settle();
    EXPECT_LE(BubblesManager::AliveBubbleAmount(), alive) << "after move " << move;
    alive = BubblesManager::AliveBubbleAmount();
  }
}

// Won with every star and moves to spare, a bubble level plays its bonus to the end and opens the win window, though
// the bonus leaves matches standing that the board no longer takes.
TEST_F(MechanicsTest, ABubbleLevelWonWithAllStarsReachesTheWinWindow) {
  BoardDriver::FinishStarting(*driver);
  Controls::instance->countOfGenerateGemsAfterWin = 3;  // So that the bonus soon outlasts what the board takes.
  Open(
      "moves 12\nstars 10 20 30\ncolors 1 2 3 4\ngoal bubbles 9\nrefill bubbles 0.5\nboard\n"
      "o o o o o o o\no 1% o o o 2% o\no o o o o o o\no o o 3% o o o\no o o o o o o\no 4% o o o 1% o\n"
      "o o o o o o o");
  // The bubbles are not what is tested: the first swap wins.
  Level().IncreaseCurrentBurstBubbleCount(9);
  const std::vector<Move> moves = MoveJudge(Board()).RankMoves();
  ASSERT_FALSE(moves.empty());
  BoardDriver::Swap(*driver, moves.front().from, moves.front().to);
  ASSERT_TRUE(driver->WaitUntil(BoardDriver::HasOpenWindow, 60)) << "no window opened";
  EXPECT_EQ(State("/windows/0"), Json("LevelWinWindowController"));
}

// Three whole nuts matched leave one, cracked; a line gem's blast empties a cracked nut, which counts for the goal;
// a whole nut matches neither a cracked one nor a plain gem.
TEST_F(MechanicsTest, NutsCrackOpenInTwoHitsAndMatchOnlyTheirLike) {
  Open(StillBoard("goal nuts 3\n", {{{0, 0}, "n"},
                                    {{0, 1}, "n"},
                                    {{1, 2}, "n"},
                                    {{4, 0}, "1-"},
                                    {{4, 2}, "N"},
                                    {{5, 1}, "1"},
                                    {{7, 0}, "n"},
                                    {{7, 1}, "N"},
                                    {{8, 2}, "n"}}));
  const auto nutsOf = [&](int kind) {
    return Count(CellsWhere(Level().cells.list, [kind](const CellData* cell) { return cell->HoldsGem(kind); }));
  };
  ASSERT_EQ(nutsOf(GemLibrary::ID_NUT_STATE_1), 5);
  ASSERT_EQ(nutsOf(GemLibrary::ID_NUT_STATE_2), 2);

  Swap(1, 2, 0, 2);
  Settle();
  EXPECT_EQ(nutsOf(GemLibrary::ID_NUT_STATE_1), 2) << "the matched nuts are not gone";
  ASSERT_EQ(nutsOf(GemLibrary::ID_NUT_STATE_2), 3) << "the nut that the match left is not cracked";
  const CellData* left = nullptr;
  for (const CellData* cell : Level().cells.list) {
    if (cell->row == 0 && cell->gem && cell->gem->IsNut) left = cell;
  }
  ASSERT_TRUE(left) << "no nut is left where the match was";
  EXPECT_TRUE(left->HoldsGem(GemLibrary::ID_NUT_STATE_2));
  EXPECT_EQ(Board().gemsLayer->ViewOf(left->gem).node().Child("nut_gem").Get<Sprite>().spriteName(), "nut_broked");
  EXPECT_EQ(Level().GetNutCollectedCount(), 0) << "a cracked nut counted";

  Swap(5, 1, 5, 0);
  Settle();
  EXPECT_EQ(nutsOf(GemLibrary::ID_NUT_STATE_2), 2) << "the blast did not empty the cracked nut";
  EXPECT_EQ(Level().GetNutCollectedCount(), 1);

  Swap(8, 2, 7, 2);
  Settle();
  EXPECT_TRUE(Cell(8, 2)->HoldsGem(GemLibrary::ID_NUT_STATE_1)) << "a whole nut matched a cracked one";
  EXPECT_TRUE(Cell(7, 1)->HoldsGem(GemLibrary::ID_NUT_STATE_2));
}

// Nut combos that a level left waiting are forgotten when the next one starts: they point at its cells.
TEST_F(MechanicsTest, WaitingNutCombosEndWithTheirLevel) {
  Open("moves 5\ncolors 1 2 3\nboard\nn 1 2 / 2 3 1 / 3 1 2");
  NutManager::Instance().PushNutForComboBlastBoom(Cell(0, 0));
  NutManager::Instance().PushNutForComboBlastLine(Cell(0, 0), true, false);
  Open("moves 5\ncolors 1 2 3\nboard\n1 2 3 / 2 3 1");
  EXPECT_FALSE(NutManager::Instance().ComboBoomBlastCellPop());
  EXPECT_FALSE(NutManager::Instance().ComboLineBlastCellPop());
}

// Each special gem shows its own picture, and a view that the board gives another gem shows only the new one's.
TEST_F(MechanicsTest, SpecialGemsShowTheirOwnLooks) {
  Open("moves 5\ncolors 1 2 3 4\ngoal runes tree 1\nboard\n3q n g a w / o o T o o / o o o o o / o o o o o / o o o o o");
  const auto view = [&](int row, int col) -> Node& { return Board().gemsLayer->ViewOf(Cell(row, col)->gem).node(); };
  const auto sprite = [&](int row, int col, const char* part) {
    const Node& shown = view(row, col).Child(part);
    return shown.IsActive() ? shown.Get<Sprite>().spriteName() : std::string("hidden");
  };
  EXPECT_EQ(sprite(0, 0, "clew"), "klubok_gem_3");
  EXPECT_FALSE(view(0, 0).Child("gem").IsActive());
  EXPECT_EQ(sprite(0, 1, "nut_gem"), "nut_full");
  EXPECT_EQ(sprite(0, 2, "trach"), "trach1");
  EXPECT_EQ(sprite(0, 3, "trach"), "trach2");
  EXPECT_TRUE(view(1, 2).Child("rune").IsActive());

  // The board's colour change gives a view a new gem.
  for (const auto& [row, col] : {std::pair(0, 0), std::pair(0, 1), std::pair(0, 3), std::pair(1, 2)}) {
    SCOPED_TRACE(fmt::format("{},{}", row, col));
    Node& reused = view(row, col);
    const GemPtr plain = GemData::Make(&GemData::LoadSimple, ColorLibrary::instance->GetItem(1), false);
    plain->cell = Cell(row, col);
    const GemPtr old = std::exchange(Cell(row, col)->gem, plain);
    Board().gemsLayer->TransformColor(old, plain);
    for (const char* part : {"clew", "nut_gem", "trach", "rune"}) EXPECT_FALSE(reused.Child(part).IsActive()) << part;
    EXPECT_TRUE(reused.Child("gem").IsActive());
  }

  // Food keeps its look through a change of colour, and is not counted as eaten for it.
  const GemPtr food = Cell(0, 4)->gem;
  const GemPtr recoloured = GemData::Make(&GemData::LoadSimple, ColorLibrary::instance->GetItem(2), false);
  recoloured->cell = Cell(0, 4);
  Cell(0, 4)->gem = recoloured;
  Board().gemsLayer->TransformColor(food, recoloured);
  EXPECT_EQ(sprite(0, 4, "gem"), "wisp_02");
  // Whatever frame its flicker had reached, the next is of the new colour.
  Seconds(sk2dSpriteAnimatorChanger::frameTime * 2);
  EXPECT_THAT(sprite(0, 4, "gem"), testing::MatchesRegex("wisp_2[0-9]{4}"));
  EXPECT_EQ(Level().goodMechanicsConditionData.CollectedCount(), 0);
}

// A bird's hint plays once and leaves it in its normal picture; a timer bomb shows the countdown that it is given.
TEST_F(MechanicsTest, BirdsAndTimerBombsShowTheirState) {
  Open(
      "moves 5\ncolors 1 2 3 4\nfuse 4\ngoal birds 2\nboard\n2b o o o o / o o 3! o o / o o o o o / o o o o o / o o o o "
      "o");
  Node& bird = Board().gemsLayer->ViewOf(Cell(0, 0)->gem).node().Child("bird_2");
  EXPECT_TRUE(bird.Child("normal").IsActive());
  Board().gemsLayer->ShowHint(Cell(0, 0)->gem);
  Tick(1);
  EXPECT_TRUE(bird.Child("hint").IsActive());
  EXPECT_FALSE(bird.Child("normal").IsActive());
  Seconds(2);
  EXPECT_TRUE(bird.Child("normal").IsActive());
  EXPECT_FALSE(bird.Child("hint").IsActive());

  const GemPtr bomb = Cell(1, 2)->gem;
  const Node& timer = Board().gemsLayer->ViewOf(bomb).node().Child("timer_bomb");
  EXPECT_EQ(timer.FindBelow<Label>()->text(), "4");
  for (const int left : {0, -1}) {
    bomb->turnsTillExplosion = left;
    dynamic_cast<TimerBombViewState&>(*Board().gemsLayer->ViewOf(bomb).State()).updateTimer();
    EXPECT_EQ(timer.FindBelow<Label>()->text(), std::to_string(left));
  }
}
