#include "platform/sandbox/server/ServedCatalog.h"

#include "base/Bundle.h"
#include "base/Digest.h"
#include "base/Error.h"
#include "base/Files.h"
#include "base/Service.h"
#include "platform/Environment.h"

namespace {

constexpr const char* kFile = "Library_and.orvex3d";
constexpr const char* kCatalogs = "LibraryAsset";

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

std::function<std::string()> ServedCatalog::Packing(EventDates dates) {
  return [packaged = packaged(), dates] {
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
  };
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
