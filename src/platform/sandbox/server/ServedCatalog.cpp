/*
 * Turns the packaged bundle into parsed catalogs, which the lookups read, and into one repacked
 * download for each pair of event dates. Both jobs run through std::async and leave shared
 * futures, so a job is started once and its result or exception kept. The bytes, futures and map
 * have no lock, so the methods must be called from one thread.
 */
#include "platform/sandbox/server/ServedCatalog.h"

#include "base/Bundle.h"
#include "base/Digest.h"
#include "base/Error.h"
#include "base/Files.h"
#include "base/Log.h"

namespace {

constexpr const char* kFile = "Library_and.orvex3d";
constexpr const char* kCatalogs = "LibraryAsset";

// The functions here touch nothing shared, so they may run on any thread.

std::string CatalogsText(const Bundle& bundle) {
  auto text = bundle.Read(kCatalogs);
  if (!text) throw Error("The packaged {} has no \"{}\"", kFile, kCatalogs);
  return std::move(*text);
}

Json ReadCatalogs(const std::string& packaged) { return Json::Parse(CatalogsText(Bundle::Open(packaged, kFile))); }

// The packaged bundle with the events' dates.
std::string PackDated(const std::string& packaged, ServedCatalog::EventDates dates) {
  Bundle bundle = Bundle::Open(packaged, kFile);
  Json dated = Json::Parse(CatalogsText(bundle));
  if (dated.Path("integration/items").IsArray()) {
    for (Json& event : dated.Edit("integration").Edit("items").items()) {
      event.Set("dateStart", dates.start);
      event.Set("dateFinish", dates.finish);
    }
  }
  // Only this asset changes; the rest is packed as it was opened.
  bundle.assets[kCatalogs] = dated.Compact();
  return bundle.Pack();
}

}  // namespace

const std::string& ServedCatalog::packaged() {
  if (!bytes) bytes = Files::Read(folder / kFile);
  return *bytes;
}

void ServedCatalog::StartReading() {
  // packaged() runs on the caller's thread, and std::async copies the string, so the worker never
  // touches `bytes`.
  if (!parsed.valid()) parsed = std::async(std::launch::async, ReadCatalogs, packaged()).share();
}

const Json& ServedCatalog::catalogs() {
  StartReading();
  // Waits for the parse, and rethrows its exception on every call if it failed.
  return parsed.get();
}

std::string ServedCatalog::FileName(EventDates dates) {
  // The game reads a positive 32-bit number, and keeps 0 for the packaged copy.
  constexpr std::uint32_t kVersions = 999'999'999;
  // The remainder is at most 999,999,998, so adding 1 gives 1 to 999,999,999. A checksum of
  // 2,000,000,000 leaves 2 and names "Library_3.orvex3d".
  return fmt::format("Library_{}.orvex3d", 1 + Crc32(packaged() + std::to_string(dates.start)) % kVersions);
}

void ServedCatalog::Prepare(EventDates dates) {
  try {
    StartReading();
    Packed(dates);
  } catch (const std::exception& error) {
    // Exceptions from the worker threads do not come here: they wait in the futures until get().
    Log::Warning("The sandbox cannot prepare the catalog's download: {}", error.what());
  }
}

std::shared_future<std::string> ServedCatalog::Packed(EventDates dates) {
  std::shared_future<std::string>& download = downloads[{dates.start, dates.finish}];
  if (!download.valid()) download = std::async(std::launch::async, PackDated, packaged(), dates).share();
  return download;
}

const Json::Items& ServedCatalog::Items(const std::string& catalog) {
  // Static, because the caller receives a reference.
  static const Json::Items kNone;
  const Json& items = catalogs().Path(catalog + "/items");
  return items.IsArray() ? items.items() : kNone;
}

Json ServedCatalog::Item(const std::string& catalog, int id) {
  for (const Json& item : Items(catalog)) {
    if (item["id"] == id) return item;
  }
  return {};
}
