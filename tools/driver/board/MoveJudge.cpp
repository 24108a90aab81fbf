/*
 * Rates the swaps on the current board by trying each on the real cells and undoing it. For each
 * candidate, TryCombo or TryMatch collects the struck cells in `hits`, following the blasts they
 * set off, and the WorthOf and WorthFor methods turn those into points. `hits`, `spared` and
 * `worth` belong to the candidate at hand and are reset before each one. Gems that would fall in
 * afterwards are not simulated.
 */
#include "driver/board/MoveJudge.h"

#include "base/Lists.h"
#include "board/MatchType.h"
#include "board/PlayPanel.h"
#include "board/rules/CellSets.h"
#include "level/LevelData.h"
#include "mechanics/mouse/MouseMechanics.h"

namespace {

// A plain gem is worth 1, and a step toward a goal about ten times that.
constexpr float kGem = 1, kGoalGem = 6, kGoalStep = 12, kObstacle = 5;
constexpr float kLineGem = 10, kBombGem = 16, kColorBombGem = 26;
constexpr float kPerRowDown = 0.1f;  // A low match stirs more of the board.
constexpr float kBombAboutToBlow = 400;

// Accepts null, so RankMoves can pass the neighbours of edge cells unchecked.
bool IsSwappable(const CellData* cell) { return cell && cell->TestAllowsSwapOutGem() && !cell->isUntouchable; }

bool IsIvyLeg(const CellData* cell) { return cell->isUntouchable && !cell->isMechanicsBody; }

bool IsFood(const CellData* cell) { return CellListData::IsSphere(cell) || CellListData::IsCrystall(cell); }

// The next cell on a gem's way down.
const CellData* Below(const CellData* cell) {
  return cell->IsPortalEntrance() ? cell->bottomPortalCell : cell->bottomCell;
}

// The cells that must be cleared for a rune to get from here to a receiver; many if it cannot fall there.
int DistanceToReceiver(const CellData* cell) {
  // Also the upper limit of the walk, so a long way down counts the same as none.
  constexpr int kNoWay = 14;
  int distance = 0;
  // The rune's own cell counts and the receiver's does not, which equals the number of cells to
  // clear below the rune: for a receiver two cells down the result is 2. A floor ends the way, and
  // disabled cells are passed without being counted.
  for (; cell && distance < kNoWay; cell = cell->hasFloor ? nullptr : Below(cell)) {
    if (cell->hasRuneReceiver) return distance;
    distance += cell->enabled;
  }
  return kNoWay;
}

}  // namespace

MoveJudge::MoveJudge(const PlayPanel& playPanel) : board(playPanel), level(*playPanel.level) {
  // `hits` is still empty here, so WorthOfGem rates the gems as unmatched. A colour still to be
  // collected gives only 6 and makes no goal cell; a wanted food gem gives 13 and does.
  goalCells = CellsWhere(level.cells.list, [this](const CellData* cell) {
    return WorthOfLayers(cell, nullptr) >= kGoalStep || WorthOfGem(cell) >= kGoalStep;
  });
}

std::vector<Move> MoveJudge::RankMoves() {
  std::vector<Move> moves;
  for (CellData* from : level.cells.list) {
    // Each pair comes up twice, once in each direction, because a combo is centred on the cell
    // that the gem is dragged to.
    for (CellData* to : {from->rightCell, from->bottomCell, from->leftCell, from->topCell}) {
      if (!IsSwappable(from) || !IsSwappable(to)) continue;
      hits.clear();
      spared.clear();
      // The runes' standing before the swap is subtracted here and the standing after it added
      // below, so only progress counts. It has to follow hits.clear(), or the last candidate's
      // hits would count as progress.
      worth = -WorthForRunes();
      // This changes the live board. The second exchange at the end of the loop body undoes it, so
      // no path may leave the body in between.
      GemListData::SwapCellGems(from->gem, to->gem);
      bool counts = TryCombo(to, from);
      if (!counts) {
        // Both ends are tested in full, since one swap can make two matches. Putting both calls
        // into one || would skip the second after a success, and its hits would be lost.
        const bool matchesThere = TryMatch(to);
        counts = TryMatch(from) || matchesThere;
      }
      if (counts)
        moves.push_back({from, to, worth + WorthOfHits() + WorthForRunes() + WorthForMice() + WorthOfNearness(to)});
      GemListData::SwapCellGems(from->gem, to->gem);
    }
  }
  // Best first. Equal moves are ordered by position, which makes the ranking repeatable, as this
  // sort keeps no order among equals.
  std::ranges::sort(moves, {}, [](const Move& move) {
    return std::tuple(-move.worth, move.from->row, move.from->col, move.to->row, move.to->col);
  });
  return moves;
}

