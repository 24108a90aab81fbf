#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "base/Json.h"

// The packaged catalogs, as the sandbox's server knows them and offers them for download.
class ServedCatalog {
public:
  explicit ServedCatalog(std::filesystem::path packagedFolder) : folder(std::move(packagedFolder)) {}

  // When the event zones run, in UTC seconds.
  struct EventDates {
    std::int64_t start = 0, finish = 0;
  };

  // The name of the download. Its version changes with the content and with the dates.
  std::string FileName(EventDates dates);
  // Starts reading the catalogs, and packing the download of those dates, each on a thread of its own, unless that is
  // under way or done: each takes longer than a frame, and a real server has them ready before anyone asks.
  void Prepare(EventDates dates);
  // The download's bytes, once they are packed.
  std::shared_future<std::string> Packed(EventDates dates);

  const Json::Items& Items(const std::string& catalog);
  // Absent for an id that the catalog lacks.
  Json Item(const std::string& catalog, int id);
  int Control(const std::string& name) { return catalogs().Path("controls/" + name).IntOr(0); }

private:
  const std::string& packaged();
  void StartReading();
  const Json& catalogs();

  const std::filesystem::path folder;
  std::optional<std::string> bytes;
  std::shared_future<Json> parsed;
  std::map<std::pair<std::int64_t, std::int64_t>, std::shared_future<std::string>> downloads;
};
