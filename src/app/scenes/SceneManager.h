#pragma once

#include <memory>
#include <vector>

#include "engine/Screen.h"
#include "engine/render/Camera.h"

struct LevelLibItem;

// Switches scenes behind the veil, tells everyone when the screen has turned, and owns the camera that the map and the
// level share. One for the run.
class SceneManager : public Component {
public:
  enum class scenes {
    Undefined,
    StartScene,
    LevelScene,
    MapScene,
    MarketScene,
    LoadScene,
    TalesScene,
    MessageScene,
    BankScene,
    BonusScene,
    FriendsScene,
  };

  static inline Ref<SceneManager> instance;
  static inline bool noneAutoHide = false;  // Whether the veil was held at the last HideSplash.
  static inline bool OnChanging = false;    // The map camera clears it once it has fitted the screen.

  void Fields(FieldList& fields) override;

  void ShowScene(scenes newScene);
  void ShowStart() { ShowScene(scenes::StartScene); }
  // Throws without a level.
  void ShowLevel(std::shared_ptr<const LevelLibItem> level, std::vector<int> startBoosts = {});
  // The mailbox if gifts are waiting, level 1 for a new player, and otherwise the zone that the player has reached.
  void ShowMap();
  void ShowMap(int zoneID);
  void ShowMessage() { ShowScene(scenes::MessageScene); }
  void ShowFriends() { ShowScene(scenes::FriendsScene); }
  void ShowTales() { ShowScene(scenes::TalesScene); }
  void ShowBank() { ShowScene(scenes::BankScene); }
  void ShowBonus(Action onCloseAction);
  // The daily bonus is a window of the map, and has no scene.
  void ShowDailyBonus() {}

  void ShowSplash();
  // Does nothing while DLCManager::hasErrorDownloadBundle holds the veil.
  void HideSplash();
  bool SplashVisible() const;

  bool IsStartScene() const { return scene == scenes::StartScene; }
  bool IsLoadScene() const { return scene == scenes::LoadScene; }
  bool IsLevelScene() const { return scene == scenes::LevelScene; }
  bool IsMapScene() const { return scene == scenes::MapScene; }
  // `scene` already names a scene that is not there yet.
  bool IsSwitching() const { return pendingLoads > 0; }

  // How much taller the screen is than the camera's native one. The logical screen makes them the same.
  static float ratio() { return 1; }
  Ref<UICamera> WuiCamera();
  // The map's drag and pinch.
  void TouchControlsSetActive(bool active);
  bool GetTouchControlStatus() const;

  void LockScreenWhenHudOpen();
  void UnlockScreenWhenHudClose();

  scenes scene = scenes::Undefined;  // Changes when a switch is asked for.
  ScreenOrientation screenOrientation = ScreenOrientation::Landscape;
  Ref<Node> splash;
  Ref<WorldCamera> mainCamera;

  Event<ScreenOrientation> onScreenOrientationChange;  // Ten frames after the screen has turned.
  Event<> OnSceneChange;                               // The new scene has loaded.
  Event<> OnSplashRemoved;

protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

private:
  static int ChooseZone();
  void OpenMap(int zoneID);
  void AllowMapGestures(bool allowed);

  Task LoadLevel(std::string name);
  // Whether the scene's template can be read. If not, the error is logged, the screen is uncovered and the current
  // scene goes on, as if nothing had been asked.
  bool CanLoad(scenes newScene);
  Task RemoveSplash();
  Task AnnounceOrientation();

  Ref<UICamera> _wuiCamera;
  int pendingLoads = 0;
};