// ---- What a swap hits

bool MoveJudge::TryCombo(CellData* mainCell, CellData* otherCell) {
  using Combo = PlayPanel::Combo;
  // The gem that is not the colour bomb, whose colour the bomb takes. The gems have already
  // changed places here, so mainCell holds the one that was dragged.
  const GemData& partner = *(mainCell->HoldsGem(GemLibrary::ID_COLOR_BOMB) ? otherCell : mainCell)->gem;
  // The two gems act together in place of their own blasts, so Strike must not fire them singly.
  spared = {mainCell, otherCell};

  switch (PlayPanel::ComboOf(*mainCell->gem, *otherCell->gem)) {
    case Combo::BlowAll:
      // The whole board is hit anyway, so no gem needs to fire, and bombs add no extra worth for
      // blasts that reach nothing new.
      spared = level.cells.list;
      StrikeAll(level.cells.list);
      break;
    case Combo::ColorBombPlusLine: {
      bool vertical = false;
      for (CellData* cell : CellsOfColor(partner.color)) {
        // The flag flips before it is read, so the first gem of the colour clears its column, the
        // second its row, and so on in turn.
        StrikeAll((vertical = !vertical) ? CellSets::Column(cell) : CellSets::Row(cell));
      }
      break;
    }
    case Combo::ColorBomb: StrikeAll(CellsOfColor(partner.color)); break;
    case Combo::ColorBombPlusBomb:
      StrikeAll(CellsOfColor(partner.color));
      worth += kColorBombGem;
      break;
    case Combo::SimpleCross: StrikeAll(CellSets::Cross(mainCell)); break;
    case Combo::WideCross:
      // The crosses overlap, but Strike records a cell once, so the shared cells are not paid for
      // twice.
      for (CellData* origin : Square(mainCell, 1)) StrikeAll(CellSets::Cross(origin));
      break;
    case Combo::BigBoom:
      StrikeAll(Square(mainCell, 2));
      worth += 2 * kBombGem;
      break;
    case Combo::Coin: worth += 3 * kLineGem; break;
    // `spared` is emptied again, because in an ordinary match a swapped line gem or bomb does
    // fire.
    case Combo::None: spared.clear(); return false;
  }
  // The two cells themselves count as hit, even where the combo's area leaves them out.
  StrikeAll({mainCell, otherCell});
  return true;
}

bool MoveJudge::TryMatch(CellData* mainCell) {
  const MatchType* shape = PlayPanel::GetMatchType(mainCell, true);
  if (!shape) return false;
  CellList cells = PlayPanel::GetMatchedCells(mainCell);
  // The matched cells come without the main one, which is struck as well.
  cells.push_back(mainCell);
  for (CellData* cell : cells) {
    // The colour marks the hit as a match. Blasts pass none, and coloured shells and nuts are
    // rated by that difference.
    Strike(cell, mainCell->gem->color);
    for (const CellData* next : {cell->leftCell, cell->rightCell, cell->topCell, cell->bottomCell}) {
      if (next) worth += WorthOfWall(next);
    }
  }
  if (shape->size > 3) {
    // Four cells make a line gem, five in a line a colour bomb, and other larger shapes a bomb. A
    // four while its line goal is open adds 10 + 36 = 46. A horizontal four is rated as a vertical
    // line gem.
    const int fiveKind = shape == &MatchType::LINE_OF_FIVE ? GemLibrary::ID_COLOR_BOMB : GemLibrary::ID_BOMB;
    const int kind = shape->size == 4 ? GemLibrary::ID_LINE : fiveKind;
    const float usefulness = kind == GemLibrary::ID_LINE   ? kLineGem
                             : kind == GemLibrary::ID_BOMB ? kBombGem
                                                           : kColorBombGem;
    // With the last move spent, nobody is left to use it.
    if (level.turnLeftCount != 1) worth += usefulness + WorthOfSpecial(kind, shape == &MatchType::LINE_OF_FOUR_HOR);
  }
  return true;
}

void MoveJudge::Strike(CellData* cell, const ColorPtr& color) {
  // A cell is hit once, and its first colour stays. This also ends the recursion with Fire: two
  // line gems in one row would otherwise set each other off without end.
  if (!CellSets::IsInReach(cell) || std::ranges::count(hits, cell, &Hit::cell) > 0) return;
  // Recorded before the next line, since Removes is true only for cells in `hits`.
  hits.push_back({cell, color});
  if (Removes(cell) && !Contains(spared, cell)) Fire(cell);
}

