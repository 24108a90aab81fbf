/*
 * Keeps the best result of each level and derives the star counts, the last passed level, the
 * current level and the zone from it. Load takes rows by position, merges them through KeepBest
 * and works the progress out anew, while LoadFromSave trusts the progress as it was stored.
 * AddCompletionResult records a finished game and moves the current level on. Stars are not saved
 * but counted again from the catalog, so a lookup that finds no level must leave a usable default.
 */
#include "player/profile/LevelStatisticsData.h"

#include "app/downloads/BundleLibrary.h"
#include "level/catalogs/LevelLibrary.h"
#include "level/catalogs/UnderConstruction.h"
#include "level/catalogs/ZoneLibrary.h"
#include "player/profile/SaveValues.h"

namespace {

constexpr int kBonusTypeId = 3;

// The profile is also loaded and saved when the catalogs could not be.
LevelPtr LevelById(int id) { return LevelLibrary::instance ? LevelLibrary::instance->GetItem(id) : nullptr; }

LevelPtr UsualLevelAt(int dot) {
  return LevelLibrary::instance ? LevelLibrary::instance->FindLevel(LevelLibItem::TYPE_USUAL, dot) : nullptr;
}

}  // namespace

CompletedLevelStatisticsStruct CompletedLevelStatisticsStruct::CreateNew(int level, int score) {
  const LevelPtr record = LevelById(level);
  CompletedLevelStatisticsStruct result{.level = level, .bestScore = score, .type = record ? record->typeID() : 0};
  result.UpdateBestStarCount();
  return result;
}

void CompletedLevelStatisticsStruct::AddCompletionResult(int score) {
  bestScore = std::max(bestScore, score);
  UpdateBestStarCount();
}

void CompletedLevelStatisticsStruct::UpdateBestStarCount() {
  // A level that the catalog lacks keeps the star count it has.
  if (const LevelPtr record = LevelById(level)) bestStarCount = record->GetCompleteStarsCount(bestScore);
}

// Position "0" is the level, "1" the best score and "2" the type. A missing part becomes 0, and
// LevelStatisticsData::Load drops a row whose level or score is 0.
void CompletedLevelStatisticsStruct::Load(const Json& source) {
  level = SaveValues::IntOr(source.Path("0"), 0);
  bestScore = SaveValues::IntOr(source.Path("1"), 0);
  type = SaveValues::IntOr(source.Path("2"), 0);
  UpdateBestStarCount();
}

bool CompletedLevelStatisticsStruct::LoadFromSave(const Json& source) {
  level = source["level"].IntOr(0);
  bestScore = source["bestScore"].IntOr(0);
  type = source["type"].IntOr(0);
  UpdateBestStarCount();
  // False tells the caller to leave out a level that the catalog does not know.
  return LevelById(level) != nullptr;
}

Json CompletedLevelStatisticsStruct::ToJson() const {
  return Json::Object({{"level", level}, {"bestScore", bestScore}, {"type", type}});
}

int LevelStatisticsData::currentZoneID() const {
  const LevelPtr level = LevelById(currentLevel);
  const auto bundle =
      level && BundleLibrary::instance ? BundleLibrary::instance->GetItemByZone(level->globalMapID) : nullptr;
  // Without a catalog, a known level or a bundle for its zone, the answer is the first zone.
  return bundle ? bundle->zoneID : kFirstZone;
}

int LevelStatisticsData::GetTotalStarCount() const {
  int stars = 0;
  for (const auto& [id, result] : dict) {
    const LevelPtr level = LevelById(id);
    // Levels of other types, and those the catalog lacks, do not count towards the total.
    if (level && (level->isUsualType() || level->isBonusType())) stars += result->bestStarCount;
  }
  return stars;
}

int LevelStatisticsData::GetZoneStarCount(const ZoneLibItem& zone) const {
  int stars = 0;
  for (const int id : zone.levels) {
    if (const auto* result = GetStatistics(id)) stars += result->bestStarCount;
  }
  return stars;
}

