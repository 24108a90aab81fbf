/*
 * Puts the catalogs of the content folder into use, then reads, checks and sorts the level files
 * and writes them into the catalogs being packed. AddLevels holds a LevelCatalogs for its whole
 * run, since CheckLevel and the zone lookup at the end depend on the libraries it puts into use;
 * the former ones come back on return or on a throw. The sort by id must come before the
 * comparison of pairs, which takes the first level of each pair to be the later one.
 */
#include "pack/levels/Levels.h"

#include <algorithm>

namespace {

template <class Library>
void PutIntoUse(const Files::Path& file) {
  const Json json = Files::ReadJson(file);
  try {
    FromJson<std::shared_ptr<Library>>(json)->Init();
  } catch (const Error& error) {
    throw Error("{}: {}", file.string(), error.what());
  }
}

// The levels are in order of id.
void CheckAgainstEarlier(const LevelText& level, const LevelText& earlier) {
  // After the first check the id of mine is strictly the higher, so a lower dot means the order is
  // broken: id 12 as level 5 fails if id 10 is level 7.
  const LevelLibItem &mine = level.record, &theirs = earlier.record;
  if (mine.id == theirs.id) level.Fail("id", fmt::format("{} has the id {} too", earlier.file(), mine.id));
  // Every event counts its dots from 1.
  if (mine.type != theirs.type || (mine.isAdvType() && mine.globalMapID != theirs.globalMapID)) return;
  if (mine.dotID == theirs.dotID) level.Fail("level", fmt::format("{} is level {} too", earlier.file(), mine.dotID));
  if (mine.dotID < theirs.dotID) {
    level.Fail("id", fmt::format("ids must rise with the levels, but the later {} has a lower one", earlier.file()));
  }
}

// A tale's star total is three times the length of its list, so that holds its usual levels only.
Json LevelIdsOf(const ZoneLibItem& zone, const std::vector<LevelText>& levels) {
  Json ids = Json::Array();
  for (const LevelText& level : levels) {
    const bool isListed = level.record.isUsualType() || zone.type != ZoneLibrary::ZONE_COMMON;
    if (level.record.globalMapID == zone.id && isListed) ids.Push(level.record.id);
  }
  return ids;
}

}  // namespace

// The member that remembers the former libraries is initialised before this body replaces them. If
// one of the files throws, that member is still destroyed and puts them back.
Pack::LevelCatalogs::LevelCatalogs(const Files::Path& folder) {
  PutIntoUse<Controls>(folder / "controls.json");
  PutIntoUse<GemLibrary>(folder / "gem.json");
  PutIntoUse<ColorLibrary>(folder / "color.json");
  PutIntoUse<CellElementLibrary>(folder / "cellElement.json");
  PutIntoUse<BoostLibrary>(folder / "boost.json");
  PutIntoUse<ZoneLibrary>(folder / "zone.json");
  PutIntoUse<MapLibrary>(folder / "map.json");
}

void Pack::AddLevels(Json& catalogs, const Files::Path& content) {
  const LevelCatalogs inUse(content / "catalogs");
  std::vector<LevelText> levels;
  for (const Files::Path& file : Files::List(content / "levels", ".txt")) {
    CheckLevel(levels.emplace_back(Files::Read(file), file.string()));
  }
  // The file name settles equal ids, so a clash is reported against the same file whatever order
  // the files were listed in.
  std::ranges::sort(levels, {}, [](const LevelText& level) { return std::tie(level.record.id, level.file()); });

  Json records = Json::Array();
  for (auto level = levels.begin(); level != levels.end(); ++level) {
    // Neighbours alone would not do, because levels of other types or events may lie between two
    // that clash.
    for (auto earlier = levels.begin(); earlier != level; ++earlier) CheckAgainstEarlier(*level, *earlier);
    records.Push(ToJson(level->record));
  }
  catalogs.Set("level", Json::Object({{"items", std::move(records)}}));
  for (Json& zone : catalogs.Edit("zone").Edit("items").items()) {
    zone.Set("levels", LevelIdsOf(*ZoneLibrary::instance->GetItem(zone["id"].AsInt()), levels));
  }
}
