// The board's rules, each on a small board laid out by hand, through real input where the player is involved.

#include "app/catalogs/Controls.h"
#include "board/PlayPanel.h"
#include "driver/board/BoardDriver.h"
#include "level/LevelData.h"
#include "support/Boards.h"
#include "support/Fixtures.h"

namespace {

// Six rows of seven columns that stand still, with colour 5 to place.
std::string StillBoard(const Placed& placed) { return StillBoardText(6, 7, "1 2 3 4 5", placed); }

class BoardRulesTest : public GameTest {
protected:
  void Open(const std::string& text) {
    BoardDriver::FinishStarting(*driver);
    BoardDriver::OpenLevel(*driver, BoardDriver::LevelFromText(text), 1);
  }
  void Settle() { ASSERT_TRUE(driver->WaitUntil(BoardDriver::IsSettled, 60)) << "the board does not calm"; }
  static void Swap(Driver& driver, std::pair<int, int> from, std::pair<int, int> to) {
    BoardDriver::Swap(driver, BoardDriver::Cell(from.first, from.second), BoardDriver::Cell(to.first, to.second));
  }
};

int Total(const Match3& counts) { return counts.match3 + counts.matchLine + counts.matchBomb + counts.matchColor; }

// The shape of a match decides its special gem, which takes the place of the gem that the player moved: a line gem
// lies across the four that made it, an L or T of five makes a bomb, and five in a row a colour bomb, also when more
// stand across it.
TEST_F(BoardRulesTest, AMatchLeavesTheSpecialGemOfItsShape) {
  struct Case {
    const char* name;
    Placed placed;
    std::pair<int, int> from, to;
    int kind;
    bool vertical;
    int Match3::* counter;
  };
  const Case cases[] = {
      {"four across",
       {{{0, 0}, "5"}, {{0, 1}, "5"}, {{0, 3}, "5"}, {{1, 2}, "5"}},
       {1, 2},
       {0, 2},
       GemLibrary::ID_LINE,
       true,
       &Match3::matchLine},
      {"four down",
       {{{0, 3}, "5"}, {{2, 3}, "5"}, {{3, 3}, "5"}, {{1, 2}, "5"}},
       {1, 2},
       {1, 3},
       GemLibrary::ID_LINE,
       false,
       &Match3::matchLine},
      {"three across and three down",
       {{{0, 0}, "5"}, {{0, 1}, "5"}, {{1, 2}, "5"}, {{2, 2}, "5"}, {{0, 3}, "5"}},
       {0, 3},
       {0, 2},
       GemLibrary::ID_BOMB,
       false,
       &Match3::matchBomb},
      {"five across",
       {{{0, 0}, "5"}, {{0, 1}, "5"}, {{0, 3}, "5"}, {{0, 4}, "5"}, {{1, 2}, "5"}},
       {1, 2},
       {0, 2},
       GemLibrary::ID_COLOR_BOMB,
       false,
       &Match3::matchColor},
      {"five across and two down",
       {{{1, 0}, "5"}, {{1, 1}, "5"}, {{1, 3}, "5"}, {{1, 4}, "5"}, {{0, 2}, "5"}, {{2, 2}, "5"}, {{3, 2}, "5"}},
       {0, 2},
       {1, 2},
       GemLibrary::ID_COLOR_BOMB,
       false,
       &Match3::matchColor},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.name);
    Open(StillBoard(one.placed));
    Swap(*driver, one.from, one.to);
    ASSERT_TRUE(driver->WaitUntil([] { return Total(PlayPanel::match3All) > 0; }, 2)) << "no match";
    const GemPtr special = BoardDriver::Cell(one.to.first, one.to.second)->gem;
    ASSERT_TRUE(special);
    EXPECT_EQ(special->kindId(), one.kind);
    EXPECT_EQ(special->isVertical, one.vertical);
    EXPECT_EQ(PlayPanel::match3All.*one.counter, 1);
    EXPECT_EQ(PlayPanel::match3Self.*one.counter, 1);
    EXPECT_EQ(Total(PlayPanel::match3All), 1);
    Settle();
  }
}

// A quick drag that ends two rows down and one across names that cell, which is no neighbour: the swap is tried and
// refused.
TEST_F(BoardRulesTest, ADragPastTheNeighboursSwapsNothing) {
  Open(StillBoard({}));
  const Json before = State("/board/cells");
  driver->Drag(BoardDriver::PointOf(BoardDriver::Cell(1, 1)), BoardDriver::PointOf(BoardDriver::Cell(3, 2)), 1);
  EXPECT_TRUE(PlayPanel::instance->interactionAllowed()) << "a swap was started";
  EXPECT_THAT(State("/sounds").items(), testing::Contains(Json("gem_change")));
  Settle();
  EXPECT_EQ(State("/board/cells"), before);
  EXPECT_EQ(PlayPanel::instance->level->turnLeftCount, 20);
}

