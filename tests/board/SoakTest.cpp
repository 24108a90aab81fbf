// Random boards, played with random moves and boosts through real input. After every move the board must calm and be
// whole; the same seed and moves must end on the same board and score.

#include <random>

#include "board/PlayPanel.h"
#include "board/views/BoardSpace.h"
#include "board/views/GemsLayer.h"
#include "driver/board/BoardDriver.h"
#include "driver/board/MoveJudge.h"
#include "engine/input/Collider.h"
#include "engine/input/Pointer.h"
#include "engine/render/Camera.h"
#include "level/LevelData.h"
#include "level/catalogs/BoostLibrary.h"
#include "support/Fixtures.h"

namespace {

constexpr int kMovesPerBoard = 30, kBounceTicks = 30;

// A boost pressed on a cell, dragged from one cell to another, or only armed; or a plain swap.
struct Play {
  int boostId = 0;  // 0 for a swap.
  int fromRow = 0, fromCol = 0, toRow = 0, toCol = 0;
};

// What a board text may hold besides plain cells, and the gems that it may place.
const char* const kElements[] = {"s", "s2", "c1", "C2", "f", "~", "x",  "r",  "r2", "g", "a",
                                 "!", "b",  "n",  "N",  "?", "p", "p2", "p$", "w",  "k"};
const char* const kGems[] = {"1-", "2|", "3+", "*", "4b", "1%", "2q", "5!"};
const char* const kRunes[] = {"T", "M", "U"};

// A board of random cells, with some of the creatures and machinery put on it where they have room.
std::string RandomBoard(std::mt19937& random) {
  std::uniform_int_distribution<int> size(6, 9), percent(0, 99);
  const int rows = size(random), cols = size(random);
  std::vector<std::vector<std::string>> grid(rows, std::vector<std::string>(cols, "o"));
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < cols; ++col) {
      // Blocks, ravels and fog keep off the top rows, so that every cell can be reached.
      const int roll = percent(random);
      if (roll < 14) {
        const std::string element = kElements[random() % std::size(kElements)];
        const bool wall = element == "x" || element.starts_with("r") || element == "~";
        if (!wall || row >= 2) grid[row][col] = element;
      } else if (roll < 19) {
        grid[row][col] = kGems[random() % std::size(kGems)];
      }
    }
  }

  // Each creature takes plain cells that no other has taken.
  std::vector<std::vector<bool>> taken(rows, std::vector<bool>(cols, false));
  const auto claim = [&](int top, int left, int height, int width) {
    if (top < 0 || left < 0 || top + height > rows || left + width > cols) return false;
    for (int row = top; row < top + height; ++row) {
      for (int col = left; col < left + width; ++col) {
        if (taken[row][col]) return false;
      }
    }
    for (int row = top; row < top + height; ++row) {
      for (int col = left; col < left + width; ++col) {
        taken[row][col] = true;
        grid[row][col] = "o";
      }
    }
    return true;
  };
  const auto anywhere = [&](int bound) { return std::uniform_int_distribution<int>(0, std::max(bound, 0))(random); };
  std::vector<std::string> settings;
  if (percent(random) < 30) {  // The ivy's shape: a column on each side, a row above and two below.
    const int row = 1 + anywhere(rows - 4), col = 1 + anywhere(cols - 3);
    if (claim(row - 1, col - 1, 4, 3)) {
      grid[row][col] = "I";
      settings.push_back("goal ivy");
    }
  }
  if (percent(random) < 30) {
    const bool good = percent(random) < 50;
    const int top = anywhere(rows - 3), left = anywhere(cols - 3);
    if (claim(top, left, 3, 3)) {  // From its main cell, down and to the right.
      grid[top][left] = good ? "G" : "B";
      settings.push_back(good ? "goal spheres 6\nrefill spheres 0.3 max 12"
                              : "goal crystals 6\nrefill crystals 0.3 max 12");
    }
  }
  if (percent(random) < 35) {  // Whole rows, so that the mouse has somewhere to run.
    const int row = 1 + anywhere(rows - 2);
    if (claim(row, 0, 1, cols)) {
      grid[row][0] = "m";
      settings.push_back("goal mice");
    }
  }
  if (percent(random) < 35) {  // Its ring too.
    const int row = 2 + anywhere(rows - 4), col = 1 + anywhere(cols - 3);
    if (claim(row - 1, col - 1, 3, 3)) {
      grid[row][col] = "@";
      settings.push_back(fmt::format("tornado-delay {}\ntornado-period {}", anywhere(2), 1 + anywhere(2)));
    }
  }
  if (percent(random) < 35) {
    const int col = anywhere(cols - 1);
    if (claim(0, col, 1, 1)) {
      const char* rune = kRunes[random() % std::size(kRunes)];
      grid[0][col] = rune;
      static const std::map<std::string, std::string> kNames{{"T", "tree"}, {"M", "moon"}, {"U", "sun"}};
      settings.push_back(fmt::format("goal runes {} 2", kNames.at(rune)));
    }
  }

  // Some boards are played to their end, and on some a timer bomb runs out.
  std::string text = fmt::format("moves {}\ncolors 1 2 3 4 5\nboosts 19\nfuse 12\nbubble-layers 2\n",
                                 std::uniform_int_distribution(15, 40)(random));
  for (const std::string& setting : settings) text += setting + "\n";
  text += "board\n";
  for (const auto& row : grid) {
    for (int col = 0; col < cols; ++col) text += row[col] + (col + 1 < cols ? " " : "\n");
  }
  return text;
}

