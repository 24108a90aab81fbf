/*
 * Makes the counters of the goals panel and keeps each in step with the level. CreateItems turns a
 * goal record into items that have no view yet; a later Load makes the view, sets the icon and
 * numbers and, except for the score, follows an event of the level. The counts stay in the level:
 * a counter holds only a function that reads them, and calls it again at each event. Clear ends
 * the following. The base Load has to run first in a subclass's Load, because the rest uses the
 * view and the level it sets.
 */
#include "mechanics/goals/ConditionItems.h"

#include <fmt/format.h>

#include "app/view/ViewHelpers.h"
#include "level/LevelData.h"
#include "level/catalogs/ColorLibrary.h"
#include "level/catalogs/GemLibrary.h"
#include "level/records/LevelConditions.h"
#include "mechanics/goals/ConditionController.h"

namespace {

constexpr char kCounterTemplate[] = "Level/Condition";

// The icon numbers don't run in the order of the kinds: kind 6 has 28, 10 has 27 and 11 has 26.
// Another kind, or the 0 that stands for a missing gem, gives an empty name.
std::string RuneIcon(int runeKind) {
  switch (runeKind) {
    case 10: return "ico_condition_27";
    case 6: return "ico_condition_28";
    case 11: return "ico_condition_26";
    default: return "";
  }
}

}  // namespace

void BaseConditionItem::Load(LevelData& levelData) {
  level = levelData;
  item = TemplateHelper::InstantiatePrefab(kCounterTemplate).Get<ConditionController>();
}

// The handler takes no arguments, so whatever the event carries is ignored and the number is read
// afresh through `current`. The total is written once and doesn't change with later events.
// `unsubscribe` has room for one action, so an item should follow one event at a time: a second
// Follow replaces the action that would end the first.
template <class... Args>
void BaseConditionItem::Follow(std::string icon, int total, Event<Args...>& changed, std::function<int()> current) {
  item->SetIcon(std::move(icon));
  item->SetTotalValue(total);
  // The total has to be set before this call, which shows the first reading together with it.
  item->SetCurrentValue(current(), true);
  // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the event's handler owns its copy of the reading
  changed.Add(this, [this, current] {
    // The handler captures a plain `this`, which keeps nothing alive; Clear is what ends the
    // subscription. With an empty `item` there is no view to write to, and the event is passed
    // over.
    if (item) item->SetCurrentValue(current(), true);
  });
  // The event belongs to this counter's own level, which may be gone by the time the counter stops.
  unsubscribe = [this, &changed, owner = level] {
    // `changed` is held by reference and lives inside the level, so it may be touched only after
    // `owner` has proved that the level is still there.
    if (owner) changed.Remove(this);
  };
}

// For goals whose record keeps its own collected count, which goes up, so nothing is subtracted.
// The goal count is read here once: creatures added to the record afterwards don't raise the total
// of this counter.
void BaseConditionItem::Follow(std::string icon, MechanicsConditionData& creatures) {
  const Ref<MechanicsConditionData> goal = creatures;
  Follow(std::move(icon), creatures.GoalCount(), creatures.onCollectedCountChange,
         [goal] { return goal ? goal->CollectedCount() : 0; });
}

// This counter calls no Follow, so it has no subscription for Clear to end. With thresholds 1000,
// 2000 and 3000 it shows 1000 as a plain number; with none it shows 0.
void ScoreConditionItem::Load(LevelData& levelData) {
  BaseConditionItem::Load(levelData);
  item->SetIcon("ico_condition_01");
  const std::vector<int>& thresholds = levelData.levelLib->gradingPoints;
  item->SetCurrentValue(thresholds.empty() ? 0 : thresholds.front(), false);
}

// The level tells how many runes are still to be collected, and the counter shows the difference:
// with a total of 12 and 5 to go it reads 7. If the level has gone, the reading is 0.
void GuideConditionItem::Load(LevelData& levelData) {
  BaseConditionItem::Load(levelData);
  const Ref<LevelData> owner = levelData;
  Follow(RuneIcon(gem ? gem->id : 0), totalCount, levelData.onDropDownCountChange,
         [this, owner] { return owner ? totalCount - owner->GetRuneCountToCollect(gem) : 0; });
}

// Colours 1 to 6 take consecutive icons. For colour 4, a run from 3 gives 3 + 4 - 1 = 6, padded to
// "ico_condition_06", and a run from 16 gives "ico_condition_19". A missing colour counts as 0
// and, like an id out of range, gives an empty name.
std::string ColoredConditionItem::IconFrom(int firstNumber) const {
  const int colorId = color ? color->id : 0;
  if (colorId < 1 || colorId > 6) return "";
  return fmt::format("ico_condition_{:02}", firstNumber + colorId - 1);
}