// A gem that lands in a line of three while a fourth of its colour is still falling into that line waits for it, and
// the four then make a line gem. Only the player's own match counts as theirs.
TEST_F(BoardRulesTest, ALandingMatchWaitsForTheGemsStillFalling) {
  // The three in row 3 go, and the column on the left comes down into four of colour 5.
  Open(
      "moves 20\ncolors 1 2 3 4 5 6\ngenerators marked\nboard\n"
      "1 2 3 4\n"
      "5 3 1 2\n"
      "5 4 6 3\n"
      "6 6 2 1\n"
      "5 1 4 2\n"
      "5 2 3 4");
  Swap(*driver, {2, 2}, {3, 2});
  Settle();
  EXPECT_EQ(PlayPanel::match3All.match3, 1);
  EXPECT_EQ(PlayPanel::match3All.matchLine, 1);
  EXPECT_EQ(PlayPanel::match3Self.matchLine, 0);
  EXPECT_EQ(BoardDriver::Cell(5, 0)->gem->kindId(), GemLibrary::ID_LINE);
}

// A bomb blasts its square twice: at once, and again once the board has calmed, waiting between them as a pulsing
// bomb that no other hit can reach. Each blast scores the whole square; the gems in it score nothing of their own.
TEST_F(BoardRulesTest, ABombBlastsTwice) {
  // Two rows, so that nothing but the bomb itself falls between the blasts.
  Open("moves 20\ncolors 1 2 3 4 5\ngenerators marked\nboard\n1 5+ 3 5 1 2 3\n3 4 5 2 3 4 1");
  Swap(*driver, {1, 2}, {0, 2});
  const auto waits = [] {
    const GemPtr& gem = BoardDriver::Cell(0, 1)->gem;
    return gem && gem->kindId() == GemLibrary::ID_SECONDARY_BOMB && gem->isHitLocked();
  };
  EXPECT_TRUE(driver->WaitUntil(waits, 2)) << "the bomb did not wait for its second blast";
  Settle();
  for (const GemPtr& gem : PlayPanel::instance->level->gems.list) EXPECT_TRUE(GemLibrary::IsSimpleItem(gem->libItem));
  // A three of simple gems worth 10, and two blasts of nine cells.
  EXPECT_EQ(PlayPanel::instance->level->score, 30 + 2 * Controls::instance->bombHitScoreCoef * 9 * 10);
}

// A line gem's blast stops at anti-line garbage, which it takes with it, and runs on to the edge the other way.
TEST_F(BoardRulesTest, AntilineGarbageStopsALine) {
  Open(StillBoard({{{0, 1}, "a"}, {{0, 2}, "5-"}, {{0, 3}, "5"}, {{1, 4}, "5"}}));
  const GemPtr beyond = BoardDriver::Cell(0, 0)->gem;
  Swap(*driver, {1, 4}, {0, 4});
  Settle();
  EXPECT_TRUE(BoardDriver::Cell(0, 0)->gem == beyond) << "the blast went past the garbage";
  for (int col = 1; col < 7; ++col) EXPECT_FALSE(BoardDriver::Cell(0, col)->gem) << col;
}

// A blast has no colour, so a coloured shell gives way to it; a pearl shell loses a layer to every hit, also one that
// the fetter over it takes.
TEST_F(BoardRulesTest, CellLayersGiveWay) {
  struct Case {
    const char* name;
    Placed placed;
    std::pair<int, int> cell;
    std::function<bool(const CellData&)> afterwards;
  };
  const Case cases[] = {
      {"a shell of colour 3 in a line's way",
       {{{0, 0}, "5-"}, {{0, 5}, "c3"}},
       {0, 5},
       [](const CellData& cell) { return !cell.shell; }},
      {"a pearl shell under a fetter in the match",
       {{{0, 0}, "5pf"}},
       {0, 0},
       [](const CellData& cell) { return !cell.shellPearl && !cell.hasFetter && cell.gem; }},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.name);
    Placed placed = one.placed;
    placed.insert({{{0, 1}, "5"}, {{1, 2}, "5"}});
    Open(StillBoard(placed));
    Swap(*driver, {1, 2}, {0, 2});
    Settle();
    EXPECT_TRUE(one.afterwards(*BoardDriver::Cell(one.cell.first, one.cell.second)));
  }
}

