/*
 * Runs scene switches: ShowScene checks that the scene's template can be read, covers the screen
 * with the veil, clears what the old scene left and starts LoadLevel, which loads the scene after
 * a short wait. Then the veil is lifted and OnSceneChange is raised. The Show methods choose a
 * scene and leave its arguments in static members before they ask for the switch. For the map, a
 * flag in DLCManager holds the veil beyond the load. The manager also watches the orientation and
 * blocks the map's gestures while the HUD is open.
 */
#include "app/scenes/SceneManager.h"

#include "app/Main.h"
#include "app/catalogs/Controls.h"
#include "app/downloads/DLCManager.h"
#include "app/native/DeviceInfo.h"
#include "app/scenes/KeepAcrossScenes.h"
#include "app/settings/SettingsManager.h"
#include "app/view/ViewHelpers.h"
#include "base/Log.h"
#include "board/views/content/ContentHelper.h"
#include "devhud/HUDDelegate.h"
#include "engine/motion/Tween.h"
#include "engine/templates/Fields.h"
#include "engine/templates/Templates.h"
#include "level/catalogs/LevelLibrary.h"
#include "level/catalogs/UnderConstruction.h"
#include "level/catalogs/ZoneLibrary.h"
#include "levelscene/LevelScene.h"
#include "levelscene/bonus/BonusUI.h"
#include "map/camera/TouchMove.h"
#include "map/camera/TouchZoom.h"
#include "map/events/Integrations.h"
#include "map/scene/MapScene.h"
#include "player/UserData.h"
#include "ui/windows/WindowsManager.h"

REGISTER_COMPONENT(KeepAcrossScenes);
REGISTER_COMPONENT(SceneManager);

namespace {

// In the order of SceneManager::scenes.
constexpr const char* kSceneNames[] = {"Undefined",   "StartScene", "LevelScene",  "MapScene",
                                       "MarketScene", "LoadScene",  "TalesScene",  "MessageScene",
                                       "BankScene",   "BonusScene", "FriendsScene"};

constexpr float kSecondsBeforeLoad = 0.5f, kSecondsBeforeFade = 0.5f, kFadeSeconds = 0.2f;
constexpr float kVisibleAlpha = 0.7f;
constexpr int kFramesAfterVeil = 3, kFramesAfterTurn = 10;

}  // namespace

void SceneManager::Fields(FieldList& fields) { fields("mainCamera", mainCamera); }

void SceneManager::OnCreate() {
  // Set at creation, because BaseScene::OnFirstFrame uses the instance without a test.
  instance = this;
  scene = scenes::LoadScene;
}

void SceneManager::OnFirstFrame() {
  screenOrientation = Screen::orientation();
  HUDDelegate::OnShowEvent.Add(this, &SceneManager::LockScreenWhenHudOpen);
  HUDDelegate::OnHideEvent.Add(this, &SceneManager::UnlockScreenWhenHudClose);
}

void SceneManager::OnFrame() {
  if (screenOrientation == Screen::orientation()) return;
  // Stored before the delayed announcement starts, or every frame of the wait would start another
  // one.
  screenOrientation = Screen::orientation();
  Run(AnnounceOrientation());
}

Task SceneManager::AnnounceOrientation() {
  co_await EndOfFrame(kFramesAfterTurn);
  // Reads the member after the wait: if the screen turns twice within ten frames, both
  // announcements carry the latest orientation.
  onScreenOrientationChange(screenOrientation);
}

bool SceneManager::CanLoad(scenes newScene) {
  const std::string name = kSceneNames[static_cast<int>(newScene)];
  try {
    // A trial read whose result is dropped. Doing it before the switch means that a broken
    // template is found while the current scene is still whole.
    Templates::Get("Scenes/" + name);
    return true;
  } catch (const std::exception& error) {
    Log::Error("The scene {} cannot be loaded, so the game stays on {}: {}", name, Scene::name(), error.what());
  }
  // Whoever asked may have covered the screen for the switch.
  if (WindowsManager::instance) WindowsManager::instance->HideLoading(true);
  HideSplash();
  return false;
}

void SceneManager::ShowScene(scenes newScene) {
  if (!CanLoad(newScene)) return;
  ShowSplash();
  if (WindowsManager::instance) WindowsManager::instance->RemoveAllWindow();
  // IsLevelScene still speaks of the scene being left, because `scene` changes at the end. Moving
  // that assignment up would clear the board's content for the wrong scene.
  if (IsLevelScene() && ContentHelper::instance) ContentHelper::instance->Clear();
  Run(LoadLevel(kSceneNames[static_cast<int>(newScene)]));
  scene = newScene;
}

Task SceneManager::LoadLevel(std::string name) {
  // A count and not a flag, since a second switch may start while the first still waits.
  // IsSwitching then stays true until both have loaded.
  ++pendingLoads;
  co_await Seconds(kSecondsBeforeLoad);
  Scene::Load(std::move(name));
  co_await NextFrame();
  --pendingLoads;
  HideSplash();
  OnSceneChange();
}

void SceneManager::ShowLevel(std::shared_ptr<const LevelLibItem> level, std::vector<int> startBoosts) {
  // Thrown before anything is stored, so the previous level's arguments survive a failed call.
  if (!level) throw Error("Level not found!");
  LevelScene::levelLib = std::move(level);
  LevelScene::startBoosts = std::move(startBoosts);
  ShowScene(scenes::LevelScene);
}

