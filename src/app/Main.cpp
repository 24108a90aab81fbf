/*
 * Ties the application's life to the game's services: creation readies the device and notification
 * services, each frame looks for the back key, and pause, quit and destruction write the profile
 * unless saveBlock forbids it. The back key is answered by scene, either by closing windows or
 * with a question. The paths that ask share shownQuitConfirm, which is set while a question is
 * open and keeps the key from asking a second one.
 */
#include "app/Main.h"

#include "app/diagnostics/DebugLogger.h"
#include "app/native/DeviceInfo.h"
#include "app/native/DeviceServices.h"
#include "app/notifications/AppNotification.h"
#include "app/notifications/Notification.h"
#include "app/notifications/Omnidesk.h"
#include "app/scenes/SceneManager.h"
#include "app/settings/SettingsManager.h"
#include "app/settings/SharedPrefs.h"
#include "app/texts/LocaleManager.h"
#include "base/Service.h"
#include "board/PlayPanel.h"
#include "board/views/content/ContentHelper.h"
#include "devhud/HUDDelegate.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Fields.h"
#include "levelscene/LevelScene.h"
#include "platform/Device.h"
#include "platform/Environment.h"
#include "platform/GamesService.h"
#include "player/UserData.h"
#include "player/analytics/QVEvents.h"
#include "player/server/Server.h"
#include "shop/marketing/FacebookEventManager.h"
#include "social/friends/FriendsManager.h"
#include "ui/windows/WindowController.h"
#include "ui/windows/WindowsManager.h"

REGISTER_COMPONENT(Main);

namespace {

constexpr int kPreloadedGems = 30;

// Such as "andVK12345".
std::string SupportPlatform() {
  // Without synchronization the social id is left off, which gives "andVK" on that network.
  std::string platform = DeviceInfo::Platform();
  for (const auto& [network, mark] : {std::pair{"fb", "FB"}, {"vk", "VK"}, {"ok", "OK"}}) {
    if (SettingsManager::IsPlatform(network)) platform += mark;
  }
  return SettingsManager::IsSynchronized() ? platform + UserData::instance().socialID : platform;
}

}  // namespace

Main::Main() : server(std::make_shared<QVSAPI::Server>()) {}

void Main::OnCreate() {
  const Environment& environment = Service<Environment>();
  if (environment.development && HUDDelegate::startDevelopmentTools) HUDDelegate::startDevelopmentTools();
  instance = this;
  leaderbordID = environment.Setting("leaderboardId").AsText();
  // Only a first value: GetBalance sets TPsid again before it polls, to the test id in development
  // and to the player's own id otherwise.
  TPsid = environment.Setting("offerWall/testId").AsText();
  TPvic = environment.Setting("offerWall/key").AsText();

  DeviceInfo::Init();
  SharedPrefs::Init();
  Notification::Init();
  Notification::CancelAll();
  AndroidUI::EnableFullScreen();
  Service<Device>().KeepAwake();
  Service<GamesService>().Activate(true);
}

void Main::OnFirstFrame() {
  uploader = node().Add<QVEvents>();
  AppNotification::Init();
  if (!DeviceInfo::IsNetworkAvailable()) return;
  Service<GamesService>().Authenticate([](bool success) { Log::Info("Social {}", success ? "success" : "error"); });
}

void Main::OnFrame() {
  AndroidUI::HideNavigationBar();
  if (Input::KeyPressed(Key::Back) && !shownQuitConfirm) OnBackKey();
}

void Main::OnBackKey() {
  SceneManager& scenes = *SceneManager::instance;
  // The veil takes every touch while it stands: a question asked under it could not be answered.
  if (scenes.IsSwitching() || scenes.splash || scenes.IsStartScene() || scenes.IsLoadScene()) return;
  if (scenes.IsLevelScene()) {
    OnBackInLevel();
  } else if (scenes.IsMapScene()) {
    OnBackOnMap();
  } else {
    Log::Info("CLOSE ALL WINDOW from Main 2");
    WindowsManager::instance->CloseAllOpened();
    scenes.ShowMap();
  }
}

// While the play is still on, the key leads to ShowAbortLevel and shownQuitConfirm stays as it is.
// Only a finished play is held and asked about here.
void Main::OnBackInLevel() {
  if (!PlayPanel::instance) return;
  // Whatever window is open stays under the question, and still has its own way of giving the board back. The
  // leave-level window holds the board itself, however it was opened.
  if (!LevelScene::playDone) return WindowsManager::instance->ShowAbortLevel();
  shownQuitConfirm = true;
  PlayPanel::instance->HoldForQuestion();

  const auto leave = [] {
    Log::Info("CLOSE ALL WINDOW from Main 1");
    // A loss left before its fail window costs what that window would have taken.
    LevelScene::ChargeUnpaidLoss();
    WindowsManager::instance->CloseAllOpened();
    UserData::instance().Save(true);
    SceneManager::instance->ShowMap();
  };
  // The player may yet buy more moves, and needs a board that answers then.
  AskToLeave("window-exit-level", leave, [] {
    // Looked up again when the answer comes, since the panel that was held may be gone by then.
    if (PlayPanel::instance) PlayPanel::instance->ReleaseFromQuestion();
  });
}