void LevelStatisticsData::AddCompletionResult(const LevelLibItem& level, int score) {
  // Queues the record that KeepBest answers, which has the best score and not necessarily this
  // one: 700 points on a level with a best of 900 queue 900.
  levelsForSynchronize.push_back(KeepBest(CompletedLevelStatisticsStruct::CreateNew(level.id, score)));
  // Replaying an earlier level moves nothing. Passing the current one at dot 12 leads to the usual
  // level at dot 13; if there is none, the current level stays.
  if (level.id != currentLevel) return;
  lastPassedLevel = level.id;
  if (const LevelPtr next = UsualLevelAt(level.dotID + 1)) currentLevel = next->id;
}

LevelStatisticsData::ResultPtr LevelStatisticsData::KeepBest(const CompletedLevelStatisticsStruct& result) {
  // A level has one record, and a repeated result can only raise its score, so duplicate rows
  // merge in any order.
  if (const ResultPtr known = dict.GetValue(result.level)) {
    known->AddCompletionResult(result.bestScore);
  } else {
    dict.Set(result.level, std::make_shared<CompletedLevelStatisticsStruct>(result));
  }
  return dict.GetValue(result.level);
}

void LevelStatisticsData::Load(const Json& source) {
  if (!source.IsArray()) return;
  const LevelPtr cutOff = UnderConstruction::FirstLevel();
  for (const Json& entry : source.items()) {
    CompletedLevelStatisticsStruct result;
    result.Load(entry);
    // With a cut-off at id 200, a row for level 201 is dropped unless its type is bonus. Without a
    // cut-off no row is dropped on this ground.
    const bool underConstruction = cutOff && result.type != kBonusTypeId && result.level > cutOff->id;
    if (result.level != 0 && result.bestScore != 0 && !underConstruction) KeepBest(result);
  }
  LoadLastPassedAndCurrentLevels();
}

// Looks for the passed usual level with the highest dot. Results at dots 1, 2 and 3 make 3 the
// last passed and 4 the current level, or 3 again if no level follows. With no result the last
// passed level is 0 and the current one is the first.
void LevelStatisticsData::LoadLastPassedAndCurrentLevels() {
  LevelPtr furthest;
  for (const auto& [id, result] : dict) {
    const LevelPtr level = LevelById(id);
    if (!level || !level->isUsualType() || (furthest && level->dotID <= furthest->dotID)) continue;
    // Load lets no score of 0 into `dict`, but LoadFromSave does.
    if (result->bestScore == 0) break;
    furthest = level;
  }
  lastPassedLevel = furthest ? furthest->id : 0;
  currentLevel = kFirstLevel;
  if (!furthest) return;
  const LevelPtr next = UsualLevelAt(furthest->dotID + 1);
  currentLevel = (next ? next : furthest)->id;
}

void LevelStatisticsData::LoadFromSave(const Json& source) {
  currentLevel = source["currentLevel"].IntOr(0);
  lastPassedLevel = source["lastPassedLevel"].IntOr(0);
  for (const auto& [id, saved] : SaveValues::MembersOf(source["level"])) {
    const auto result = std::make_shared<CompletedLevelStatisticsStruct>();
    // The key comes from the member's name, the id as text that ToJson writes, so "12" becomes 12.
    if (result->LoadFromSave(saved)) dict.Set(Json(id).AsInt(), result);
  }
}

int LevelStatisticsData::CurrentZoneId() const {
  const int zone = currentZoneID();
  return zone == 0 ? kFirstZone : zone;
}

Json LevelStatisticsData::ToJson() const {
  Json json = Json::Object();
  for (const auto& [id, result] : dict) json.Set(std::to_string(id), result->ToJson());
  return json;
}

std::string LevelStatisticsData::ToAuthorizeJson() const {
  Json json = Json::Array();
  for (const auto& [id, result] : dict) {
    // The same results as in ToJson, but as an array and under other names: "id" and "point" stand
    // for "level" and "bestScore".
    json.Push(Json::Object({{"id", result->level}, {"point", result->bestScore}, {"type", result->type}}));
  }
  return json.Compact();
}
