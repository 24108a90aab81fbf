/*
 * Checks a level that has been read against the rules that keep it playable, and stops at the
 * first broken one. CheckLevel runs Check once: the settings come first, then the grid is loaded
 * and the pets' squares are closed, and the later checks work on what is left. Those follow gems
 * through the grid and compare the goals with the board, the refills and the number of moves. A
 * broken rule goes through Require to LevelText::Fail, which throws with the file and the line.
 */
#include <algorithm>
#include <set>

#include "base/Lists.h"
#include "level/catalogs/LevelLibrary.h"
#include "level/grid/CellListData.h"
#include "pack/levels/BoardText.h"
#include "pack/levels/Levels.h"

namespace {

using Kind = LevelConditionType;

constexpr int kLargestSide = 9;
constexpr int kFewestColors = 3;
constexpr float kHighestNutChance = 0.5f;  // Anything above acts as certainty.
constexpr int kTornadoSpacing = 3;         // Nearer, and their rings would share a cell.

bool IsEntrance(const CellData* cell) { return cell->hasPortal && cell->hasPortalInput; }
bool IsPet(const CellData* cell) { return cell->hasGood || cell->hasBad; }

// Marks that act only on a cell that the fill generates.
bool HasStartMark(const CellData* cell) {
  // CheckCell refuses these marks under a cover, and CheckStartGems refuses them beside a gem
  // placed by hand.
  return IsPet(cell) || cell->hasIvy || cell->hasSphere || cell->hasCrystall || cell->hasBirdStartPosition ||
         cell->hasTimerBombStartPosition || cell->hasMovableGarbageStartPosition ||
         cell->hasAntilineGarbageStartPosition;
}

// The rules that keep a level playable, checked on its real grid.
class LevelRules {
public:
  // Keeps references only, so the LevelText must outlive this object.
  explicit LevelRules(const LevelText& source) : text(source), level(source.record) {}

  void Check() {
    CheckSettings();
    // Loads only after CheckSettings has refused an empty or oversized board.
    grid.Load(level);
    // Must run before anything that calls Playable or IsPlayable, because it switches off the
    // cells under the pets.
    CheckPets();
    for (const CellData* cell : Playable()) CheckCell(cell);
    CheckStartGems();
    CheckSources();
    CheckGoalAmounts();
    CheckRunes();
    CheckBirds();
    CheckTimerBombs();
    CheckPetFood("spheres", Kind::GOOD, &CellData::hasGood, &CellData::hasSphere, LevelLibItem::ID_SPHERE_GENERATOR,
                 level.sphereProbability, level.maxSphereCount);
    CheckPetFood("crystals", Kind::BAD, &CellData::hasBad, &CellData::hasCrystall, LevelLibItem::ID_CRYSTALL_GENERATOR,
                 level.crystallProbability, level.maxCrystallCount);
    CheckNutsAndBubbles();
  }

private:
  // Does not return when the rule is broken, so the code after a call may rely on it. The reason
  // is built even when the rule holds.
  void Require(bool holds, const std::string& setting, std::string_view reason) const {
    if (!holds) text.Fail(setting, reason);
  }

  void Require(bool holds, const CellData* cell, std::string_view reason) const {
    if (!holds) text.Fail(cell->row, cell->col, reason);
  }

  CellList Playable() const { return CellsWhere(grid.list, &CellData::enabled); }

  // Callers also ask about places past the edge, such as row -1 for an ivy in row 0. A null cell
  // counts as not playable.
  bool IsPlayable(int row, int col) const { return grid.At(row, col) && grid.At(row, col)->enabled; }

  template <class Test>
  int CountCells(Test test) const {
    return Count(CellsWhere(grid.list, test));
  }

  // Of any colour when that is 0.
  int CountStartGems(int kind, int color = 0) const {
    // Counts the gems that the level's text places, not the start cells; those are counted on the
    // grid with CountCells.
    return static_cast<int>(std::ranges::count_if(level.customFillColors, [&](const CustomFillColorStruct& gem) {
      return gem.gem == kind && (color == 0 || gem.color == color);
    }));
  }

  // A missing goal gives 0, so callers can compare amounts without asking first whether the goal
  // exists.
  int GoalTotal(int kind) const {
    const ConditionPtr goal = level.FindCondition(kind);
    return goal ? goal->GetTotalCount() : 0;
  }

  int GoalCount(int kind, int key) const {
    const ConditionPtr goal = level.FindCondition(kind);
    return goal ? goal->counts.GetValue(key) : 0;
  }

