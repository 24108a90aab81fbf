/*
 * Finds runs of equally coloured gems around a cell, turns their lengths into a match type and
 * carries the match out. A swap or a check of one cell asks GetMatchType for the type and
 * GetMatchedCells for the cells, and ProcessCellMatch then scores them, may leave a special gem
 * behind, hits the matched cells and their neighbours, and unlocks what it locked.
 * matchChainCounter grows with each match and multiplies its score. Cell locks and named
 * interaction locks come in pairs, so an early exit added between the two halves would leave the
 * board locked.
 */
#include "base/Lists.h"
#include "base/Log.h"
#include "board/MatchType.h"
#include "board/PlayPanel.h"
#include "board/rules/CellSets.h"
#include "level/LevelData.h"
#include "levelscene/hud/ScorePopup.h"
#include "mechanics/nuts/NutGemData.h"

namespace {

using Link = CellData* CellData::*;

constexpr float kWaitForFallingGems = 1;
constexpr float kPopupDepth = -10;

bool HoldsColor(const CellData* cell, const ColorPtr& color) {
  return cell->gem && cell->gem->isColored() && cell->gem->color && ColorLibrary::Compare(cell->gem->color, color);
}

// Counts outward from the neighbour and leaves out the starting cell, which must hold a coloured
// gem. With restingOnly, a locked cell or a moving gem ends the run even if equal gems lie beyond
// it.
int CountEqualGems(const CellData* from, Link next, bool restingOnly) {
  int count = 0;
  for (const CellData* cell = from->*next; cell && HoldsColor(cell, from->gem->color); cell = cell->*next) {
    if (restingOnly && (cell->lockCount > 0 || !cell->gem->isFixed)) break;
    ++count;
  }
  return count;
}

// Keeps the effects of another match from hitting, recolouring or moving these gems.
class GemShield {
public:
  explicit GemShield(const CellList& cells) {
    // The gems are remembered, not the cells: a cell may have lost or changed its gem by the time
    // the destructor runs, and each lock has to come off the gem it was put on.
    for (const CellData* cell : cells) {
      GemData& gem = *gems.emplace_back(cell->gem);
      gem.AddHitLock();
      gem.AddColorLock();
      gem.AddCellLock();
    }
  }
  // A copy would take the same locks off twice.
  GemShield(const GemShield&) = delete;
  GemShield& operator=(const GemShield&) = delete;
  ~GemShield() {
    for (const GemPtr& gem : gems) {
      gem->RemoveHitLock();
      gem->RemoveColorLock();
      gem->RemoveCellLock();
    }
  }

private:
  GemList gems;
};

CellList With(CellList cells, CellData* last) {
  cells.push_back(last);
  return cells;
}

// A cell next to two of them is listed twice.
CellList NeighboursOf(const CellList& cells) {
  CellList neighbours;
  for (const CellData* cell : cells) {
    for (CellData* neighbour : {cell->leftCell, cell->rightCell, cell->topCell, cell->bottomCell}) {
      if (neighbour) neighbours.push_back(neighbour);
    }
  }
  return neighbours;
}

NutGemData* NutIn(const CellData* cell) { return dynamic_cast<NutGemData*>(cell->gem.get()); }

// The nut in the last of these cells stays, and the others slide into it. A fetter in the match spoils its combo.
void AimNuts(const CellList& cells, const MatchType* matchType) {
  CellData* nutCell = cells.back();
  const auto isHeld = [](const CellData* cell) { return cell->hasFetter || cell->hitLock; };
  for (CellData* cell : cells) {
    // A nut that is held in place gets no target and so does not slide, and neither does the one
    // in the final cell.
    if (NutGemData* nut = NutIn(cell)) nut->TargetToBlowCell = cell == nutCell || isHeld(cell) ? nullptr : nutCell;
  }
  // The last cell must hold a nut. ProcessCellMatch sees to that by moving nutCell to the end of
  // the list.
  NutIn(nutCell)->MatchType = std::ranges::any_of(cells, isHeld) ? nullptr : matchType;
}

}  // namespace

// The cell itself is not in the counts: the middle of a row of three passes 1 + 1 = 2 across and 0
// down. With isFixed, only resting gems in unlocked cells are counted, though the target cell's
// own state is not tested.
const MatchType* PlayPanel::GetMatchType(const CellData* targetCell, bool isFixed) {
  if (!targetCell->gem || !targetCell->gem->isColored()) return nullptr;
  const auto count = [&](Link next) { return CountEqualGems(targetCell, next, isFixed); };
  return MatchType::GetByMatchCounts(count(&CellData::rightCell) + count(&CellData::leftCell),
                                     count(&CellData::bottomCell) + count(&CellData::topCell));
}

