/*
 * Imports, stores and describes the goals of a level. The constructor offers each import entry to
 * the typed lists, and the list of the matching kind creates the goal and has it read the entry.
 * ForEachList is the one place that fixes the order of the lists for import and listing, while
 * Members keeps its own for storage. Icons depend on the whole level, since some goals get a
 * specific icon only when they are alone of their kind.
 */
#include "level/records/LevelConditions.h"

#include <initializer_list>
#include <utility>

#include "level/catalogs/GemLibrary.h"
#include "level/records/ImportJson.h"
#include "level/records/LevelLibItem.h"
#include "mechanics/goals/PolosatConditions.h"

namespace {

// Visits the lists in the order in which goals are looked up and listed.
template <class Conditions, class Visit>
void ForEachList(Conditions& all, Visit visit) {
  // A list left out here would neither be filled from the import nor appear in allConditions. The
  // lists have different element types, so the visitor must be generic.
  visit(all.guide);
  visit(all.shell);
  visit(all.color);
  visit(all.colorBird);
  visit(all.bird);
  visit(all.timerBomb);
  visit(all.goods);
  visit(all.bads);
  visit(all.mouses);
  visit(all.ivies);
  visit(all.nuts);
  visit(all.bubble);
  visit(all.ravel);
  visit(all.colorbomb);
  visit(all.hpolosat);
  visit(all.vpolosat);
  visit(all.bomb);
  visit(all.pearl);
}

// The icon of the first of these keys that the goal counts.
using KeyIcons = std::initializer_list<std::pair<int, int>>;
// The order of `icons` decides, not that of the goal's counts: a lone rune goal that counts 10 and
// 6 gets icon 28, because 6 is listed before 10. With several goals of the kind, or no listed key,
// the fallback is used.
std::string NumberedIcon(const BaseLevelCondition& goal, bool isOnlyOfItsKind, KeyIcons icons, int fallback) {
  const auto counted =
      std::ranges::find_if(icons, [&](const auto& icon) { return goal.counts.ContainsKey(icon.first); });
  return fmt::format("ico_condition_{}", isOnlyOfItsKind && counted != icons.end() ? counted->second : fallback);
}

}  // namespace

// An empty text stands for 0 and is caught before it is read as a number. Load runs last, so that
// an override can replace the value just read.
void BaseLevelCondition::Import(const Json& source) {
  type = source["type"].AsInt();
  value = source["value"].AsText().empty() ? 0 : source["value"].AsInt();
  Load(source);
}

void BaseLevelCondition::Load(const Json& source) {
  for (const Json& entry : ItemsOrNone(source["collection"])) {
    // Ids and counts are parsed from text, and one that spells no integer becomes 0 instead of
    // failing the import.
    const int id = IntOrZero(entry["id"]);
    const bool countsAsSimple = id == GemLibrary::ID_CLEW || id == GemLibrary::ID_SECONDARY_BOMB;
    counts.Set(countsAsSimple ? GemLibrary::ID_SIMPLE : id, IntOrZero(entry["count"]));
  }
}

void BaseLevelCondition::Members(RecordIO& io) {
  io("collectionLibraryName", collectionLibraryName)("type", type)("value", value)("counts", counts);
}

// A negative value counts as 0, so it cannot reduce the sum: value -1 with counts of 10 and 20
// gives 30, and value 5 gives 35.
int BaseLevelCondition::GetTotalCount() const {
  int total = std::max(value, 0);
  for (const auto& [key, count] : counts) total += count;
  return total;
}