// What random boards leave out: portals, holes and shelves that fill diagonally.
const char* const kFixedBoards[] = {
    "moves 30\ncolors 1 2 3 4\nboosts 19\nboard\n"
    "o o o o o o o\no o o o o o o\no o x o x o o\n>1 o o o o o >2\n. . . . . . .\n<1 o o o o o <2&\no o o o o o o",
    "moves 30\ncolors 1 2 3 4\nboosts 19\ngoal runes tree 1\ngoal mice\nboard\n"
    "o o o o o o o\no o o o o o o\nm o o ? o o o\no o o o o o o\no o @ o o o o\no x x _ o o o\no o o T o o o",
};

class BoardSoakTest : public GameTest {
protected:
  PlayPanel& Board() const { return *PlayPanel::instance; }
  LevelData& Level() const { return *Board().level; }

  // The state of the board after a move, checked where it is calm.
  void ExpectWhole(const std::string& where) {
    SCOPED_TRACE(where);
    ASSERT_TRUE(driver->WaitUntil(BoardDriver::IsSettled, 90)) << "the board does not calm";
    if (BoardDriver::IsDone()) return;
    driver->Tick(kBounceTicks);  // A landed gem bounces a little, and nothing waits for that.
    if (BoardDriver::IsDone()) return;
    EXPECT_TRUE(Board().interactionAllowed());
    if (!BoardDriver::HasOpenWindow()) {
      // Presses must reach the board, or the moves after them would be lost without a trace.
      const CellData* middle = Level().cells.list[Level().cells.list.size() / 2];
      const Ref<Collider> cover = Pointer::HitTest(NodeToScreen(Board().node()).Apply(Vec2(BoardSpace::At(middle))));
      if (cover && !cover->node().FindAbove<PlayPanel>()) ADD_FAILURE() << cover->node().path() << " covers the board";
    }
    const GemsLayer& views = *Board().gemsLayer;
    std::set<const GemView*> seen;
    for (const CellData* cell : Level().cells.list) {
      if (cell->isMechanicsBody) continue;  // A mouse, the ivy or a pet holds its cells for as long as it is there.
      EXPECT_EQ(cell->lockCount, 0) << "cell " << cell->row << "," << cell->col << " is still locked";
      if (!cell->gem) continue;
      EXPECT_EQ(cell->gem->cell, cell) << "the gem of " << cell->row << "," << cell->col << " is elsewhere";
      EXPECT_TRUE(cell->gem->isFixed) << cell->row << "," << cell->col;
    }
    int gems = 0;
    for (const GemPtr& gem : Level().gems.list) {
      ++gems;
      ASSERT_TRUE(gem->cell) << "a gem has no cell";
      EXPECT_EQ(gem->cell->gem, gem) << "the cell " << gem->cell->row << "," << gem->cell->col << " holds another";
      const Ref<GemView> view = views.FindView(gem);
      ASSERT_TRUE(view) << "the gem at " << gem->cell->row << "," << gem->cell->col << " has no view";
      EXPECT_TRUE(seen.insert(view.get()).second) << "two gems share a view";
      EXPECT_TRUE(view->node().IsActiveInHierarchy());
      const Vec3 at = BoardSpace::At(gem->cell), shown = view->node().position;
      EXPECT_EQ(Vec2(shown), Vec2(at)) << "the gem at " << gem->cell->row << "," << gem->cell->col << " is not on it";
    }
    EXPECT_EQ(static_cast<int>(views.node().FindAllBelow<GemView>().size()), gems) << "a view is shown without its gem";
  }