void Main::OnBackOnMap() {
  WindowsManager& windows = *WindowsManager::instance;
  // Empty entries go first, because back() is dereferenced right after. While a window is open the
  // key closes the topmost one; only a bare map leads to the question about quitting.
  windows.RemoveNullWindow();
  if (!windows.OpenedWindows().empty()) return windows.OpenedWindows().back()->CloseViaBackButton(false);

  const auto leave = [this] {
    NotificationDelegate::QuitGame();
    Run(Quit());
  };
  // Nothing is held on the map, so a cancel has only the flag to clear, which AskToLeave does
  // itself.
  AskToLeave("window-exit-game", leave, nullptr);
}

void Main::AskToLeave(const std::string& textKey, Action onOk, Action onCancel) {
  // Wraps either answer so that the flag is cleared before the answer's own action runs. Both
  // buttons need it: a flag left set would keep OnFrame from passing on the back key again.
  const auto answered = [this](Action then) {
    return [this, then] {
      shownQuitConfirm = false;
      Call(then);
    };
  };
  shownQuitConfirm = true;
  const LocaleManager& texts = LocaleManager::instance();
  WindowsManager& windows = *WindowsManager::instance;
  windows.ShowConfirm(texts.GetItem("scene-tales-title"), texts.GetItem(textKey), answered(std::move(onOk)),
                      answered(std::move(onCancel)), "Confirm");
  // It opened at once, on top, and stays there until it is answered.
  if (!windows.OpenedWindows().empty()) windows.OpenedWindows().back()->staysOnTop = true;
}

// Scaled time stops at once, and the frame under way is finished before the engine is asked to
// quit.
Task Main::Quit() {
  Time::SetScale(0);
  co_await EndOfFrame();
  Scene::Quit();
}

void Main::SaveUnlessBlocked() {
  // A blocked save is dropped, not queued; the profile is written by the next save that comes
  // after the block is lifted.
  if (!saveBlock) UserData::instance().Save(false);
}

void Main::OnAppPause() {
  SaveUnlessBlocked();
  DebugLogger::PauseTracking();
}

void Main::OnAppResume() {
  AndroidUI::EnableFullScreen();
  // Until the profile is loaded there are no lives of the player's to catch up; after that they always catch up, also
  // while a sign-in or the rest of the start holds the saves back.
  if (profileLoaded) UserData::instance().life.CheckAutoIncrement();
  FacebookEventManager::ActivateApp();
}

void Main::OnAppQuit() {
  SaveUnlessBlocked();
  AppNotification::Clear();
}

void Main::OnDestroy() { SaveUnlessBlocked(); }

// The content is initialized before its gems are preloaded. The callback is handed on to the
// friends request and runs when that reports back, so the caller must not count on it having run
// on return.
void Main::PostLoad(Action callback) {
  ContentHelper::instance->Init();
  ContentHelper::instance->PreloadGems(kPreloadedGems);
  FriendsManager::Get(false, [callback] { Call(callback); });
}

// So "uk" gives "ru" and "es" falls through to "en". "fr" stays "fr" on "local" and "fb" but
// becomes "ru" elsewhere, while "de" is kept on every network.
std::string Main::GetApplicationSystemLanguage() {
  const std::string& language = Service<Environment>().language;
  if (language == "be" || language == "ru" || language == "uk") return "ru";
  if (language == "fr" || language == "it" || language == "pt") return DefLanguage(language);
  return language == "de" ? "de" : "en";
}

std::string Main::DefLanguage(const std::string& language) {
  return SettingsManager::IsPlatform("local") || SettingsManager::IsPlatform("fb") ? language : DEFAULT_LANGUAGE;
}

void Main::OpenSupportWebView() {
  SharedPrefs::GenerateUniqueId("", [] {
    // Built inside the callback, because UniqueId is read here and must be settled first. The
    // locale is narrowed to two: a player whose language is "de" or "fr" is sent on as "en".
    const Omnidesk request = OmnideskBuilder()
                                 .SetLocale(GetApplicationSystemLanguage() == "ru" ? "ru" : "en")
                                 .SetPlatformID(SharedPrefs::UniqueId())
                                 .SetPlatform(SupportPlatform())
                                 .SetProjectName("lindwood")
                                 .SetDevice(Service<Device>().facts().model)
                                 .SetBuild(DeviceInfo::BundleVersion());
    Log::Info("Omni desk url : {}", request.GetRequestURL());
    WebView::Instance().OpenUrl(request.GetRequestURL());
  });
}
