/*
 * Times the two stages of loading the packaged catalogs apart: parsing their text, and building a
 * LibraryAsset from Json that is already parsed. The text is read once, before the timed loop, so
 * that file and bundle access stay out of both figures.
 */
#include "Bench.h"
#include "app/catalogs/LibraryAsset.h"
#include "base/Bundle.h"
#include "base/Error.h"
#include "base/Files.h"
#include "base/Json.h"
#include "platform/Environment.h"

namespace {

std::string PackagedCatalogs() {
  const Files::Path path = Service<Environment>().packagedFolder / "Library_and.orvex3d";
  auto text = Bundle::Open(Files::Read(path), path.string()).Read("LibraryAsset");
  if (!text) throw Error("{} has no catalogs", path.string());
  return std::move(*text);
}

void ParseOfTheCatalogs(benchmark::State& state) {
  BenchDriver driver;
  const std::string text = PackagedCatalogs();
  for ([[maybe_unused]] auto round : state) benchmark::DoNotOptimize(Json::Parse(text));
  // Thousands of bytes, not 1,024s: a text of 2,500,000 bytes shows as 2500.
  state.counters["kilobytes"] = text.size() / 1e3;
}
BENCHMARK(ParseOfTheCatalogs)->Unit(benchmark::kMillisecond);

void ReadingOfTheCatalogs(benchmark::State& state) {
  BenchDriver driver;
  const Json json = Json::Parse(PackagedCatalogs());
  for ([[maybe_unused]] auto round : state) benchmark::DoNotOptimize(LibraryAsset(json));
}
BENCHMARK(ReadingOfTheCatalogs)->Unit(benchmark::kMillisecond);

}  // namespace
