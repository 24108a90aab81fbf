/*
 * Fills a progress bar while the game starts, and changes the scene when the bar arrives at 1. The
 * first frame starts the version check; once that passes, StartChain queues the steps, which hand
 * over to one another through ChainComplete, some only from a later callback. Steps raise the
 * bar's target, and OnFrame moves the bar towards it. The target becomes 1 only when the last
 * step's work has called back, so the scene is not left before. A failed library load stops the
 * chain, and the target stays below 1.
 */
#include "app/start/LoadScene.h"

#include "app/Main.h"
#include "app/catalogs/LibraryManager.h"
#include "app/diagnostics/DebugLogger.h"
#include "app/downloads/DownloadCache.h"
#include "app/native/DeviceInfo.h"
#include "app/scenes/SceneManager.h"
#include "app/settings/SettingsManager.h"
#include "app/start/AppVersionChecker.h"
#include "base/Service.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "platform/Preferences.h"
#include "player/UserData.h"
#include "player/cloud/CloudDelegate.h"
#include "shop/adverts/AdvertisementManager.h"
#include "shop/marketing/AppsFlyerHelper.h"
#include "shop/store/IAPManager.h"
#include "social/facebook/PlatformFB.h"
#include "social/mailbox/MessageUI.h"
#include "social/ok/PlatformOK.h"
#include "social/platforms/PlatformCurrent.h"
#include "social/platforms/PlatformLocal.h"
#include "social/vk/PlatformVK.h"

REGISTER_COMPONENT(LoadScene);
REGISTER_COMPONENT(LoadUI);

namespace {

constexpr float kProgressPerFrame = 0.015f;
constexpr const char* kCacheCleanedKey = "OldCacheCleaned";

}  // namespace

void LoadScene::Fields(FieldList& fields) {
  fields("progress", _progress)("progressLabel", _progressLabel)("progressPanel", _progressPanel);
  fields("failureLabel", failureLabel);
}

void LoadScene::OnCreate() {
  DebugLogger::StartTracking(DebugLogger::LoadZone);
  BaseScene::OnCreate();
  // Reset before the listener is added, so OnProgressChange is not called for it.
  _progress->SetValue(0);
  _progress->onChange.Add(this, &LoadScene::OnProgressChange);

  DebugLogger::StartTracking(DebugLogger::AuthZone);
  // The callbacks are empty because the chain does not wait for these two platforms.
  PlatformVK::Instance().Init([] {});
  PlatformOK::Instance().Init([] {});
}

void LoadScene::OnFirstFrame() {
  // This is already the highest target below 1, so the lower targets of later steps show in the
  // trace but do not move the bar: max(0.9, 0.15) stays 0.9.
  Reach("Start", 0.9f);
  BaseScene::OnFirstFrame();
  Screen::AllowRotation();
  // Stays set until the callback in PostLoad clears it.
  Main::instance->saveBlock = true;
  AppVersionChecker::Check(Bind(this, &LoadScene::StartChain));
}

void LoadScene::OnFrame() {
  // From 0, 66 steps make 0.99 and the 67th makes 1.005, so leaving the scene relies on the slider
  // stopping at exactly 1, the value that OnProgressChange tests for.
  if (_progress->value() < _progressValue) _progress->SetValue(_progress->value() + kProgressPerFrame);
  const bool deadEnd = AppVersionChecker::IsAppNeedUpdate() || failureLabel->node().IsActive();
  if (deadEnd && Input::KeyPressed(Key::Back)) Scene::Quit();
}

void LoadScene::OnProgressChange(float value) {
  // The cast cuts the fraction off, so 0.999 still shows as 99%.
  _progressLabel->SetText(fmt::format("{}%", static_cast<int>(value * 100)));
  if (value != 1) return;
  if (SettingsManager::IsSynchronized()) {
    SceneManager::instance->ShowMap();
  } else {
    SceneManager::instance->ShowStart();
  }
}

void LoadScene::Reach(const std::string& step, float target) {
  DebugLogger::StepTracking(DebugLogger::LoadZone, fmt::format("{} {:#}", step, target));
  _progressValue = std::max(_progressValue, target);
}

void LoadScene::StartChain() {
  _progressPanel->SetActive(true);
  for (const auto step :
       {&LoadScene::CreateLibrary, &LoadScene::FBInit, &LoadScene::InitializeAdv, &LoadScene::UserSync,
        &LoadScene::CloudSync, &LoadScene::TryCleanOldCache, &LoadScene::PostLoad}) {
    _callChain.AddChain(Bind(this, step));
  }
  _callChain.Start();
  // Start returns as soon as a step waits for a callback, so this line does not wait for the chain
  // to end.
  AppsFlyerHelper::TryInitialize();
}