  void CheckSettings() const {
    Require(level.dotID >= 1, "level", "\"level\" must give the level's number on the map");
    // The reader accepts any word as the type, so an unknown one is caught here.
    Require(level.isUsualType() || level.typeID() != 0, "type", "the type must be usual, advertising, quest or bonus");
    const ZonePtr zone = ZoneLibrary::instance->GetItem(level.globalMapID);
    // The next rule reads zone->type and relies on this one having thrown for a null zone.
    Require(zone && MapLibrary::instance->GetItem(level.globalMapID), "zone",
            "the zone must be in zone.json and in map.json");
    // Compares two truth values, so it fails both ways: advertising in a common zone, and another
    // type in an event's zone.
    Require(level.isAdvType() == (zone->type != ZoneLibrary::ZONE_COMMON), "zone",
            "the levels of an event, and only those, have the type advertising");
    Require(level.isUsualType() || !level.isQuest, "daily", "only a usual level can be a daily task");
    Require(level.restriction.isTurnType() && level.restriction.count >= 1, "moves", "a level needs 1 or more moves");

    const std::vector<int>& stars = level.gradingPoints;
    // The size is tested before the elements are read. Equal scores fail too, as in 1000 1000
    // 2000.
    Require(Count(stars) == LevelLibrary::GRADING_COUNT && stars[0] > 0 && stars[0] < stars[1] && stars[1] < stars[2],
            "stars", "\"stars\" must give three rising scores");
    const std::set<int> colors(level.colors.begin(), level.colors.end());
    // The set drops duplicates: colours 1 1 2 3 leave 3 of 4, and the sizes differ. The upper
    // limit of 6 needs no test, since the reader knows only six colours and none may repeat.
    Require(Count(colors) >= kFewestColors && colors.size() == level.colors.size(), "colors",
            "a level needs 3 to 6 different colours");
    Require(level.rowCount <= kLargestSide && level.colCount <= kLargestSide, "board", "the board is 9 by 9 at most");
    Require(!level.cells.empty(), "board", "the board has only holes");
    Require(level.tornadoDelay >= 1, "tornado-delay", "the delay must be 1 or more");
    Require(level.tornadoPeriod >= 1, "tornado-period", "the period must be 1 or more");
    for (const int id : level.boostsByCondition) {
      const BoostPtr boost = BoostLibrary::instance->GetItem(id);
      Require(boost && boost->isCondition, "boosts", fmt::format("{} is no boost that a level can offer", id));
    }
  }

  // Leaves holes where the pets sit, as they do in play.
  void CheckPets() {
    // The second pass sees the cells that the first switched off, so two pets of different kinds
    // cannot overlap.
    for (const auto mark : {&CellData::hasGood, &CellData::hasBad}) {
      // Searches the whole list and not Playable, so a pet whose mark lies in the other's square
      // is still found and refused.
      const CellList pets = CellsWhere(grid.list, mark);
      if (pets.empty()) continue;
      const CellData* pet = pets.back();
      Require(pets.size() == 1, pet, "a level has one pet of each kind at most");
      for (int row = pet->row; row < pet->row + kPetSize; ++row) {
        for (int col = pet->col; col < pet->col + kPetSize; ++col) {
          // Comes before the cell is used, because the square may reach past the edge of the
          // board.
          Require(IsPlayable(row, col), pet,
                  "a pet needs 3 by 3 cells of its own, from its mark down and to the right");
          CellData* cell = grid.At(row, col);
          // The pet's own cell holds one element, its mark, and the other eight hold none. The
          // generators and receivers that the reader adds by itself avoid these cells, so they
          // don't break this rule.
          Require(Count(cell->elements) == (cell == pet ? 1 : 0) && !cell->hasPortal, cell,
                  "nothing can lie under a pet");
          cell->enabled = false;
        }
      }
    }
  }

  void CheckCell(const CellData* cell) const {
    // The pearl shell is added as 0 or 1, so one counted shell together with a pearl shell makes 2
    // and fails.
    const auto shells = std::ranges::count_if(cell->elements, &CellElementLibItem::isShell);
    Require(shells + bool(cell->shellPearl) <= 1, cell, "a cell has one kind of shell at most");
    // "!a || b" in these rules reads as "if a, then b".
    Require(!cell->hasPearl || cell->shellPearl, cell, "a pearl must lie under a pearl shell");
    Require(!cell->shellColor || Contains(level.colors, cell->shellColor->id), cell,
            "the shell's colour is not among the level's");
    Require(!HasStartMark(cell) || !cell->isCovered(), cell,
            "this mark does nothing under a block, fog, a tornado or a ravel");
    Require(!cell->hasPortalColorConverter || (cell->hasPortal && !cell->hasPortalInput), cell,
            "a colour converter goes on a portal's exit");
    if (cell->hasPortal) CheckPortal(cell);
    if (cell->hasTornado) CheckTornado(cell);
    if (cell->hasIvy) CheckIvy(cell);
  }