// Walks straight out from the main cell, which is not part of the result. A cell joins only if it
// has a match of its own, so an equal gem that merely touches a row of three from above, with no
// run through it, is left out.
CellList PlayPanel::GetMatchedCells(const CellData* mainCell) {
  const auto joins = [mainCell](const CellData* cell) {
    return cell && cell->lockCount <= 0 && HoldsColor(cell, mainCell->gem->color) && GetMatchType(cell, true);
  };
  CellList cells;
  for (const Link next : {&CellData::rightCell, &CellData::leftCell, &CellData::bottomCell, &CellData::topCell}) {
    for (CellData* cell = mainCell->*next; joins(cell); cell = cell->*next) cells.push_back(cell);
  }
  return cells;
}

bool PlayPanel::TryProcessSwapped(GemPtr primaryGem, GemPtr secondaryGem, CellData* primaryCell,
                                  CellData* secondaryCell) {
  return TryProcessComboSwap(primaryGem, secondaryGem, primaryCell, secondaryCell) ||
         TryProcessMatchSwap(primaryGem, secondaryGem, primaryCell, secondaryCell);
}

bool PlayPanel::TryProcessMatchSwap(GemPtr primaryGem, GemPtr secondaryGem, CellData* primaryCell,
                                    CellData* secondaryCell) {
  const bool movedByTwoPresses = movingBoostActionCount > 1;
  // A swap made up of more than one boost action grows no fog, and the count starts again for the
  // next one.
  level->cells.needCreateNewFog = !movedByTwoPresses;
  if (movedByTwoPresses) movingBoostActionCount = 0;

  const MatchType* first = GetMatchType(primaryCell, true);
  const MatchType* second = GetMatchType(secondaryCell, true);
  if (!first && !second) return false;

  // Collected before the first match is processed, because that match changes gems and cell locks
  // and the second run could no longer be read from the board.
  const CellList secondCells = second ? GetMatchedCells(secondaryCell) : CellList();
  if (first) {
    // Lives for the first match only. Its locks must be gone before the second match hits these
    // same gems.
    const GemShield shield(second ? With(secondCells, secondaryCell) : CellList());
    ProcessCellMatch(primaryGem, primaryCell, first, GetMatchedCells(primaryCell));
  }
  if (second) ProcessCellMatch(secondaryGem, secondaryCell, second, secondCells);
  CheckRuneOnRecieverCell(primaryCell, secondaryCell);
  return true;
}

bool PlayPanel::TryProcessCellMatch(GemPtr mainGem, CellData* mainCell) {
  const MatchType* shape = RefusesMatches() ? nullptr : GetMatchType(mainCell, true);
  if (!shape) return false;
  // Compares the match of resting gems with the one that also counts moving gems and locked cells.
  // If three rest and a fourth equal gem is still falling into line, the match waits rather than
  // being spent as a three.
  if (shape->size >= GetMatchType(mainCell, false)->size) {
    ProcessCellMatch(mainGem, mainCell, shape, GetMatchedCells(mainCell));
    return true;
  }

  // Gems that are still on their way will make the match larger. The last of them normally resolves it.
  AddInteractionLock("TryProcessCellMatch");
  allqueue.AddSimple(QueueEnum::Other, {kWaitForFallingGems, [=, this] {
                                          // The cell may hold another gem by now, or the gem may
                                          // be moving again; either way this attempt is dropped.
                                          // The retry comes before the lock is removed, so a match
                                          // it starts takes its own lock without a gap.
                                          if (mainCell->gem == mainGem && mainGem->isFixed)
                                            TryProcessCellMatch(mainGem, mainCell);
                                          RemoveInteractionLock("TryProcessCellMatch");
                                        }});
  return false;
}

void PlayPanel::ProcessCellMatch(GemPtr mainGem, CellData* mainCell, const MatchType* matchType,
                                 CellList matchedCells) {
  onHitCell();
  ++matchChainCounter;
  AddInteractionLock("ProcessCellMatch");
  // Kept in a variable of its own because the main gem may be transformed before the hits that
  // need the colour.
  const ColorPtr color = mainGem->color;
  const CellList all = With(matchedCells, mainCell);
  // With a coefficient of 1, three cells, 10 points a gem and the second match of a chain, this
  // gives 1 * 3 * 10 * 2 = 60. The cast drops any fraction.
  AddScoreAt(mainCell, static_cast<int>(matchType->scoreCoef * Count(all) * simpleGemPoints * matchChainCounter));
  CellSets::Lock(all);
  clewIgnoredCells = all;

  // The main cell is last in this list, so a nut there is preferred to the others.
  const CellList nutCells = CellsWhere(all, NutIn);
  CellData* nutCell = nutCells.empty() ? nullptr : nutCells.back();
  CellData* transformed = LeaveSpecialGem(mainCell, matchType, matchedCells, nutCell);
  // Either branch leaves every matched cell in the list once: LeaveSpecialGem has put the main
  // cell in place of another chosen cell, and the chosen one is added here.
  if (transformed) {
    matchedCells.push_back(transformed);
  } else {
    matchedCells.insert(matchedCells.begin(), mainCell);
  }
  if (nutCell) {
    matchedCells = With(CellSets::Without(matchedCells, nutCell), nutCell);
    AimNuts(matchedCells, matchType);
  }

  // Simple gems are hit in the first pass and all other kinds in the second. The gem is tested
  // again each time, as an earlier hit may have emptied the cell.
  for (const bool simpleGems : {true, false}) {
    for (CellData* cell : matchedCells) {
      if (!cell->gem || cell->HoldsGem(GemLibrary::ID_SIMPLE) != simpleGems) continue;
      CheckNeedHitCell(cell, cell == transformed, 0, false, color, true);
    }
  }
  clewIgnoredCells.clear();
  // Matched cells are neighbours of one another too: in a row of three, the middle one appears
  // twice and each end once.
  for (CellData* neighbour : NeighboursOf(all)) {
    if (neighbour->enabled) HitCellAdjacent(neighbour, false);
  }
  ReleaseCells(all);
  RemoveInteractionLock("ProcessCellMatch");
}

