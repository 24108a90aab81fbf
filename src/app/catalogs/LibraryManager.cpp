/*
 * Brings the catalogs and texts into use from one of three sources: the working copy on disk, the
 * packaged bundle, or a download. All three pass through InitLibrary, which builds the new objects
 * completely before it replaces the old. A bundle is written to disk after it has loaded, so a
 * damaged download does not overwrite a good working copy. The version setting is stored along
 * with the file and decides whether a later offer is downloaded.
 */
#include "app/catalogs/LibraryManager.h"

#include "app/Main.h"
#include "app/catalogs/LibraryAsset.h"
#include "app/downloads/Web.h"
#include "app/settings/SettingsManager.h"
#include "app/texts/LocalizationLibrary.h"
#include "base/Bundle.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/templates/Fields.h"

REGISTER_COMPONENT(LibraryManager);

namespace {

constexpr auto kVersionSetting = SettingsManager::SETTINGS::libraryVersion;

Files::Path WorkingCopy() { return Service<Environment>().dataFolder / "Library/Library.orvex3d"; }
Files::Path PackagedCopy() { return Service<Environment>().packagedFolder / "Library_and.orvex3d"; }

// The digits between an underscore and the ending, as in "lib_12.orvex3d"; 0 if there are none.
int VersionOf(std::string_view url) {
  constexpr std::string_view kEnding = "orvex3d";
  // The search starts at 1 so that a character always precedes the ending. It goes on past a match
  // without a number: in "x.orvex3d/lib_7.orvex3d" the first match leaves "x", the second ends in
  // "_7" and gives 7.
  for (std::size_t ending = url.find(kEnding, 1); ending != url.npos; ending = url.find(kEnding, ending + 1)) {
    // Drops the character before the ending too, normally the dot: "lib_12.orvex3d" leaves
    // "lib_12".
    const std::string_view stem = url.substr(0, ending - 1);
    const std::size_t mark = stem.find_last_not_of("0123456789");
    if (mark != stem.npos && stem[mark] == '_') return Text::Parse<int>(stem.substr(mark + 1)).value_or(0);
  }
  return 0;
}

Json ReadAsset(const Bundle& bundle, const std::string& name) {
  const auto text = bundle.Read(name);
  if (!text) throw Error("The bundle has no \"{}\"", name);
  return Json::Parse(*text);
}

// If the disk refuses, the catalogs that are in use still serve for this run.
void StoreWorkingCopy(const std::string& bytes, int version) try {
  // The file goes first. If writing it throws, the setting keeps the old version, and the next
  // offer of the new one is downloaded again.
  Files::Write(WorkingCopy(), bytes);
  SettingsManager::SetSettingValue(kVersionSetting, std::to_string(version));
} catch (const Error& error) {
  Log::Error("{}", error.what());
}

}  // namespace

// The packaged bundle is tried when the working copy is absent or damaged, since the second
// operand runs only if the first is false.
void LibraryManager::CreateLibrary(Action callback, Action onFailure) {
  // The loading screen gets a frame to show itself first.
  AfterFrames(1, [=, this] { Call(LoadLibrary() || CopyFromStreamingAssets() ? callback : onFailure); });
}

// A missing file is normal on a first run and gives false without a warning; a damaged one is
// logged and also gives false.
bool LibraryManager::LoadLibrary() try {
  const auto bytes = Files::TryRead(WorkingCopy());
  if (bytes) InitLibrary(*bytes, WorkingCopy());
  return bytes.has_value();
} catch (const std::exception& error) {
  Log::Warning("The catalogs are damaged, and the packaged ones take their place: {}", error.what());
  return false;
}

bool LibraryManager::CopyFromStreamingAssets() try {
  const std::string bytes = Files::Read(PackagedCopy());
  InitLibrary(bytes, PackagedCopy());
  // Version 0 marks the packaged bundle, so any address with a nonzero version replaces it, while
  // one without a number counts as equal and is skipped.
  StoreWorkingCopy(bytes, 0);
  Log::Info("Create bundle.");
  return true;
} catch (const std::exception& error) {
  Log::Error("The packaged catalogs cannot be loaded: {}", error.what());
  return false;
}

void LibraryManager::InitLibrary(const std::string& bytes, const std::string& origin) {
  const Bundle bundle = Bundle::Open(bytes, origin);
  std::string texts = "LocalizationLibrary_" + Main::GetApplicationSystemLanguage();
  // A language without texts of its own gets the Russian ones; if those are missing too, ReadAsset
  // throws.
  if (!bundle.Has(texts)) texts = "LocalizationLibrary_ru";
  auto newTexts = FromJson<std::shared_ptr<LocalizationLibrary>>(ReadAsset(bundle, texts));
  // The last step that can throw. The member is assigned after construction succeeds, and the
  // texts wait in a local until then, so a failure leaves both old objects in place.
  library = std::make_shared<LibraryAsset>(ReadAsset(bundle, "LibraryAsset"));

  // Nothing can fail from here on.
  localization = std::move(newTexts);
  library->Publish();
  localization->Init();
}

void LibraryManager::UpdateLibrary(const std::string& libraryURL, Action callback) {
  const int offered = VersionOf(libraryURL);
  const int current = Text::Parse<int>(SettingsManager::GetSettingValue(kVersionSetting)).value_or(0);
  Log::Info("Library url: {}", libraryURL);
  Log::Info("Current version: {}", current);
  Log::Info("New version: {}", offered);
  // A lower version is installed too: that is how the server takes an update back.
  if (offered == current) return Call(callback);
  Run(Update(libraryURL, offered, std::move(callback)));
}

// The parameters are taken by value because the coroutine outlives the call: references to the
// caller's text could dangle after the wait.
Task LibraryManager::Update(std::string libraryURL, int version, Action callback) {
  Log::Info("Library update. New version: {}", version);
  try {
    HttpResponse response;
    co_await Web::Fetch({libraryURL}, response);
    // A failed transfer arrives as text in the response; throwing it sends it down the same path
    // as a damaged bundle.
    if (!response.error.empty()) throw Error("{}", response.error);
    InitLibrary(response.body, libraryURL);
    StoreWorkingCopy(response.body, version);
  } catch (const std::exception& error) {
    Log::Warning("The library update failed: {}", error.what());
  }
  // Stands outside the try block, so success and failure both reach it. After a failed load the
  // old catalogs remain in use.
  Call(callback);
}

// The reference is tested on each call, and a node is made whenever it is empty.
LibraryLoader& LibraryLoader::Instance() {
  static Ref<LibraryLoader> loader;
  if (!loader) loader = Node::Create("LibraryLoader").Add<LibraryLoader>();
  return *loader;
}