  void CheckPortal(const CellData* portal) const {
    // Two entrances with the same number would also make 2, so a link to another end is required
    // as well.
    const int ends = CountCells([&](const CellData* cell) { return cell->portalID == portal->portalID; });
    Require(ends == 2 && (portal->bottomPortalCell || portal->topPortalCell), portal,
            "a portal needs exactly one entrance and one exit");
    // The remaining rules follow the fall from the entrance, so they run once for a pair.
    if (!IsEntrance(portal)) return;
    Require(!portal->topCell || !IsEntrance(portal->topCell), portal, "an entrance cannot lie right under another");
    const CellData* cell = portal;
    // The limit is needed because the path can run into a loop that this portal is not part of,
    // and would then never come back here or end. Such a loop is reported when its own entrance is
    // checked.
    for (int steps = 0; cell && steps < grid.cellCount; ++steps) {
      cell = NextInFall(cell);
      Require(cell != portal, portal, "a gem would fall through this portal for ever");
    }
  }

  void CheckTornado(const CellData* tornado) const {
    Require(!tornado->shell && !tornado->shellPearl, tornado, "a shell under a tornado can never be hit");
    for (const CellData* other : grid.tornadoCellList) {
      // The larger of the two differences counts: 2 rows and 2 columns apart is 2 and too near,
      // while 1 row and 3 columns is 3 and allowed.
      const int distance = std::max(std::abs(other->row - tornado->row), std::abs(other->col - tornado->col));
      Require(other == tornado || distance >= kTornadoSpacing, tornado, "two tornados must be 3 or more cells apart");
    }
  }

  // An ivy at row 4, column 4 needs rows 3 to 6 of columns 3 to 5. The edge of the board and the
  // square of a pet both break this.
  void CheckIvy(const CellData* ivy) const {
    for (int row = ivy->row - 1; row <= ivy->row + 2; ++row) {
      for (int col = ivy->col - 1; col <= ivy->col + 1; ++col) {
        Require(IsPlayable(row, col), ivy, "an ivy needs a cell on each side, from one row above to two rows below");
      }
    }
  }

  void CheckStartGems() const {
    // Gives 0 where no gem is placed, also past the edge, so the line test below needs no check of
    // the bounds.
    const auto colorAt = [&](int row, int col) {
      const auto gem = std::ranges::find(level.customFillColors, std::pair(row, col),
                                         [](const auto& other) { return std::pair(other.row, other.col); });
      return gem == level.customFillColors.end() ? 0 : gem->color;
    };
    for (const CustomFillColorStruct& gem : level.customFillColors) {
      const CellData* cell = grid.At(gem.row, gem.col);
      // CheckPets looks at elements and portals only, so a gem in a pet's square is caught here.
      Require(cell->enabled, cell, "nothing can lie under a pet");
      Require(!cell->isCovered(), cell, "a block, fog, a tornado or a ravel leaves no room for a gem");
      Require(!HasStartMark(cell), cell, "this mark does nothing on a cell with a gem placed by hand");
      Require(gem.gem != GemLibrary::ID_CLEW, cell, "clews are not for the campaign");
      // Looking right and down is enough, because a line is found from its leftmost or topmost
      // gem. A gem at row 2, column 3 is compared with columns 4 and 5, then with rows 3 and 4.
      for (const auto& [down, right] : {std::pair(0, 1), std::pair(1, 0)}) {
        const bool isLine = gem.color != 0 && colorAt(gem.row + down, gem.col + right) == gem.color &&
                            colorAt(gem.row + 2 * down, gem.col + 2 * right) == gem.color;
        Require(!isLine, cell, "a line of three starts here");
      }
      if (gem.gem == GemLibrary::ID_MOUSE) CheckMouse(cell);
    }
  }

  void CheckMouse(const CellData* mouse) const {
    // Takes the whole row, so a tornado to the left of the mouse is refused too.
    const CellList& row = grid.matrix[mouse->row];
    Require(IsPlayable(mouse->row, mouse->col + 1), mouse, "a mouse needs cells to its right to run along");
    Require(CellsWhere(row, &CellData::hasTornado).empty(), mouse, "a mouse's row cannot hold a tornado");
  }

