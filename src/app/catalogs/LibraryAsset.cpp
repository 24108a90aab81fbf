/*
 * Turns the JSON of a bundle into typed catalogs and the tuning record, in two stages. The
 * constructor reads everything and then indexes the catalogs, and an error at any point leaves it
 * by exception, before anything has been published. Publish is the separate second stage, so a
 * caller can finish its other fallible work before it switches over.
 */
#include "app/catalogs/LibraryAsset.h"

#include "app/catalogs/Controls.h"
#include "app/downloads/BundleLibrary.h"
#include "level/catalogs/BoostLibrary.h"
#include "level/catalogs/CellElementLibrary.h"
#include "level/catalogs/ColorLibrary.h"
#include "level/catalogs/GemLibrary.h"
#include "level/catalogs/GoalLibrary.h"
#include "level/catalogs/LevelLibrary.h"
#include "level/catalogs/LevelQuestLibrary.h"
#include "level/catalogs/ZoneLibrary.h"
#include "map/catalogs/HelpLibrary.h"
#include "map/catalogs/MapLibrary.h"
#include "map/chests/ChestLibrary.h"
#include "map/daily/DailyBonusLibrary.h"
#include "map/events/Integrations.h"
#include "shop/currency/CurrencyLibrary.h"
#include "shop/market/MarketLibrary.h"
#include "shop/offers/TargetLibrary.h"
#include "shop/store/BankLibrary.h"
#include "social/ViralityLibrary.h"

namespace {

// Wraps the whole body in a handler, so that its own complaint and one from deep inside the
// conversion both gain the catalog's name. A bundle without "gem" reports: The catalog "gem": it
// is missing.
template <class Member>
std::shared_ptr<Member> Read(const Json& asset, const char* name) try {
  if (!asset[name].IsObject()) throw Error("it is missing");
  return FromJson<std::shared_ptr<Member>>(asset[name]);
} catch (const Error& error) {
  throw Error("The catalog \"{}\": {}", name, error.what());
}

}  // namespace

// Each name is that of a file in content/catalogs/.
LibraryAsset::LibraryAsset(const Json& json)
    : catalogs{
          Read<BankLibrary>(json, "bank"),
          Read<BoostLibrary>(json, "boost"),
          Read<BundleLibrary>(json, "bundle"),
          Read<CellElementLibrary>(json, "cellElement"),
          Read<ColorLibrary>(json, "color"),
          Read<CurrencyLibrary>(json, "currency"),
          Read<DailyBonusLibrary>(json, "dailyBonus"),
          Read<GemLibrary>(json, "gem"),
          Read<ChestLibrary>(json, "chest"),
          Read<GoalLibrary>(json, "goal"),
          Read<LevelLibrary>(json, "level"),
          Read<LevelQuestLibrary>(json, "levelQuest"),
          Read<MapLibrary>(json, "map"),
          Read<MarketLibrary>(json, "market"),
          Read<ViralityLibrary>(json, "virality"),
          Read<ZoneLibrary>(json, "zone"),
          Read<TargetLibrary>(json, "target"),
          Read<IntegrationLibrary>(json, "integration"),
      },
      controls(Read<Controls>(json, "controls")),
      help(Read<HelpLibrary>(json, "help")),
      version(json["version"].IntOr(0)) {
  // Indexing waits until the whole bundle has been read. The help catalog and the tuning record
  // are not in this list, so they are not indexed. The list's order is also the order of
  // publishing.
  for (const auto& catalog : catalogs) catalog->Index();
}

// The tuning record publishes itself through shared_from_this, which requires that a shared
// pointer already owns it; Read returns it in one.
void LibraryAsset::Publish() const {
  for (const auto& catalog : catalogs) catalog->Publish();
  controls->Init();
}
