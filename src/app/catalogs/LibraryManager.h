#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

class LocalizationLibrary;
struct LibraryAsset;

// Owns the working copy of the catalog bundle: makes it from the packaged one, loads it, and replaces it when the game
// server names another. The catalogs and the texts change all together or not at all. One for the run.
class LibraryManager : public Component {
public:
  static inline Ref<LibraryManager> instance;

  // The first load. `onFailure` runs in place of the callback if not even the packaged bundle can be loaded.
  void CreateLibrary(Action callback, Action onFailure);
  // Installs the bundle at that address unless its version is the one in use. The callback runs once, whatever happens.
  void UpdateLibrary(const std::string& libraryURL, Action callback);

  std::shared_ptr<LibraryAsset> library;
  std::shared_ptr<LocalizationLibrary> localization;

protected:
  void OnFirstFrame() override { instance = this; }

private:
  bool LoadLibrary();
  bool CopyFromStreamingAssets();
  Task Update(std::string libraryURL, int version, Action callback);

  // Puts a bundle's catalogs and texts into use, or throws and changes nothing.
  void InitLibrary(const std::string& bytes, const std::string& origin);
};

// A count of catalogs, on a node that is made on first use.
class LibraryLoader : public Component {
public:
  static LibraryLoader& Instance();

  int LibrariesCount = 0;
};
