#include "pack/Pack.h"
#include "pack/levels/Levels.h"

Bundle Pack::BuildLibrary(const Files::Path& content, const Texts& texts) {
  Json catalogs = Json::Object();
  for (const Files::Path& file : Files::List(content / "catalogs", ".json")) {
    catalogs.Set(file.stem().string(), Files::ReadJson(file));
  }
  AddLevels(catalogs, content);

  Bundle library;
  library.assets["LibraryAsset"] = catalogs.Compact();
  for (const auto& [language, entries] : texts) {
    library.assets["LocalizationLibrary_" + language] = Json::Object({entries.begin(), entries.end()}).Compact();
  }
  return library;
}
