#pragma once

#include <tuple>

#include "app/catalogs/Controls.h"
#include "base/Files.h"
#include "level/catalogs/BoostLibrary.h"
#include "level/catalogs/CellElementLibrary.h"
#include "level/catalogs/ColorLibrary.h"
#include "level/catalogs/GemLibrary.h"
#include "level/catalogs/ZoneLibrary.h"
#include "map/catalogs/MapLibrary.h"
#include "pack/levels/LevelText.h"

namespace Pack {

// Puts the catalogs that a level refers to into use, and the earlier ones back when it goes.
class LevelCatalogs {
public:
  // From the files of content/catalogs.
  explicit LevelCatalogs(const Files::Path& folder);
  LevelCatalogs(const LevelCatalogs&) = delete;
  LevelCatalogs& operator=(const LevelCatalogs&) = delete;

private:
  template <class Library>
  struct Earlier {
    ~Earlier() { Library::instance = instance; }
    std::shared_ptr<Library> instance = Library::instance;
  };

  std::tuple<Earlier<Controls>, Earlier<GemLibrary>, Earlier<ColorLibrary>, Earlier<CellElementLibrary>,
             Earlier<BoostLibrary>, Earlier<ZoneLibrary>, Earlier<MapLibrary>>
      earlier;
};

// Throws, naming the file and the line, if the level could not be played. It needs those catalogs.
void CheckLevel(const LevelText& level);

// Compiles the files of content/levels into the "level" catalog, and lists them in the "zone" catalog.
void AddLevels(Json& catalogs, const Files::Path& content);

}  // namespace Pack