void MoveJudge::StrikeAll(const CellList& cells) {
  for (CellData* cell : cells) Strike(cell);
}

void MoveJudge::Fire(CellData* cell) {
  switch (cell->gem->kindId()) {
    case GemLibrary::ID_LINE: return StrikeAll(cell->gem->isVertical ? CellSets::Column(cell) : CellSets::Row(cell));
    // Half a bomb's worth goes on top of what its square yields through `hits`.
    case GemLibrary::ID_BOMB: worth += kBombGem / 2; return StrikeAll(Square(cell, 1));
    case GemLibrary::ID_COLOR_BOMB: return StrikeAll(CellsOfColor(CommonestColor()));
    default: return;  // The other kinds strike nothing more.
  }
}

bool MoveJudge::Removes(const CellData* cell) const {
  // A fetter takes the hit in place of the gem, and a rune stays whatever hits it.
  return cell->gem && !cell->hasFetter && !cell->gem->isRune() && std::ranges::count(hits, cell, &Hit::cell) > 0;
}

CellList MoveJudge::Square(const CellData* center, int radius) const {
  return CellsWhere(level.cells.list, [=](const CellData* cell) { return CellSets::IsWithin(cell, center, radius); });
}

CellList MoveJudge::CellsOfColor(const ColorPtr& color) const {
  return CellsWhere(level.cells.list, [&](const CellData* cell) { return CellSets::HoldsRestingGemOf(cell, color); });
}

ColorPtr MoveJudge::CommonestColor() const {
  const auto gemsOf = [this](int id) { return CellsOfColor(ColorLibrary::instance->GetItem(id)).size(); };
  // The level must have at least one colour, as max needs a range that is not empty. On a tie the
  // colour listed first wins.
  return ColorLibrary::instance->GetItem(std::ranges::max(level.levelLib->colors, {}, gemsOf));
}

// ---- What that is worth

float MoveJudge::WorthOfHits() const {
  float total = 0;
  for (const auto& [cell, color] : hits) {
    // The row adds a little: a plain gem removed in row 8 gives 1.8, one in row 0 gives 1.
    total += WorthOfLayers(cell, color) + cell->row * kPerRowDown;
    if (Removes(cell)) total += WorthOfGem(cell);
  }
  return total;
}

float MoveJudge::WorthOfLayers(const CellData* cell, const ColorPtr& color) const {
  // A pearl adds its step in the cases below, except on a mechanics body that is no ivy leg.
  const float pearls = cell->shellPearl && !level.TestPearlGoalDone() ? kGoalStep : 0;
  const float shell = !cell->shell ? 0 : level.shellCondition ? kGoalStep : kGem;
  if (IsIvyLeg(cell)) return pearls + kGoalStep;
  if (cell->isMechanicsBody) return 0;
  // The order of these cases matters, since each layer shields what lies under it. A fetter over a
  // shell that the goal wants gives 5 + 6 = 11: the shell counts half, as another hit is needed to
  // reach it.
  if (cell->hasFetter) return pearls + kObstacle + shell / 2;
  if (cell->isCovered()) return pearls + WorthOfWall(cell);
  // Only a match can be resisted. With a shell goal, a red match on a blue shell gives 0, while a
  // blast, which has no colour, gives 12.
  const bool resists =
      cell->shell && color && cell->shell->isColored() && !ColorLibrary::Compare(color, cell->shellColor);
  return pearls + (resists ? 0 : shell);
}

// Of a hit on what gives way to a match next to it.
float MoveJudge::WorthOfWall(const CellData* cell) const {
  // A ravel counts as a goal step until its goal is done, then as an ordinary obstacle. A block
  // over a shell that the goal wants gives 10, one without gives 5.
  if (cell->ravel && !level.TestRavelGoalDone()) return kGoalStep;
  if (cell->block || cell->hasFog || cell->ravel)
    return kObstacle + (cell->shell && level.shellCondition ? kObstacle : 0);
  return cell->hasMovableGarbageGem() || cell->hasAntilineGarbageGem() ? kObstacle / 2 : 0;
}