CellData* PlayPanel::LeaveSpecialGem(CellData* mainCell, const MatchType* matchType, CellList& matchedCells,
                                     CellData* nutCell) {
  const auto count = [this](int Match3::* counter) {
    ++(match3All.*counter);
    // ProcessCellMatch has already raised the counter, so 1 means the first match of a chain.
    if (matchChainCounter == 1) ++(match3Self.*counter);
  };
  if (matchType == &MatchType::LINE_OF_THREE) {
    count(&Match3::match3);
    return nullptr;
  }
  // Leaves before any counter is raised, so a larger match made of pet food alone appears in
  // neither statistic.
  if (CheckIsAllSnacks(mainCell, matchedCells)) return nullptr;

  GemKindPtr kind;
  if (matchType == &MatchType::LINE_OF_FIVE) {
    count(&Match3::matchColor);
    kind = GemLibrary::instance->colorBombItem();
  } else if (matchType == &MatchType::FIGURE_OF_FIVE) {
    count(&Match3::matchBomb);
    kind = GemLibrary::instance->bombItem();
  } else {
    count(&Match3::matchLine);
    kind = GemLibrary::instance->lineItem();
  }
  // A line gem lies across the four that made it.
  const bool vertical = matchType == &MatchType::LINE_OF_FOUR_HOR;
  // The nut takes the direction even if no gem can be transformed.
  if (nutCell) nutCell->gem->isVertical = vertical;
  return TryTransformGem(mainCell, matchedCells, kind, vertical);
}

bool PlayPanel::CheckIsAllSnacks(CellData* mainCell, const CellList& matchedCells) const {
  return std::ranges::none_of(With(matchedCells, mainCell),
                              [this](const CellData* cell) { return ViewOf(cell->gem) && !IsPetFood(cell->gem); });
}

CellData* PlayPanel::TryTransformGem(CellData* mainCell, CellList& cellsToHit, GemKindPtr targetGemLibItem,
                                     bool vertical) {
  CellData* chosen = SelectCellForTransform(mainCell, cellsToHit);
  if (!chosen) return nullptr;
  // When the chosen cell is one of the others, the main cell takes its place among those to be
  // hit. When it is the main cell, nothing is removed and the list stays as it was.
  if (RemoveFirst(cellsToHit, chosen)) cellsToHit.insert(cellsToHit.begin(), mainCell);
  TransformGem(chosen->gem, std::move(targetGemLibItem), vertical);
  return chosen;
}

// Prefers the main cell, then the first plain simple gem in list order, which from GetMatchedCells
// means right, left, down, up, nearest first.
CellData* PlayPanel::SelectCellForTransform(CellData* mainCell, const CellList& otherVariants) const {
  const auto qualifies = [this](const CellData* cell) {
    if (!cell->gem) return false;
    if (ViewOf(cell->gem)) return IsPlainSimpleGem(cell->gem);
    Log::Error("Can't find gem in gemViews!");
    return false;
  };
  if (qualifies(mainCell)) return mainCell;
  const auto other = std::ranges::find_if(otherVariants, qualifies);
  return other == otherVariants.end() ? nullptr : *other;
}

// Also returns true when cells were still waiting from an earlier call, even if this scan finds
// none.
bool PlayPanel::CheckMatches() {
  CellSets::Append(delayedMatchCheck,
                   CellsWhere(level->cells.list, [](const CellData* cell) { return GetMatchType(cell, true); }));
  return !delayedMatchCheck.empty();
}

void PlayPanel::AddScoreAt(CellData* cell, int score) {
  level->AddScore(score);
  ShowScorePopupAtCell(cell, score);
}

void PlayPanel::ShowScorePopupAtCell(CellData* cell, int score) {
  if (!scorePopupPrefab) return;  // A board without its HUD shows no points.
  auto& popup = Instantiate(*scorePopupPrefab).Get<ScorePopup>();
  popup.Load(score);
  popup.SetPosition(ToWorld(BoardSpace::At(cell, kPopupDepth)));
}
