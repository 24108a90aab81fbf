/*
 * Gathers the JSON catalogs, the levels and the texts of each language into one bundle, each asset
 * as compact JSON.
 */
#include "app/texts/LocalizationLibrary.h"
#include "pack/Pack.h"
#include "pack/levels/Levels.h"

Bundle Pack::BuildLibrary(const Files::Path& content, const Texts& texts) {
  Json catalogs = Json::Object();
  for (const Files::Path& file : Files::List(content / "catalogs", ".json")) {
    catalogs.Set(file.stem().string(), Files::ReadJson(file));
  }
  // Comes after the loop, so that AddLevels is given the catalogs of all the files.
  AddLevels(catalogs, content);

  Bundle library;
  library.assets["LibraryAsset"] = catalogs.Compact();
  for (const auto& [language, entries] : texts) {
    LocalizationLibrary localization;
    for (const auto& [key, text] : entries) localization.dict.Set(key, text);
    library.assets["LocalizationLibrary_" + language] = ToJson(localization).Compact();
  }
  return library;
}