// The level is needed only for rune and colour goals, to see whether this goal is the only one of
// its kind. Colour-bird goals have no case of their own and share the default icon.
std::string BaseLevelCondition::GetSpriteName(const LevelLibItem& levelLibItem) const {
  const LevelConditions& all = levelLibItem.conditions;
  switch (type) {
    case LevelConditionType::GUIDE:
      return NumberedIcon(*this, all.guide.size() == 1, {{11, 26}, {6, 28}, {10, 27}}, 28);
    case LevelConditionType::COLOR:
      return NumberedIcon(*this, all.color.size() == 1, {{1, 16}, {2, 17}, {3, 18}, {4, 19}, {5, 20}, {6, 21}}, 16);
    case LevelConditionType::SHELL: return "ico_condition_29";
    case LevelConditionType::TIMER_BOMB: return "ico_condition_42";
    case LevelConditionType::GOOD: return "ico_condition_49";
    case LevelConditionType::BAD: return "ico_condition_57";
    case LevelConditionType::MOUSE: return "mouse (1)";
    case LevelConditionType::IVY: return "telce";
    case LevelConditionType::NUT: return "ico_nut";
    case LevelConditionType::BUBBLE: return "ico_conditions_wreath_60x60";
    case LevelConditionType::RAVEL: return "ico_conditions_ravel_60x60";
    case LevelConditionType::PEARL: return "ico_condition_pearl";
    case LevelConditionType::H_POLOSAT: return "ico_conditions_hpolosat_60x60";
    case LevelConditionType::V_POLOSAT: return "ico_conditions_vpolosat_60x60";
    case LevelConditionType::BOMB: return "ico_conditions_bomb_60x60";
    case LevelConditionType::COLOR_BOMB: return "ico_conditions_colorbomb_60x60";
    default: return "ico_condition_02";  // The bird.
  }
}

// The catalog's name is set on import and then stored by Members, so a goal read from a record
// gets it from there.
void GuideLevelCondition::Load(const Json& source) {
  collectionLibraryName = "gem";
  BaseLevelCondition::Load(source);
}

void ColorLevelCondition::Load(const Json& source) {
  collectionLibraryName = "color";
  BaseLevelCondition::Load(source);
}

void ColorBirdLevelCondition::Load(const Json& source) {
  collectionLibraryName = "color";
  BaseLevelCondition::Load(source);
}

// The amount comes from the first entry of the collection and replaces the value that Import read.
// Without such a count that value stays.
void RavelLevelCondition::Load(const Json& source) {
  BaseLevelCondition::Load(source);
  if (const Json& count = source.Path("collection/0/count"); count.exists()) value = IntOrZero(count);
}

LevelConditions::LevelConditions(const Json& source) {
  for (const Json& entry : ItemsOrNone(source.Path("condition_list"))) {
    if (!entry.Has("type")) continue;
    // Each list compares the entry's type with its own kind, so type 3 passes the rune and shell
    // lists and creates a colour goal. A type that no list has is dropped silently. The goal is
    // filled while still mutable, since the list holds it as const.
    ForEachList(*this, [&]<class Goal>(List<Goal>& list) {
      if (entry["type"].AsInt() != Goal::kKind) return;
      auto goal = std::make_shared<Goal>();
      goal->Import(entry);
      list.push_back(std::move(goal));
    });
  }
}

// The stored order differs from the order of look-up: the pearls come third.
void LevelConditions::Members(RecordIO& io) {
  // A new list has to be added here as well as in ForEachList, or it would be imported but not
  // stored.
  io("guide", guide)("shell", shell)("pearl", pearl)("color", color)("colorBird", colorBird)("bird", bird);
  io("timerBomb", timerBomb)("mouses", mouses)("ivies", ivies)("goods", goods)("bads", bads)("nuts", nuts);
  io("bubble", bubble)("ravel", ravel)("colorbomb", colorbomb)("hpolosat", hpolosat)("vpolosat", vpolosat);
  io("bomb", bomb);
}

// The result shares ownership of the goals and does not copy them. Within a kind they keep the
// order of the import or record.
std::vector<ConditionPtr> LevelConditions::allConditions() const {
  std::vector<ConditionPtr> all;
  ForEachList(*this, [&](const auto& list) { all.insert(all.end(), list.begin(), list.end()); });
  return all;
}