  // Where a gem falls to from the cell once everything breakable is gone; null if it stays.
  static const CellData* NextInFall(const CellData* cell) {
    if (cell->hasFloor) return nullptr;
    // From an entrance the fall goes on at the linked cell. The loop below then skips cells that
    // are not enabled, among them a pet's square.
    const CellData* next = IsEntrance(cell) ? cell->bottomPortalCell : cell->bottomCell;
    while (next && !next->enabled) next = next->bottomCell;
    // A tornado ends the fall, and so does the bottom of the board.
    return next && !next->hasTornado ? next : nullptr;
  }

  // Spreads out from the generators to every cell a gem can reach, straight down, through portals
  // or diagonally. Whatever is not reached could never be filled.
  void CheckSources() const {
    std::set<const CellData*> fed;
    const CellList generators = CellsWhere(Playable(), &CellData::hasGenerator);
    std::vector<const CellData*> open(generators.begin(), generators.end());
    while (!open.empty()) {
      const CellData* cell = open.back();
      open.pop_back();
      // Null neighbours are put on the list too and dropped here. The insert stands last, so only
      // cells that can hold a gem are recorded, and a cell seen before is not spread from again,
      // which ends the loop.
      if (!cell || !cell->enabled || cell->hasTornado || !fed.insert(cell).second) continue;
      open.insert(open.end(), {NextInFall(cell), cell->bottomLeftCell, cell->bottomRightCell});
    }
    for (const CellData* cell : Playable()) {
      // A tornado's cell is never in the set, so it needs its own exception.
      Require(cell->hasTornado || fed.contains(cell), cell, "no gem can ever fall here; it needs a generator above it");
    }
  }

  void CheckGoalAmounts() const {
    for (const ConditionPtr& goal : level.conditions.allConditions()) {
      // The total alone is not enough: red 0 and blue 5 add up to 5, yet red asks for nothing.
      Require(goal->GetTotalCount() > 0 && !Contains(goal->counts.Values(), 0), text.SettingOf(*goal),
              "this goal asks for nothing");
      // Only these two goals have colours as keys. The keys of a rune goal are gem ids.
      if (goal->type != Kind::COLOR && goal->type != Kind::COLOR_BIRD) continue;
      for (const int color : goal->counts.Keys()) {
        Require(Contains(level.colors, color), text.SettingOf(*goal), "the goal's colours must be among the level's");
      }
    }
    Require(GoalTotal(Kind::PEARL) <= grid.shellPearlCount, "goal pearls", "there are fewer pearl shells than that");
    Require(GoalTotal(Kind::RAVEL) <= grid.startRavelCount, "goal ravels", "there are fewer ravels than that");
  }

  void CheckRunes() const {
    int placed = 0;
    for (const int rune : GemLibrary::instance->guidableGemList()) {
      // Runs before the test for a goal, so a rune on a board without a rune goal fails, as 1 is
      // more than 0.
      Require(CountStartGems(rune) <= GoalCount(Kind::GUIDE, rune), "goal runes",
              "the goal must count every rune on the board");
      placed += CountStartGems(rune);
    }
    if (level.conditions.guide.empty()) return;
    // Runes already on the board need no arrival: a goal of 5 with 2 placed leaves 3 to come.
    RequireMovesFor(GoalTotal(Kind::GUIDE) - placed, "goal runes");
    for (const CellData* cell : Playable()) {
      // The foot is the lowest cell of its column that is enabled and has no tornado, so it may
      // lie above a hole or a pet.
      const bool isFoot =
          CountCells([&](const CellData* other) {
            return other->enabled && !other->hasTornado && other->col == cell->col && other->row > cell->row;
          }) == 0;
      // An entrance needs no receiver, because a rune leaves the column through it.
      Require(!isFoot || cell->hasRuneReceiver || IsEntrance(cell) || cell->hasTornado, cell,
              "a rune could strand here; the foot of each column needs a receiver");
    }
  }

