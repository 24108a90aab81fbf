/*
 * Fills the settings window from the current state of the managers and wires its buttons to them.
 * OnFirstFrame binds the controls once, then draws the group block, the switches and the user
 * panel, and a press on a switch redraws both switches. Several presses close the window before
 * their work is done, so what runs later, such as the log-out or the end of a sync, is static or
 * free code that does not touch the window. The question about group membership is the exception,
 * as its answer comes back to CheckTick.
 */
#include "ui/settings/SettingsWindowController.h"

#include "app/Main.h"
#include "app/audio/AudioManager.h"
#include "app/downloads/DownloadTexture.h"
#include "app/native/DeviceInfo.h"
#include "app/native/NetworkChecker.h"
#include "app/scenes/SceneManager.h"
#include "app/settings/SettingsManager.h"
#include "app/view/ViewHelpers.h"
#include "base/Log.h"
#include "base/Service.h"
#include "base/Text.h"
#include "board/PlayPanel.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "platform/Browser.h"
#include "platform/Environment.h"
#include "platform/GamesService.h"
#include "player/UserData.h"
#include "social/friends/FriendsManager.h"
#include "social/platforms/PlatformCurrent.h"
#include "ui/help/HelpUI.h"
#include "ui/settings/SwitchView.h"
#include "ui/windows/Alerts.h"
#include "ui/windows/WindowsManager.h"

REGISTER_COMPONENT(SettingsWindowController);
REGISTER_COMPONENT(SettingsButton);

namespace {

// Shared by the windows manager and SettingsButton, so both ways of opening lead to the same
// template.
constexpr const char* kTemplate = "Windows/WindowSettings";

// Joins the two parts into a path: "fb" and "id" read groupPages/fb/id.
std::string GroupSetting(std::string_view network, std::string_view member) {
  return Service<Environment>().Setting(fmt::format("groupPages/{}/{}", network, member)).AsText();
}

const char* JoinCaption() { return SettingsManager::IsPlatform("fb") ? "like-page" : "join-group"; }

// Both ends of a sync come through here, so the loading overlay is taken down on failure as well
// as on success. A null onOk means that nothing follows the alert.
void ReportSync(const std::string& textKey, Action onOk) {
  WindowsManager::instance->HideLoading(true);
  Alerts::Show("window-sync-title", textKey, std::move(onOk));
}

}  // namespace

void WindowsManager::ShowSettings() { ShowWindow(kTemplate); }

void SettingsButton::OnCreate() {
  // The node needs no collider in its template, since a missing one is added. The window becomes a
  // child of the button and is put at the button's own origin.
  node().GetOrAdd<Collider>().onClick.Add(
      this, [this] { TemplateHelper::InstantiatePrefab(kTemplate, &node(), true).position = Vec3(0); });
}

void SettingsWindowController::Fields(FieldList& fields) {
  WindowController::Fields(fields);
  fields("sound", _soundTriger)("music", _musicTriger)("panelNoAuth", _panelNoAuth)("panelAuth", _panelAuth);
  fields("joinGroupAuth", _joinGroupAuth)("joinGroupNoAuth", _joinGroupNoAuth)("joinGroup", _joinGroupBtn);
  fields("save", _saveBtn)("login", _loginBtn)("changeProfile", _changeProfile)("notification", _notificationBtn);
  fields("top", _topBtn)("honors", _honorsBtn)("exit", _exitBtn)("close", _closeBtn)("help", _helpBtn);
  fields("privacyPolicy", _privatePlicyBtn)("userName", _userName)("userAvatar", _userAvatar);
  fields("version", _version)("uid", _uid);
}

void SettingsWindowController::OnFirstFrame() {
  showHider = true;
  WindowController::OnFirstFrame();
  _version->SetText("v " + DeviceInfo::BundleVersion());
  _uid->SetText(Text::Replace(TextOf("window-settings-uid"), "{uid}", UserData::instance().uid));
  BindControls();
  UpdateGroupBlock();
  UpdateTrigers();
  UpdateUserPanel();
  Open(true);
}

// A group that was joined in the browser shows at once.
void SettingsWindowController::OnAppResume() { IsMemberGroup(); }

