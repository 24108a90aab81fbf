#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "base/Json.h"

// The packaged catalogs, as the sandbox's server knows them and offers them for download. They are read on first use.
class ServedCatalog {
public:
  // When the event zones run, in UTC seconds.
  struct EventDates {
    std::int64_t start = 0, finish = 0;
  };

  // The name of the download. Its version changes with the content and with the dates.
  std::string FileName(EventDates dates);
  // The download's bytes, worked out by a job of their own, which needs nothing of this object and may run on
  // another thread.
  std::function<std::string()> Packing(EventDates dates);
  std::string Pack(EventDates dates) { return Packing(dates)(); }

  const Json::Items& Items(const std::string& catalog);
  // Absent for an id that the catalog lacks.
  Json Item(const std::string& catalog, int id);
  int Control(const std::string& name) { return catalogs().Path("controls/" + name).IntOr(0); }

private:
  const std::string& packaged();
  const Json& catalogs();

  std::optional<std::string> bytes;
  Json parsed;
};