  void CheckBirds() const {
    const int wanted = GoalTotal(Kind::BIRD) + GoalTotal(Kind::COLOR_BIRD);
    const int placed = CountStartGems(GemLibrary::ID_BIRD) + CountCells(&CellData::hasBirdStartPosition);
    bool isCounted = placed <= wanted;
    // Under a colour goal the total can fit while one colour does not: for red 2 and blue 1, two
    // blue birds are within 3 but over the 1 for blue. Start cells carry no colour here, so they
    // count in the total only.
    for (int color = 1; color <= kColorCount && !level.conditions.colorBird.empty(); ++color) {
      isCounted &= CountStartGems(GemLibrary::ID_BIRD, color) <= GoalCount(Kind::COLOR_BIRD, color);
    }
    Require(isCounted, "goal birds", "the goal must count every bird on the board");
    RequireMovesFor(wanted - placed, "goal birds");
  }

  void CheckTimerBombs() const {
    const int placed = CountStartGems(GemLibrary::ID_TIMER_BOMB) + CountCells(&CellData::hasTimerBombStartPosition);
    // The fuse matters only if a bomb can appear, either from the board or from a refill.
    Require(level.timerBombTurnsCount >= 1 || (placed == 0 && !level.generateTimerBombs), "fuse",
            "timer bombs need a \"fuse\" of 1 or more moves");
    if (level.generateTimerBombs) {
      Require(level.timerBombMaxInterval >= 1, "refill timer-bombs", "the interval must be 1 or more");
      RequireMovesFor(GoalTotal(Kind::TIMER_BOMB) - placed, "goal timer-bombs");
    } else {
      RequireSupply("timer-bombs", Kind::TIMER_BOMB, placed);
    }
  }

  // The pointers to members let spheres and crystals share these rules. The name in food also
  // forms "goal spheres" and "refill spheres", so it must match the word that the reader knows, or
  // Fail won't find the line.
  void CheckPetFood(const std::string& food, int kind, bool CellData::* pet, bool CellData::* mark, int generator,
                    float chance, int most) const {
    const bool hasPet = CountCells(pet) > 0, isRefilled = level.HasGeneratorID(generator);
    for (const CellData* cell : CellsWhere(grid.list, mark)) Require(hasPet, cell, "this food needs its pet");
    Require(hasPet || GoalTotal(kind) == 0, "goal " + food, "this goal needs its pet");
    if (isRefilled) {
      Require(hasPet, "refill " + food, "this food needs its pet");
      Require(chance > 0, "refill " + food, "the chance must be above 0");
      // Without a goal the maximum must still be 1. With a goal of 8 it must be 8 or more.
      Require(most >= std::max(GoalTotal(kind), 1), "refill " + food, "\"max\" must be the goal or more");
    } else {
      RequireSupply(food, kind, CountCells(mark));
    }
  }

  void CheckNutsAndBubbles() const {
    if (level.HasGeneratorID(LevelLibItem::ID_NUTS_GENERATOR)) {
      Require(level.nutProbability > 0 && level.nutProbability <= kHighestNutChance, "refill nuts",
              "the chance must be above 0, and 0.5 at most");
    } else {
      // A nut counts in either of its two states.
      RequireSupply("nuts", Kind::NUT,
                    CountStartGems(GemLibrary::ID_NUT_STATE_1) + CountStartGems(GemLibrary::ID_NUT_STATE_2));
    }
    // Holds for every level, with bubbles or without, so the value a record starts with has to
    // pass it too.
    Require(level.bubbleLayerCount >= 1, "bubble-layers", "a bubble has 1 or more layers");
    if (level.HasGeneratorID(LevelLibItem::ID_BUBBLE_GENERATOR)) {
      Require(level.bubbleProbability > 0, "refill bubbles", "the chance must be above 0");
      Require(GoalTotal(Kind::BUBBLE) > 0, "refill bubbles", "new bubbles come only while a bubble goal is unmet");
    } else {
      RequireSupply("bubbles", Kind::BUBBLE, CountStartGems(GemLibrary::ID_BUBBLE));
    }
  }

  // A goal that is not set counts as 0 and passes even on a board with none of these things.
  void RequireSupply(const std::string& things, int kind, int placed) const {
    Require(GoalTotal(kind) <= placed, "goal " + things,
            fmt::format("the board has only {}, and there is no \"refill {}\"", placed, things));
  }

  // The test is strict: 3 arrivals need at least 4 moves. With more placed than wanted the number
  // is negative and passes.
  void RequireMovesFor(int arrivals, const std::string& setting) const {
    Require(arrivals < level.restriction.count, setting, "only one arrives per move, so there are too few moves");
  }

  const LevelText& text;
  const LevelLibItem& level;
  // CheckPets changes cells in this grid, while the level itself is only read.
  CellListData grid;
};

}  // namespace

void Pack::CheckLevel(const LevelText& level) { LevelRules(level).Check(); }
