#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/templates/Templates.h"
#include "level/LevelTypes.h"

class BoostItemController;
class Drops;
class FriendsWindowController;
class LoadingWindowController;
class UICamera;
class WindowController;

// The window service of a scene. It creates windows, keeps their stack, of which only the top is shown, lays a
// curtain under them and chooses the layers that take input.
//
// Each show operation is defined beside its window, in the feature's own folder.
class WindowsManager : public Component {
public:
  static inline Ref<WindowsManager> instance;

  void Fields(FieldList& fields) override;

  // Bottom first; the last is the one that the player sees.
  const std::vector<Ref<WindowController>>& OpenedWindows() const { return openedWindows; }
  // Pushes the window on top, or, while a window that stays on top is open, puts it under that one, unseen.
  void AddOpenedWindow(WindowController* window);
  void RemoveOpenedWindow(WindowController* window);
  void HideAllOpened();
  void ShowLastOpened();
  // Drops the windows that were destroyed without being closed.
  void RemoveNullWindow();
  // Forgets the windows, and leaves them as they are.
  void RemoveAllWindow();
  void CloseAllOpened();

  // Take and release one hold on the curtain. It stays while it is held or a window is on the stack.
  void CloseTheCurtain(Node* parent);
  void OpenTheCurtain();
  void RemoveIdleCurtain();

  // Makes these the only layers that take input. The last caller wins.
  void LockForLayers(const std::vector<Layer>& layers);
  void SetDefaultInputLayers();

  // Create a window, from a resource path or from the name after "Windows/Window". None in a scene without a main
  // interface.
  Ref<Node> ShowWindow(const std::string& path);
  Ref<Node> ShowWindowNew(const std::string& windowName) { return ShowWindow(GetWindowPath(windowName)); }
  static std::string GetWindowPath(const std::string& windowName) { return "Windows/Window" + windowName; }

  // The overlay is not counted: one HideLoading removes it, at the end of the frame. Shown for an owner, such as a
  // window whose answers are bound to it, it also goes once the owner is gone, as no answer would remove it then.
  void ShowLoading();
  void ShowLoadingFor(const Object& owner);
  void HideLoading(bool forced = false);
  // The overlay that is up now, and was shown for nobody, also goes with this owner.
  void KeepLoadingFor(const Object& owner);

  // Dialogs. Their texts are already in the player's language.
  void ShowAlert(const std::string& title, const std::string& text, bool fullLifes = false, Action callback = {});
  void ShowConfirm(const std::string& title, const std::string& text, Action okCallback, Action cancelCallback = {},
                   const std::string& windowName = "Confirm");
  void ShowError(const std::string& title, const std::string& text, Action callback = {});
  void ShowNotificationWindow(Action okCallback, Action cancelCallback);
  void ShowPopup(const std::string& text);
  void ShowBulbulyator();
  void ShowNoMoves();
  void ShowPresents();
  void ShowAllFrineds();
  void ShowDiary();
  void ShowAuthorize();

  // Settings, help and news.
  void ShowSettings();
  void ShowNotification();
  void ShowRateApp(Action onRateDoneCallback = {});
  void ShowHelpScene();
  void ShowNews(const std::string& newsUrl);
  void ShowPromo(bool landscape);
  void ShowTest();

  // Around a level.
  void ShowPrestartLevel(LevelData* data, Action callback);
  void ShowLevelWin(LevelData* levelData, LevelPtr nextLevel, bool firstWin);
  void ShowDailyTaskLevelWin(LevelData* levelData, int taskNum);
  void ShowLevelFail(LevelData* levelData);
  void ShowLevelLost();
  void ShowAdditionalMoves(LevelData* levelData, BoostPtr boost = nullptr, Action action = {});
  void ShowFreeMoves(LevelData* levelData, bool isTurn, Action action = {});
  void ShowAbortLevel();
  void ShowAskBoost(BoostItemController* boostItem);
  void ShowWindowBoostBuy(int boostId, Action okCallBack, Action cancelCallBack);
  void ShowSpell(BoostPtr boost, Action confirmCallback);
  void ShowBonusReceived(const Drops& drops, Action confirmCallback = {});

  // The profile. Each side of the cloud comparison is two numbers: the level, then the coins.
  void ShowNoLives();
  // Whether the player has a life to play a level with; without one, the no-lives window opens, with its sound played
  // from `source`.
  bool TestLifeToPlay(Node& source);
  void ShowCloudProgress(const std::vector<std::string>& localArgs, const std::vector<std::string>& cloudArgs);

  // The map.
  void ShowDailyBonus();
  void ShowOpenTale(int tale);
  void ShowIntegrationWindow(const std::string& integrationTextId);
  void ShowIntegrationRewardWindow();

  // Sign-in and friends.
  using SignedIn = std::function<void(bool profileChange, const std::string& platform)>;
  using SignInFailed = std::function<void(bool isSyncError)>;
  void ShowAuth(SignedIn successCallback, SignInFailed failCallback = {}, Action cancelCallback = {});
  void ShowAuth2(Action successCallback, Action failCallback = {}, Action cancelCallback = {});
  void ShowAuth3(SignedIn successCallback, SignInFailed failCallback = {}, Action cancelCallback = {});
  void ShowWeeklyInvite(Action inviteCallback = {});
  void ShowInvite(Action successCallback, Action failCallback, Action cancelCallback);
  void ShowFriends(Action onCloseCallback,
                   std::function<void(const std::string& socialId, FriendsWindowController* window)> onClickCallback);
  void ShowFrineds();
  void ShowJoinGroup();
  void ShowReturnFriend();
  void ShowVKBanner();

  // The shop. The offer's callback is told whether the offer still stands.
  void ShowBank();
  void ShowMarket(int boostId, Action callBack = {});
  void ShowOffer(std::function<void(bool)> callback);
  void ShowSupersaleOffer(Action onClose);
  void ShowPurchase();

  bool canShowAdditionalMovesWindow = true;
  Ref<Node> curtain;
  int curtainCounter = 0;
  Prefab curtainTemplate;
  std::vector<Layer> lastLayer{Layer::UI, Layer::Windows};  // What the loading overlay gives back.
  Ref<LoadingWindowController> loading;

protected:
  void OnCreate() override { instance = this; }
  void OnFrame() override;

private:
  // Creates a window and answers its controller; none if no window was created.
  template <class Controller>
  Ref<Controller> Create(const std::string& path) {
    const Ref<Node> window = ShowWindow(path);
    return window ? &window->Get<Controller>() : nullptr;
  }
  // The same, and hands the arguments to the controller's Load.
  template <class Controller, class... Args>
  Ref<Controller> CreateAndLoad(const std::string& path, Args&&... args) {
    const Ref<Controller> window = Create<Controller>(path);
    if (window) window->Load(std::forward<Args>(args)...);
    return window;
  }
  // The same, for a window that does not open itself.
  template <class Controller, class... Args>
  void LoadAndOpen(const std::string& path, Args&&... args) {
    if (const auto window = CreateAndLoad<Controller>(path, std::forward<Args>(args)...)) window->Open(true);
  }

  void SelectLayers(std::vector<Layer> layers);
  void ReleaseHolds(int count);
  Task RemoveLoading(bool forced);

  std::vector<Ref<WindowController>> openedWindows;
  Ref<UICamera> camera;
  std::optional<Lifeline> loadingOwner;
};