void SettingsWindowController::BindControls() {
  // The manager holds the setting. The switch is drawn from what the manager says after the
  // toggle, not from a guess that the toggle worked.
  _soundTriger->OnPress(this, [this] {
    AudioManager::instance->ToggleSound();
    UpdateTrigers();
  });
  _musicTriger->OnPress(this, [this] {
    AudioManager::instance->ToggleMusic();
    UpdateTrigers();
  });
  _exitBtn->OnPressDown(this, [this] {
    Close();
    WindowsManager::instance->ShowAbortLevel();
  });
  _notificationBtn->OnPressDown(this, [this] {
    Close();
    WindowsManager::instance->ShowNotification();
  });
  _closeBtn->OnPressDown(this, &SettingsWindowController::OnCloseClick);
  _saveBtn->OnPressDown(this, &SettingsWindowController::OnSaveClick);
  _changeProfile->onClick.Add(this, &SettingsWindowController::OnChangeProfileClick);
  // The work is handed to CheckConnection and not started here, so whether and when it runs is
  // decided there. That is why SocialLogin and JoinGroup are static and need no window.
  _loginBtn->onClick.Add(this, [] { NetworkChecker::CheckConnection(SocialLogin); });
  _joinGroupBtn->onClick.Add(this, [] { NetworkChecker::CheckConnection(JoinGroup); });
  _helpBtn->onClick.Add(this, Main::OpenSupportWebView);
  _privatePlicyBtn->onClick.Add(this, OnPrivacyPolicyClick);
  // The leaderboard and the achievements open only through the sign-in helper, which runs the
  // inner action once the games service is authenticated.
  _topBtn->onClick.Add(this, [] { AuthInGooglePlayServices([] { Service<GamesService>().ShowLeaderboard(); }); });
  _honorsBtn->onClick.Add(this, [] { AuthInGooglePlayServices([] { Service<GamesService>().ShowAchievements(); }); });
}

void SettingsWindowController::UpdateTrigers() {
  _musicTriger->Show(AudioManager::instance->GetMusicEnabled());
  _soundTriger->Show(AudioManager::instance->GetSoundEnabled());
}

// At most one account panel shows, and neither does inside a level. Help shown during a level
// counts as being outside it: the exit button hides, and the account, privacy and group controls
// come back.
void SettingsWindowController::UpdateUserPanel() {
  const bool inLevel = SceneManager::instance->IsLevelScene() && !HelpUI::isShowHelp;
  const bool signedIn = SettingsManager::IsSynchronized();
  _exitBtn->node().SetActive(inLevel);
  _privatePlicyBtn->node().SetActive(!inLevel);
  _joinGroupBtn->node().SetActive(!inLevel);
  _panelNoAuth->SetActive(!inLevel && !signedIn);
  _panelAuth->SetActive(!inLevel && signedIn);
  // The name and the picture belong to the signed-in panel, so there is nothing to fill when it is
  // hidden.
  if (!_panelAuth->IsActive()) return;

  const UserData& user = UserData::instance();
  // The line break between the names means the joined text is never empty. Without the trim, a
  // player with neither name would get a blank label in place of the "label_you" text.
  const std::string name = user.firstName + "\n" + user.lastName;
  _userName->SetText(Text::Trim(name).empty() ? TextOf("label_you") : name);
  _userAvatar->url = user.avatar;
  _userAvatar->node().SetActive(true);
}

void SettingsWindowController::UpdateGroupBlock() {
  const bool signedIn = SettingsManager::IsSynchronized();
  _joinGroupAuth->SetActive(signedIn);
  _joinGroupNoAuth->SetActive(!signedIn);
  // The strings serve both as platform names and as names of child nodes, so the template has to
  // use the same ones.
  for (const char* network : {"fb", "vk", "ok"})
    _joinGroupAuth->Child(network).SetActive(SettingsManager::IsPlatform(network));
  IsMemberGroup();
}

void SettingsWindowController::IsMemberGroup() {
  // Asking while signed out would start a sign-in.
  if (!SettingsManager::IsSynchronized()) return;
  const bool onVk = SettingsManager::IsPlatform("vk");
  // The label starts from the caption for a player who has not joined, and stays so until the
  // answer reaches CheckTick. On "vk" no question is asked and "groups" stays.
  _joinGroupAuth->Child("Label").Get<Label>().SetKey(onVk ? "groups" : JoinCaption());
  if (onVk) return;  // Its groups have a window of their own.
  PlatformCurrent::IsMemberGroup(GroupSetting(SettingsManager::IsPlatform("fb") ? "fb" : "ok", "id"),
                                 SettingsManager::GetId(), Bind(this, &SettingsWindowController::CheckTick));
}

