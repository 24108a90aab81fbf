/*
 * Fetches bundles through the download cache. Those with animations are mounted as resources and
 * kept under address and version, so that a later request can find them without a download. Zone
 * maps are only fetched, and the zone's number is written to a file. A failed animation request
 * still reaches its callback, with an empty asset, while a failed map download throws to the
 * caller.
 */
#include "app/downloads/DLCManager.h"

#include "app/downloads/BundleLibrary.h"
#include "app/downloads/DownloadCache.h"
#include "app/io/FileManager.h"
#include "app/scenes/SceneManager.h"
#include "base/Bundle.h"
#include "base/Log.h"
#include "base/Service.h"
#include "base/Text.h"
#include "engine/resources/Resources.h"

namespace {

constexpr int kFirstZone = 2;

std::string KeyOf(const std::string& url, int version) { return url + std::to_string(version); }

// An animation lies in a bundle as a plain file, or as the set of clips of that name.
DLCManager::Asset FindAnimation(const Bundle& bundle, const std::string& name) {
  // If a bundle holds both, the plain file wins.
  const DLCManager::Asset file = bundle.Read(name + ".bytes");
  return file ? file : bundle.Read("clips/" + name + ".json");
}

}  // namespace

// The parameters are taken by value, so they live on in the coroutine while it waits; references
// could dangle by then.
Task DLCManager::DownloadAssetBundle(std::string url, int version, std::string name,
                                     std::function<void(Asset)> callback) {
  SceneManager::instance->ShowSplash();
  // A name with an excluded part is fetched again even if its bundle is already mounted.
  if (GetAssetBundle(url, version) && !EntryBundle(name, excludedSpritePrefix)) {
    Log::Info("Asset bundle already contain key");
  } else {
    const auto requireAsset = [&](const Bundle& bundle) {
      if (!FindAnimation(bundle, name)) throw Error("{} does not hold \"{}\"", url, name);
    };
    try {
      std::shared_ptr<const Bundle> downloaded;
      co_await DownloadCache::Load({.url = url, .version = version, .check = requireAsset}, downloaded);
      Register(url, version, downloaded);
      Log::Info("request.asset name: {}", name);
    } catch (const Error& error) {
      // The failure is only logged, because the lookup below decides the outcome: a bundle mounted
      // earlier under this key can still supply the animation.
      Log::Warning("LOAD CACHE WARNING: {}", error.what());
    }
  }

  co_await NextFrame();
  const auto bundle = GetAssetBundle(url, version);
  Asset asset = bundle ? FindAnimation(*bundle, name) : std::nullopt;
  if (!asset) {
    hasErrorDownloadBundle = true;
    SceneManager::instance->ShowTales();
  }
  Call(callback, std::move(asset));
}

void DLCManager::Register(const std::string& url, int version, std::shared_ptr<const Bundle> bundle) {
  // An older bundle under the same key is unmounted first; once its entry was overwritten, nothing
  // here could unmount it.
  UnloadAssetBundle(url, version, true);
  // Mounting comes before the next line moves the pointer away.
  Service<Resources>().Mount(bundle);
  assetBundleRefs[KeyOf(url, version)] = {url, version, std::move(bundle)};
}

// What was made from a bundle shares its pictures, so it stays whole for as long as it lives, whatever is asked here.
void DLCManager::UnloadAssetBundle(const std::string& url, int version, bool) {
  // Extracting takes the entry out of the map but keeps its bundle alive until it is unmounted.
  if (const auto entry = assetBundleRefs.extract(KeyOf(url, version))) {
    Service<Resources>().Unmount(entry.mapped().assetBundle);
  }
}

void DLCManager::UnloadAllAssets() {
  // The map is already empty while the bundles are unmounted, and the loop walks the old contents.
  for (const auto& [key, reference] : std::exchange(assetBundleRefs, {})) {
    Service<Resources>().Unmount(reference.assetBundle);
  }
}

bool DLCManager::IsSwfAvailableInBundles(const std::string& animName) {
  return std::ranges::any_of(assetBundleRefs, [&](const auto& entry) {
    return FindAnimation(*entry.second.assetBundle, animName).has_value();
  });
}

std::shared_ptr<const Bundle> DLCManager::GetAssetBundle(const std::string& url, int version) {
  const auto entry = assetBundleRefs.find(KeyOf(url, version));
  return entry == assetBundleRefs.end() ? nullptr : entry->second.assetBundle;
}

bool DLCManager::EntryBundle(const std::string& bundleItemName, const std::vector<std::string>& excludedPrefix) {
  // The part counts anywhere in the name, not just at its beginning.
  return std::ranges::any_of(excludedPrefix,
                             [&](const std::string& part) { return Text::Contains(bundleItemName, part); });
}

Task DLCManager::LoadDLC(std::shared_ptr<const BundleLibItem> bundle, std::function<void(float)> OnProgress) {
  // The text must be a decimal number that fits 32 bits; anything else throws before progress is
  // reported or a download begins.
  const auto crc = Text::Parse<std::uint32_t>(bundle->crc);
  if (!crc) throw Error("\"{}\" is not a CRC", bundle->crc);
  Call(OnProgress, 0.f);
  std::shared_ptr<const Bundle> downloaded;
  co_await DownloadCache::Load({.url = bundle->url, .crc = crc}, downloaded);
  Call(OnProgress, 1.f);
  // This is reached only if the download did not throw, so a failed one leaves the last zone as it
  // was.
  WriteLastLoadedDLC(bundle->zoneID);
}

std::string DLCManager::GetFilePath() { return FileManager::GetPersistentDataPath() + "/UserData/BundleData"; }

int DLCManager::GetLastLoadedDLC() {
  // The first call creates the file with zone 2, which is also the answer when its text is not a
  // number.
  if (!FileManager::GetFileExists(GetFilePath())) WriteLastLoadedDLC(kFirstZone);
  return Text::Parse<int>(FileManager::GetFileContents(GetFilePath())).value_or(kFirstZone);
}

void DLCManager::WriteLastLoadedDLC(int index) {
  if (!FileManager::GetFileExists(GetFilePath())) FileManager::CreateFile(GetFilePath());
  FileManager::SetFileContents(GetFilePath(), std::to_string(index));
}