void ColorConditionItem::Load(LevelData& levelData) {
  BaseConditionItem::Load(levelData);
  const Ref<LevelData> owner = levelData;
  Follow(IconFrom(16), totalCount, levelData.onColorCollectedCountChange,
         [this, owner] { return owner ? totalCount - owner->GetColorCountToCollect(color) : 0; });
}

// The event is the one BirdConditionItem also follows, and it isn't split by colour. A bird of
// another colour therefore refreshes this counter too, with an unchanged number.
void ColorBirdConditionItem::Load(LevelData& levelData) {
  BaseConditionItem::Load(levelData);
  const Ref<LevelData> owner = levelData;
  Follow(IconFrom(3), totalCount, levelData.onBirdCollectedCountChange,
         [this, owner] { return owner ? totalCount - owner->GetColorBirdCountToCollect(color) : 0; });
}

// `shellCount` is what remains, so 12 shells with 9 remaining read as 3. The subtraction asks for
// the total anew each time, while the total on the view stays as it was at loading.
void ShellConditionItem::Load(LevelData& levelData) {
  BaseConditionItem::Load(levelData);
  const Ref<LevelData> owner = levelData;
  Follow("ico_condition_29", levelData.cells.TotalShell(), levelData.cells.onShellCountChange,
         [owner] { return owner ? owner->cells.TotalShell() - owner->cells.shellCount : 0; });
}

// GetBirdCount is the number still to go. The total is captured by value, so later readings don't
// need the goal record; a level without that record has a total of 0.
void BirdConditionItem::Load(LevelData& levelData) {
  BaseConditionItem::Load(levelData);
  const int total = levelData.birdCondition ? levelData.birdCondition->GetTotalCount() : 0;
  const Ref<LevelData> owner = levelData;
  Follow("ico_condition_02", total, levelData.onBirdCollectedCountChange,
         [total, owner] { return owner ? total - owner->GetBirdCount() : 0; });
}

void TimerBombConditionItem::Load(LevelData& levelData) {
  BaseConditionItem::Load(levelData);
  const int total = levelData.TimerBombsToDestroy();
  const Ref<LevelData> owner = levelData;
  Follow("ico_condition_42", total, levelData.onTimerBombCollectedCountChange, [total, owner] {
    // The remainder is held at 0, so extra bombs don't push the counter past its total. With 5 to
    // destroy, 2 destroyed give 5 - 3 = 2, and 7 destroyed give 5 - 0 = 5 rather than 7.
    return owner ? total - std::max(0, owner->TimerBombsToDestroy() - owner->TimerBombsDestroyed()) : 0;
  });
}

void NutMechanicsConditionItem::Load(LevelData& levelData) {
  BaseConditionItem::Load(levelData);
  const Ref<LevelData> owner = levelData;
  Follow("ico_nut", levelData.GetNutTotalCount(), levelData.onNutCollectedCountChange,
         [owner] { return owner ? owner->GetNutCollectedCount() : 0; });
}

void GoodMechanicsConditionItem::Load(LevelData& levelData) {
  BaseConditionItem::Load(levelData);
  Follow("ico_condition_49", levelData.goodMechanicsConditionData);
}

void BadMechanicsConditionItem::Load(LevelData& levelData) {
  BaseConditionItem::Load(levelData);
  Follow("ico_condition_57", levelData.badMechanicsConditionData);
}

void MouseMechanicsConditionItem::Load(LevelData& levelData) {
  BaseConditionItem::Load(levelData);
  Follow("mouse (1)", levelData.mouseMechanicsConditionData);
}

void IvyMechanicsConditionItem::Load(LevelData& levelData) {
  BaseConditionItem::Load(levelData);
  Follow("telce", levelData.ivyMechanicsConditionData);
}

// `count` has to be a field of the level itself: the reading keeps a reference to it and sees its
// later values, so a temporary or a local would be left dangling. `owner` is tested before the
// reference is read, for the same reason. The number is passed on as it stands, without a cap at
// the total.
void ValueConditionItem::FollowCount(std::string icon, Event<>& changed, const int& count) {
  const Ref<LevelData> owner = level;
  Follow(std::move(icon), totalCount, changed, [owner, &count] { return owner ? count : 0; });
}

void BubbleConditionItem::Load(LevelData& levelData) {
  BaseConditionItem::Load(levelData);
  FollowCount("ico_conditions_wreath_60x60", levelData.onBurstBubblesCollectedCountChange,
              levelData.currentBurstBubbleCount);
}