void LoadScene::ShowFailure() {
  // A ChainComplete that arrives after this starts nothing.
  _callChain.Stop();
  _progressPanel->SetActive(false);
  failureLabel->node().SetActive(true);
  failureLabel->SetText(RussianOrEnglish("Файлы игры повреждены. Пожалуйста, установите её заново.",
                                         "The game's files are damaged. Please install it again."));
}

void LoadScene::CreateLibrary() {
  Log::Info("START LOAD: start library create");
  Reach("CreateLibrary", 0.15f);
  const auto onLoaded = [this] {
    Log::Info("START LOAD: finish library create");
    _callChain.ChainComplete();
  };
  LibraryManager::instance->CreateLibrary(Bind(this, onLoaded), Bind(this, &LoadScene::ShowFailure));
}

void LoadScene::FBInit() {
  Log::Info("START LOAD: fb init");
  PlatformFB::instance().Init(Bind(this, [this] {
    _progressValue = std::max(_progressValue, 0.2f);  // No trace step of its own.
    DebugLogger::FinishTracking(DebugLogger::AuthZone);
    _callChain.ChainComplete();
  }));
}

void LoadScene::InitializeAdv() {
  AdvertisementManager::Instance().InitAdvertisement();
  _callChain.ChainComplete();
}

void LoadScene::UserSync() {
  Log::Info("START LOAD: start user sync");
  Reach("UserSync", 0.7f);
  if (DeviceInfo::IsNetworkAvailable()) {
    // Serves as both callbacks of Sync, so the chain goes on whichever of them is called; the
    // parameter pack accepts whatever either of them passes.
    const auto onSynced = Bind(this, [this](const auto&...) {
      Main::instance->profileLoaded = true;
      Log::Info("START LOAD: finish user sync");
      MessageUI::GetPresentsCount(Bind(this, [this] { _callChain.ChainComplete(); }));
    });
    return PlatformCurrent::Sync(onSynced, onSynced);
  }
  UserData::instance().Load(Json());
  UserData::instance().Save(false);
  Main::instance->profileLoaded = true;
  Log::Info("START LOAD: finish user sync (internet not available)");
  _callChain.ChainComplete();
}

void LoadScene::CloudSync() {
  UserData& user = UserData::instance();
  user.IsCloudChainInited = true;
  Log::Info("=== isCloudChainInited set to True");
  Reach("CloudSync", 0.8f);
  // For a local player the cloud save is loaded later, in StartPanel::OnPlayClick.
  if (SettingsManager::IsPlatform(PlatformLocal::name) || user.isCloudAuthSynced) return _callChain.ChainComplete();

  // Subscribed before the load begins, so that a finish inside LoadFromCloud is not missed.
  CloudDelegate::OnFinish.Add(this, [this] {
    Log::Info("START LOAD: OnCloudFinishLoadStartScene");
    _callChain.ChainComplete();
  });
  CloudDelegate::instance->LoadFromCloud(user.CloudSaveName());
}

void LoadScene::TryCleanOldCache() {
  Log::Info("START LOAD: TryCleanOldCache");
  Reach("TryCleanOldCache", 0.85f);
  if (Preferences& preferences = Service<Preferences>(); !preferences.Has(kCacheCleanedKey)) {
    if (DownloadCache::Clean()) {
      // Set only after success, so a cache that was in use is tried again on the next run.
      preferences.Set(kCacheCleanedKey, "true");
      Log::Info("Successfully cleaned all caches.");
    } else {
      Log::Info("Can't clean cache. Cache in use.");
    }
  }
  _callChain.ChainComplete();
}

void LoadScene::PostLoad() {
  Log::Info("START LOAD: start post load");
  Reach("PostLoad", 0.9f);
  Main::instance->PostLoad(Bind(this, [this] {
    // With the target at 1, the coming frames fill the bar; its arrival, not the end of the chain,
    // changes the scene.
    Reach("OnPostLoadComplete", 1);
    Main::instance->saveBlock = false;
    IAPManager::Instance().InitializePurchasing();
    _callChain.ChainComplete();
    Log::Info("START LOAD: finish post load");
    DebugLogger::FinishTracking(DebugLogger::LoadZone);
  }));
}

void LoadUI::Fields(FieldList& fields) {
  StartScreen::Fields(fields);
  fields("loadLabel", loadLabel);
}

void LoadUI::OnCreate() {
  StartScreen::OnCreate();
  // Both wordings stand in the code, so the label does not depend on loaded texts.
  loadLabel->SetText(RussianOrEnglish("Загрузка...", "Loading..."));
}