void SceneManager::ShowBonus(Action onCloseAction) {
  BonusUI::onCloseAction = std::move(onCloseAction);
  ShowScene(scenes::BonusScene);
}

void SceneManager::ShowMap() {
  UserData& user = UserData::instance();
  // The network test comes last because it may ping and block, and the cheaper conditions usually
  // spare it. The count is then set to 1, so the next call passes over the mailbox and goes on to
  // the map.
  if (Main::messageShowCount == 0 && user.ViralityCount() > 0 && SettingsManager::IsSynchronized() &&
      DeviceInfo::IsNetworkAvailable()) {
    Main::messageShowCount = 1;
    ShowMessage();
  } else if (!user.isShowTutorial && user.levelStatistics.currentLevel == LevelStatisticsData::kFirstLevel) {
    // Set before the level opens, so that coming back from level 1 leads to the map and not into
    // the level again.
    user.isShowTutorial = true;
    if (const auto first = LevelLibrary::instance->FindLevel(LevelLibItem::TYPE_USUAL, 1)) ShowLevel(first);
  } else {
    OpenMap(ChooseZone());
  }
}

void SceneManager::ShowMap(int zoneID) {
  IntegrationsManager::Instance().SetCurrentIntegration("");
  OpenMap(zoneID);
}

int SceneManager::ChooseZone() {
  const UserData& user = UserData::instance();
  const auto lastPlayable = UnderConstruction::LastPlayableLevel();
  const auto unlocked = user.CurrentUnlockedLevel();
  // A player who has reached the end of the playable levels is sent to the zone of the last one:
  // with level 120 as the last playable and 121 unlocked, the zone of 120 opens. Otherwise the
  // higher of the current zone and the last one opened wins, so zones 4 and 6 give 6.
  if (lastPlayable && unlocked && unlocked->id >= lastPlayable->id) {
    if (const auto lastZone = ZoneLibrary::instance->GetItemByLevel(lastPlayable->id)) return lastZone->id;
  }
  return std::max(user.levelStatistics.currentZoneID(), user.lastTale);
}

void SceneManager::OpenMap(int zoneID) {
  MapScene::currentZoneID = zoneID;
  UserData::instance().lastTale = zoneID;
  // Before the veil is held, since no map would come to lift it.
  if (!CanLoad(scenes::MapScene)) return;
  DLCManager::hasErrorDownloadBundle = true;  // The map lifts the veil itself, once it is built.
  ShowScene(scenes::MapScene);
}

void SceneManager::ShowSplash() {
  // A veil that is still up is reused, so switches in quick succession do not stack several.
  if (!splash) splash = TemplateHelper::InstantiatePrefab("Splash");
}

void SceneManager::HideSplash() {
  // OpenMap sets the flag before its switch, so the HideSplash at the end of LoadLevel leaves the
  // veil up. A later call lifts it, once the flag has been cleared.
  noneAutoHide = DLCManager::hasErrorDownloadBundle;
  if (splash && !noneAutoHide) Run(RemoveSplash());
}

Task SceneManager::RemoveSplash() {
  co_await Seconds(kSecondsBeforeFade);
  // Tested again after the wait, as another RemoveSplash may have taken the veil away by then.
  if (splash) splash->Get<AlphaTween>().PlayBackwards();
  co_await Seconds(kFadeSeconds);
  // The exchange empties `splash`, so the next ShowSplash makes a new veil. This comes about 0.7
  // seconds after the start, and the event follows three frames later.
  Destroy(std::exchange(splash, nullptr));
  co_await EndOfFrame(kFramesAfterVeil);
  OnSplashRemoved();
}

// A fading veil stops counting as visible at an alpha of 0.7, well before it is destroyed.
bool SceneManager::SplashVisible() const { return splash && splash->Get<AlphaTween>().value() > kVisibleAlpha; }

Ref<UICamera> SceneManager::WuiCamera() {
  // The camera is remembered once found, and a failed search is repeated at the next call.
  if (_wuiCamera) return _wuiCamera;
  if (const Ref<Node> camera = Scene::Find("Camera")) _wuiCamera = camera->Find<UICamera>();
  return _wuiCamera;
}

void SceneManager::TouchControlsSetActive(bool active) {
  if (!mainCamera) return;
  mainCamera->node().Get<TouchZoom>().SetEnabled(active);
  mainCamera->node().Get<TouchMove>().SetEnabled(active);
}

// Asks the zoom alone, which is enough while TouchControlsSetActive switches zoom and drag
// together.
bool SceneManager::GetTouchControlStatus() const { return mainCamera && mainCamera->node().Get<TouchZoom>().enabled(); }

void SceneManager::LockScreenWhenHudOpen() {
  // In a level the HUD opens without the loading cover.
  if (!WindowsManager::instance || IsLevelScene()) return;
  WindowsManager::instance->ShowLoading();
  AllowMapGestures(false);
}

void SceneManager::UnlockScreenWhenHudClose() {
  if (!WindowsManager::instance) return;
  WindowsManager::instance->HideLoading(true);
  AllowMapGestures(true);
}

void SceneManager::AllowMapGestures(bool allowed) {
  // Outside the map nothing is touched. On it, the shared flags and the camera's components change
  // together, so that neither blocks gestures that the other allows.
  if (!IsMapScene()) return;
  TouchZoom::touchAvailable = TouchMove::touchAvailable = allowed;
  TouchControlsSetActive(allowed);
}
