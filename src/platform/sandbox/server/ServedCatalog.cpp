#include "platform/sandbox/server/ServedCatalog.h"

#include "base/Bundle.h"
#include "base/Digest.h"
#include "base/Error.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Service.h"
#include "platform/Environment.h"

namespace {

constexpr const char* kFile = "Library_and.orvex3d";
constexpr const char* kCatalogs = "LibraryAsset";

// The packaged bundle with the events' dates. It touches nothing shared, so it may run on any thread.
std::string PackDated(const std::string& packaged, ServedCatalog::EventDates dates) {
  Bundle bundle = Bundle::Open(packaged, kFile);
  const auto text = bundle.Read(kCatalogs);
  if (!text) throw Error("The packaged {} has no \"{}\"", kFile, kCatalogs);
  Json dated = Json::Parse(*text);
  if (dated.Path("integration/items").IsArray()) {
    for (Json& event : dated.Edit("integration").Edit("items").items()) {
      event.Set("dateStart", dates.start);
      event.Set("dateFinish", dates.finish);
    }
  }
  bundle.assets[kCatalogs] = dated.Compact();
  return bundle.Pack();
}

}  // namespace

const std::string& ServedCatalog::packaged() {
  if (!bytes) bytes = Files::Read(Service<Environment>().packagedFolder / kFile);
  return *bytes;
}

const Json& ServedCatalog::catalogs() {
  if (parsed.exists()) return parsed;
  const auto text = Bundle::Open(packaged(), kFile).Read(kCatalogs);
  if (!text) throw Error("The packaged {} has no \"{}\"", kFile, kCatalogs);
  parsed = Json::Parse(*text);
  return parsed;
}

std::string ServedCatalog::FileName(EventDates dates) {
  // The game reads a positive 32-bit number, and keeps 0 for the packaged copy.
  constexpr std::uint32_t kVersions = 999'999'999;
  return fmt::format("Library_{}.orvex3d", 1 + Crc32(packaged() + std::to_string(dates.start)) % kVersions);
}

void ServedCatalog::Prepare(EventDates dates) {
  try {
    Packed(dates);
  } catch (const std::exception& error) {
    Log::Warning("The sandbox cannot prepare the catalog's download: {}", error.what());
  }
}

std::shared_future<std::string> ServedCatalog::Packed(EventDates dates) {
  std::shared_future<std::string>& download = downloads[{dates.start, dates.finish}];
  if (!download.valid()) download = std::async(std::launch::async, PackDated, packaged(), dates).share();
  return download;
}

const Json::Items& ServedCatalog::Items(const std::string& catalog) {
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
