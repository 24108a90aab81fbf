#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/Task.h"

class Bundle;
struct BundleLibItem;

// Downloads the bundles of zones that are not packaged with the game. While a bundle is registered, its templates,
// clips and sprites can be used like the packaged ones.
class DLCManager {
public:
  using Asset = std::optional<std::string>;  // The stored bytes.

  struct AssetBundleReference {
    std::string url;
    int version = 0;
    std::shared_ptr<const Bundle> assetBundle;
  };

  // Holds the veil up until the scene behind it has built itself and cleared this.
  static inline bool hasErrorDownloadBundle = false;
  // An asset whose name holds one of these is always downloaded again.
  static inline const std::vector<std::string> excludedSpritePrefix{"char_", "levelBG_", "top", "back"};

  // Raises the veil, registers the bundle and calls back once with its animation of that name. If that cannot be had,
  // it switches to the book of tales and calls back with nothing.
  static Task DownloadAssetBundle(std::string url, int version, std::string name, std::function<void(Asset)> callback);
  static void UnloadAssetBundle(const std::string& url, int version, bool unloadAllObjects);
  static void UnloadAllAssets();

  static bool IsSwfAvailableInBundles(const std::string& animName);
  static std::shared_ptr<const Bundle> GetAssetBundle(const std::string& url, int version);
  static bool EntryBundle(const std::string& bundleItemName, const std::vector<std::string>& excludedPrefix);

  // Fetches a bundle into the cache, checks its CRC and notes its zone. Throws if the download fails.
  static Task LoadDLC(std::shared_ptr<const BundleLibItem> bundle, std::function<void(float)> OnProgress);
  static int GetLastLoadedDLC();
  static void WriteLastLoadedDLC(int index);
  static std::string GetFilePath();

private:
  static void Register(const std::string& url, int version, std::shared_ptr<const Bundle> bundle);

  static inline std::map<std::string, AssetBundleReference> assetBundleRefs;
};