void RavelConditionItem::Load(LevelData& levelData) {
  BaseConditionItem::Load(levelData);
  FollowCount("ico_conditions_ravel_60x60", levelData.onRavelCollectedCountChange, levelData.currentRavelCount);
}

void PearlConditionItem::Load(LevelData& levelData) {
  BaseConditionItem::Load(levelData);
  FollowCount("ico_condition_pearl", levelData.onCatchedPearlDelegate, levelData.currentCatchedPearlCount);
}

void HPolosatConditionItem::Load(LevelData& levelData) {
  BaseConditionItem::Load(levelData);
  FollowCount("ico_conditions_hpolosat_60x60", levelData.onDestroyedHPolosatCollectedCountChange,
              levelData.currentDestroyedHPolosatCount);
}

void VPolosatConditionItem::Load(LevelData& levelData) {
  BaseConditionItem::Load(levelData);
  FollowCount("ico_conditions_vpolosat_60x60", levelData.onDestroyedVPolosatCollectedCountChange,
              levelData.currentDestroyedVPolosatCount);
}

void BombConditionItem::Load(LevelData& levelData) {
  BaseConditionItem::Load(levelData);
  FollowCount("ico_conditions_bomb_60x60", levelData.onDestroyedBombCollectedCountChange,
              levelData.currentDestroyedBombCount);
}

void ColorBombConditionItem::Load(LevelData& levelData) {
  BaseConditionItem::Load(levelData);
  FollowCount("ico_conditions_colorbomb_60x60", levelData.onDestroyedColorBombsCollectedCountChange,
              levelData.currentDestroyedColorBombCount);
}

// ---- The factory

namespace {

// One counter for each kind the goal counts, looked up in the kinds' catalog.
template <class Item, class Kinds>
ConditionItemList OnePerKind(const BaseLevelCondition& condition) {
  ConditionItemList items;
  // Counts of 10 for kind 1 and 5 for kind 3 give two counters with those totals, in the order of
  // `counts`. A goal with no counts gives an empty list. The catalog's `instance` has to exist by
  // now.
  for (const auto& [kind, count] : condition.counts) {
    items.push_back(std::make_shared<Item>(Kinds::instance->GetItem(kind), count));
  }
  return items;
}

}  // namespace

ConditionItemList ConditionItemFactory::CreateItems(const BaseLevelCondition& condition) {
  // The lambda is generic because each case passes a shared_ptr to a different subclass, which
  // becomes a pointer to the base inside the list.
  const auto one = [](auto item) { return ConditionItemList{std::move(item)}; };
  switch (condition.type) {
    case LevelConditionType::GUIDE: return OnePerKind<GuideConditionItem, GemLibrary>(condition);
    case LevelConditionType::COLOR: return OnePerKind<ColorConditionItem, ColorLibrary>(condition);
    case LevelConditionType::COLOR_BIRD: return OnePerKind<ColorBirdConditionItem, ColorLibrary>(condition);
    case LevelConditionType::SHELL: return one(std::make_shared<ShellConditionItem>());
    case LevelConditionType::BIRD: return one(std::make_shared<BirdConditionItem>());
    case LevelConditionType::TIMER_BOMB: return one(std::make_shared<TimerBombConditionItem>());
    case LevelConditionType::GOOD: return one(std::make_shared<GoodMechanicsConditionItem>());
    case LevelConditionType::BAD: return one(std::make_shared<BadMechanicsConditionItem>());
    case LevelConditionType::MOUSE: return one(std::make_shared<MouseMechanicsConditionItem>());
    case LevelConditionType::IVY: return one(std::make_shared<IvyMechanicsConditionItem>());
    case LevelConditionType::NUT: return one(std::make_shared<NutMechanicsConditionItem>());
    // From here on the total comes from the goal's own `value`; the single counters above ask the
    // level for theirs when they load.
    case LevelConditionType::BUBBLE: return one(std::make_shared<BubbleConditionItem>(condition.value));
    case LevelConditionType::RAVEL: return one(std::make_shared<RavelConditionItem>(condition.value));
    case LevelConditionType::PEARL: return one(std::make_shared<PearlConditionItem>(condition.value));
    case LevelConditionType::H_POLOSAT: return one(std::make_shared<HPolosatConditionItem>(condition.value));
    case LevelConditionType::V_POLOSAT: return one(std::make_shared<VPolosatConditionItem>(condition.value));
    case LevelConditionType::BOMB: return one(std::make_shared<BombConditionItem>(condition.value));
    case LevelConditionType::COLOR_BOMB: return one(std::make_shared<ColorBombConditionItem>(condition.value));
    default: return {};
  }
}