  // Plays a random move, or the given one, and answers what was played.
  Play PlayMove(std::mt19937& random, std::optional<Play> given) {
    Play play;
    if (given) {
      play = *given;
    } else {
      std::uniform_int_distribution<int> percent(0, 99);
      const std::vector<Move> moves = MoveJudge(Board()).RankMoves();
      if (percent(random) < 15 || moves.empty()) {
        static const int kBoosts[] = {BoostLibrary::ID_GHOST_FIRE,  BoostLibrary::ID_MAGIC_WAND,
                                      BoostLibrary::ID_MOVING_GEMS, BoostLibrary::ID_IN_GAME_ADDITIONAL_TURNS,
                                      BoostLibrary::ID_MAGIC_CROSS, BoostLibrary::ID_MYSTICAL_VORTEX,
                                      BoostLibrary::ID_FIRE_DROPS,  BoostLibrary::ID_COLOR_BOMB,
                                      BoostLibrary::ID_NUT_CRACKER};
        play.boostId = kBoosts[random() % std::size(kBoosts)];
        const CellList& cells = Level().cells.list;
        const CellData* from = cells[random() % cells.size()];
        const CellData* to = cells[random() % cells.size()];
        play = {play.boostId, from->row, from->col, to->row, to->col};
      } else {
        const Move& move = moves[random() % moves.size()];
        play = {0, move.from->row, move.from->col, move.to->row, move.to->col};
      }
    }
    const CellData* from = BoardDriver::Cell(play.fromRow, play.fromCol);
    const CellData* to = BoardDriver::Cell(play.toRow, play.toCol);
    switch (play.boostId) {
      case 0: BoardDriver::Swap(*driver, from, to); break;
      case BoostLibrary::ID_MOVING_GEMS:
        BoardDriver::ArmBoost(play.boostId);
        driver->Drag(BoardDriver::PointOf(from), BoardDriver::PointOf(to), 4);
        break;
      case BoostLibrary::ID_IN_GAME_ADDITIONAL_TURNS:
      case BoostLibrary::ID_MYSTICAL_VORTEX:
      case BoostLibrary::ID_FIRE_DROPS:
      case BoostLibrary::ID_NUT_CRACKER: BoardDriver::ArmBoost(play.boostId); break;
      default: BoardDriver::ArmBoost(play.boostId); driver->Tap(BoardDriver::PointOf(from));
    }
    return play;
  }

  struct Ending {
    Json board;
    int score = 0;
    bool operator==(const Ending&) const = default;
  };

  Ending PlayBoard(const std::string& text, int seed, std::vector<Play>& plays, bool replay) {
    std::mt19937 random(seed);
    BoardDriver::FinishStarting(*driver);
    BoardDriver::OpenLevel(*driver, BoardDriver::LevelFromText(text), seed);
    ExpectWhole("at the start");
    for (int index = 0; index < (replay ? static_cast<int>(plays.size()) : kMovesPerBoard); ++index) {
      // A window over the board, such as the offer of moves when a timer bomb runs out, ends the moves on it too.
      if (BoardDriver::IsDone() || BoardDriver::HasOpenWindow() || HasFailure()) break;
      const Play play = PlayMove(random, replay ? std::optional(plays[index]) : std::nullopt);
      if (!replay) plays.push_back(play);
      ExpectWhole(fmt::format("after move {} ({} {},{} {},{})", index, play.boostId, play.fromRow, play.fromCol,
                              play.toRow, play.toCol));
    }
    return {State("/board/cells"), Level().score};
  }
};

TEST_F(BoardSoakTest, RandomBoardsStayWholeAndReplayTheSame) {
  constexpr int kRandomBoards = 40;
  for (int seed = 1; seed <= kRandomBoards + static_cast<int>(std::size(kFixedBoards)); ++seed) {
    SCOPED_TRACE(fmt::format("seed {}", seed));
    std::mt19937 boards(seed);
    const std::string text = seed <= kRandomBoards ? RandomBoard(boards) : kFixedBoards[seed - kRandomBoards - 1];
    SCOPED_TRACE(text);
    std::vector<Play> plays;
    const Ending first = PlayBoard(text, seed, plays, false);
    if (HasFailure()) return;
    EXPECT_GT(first.score, 0) << "no move was played";
    const Ending again = PlayBoard(text, seed, plays, true);
    EXPECT_EQ(first.score, again.score);
    EXPECT_EQ(first.board, again.board);
  }
}

}  // namespace