// Runs when the membership answer arrives, which is after each first draw and again after each
// return to the app while signed in. The tick is optional in the template, hence the test; the
// label is not.
void SettingsWindowController::CheckTick(bool check) {
  _joinGroupAuth->Child("Label").Get<Label>().SetKey(check ? "go-group" : JoinCaption());
  if (const Ref<Node> tick = _joinGroupAuth->FindChild("Tick")) tick->SetActive(check);
}

void SettingsWindowController::OnCloseClick() {
  // Resuming the level is tied to this button. The exit and notification buttons call Close alone,
  // and the notification window resumes the level from its own OK.
  if (SceneManager::instance->IsLevelScene() && PlayPanel::instance) PlayPanel::instance->Resume();
  Close();
}

void SettingsWindowController::OnSaveClick() {
  // Offline, the method stops before anything is saved or closed, so the player is still in the
  // settings after the error.
  if (!DeviceInfo::IsNetworkAvailable()) {
    WindowsManager::instance->ShowError(TextOf(Alerts::kNoInternetTitle), TextOf(Alerts::kNoInternet));
    return;
  }
  // Whichever way it ends, a sync reloads the stored profile.
  UserData::instance().Save(false);
  // Closing gives input back to the scene, so the overlay has to come second.
  Close();
  WindowsManager::instance->ShowLoading();
  // Runs when the success alert is answered. On the map it shows the map anew, so that it is built
  // from the reloaded profile; in other scenes it does nothing.
  const auto reloadMap = [] {
    if (SceneManager::instance->IsMapScene()) SceneManager::instance->ShowMap();
  };
  PlatformCurrent::Sync([reloadMap](bool, const std::string&) { ReportSync("window-sync-success", reloadMap); },
                        [](bool) { ReportSync("window-sync-error", nullptr); });
}

void SettingsWindowController::OnChangeProfileClick() {
  if (SettingsManager::IsSynchronized()) {
    // LogOut is only passed along here and runs if the player confirms. By then Close below has
    // already been called.
    WindowsManager::instance->ShowConfirm(TextOf("window-settings-logout"), TextOf("window-exit-game"), LogOut);
  } else {
    SceneManager::instance->ShowStart();
  }
  Close();
}

void SettingsWindowController::LogOut() {
  UserData& user = UserData::instance();
  // The save has to come first: it is made with the player's old values, before the friends are
  // cleared, the platform session ends and the fields below are reset.
  user.Save(false);
  FriendsManager::Clear();
  PlatformCurrent::LogOut();
  user.lastTale = 0;
  user.IsCloudChainInited = false;
  user.isCloudAuthSynced = false;
  Log::Info("=== isCloudChainInited set to {}", user.IsCloudChainInited);
  SceneManager::instance->ShowStart();
}

void SettingsWindowController::OnPrivacyPolicyClick() {
  NetworkChecker::CheckConnection([] {
    // The path is appended with its own slash, so the host setting has to end without one.
    Service<Browser>().Open(Service<Environment>().Setting("hosts/privacyPolicy").AsText() + "/privacy_policy");
  });
}

void SettingsWindowController::JoinGroup() {
  // A signed-out player is only taken to the sign-in. The group does not open by itself
  // afterwards, and the button has to be pressed again.
  if (!SettingsManager::IsSynchronized()) {
    SocialLogin();
  } else if (SettingsManager::IsPlatform("vk")) {
    WindowsManager::instance->ShowJoinGroup();
  } else {
    Service<Browser>().Open(GroupSetting(SettingsManager::IsPlatform("ok") ? "ok" : "fb", "url"));
  }
}

void SettingsWindowController::SocialLogin() {
  // The map is shown afresh after the sign-in, whatever the callback's two arguments say.
  WindowsManager::instance->ShowAuth3([](bool, const std::string&) { SceneManager::instance->ShowMap(); });
}

// An authenticated player gets the action at once, before this method returns. Otherwise it waits
// for the service's answer and runs only on success, and with no network nothing is started.
void SettingsWindowController::AuthInGooglePlayServices(Action successCallBack) {
  GamesService& games = Service<GamesService>();
  if (games.IsAuthenticated()) {
    successCallBack();
  } else if (DeviceInfo::IsNetworkAvailable()) {
    // The action is captured by value, because the answer may come after this method and its
    // parameter are gone.
    games.Authenticate([successCallBack](bool success) { success ? successCallBack() : Log::Info("Social error"); });
  }
}