float MoveJudge::WorthOfGem(const CellData* cell) const {
  if (!cell->gem) return 0;
  const GemData& gem = *cell->gem;
  const float plain = gem.isColored() && level.GetColorCountToCollect(gem.color) > 0 ? kGoalGem : kGem;
  if (IsFood(cell)) {
    const bool wanted = CellListData::IsSphere(cell) ? !level.goodMechanicsConditionData.TestGoalDone()
                                                     : !level.badMechanicsConditionData.TestGoalDone();
    return plain + (wanted ? kGoalStep : 0);
  }
  switch (gem.kindId()) {
    case GemLibrary::ID_BIRD: return level.needBirdContentGeneration() ? 2 * kGoalStep : kGem;
    case GemLibrary::ID_BUBBLE: return level.TestBurstBubblesGoalDone() ? kGem : kGoalStep;
    case GemLibrary::ID_TIMER_BOMB: {
      // The floor of 1 keeps the division valid. The worth climbs steeply as the fuse runs down:
      // 28 at 5 turns, 112 at 2 and 412 at 1.
      const int fuse = std::max(gem.turnsTillExplosion, 1);
      return kGoalStep + kBombAboutToBlow / (fuse * fuse);
    }
    case GemLibrary::ID_NUT_STATE_1:
    case GemLibrary::ID_NUT_STATE_2: {
      // Of matched nuts only one is left to count, so a blast does more for the goal.
      const auto hit = std::ranges::find(hits, cell, &Hit::cell);
      // A hit with a colour came from a match. Three matched nuts in the first state give 4 each,
      // together the 12 that one blasted nut gives; the second state doubles this.
      const float share = hit != hits.end() && hit->color ? 1.f / 3 : 1;
      return level.TestNutGoalDone() ? kGem : share * kGoalStep * (gem.kindId() == GemLibrary::ID_NUT_STATE_2 ? 2 : 1);
    }
    default: return plain + WorthOfSpecial(gem.kindId(), gem.isVertical);
  }
}

// Toward a goal of destroying such gems.
float MoveJudge::WorthOfSpecial(int kind, bool vertical) const {
  // Vertical and horizontal line gems have goals of their own, so the direction picks which one is
  // asked.
  const bool wanted =
      (kind == GemLibrary::ID_BOMB && !level.TestBombGoalDone()) ||
      (kind == GemLibrary::ID_COLOR_BOMB && !level.TestColorBombsGoalDone()) ||
      (kind == GemLibrary::ID_LINE && !(vertical ? level.TestVPolosatGoalDone() : level.TestHPolosatGoalDone()));
  return wanted ? 3 * kGoalStep : 0;
}

// The nearer the runes will be to their receivers, the more.
float MoveJudge::WorthForRunes() const {
  float total = 0;
  for (const CellData* rune : level.cells.list) {
    if (!rune->gem || !rune->gem->isRune()) continue;
    int distance = DistanceToReceiver(rune);
    for (const CellData* cell = rune; cell && distance > 0 && !cell->hasRuneReceiver; cell = Below(cell)) {
      const CellData* next = Below(cell);
      // Each removed cell below the rune brings it one nearer. From a distance of 2, one removed
      // cell changes the total from -24 to -12, and two change it to +12, since arrival adds a
      // step.
      if (next && Removes(next)) --distance;
    }
    total += (distance == 0 ? kGoalStep : 0) - kGoalStep * distance;
  }
  return total;
}

float MoveJudge::WorthForMice() const {
  float total = 0;
  for (const Ref<MouseMechanics>& mouse : board.mouseMechanicsList) {
    const CellData* ahead = mouse->mouseCell->rightCell;
    // A first cell that is hit but not emptied gives one step, for wearing down what blocks the
    // mouse. Otherwise each emptied cell in an unbroken run to its right gives two, so two cells
    // give 48.
    if (ahead && !Removes(ahead) && std::ranges::count(hits, ahead, &Hit::cell) > 0) total += kGoalStep;
    for (; ahead && Removes(ahead); ahead = ahead->rightCell) total += 2 * kGoalStep;
  }
  return total;
}

// With nothing better to do, stirring the gems round a goal may bring a move there.
float MoveJudge::WorthOfNearness(const CellData* cell) const {
  // Starts beyond the largest distance on the grid, so a level without goal cells or mice still
  // gets a finite value.
  int nearest = level.cells.rowCount + level.cells.colCount;
  for (const CellData* goal : goalCells) nearest = std::min(nearest, CellSets::ManhattanDistance(cell, goal));
  for (const Ref<MouseMechanics>& mouse : board.mouseMechanicsList) {
    nearest = std::min(nearest, CellSets::ManhattanDistance(cell, mouse->mouseCell));
  }
  // At most 5, on the goal cell itself, and 1 at a distance of 4. That is less than one goal step,
  // so nearness mainly decides between moves that are otherwise close.
  return kObstacle / (1 + nearest);
}