// A colour converter gives what comes out of it any colour of the level, and a chameleon another one. Both leave a
// bird, a timer bomb and a nut their colours, and a chameleon a pet's food too.
TEST_F(BoardRulesTest, GemsThatMayTakeANewColour) {
  struct Case {
    const char* name;
    const char* settings;
    const char* word;
    bool atConverter, byChameleon;
  };
  const Case cases[] = {
      {"a simple gem", "", "o", true, true},
      {"food", "", "w", true, false},
      {"a bird", "goal birds 1\n", "1b", false, false},
      {"a timer bomb", "goal timer-bombs 1\n", "1!", false, false},
      {"a nut", "", "n", false, false},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.name);
    Open(fmt::format("moves 20\ncolors 1 2 3 4 5\n{}board\no o o\n{} o o\no o o", one.settings, one.word));
    CellData* cell = BoardDriver::Cell(1, 0);
    cell->hasPortalColorConverter = true;
    const auto changes = [cell](const std::function<void()>& recolour) {
      std::set<int> colours{cell->gem->colorId()};
      for (int pass = 0; pass < 20; ++pass) {
        recolour();
        colours.insert(cell->gem->colorId());
      }
      return colours.size() > 1;
    };
    PlayPanel& board = *PlayPanel::instance;
    EXPECT_EQ(changes([&] { board.ProcessPortalColorConvertion(cell); }), one.atConverter);
    EXPECT_EQ(changes([&] { board.ChangeCellColorToRandom(cell); }), one.byChameleon);
  }
}

// Once the goals are met with moves left, the special gems left on the board fire one calm after another in reading
// order, and only then do the moves left turn into the winning bonus.
TEST_F(BoardRulesTest, TheSpecialGemsLeftFireBeforeTheBonus) {
  std::string text = StillBoard({{{0, 1}, "5"}, {{1, 2}, "5"}, {{0, 0}, "5"}, {{3, 0}, "1-"}, {{4, 3}, "*"}});
  text.insert(text.find("board"), "stars 10 20 30\ngoal gems purple 3\n");
  Open(text);
  const GemPtr line = BoardDriver::Cell(3, 0)->gem, colorBomb = BoardDriver::Cell(4, 3)->gem;
  Swap(*driver, {1, 2}, {0, 2});
  std::optional<int> lineGone, colorBombGone, bonus;
  for (int tick = 0; tick < 60 * 20 && !bonus; ++tick) {
    Tick();
    if (!lineGone && !line->libItem) lineGone = tick;
    if (!colorBombGone && !colorBomb->libItem) colorBombGone = tick;
    if (PlayPanel::instance->level->turnLeftCount == 0) bonus = tick;
  }
  ASSERT_TRUE(lineGone && colorBombGone && bonus);
  EXPECT_LT(*lineGone, *colorBombGone);
  EXPECT_LT(*colorBombGone, *bonus);
}

// Queued actions run strictly in the order added, each once its own time is out and all ahead of it have run; adding
// runs nothing. An animation that has not arrived holds its own list, and a colour bomb's ray every timed one.
TEST_F(BoardRulesTest, QueuedActionsRunInTheirOrder) {
  Open(StillBoard({}));
  Settle();
  AllQueue& queues = PlayPanel::instance->allqueue;
  std::vector<std::string> ran;
  const auto note = [&ran](const char* what) { return [&ran, what] { ran.emplace_back(what); }; };
  const auto noteAt = [&ran](const char* what) { return [&ran, what](CellData*) { ran.emplace_back(what); }; };

  queues.AddSimple(QueueEnum::LineHit, {0.15f, note("slow")});
  queues.AddSimple(QueueEnum::LineHit, {0.1f, note("quick")});
  queues.AddSimple(QueueEnum::Fall, {0, note("at once")});
  EXPECT_THAT(ran, testing::IsEmpty());
  Tick(1);
  EXPECT_THAT(ran, testing::ElementsAre("at once"));
  Tick(7);  // 0.1 s is long gone, but "slow" is ahead.
  EXPECT_THAT(ran, testing::ElementsAre("at once"));
  Tick(1);
  EXPECT_THAT(ran, testing::ElementsAre("at once", "slow", "quick"));

  ran.clear();
  queues.AddSpecial(QueueEnum::Boost, {0, noteAt("first drop"), nullptr});
  const QueueDataPtr firstDrop = queues.GetQueue(QueueEnum::Boost).GetLastSpecial();
  queues.AddSpecial(QueueEnum::Boost, {0, noteAt("second drop"), nullptr});
  queues.GetQueue(QueueEnum::Boost).GetLastSpecial()->MarkArrived();
  queues.AddSpecial(QueueEnum::ColorBombBlast, {0, noteAt("ray"), nullptr});
  const QueueDataPtr ray = queues.GetQueue(QueueEnum::ColorBombBlast).GetLastSpecial();
  queues.AddSimple(QueueEnum::Other, {0, note("other")});
  queues.AddSimple(QueueEnum::Fall, {0, note("fall")});
  Tick(30);
  EXPECT_THAT(ran, testing::IsEmpty());
  ray->MarkArrived();
  Tick(1);
  EXPECT_THAT(ran, testing::ElementsAre("ray", "fall", "other"));
  firstDrop->MarkArrived();
  Tick(1);
  EXPECT_THAT(ran, testing::ElementsAre("ray", "fall", "other", "first drop", "second drop"));
}

}  // namespace
