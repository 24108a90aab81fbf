/*
 * Opens the sign-in windows and carries a sign-in from a tapped button to a closed window. On the
 * choice of network the path is Init, connection check, SignIn, cloud load if needed, friends,
 * then Close and the caller's callback; a failed sign-in stops there and frees the buttons. The
 * windows that open the choice get its result through callbacks. They share the taken record for
 * the cloud chain, Main's saveBlock and the loading cover, so a change to one window's way out
 * affects the others.
 */
#include "social/signin/AuthWindows.h"

#include "app/Main.h"
#include "app/diagnostics/DebugLogger.h"
#include "app/native/NetworkChecker.h"
#include "app/scenes/SceneManager.h"
#include "app/settings/SettingsManager.h"
#include "base/Log.h"
#include "engine/Screen.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "player/UserData.h"
#include "player/cloud/CloudDelegate.h"
#include "social/facebook/PlatformFB.h"
#include "social/friends/FriendsManager.h"
#include "social/ok/PlatformOK.h"
#include "social/platforms/PlatformLocal.h"
#include "social/vk/PlatformVK.h"

REGISTER_COMPONENT(AuthWindowController);
REGISTER_COMPONENT(Auth2WindowController);
REGISTER_COMPONENT(VKBannerWindowController);

namespace {

using Setting = SettingsManager::SETTINGS;

void Trace(const std::string& step) { DebugLogger::StepTracking(DebugLogger::AuthZone, step); }

// The network is part of the key, so the same id on two networks counts as two accounts: vk with
// id 42 gives vk/42.
std::string Account() { return SettingsManager::GetSettingValue(Setting::platform) + "/" + SettingsManager::GetId(); }

// The sign-in windows that are open, and what the first of them found: cloud saves wait while any is open, and come
// back as they were if the player leaves them all without a new account, in whatever order the windows go.
struct Taken {
  int windows = 0;
  bool cloudChain = false, signedIn = false;
  std::string account;
} taken;

void TakeCloudChain() {
  UserData& user = UserData::instance();
  // Only the first window takes the snapshot; windows is written again as 1 because the assignment
  // replaces the whole record. A choice opened above an invitation raises the count to 2 and keeps
  // the snapshot, since the flag is already cleared by then.
  if (taken.windows++ == 0) taken = {1, user.IsCloudChainInited, false, Account()};
  user.IsCloudChainInited = false;
}

void GiveBackCloudChain(bool signedIn) {
  // A sign-in reported by one window counts until the last has gone. If the choice is cancelled
  // above an invitation, the count falls from 2 to 1 and nothing is restored; when the invitation
  // goes too it reaches 0, and the old flag returns if the account is still the same.
  taken.signedIn |= signedIn;
  if (--taken.windows > 0 || taken.signedIn || Account() != taken.account) return;
  UserData::instance().IsCloudChainInited = taken.cloudChain;
}

// A pause may save again, unless a sign-in is switching the profile in memory to another account.
void LiftSaveBlock() {
  if (!PlatformBase::HoldsSaves()) Main::instance->saveBlock = false;
}

}  // namespace

void WindowsManager::ShowAuth(SignedIn successCallback, SignInFailed failCallback, Action cancelCallback) {
  LoadAndOpen<AuthWindowController>(GetWindowPath("Auth"), std::move(successCallback), std::move(failCallback),
                                    std::move(cancelCallback));
}

// The same controller serves both templates; the buttons a template fills in decide whether the
// window acts as the invitation or the choice.
void WindowsManager::ShowAuth3(SignedIn successCallback, SignInFailed failCallback, Action cancelCallback) {
  LoadAndOpen<AuthWindowController>(GetWindowPath("Auth3"), std::move(successCallback), std::move(failCallback),
                                    std::move(cancelCallback));
}

void WindowsManager::ShowAuth2(Action successCallback, Action failCallback, Action cancelCallback) {
  LoadAndOpen<Auth2WindowController>(GetWindowPath("Auth2"), std::move(successCallback), std::move(failCallback),
                                     std::move(cancelCallback));
}

void WindowsManager::ShowVKBanner() { ShowWindow(GetWindowPath("VKBanner")); }

// ---- The invitation and the choice of network

void AuthWindowController::Fields(FieldList& fields) {
  WindowController::Fields(fields);
  fields("cancelButton", cancelButton)("socialAuth", socialAuth);
  fields("fbButton", fbButton)("vkButton", vkButton)("okButton", okButton);
}

void AuthWindowController::Load(WindowsManager::SignedIn success, WindowsManager::SignInFailed fail, Action cancel) {
  successCallback = std::move(success);
  failCallback = std::move(fail);
  cancelCallback = std::move(cancel);
}

void AuthWindowController::OnFirstFrame() {
  DebugLogger::StartTracking(DebugLogger::AuthZone);
  WindowController::OnFirstFrame();
  if (cancelButton) cancelButton->onClick.Add(this, &AuthWindowController::OnCancel);
  TakeCloudChain();
  if (socialAuth) socialAuth->onClick.Add(this, &AuthWindowController::OnSocialAuth);
  if (fbButton) {
    fbButton->onClick.Add(this, [this] { OnNetwork(PlatformFB::instance(), "OnFbLogin " + fbButton->node().name); });
  }
  if (vkButton) {
    vkButton->onClick.Add(this, [this] { OnNetwork(PlatformVK::Instance(), "OnVkLogin " + vkButton->node().name); });
  }
  if (okButton) {
    okButton->onClick.Add(this, [this] { OnNetwork(PlatformOK::Instance(), "OnOkLogin " + okButton->node().name); });
  }
  // Whoever opened the choice may have covered the screen while it waited; the choice must take the taps.
  if (fbButton || vkButton || okButton) WindowsManager::instance->HideLoading(true);
}

void AuthWindowController::OnDestroy() {
  GiveBackCloudChain(signedIn);
  // Only the choice has network buttons, so a closing invitation leaves the block alone. This also
  // lifts the block that the second invitation or the banner set before opening the choice, even
  // when the player just cancels.
  if (fbButton || vkButton || okButton) LiftSaveBlock();
  DebugLogger::FinishTracking(DebugLogger::AuthZone);
  WindowController::OnDestroy();
}

// While a sign-in runs, an unforced back key does nothing, and a forced one closes without calling
// cancelCallback.
void AuthWindowController::CloseViaBackButton(bool forced) {
  if (!signingIn) return OnCancel();
  if (forced) Close(true);
}

void AuthWindowController::OnCancel() {
  // A tap while the window is closing must not call cancelCallback a second time.
  if (IsClosing()) return;
  Trace(fmt::format("OnCancel {}", cancelButton ? cancelButton->node().name : "back"));
  Call(cancelCallback);
  Close();
}

void AuthWindowController::OnSocialAuth() {
  Trace(fmt::format("OnSocialAuth {}", socialAuth->node().name));
  // A sign-in from the choice takes this invitation away with it, and a caller who wants nothing more gets the map.
  const auto onSuccess = Bind(this, [this](bool profileChange, const std::string& platform) {
    // Set before Close, so that OnDestroy reports the sign-in to GiveBackCloudChain and the old
    // flag is not put back.
    signedIn = true;
    Close();
    successCallback ? successCallback(profileChange, platform) : SceneManager::instance->ShowMap();
  });
  WindowsManager::instance->ShowAuth3(onSuccess, failCallback, cancelCallback);
  Main::instance->saveBlock = false;
}

void AuthWindowController::OnNetwork(PlatformBase& platform, const std::string& trace) {
  Trace(trace);
  // signingIn stays set from the first tap until the friends are loaded or the connection check or
  // sign-in fails, so a second tap cannot start a parallel sign-in. Such a tap is still traced.
  if (signingIn || IsClosing()) return;
  signingIn = true;
  platform.Init(Bind(this, [this, &platform] {
    NetworkChecker::CheckConnection(Bind(this, [this, &platform] { SignIn(platform); }),
                                    Bind(this, [this] { signingIn = false; }));
  }));
}

void AuthWindowController::SignIn(PlatformBase& platform) {
  WindowsManager::instance->ShowLoading();
  platform.SignIn(Bind(this, &AuthWindowController::OnSignSuccess), Bind(this, &AuthWindowController::OnSignFail));
}

void AuthWindowController::OnSignSuccess(bool profileChange, const std::string& platform) {
  Trace(fmt::format("OnSignSuccess {} platform {}", profileChange ? "True" : "False", platform));
  UserData& user = UserData::instance();
  // With the local platform, or a cloud copy already synced, there is nothing to wait for and the
  // friends come next. Otherwise the cloud load goes first. Both ways set IsCloudChainInited,
  // which TakeCloudChain had cleared, before asking for friends.
  if (SettingsManager::IsPlatform(PlatformLocal::name) || user.isCloudAuthSynced) {
    user.IsCloudChainInited = true;
    return LoadFriends(profileChange, platform);
  }
  // The load may finish before it returns, so the window listens first.
  CloudDelegate::OnFinish.Add(this, [this, profileChange, platform] {
    UserData::instance().IsCloudChainInited = true;
    LoadFriends(profileChange, platform);
  });
  CloudDelegate::instance->LoadFromCloud(user.CloudSaveName());
}

void AuthWindowController::LoadFriends(bool profileChange, const std::string& platform) {
  FriendsManager::Get(true, Bind(this, [this, profileChange, platform] { OnFriendsLoaded(profileChange, platform); }));
}

// Last step of a successful sign-in. The callback runs once the cover is hidden, saves are allowed
// and the window is told to close, so the caller can show the map straight away.
void AuthWindowController::OnFriendsLoaded(bool profileChange, const std::string& platform) {
  WindowsManager::instance->HideLoading(true);
  signedIn = true;
  signingIn = false;
  Main::instance->saveBlock = false;
  Close();
  Call(successCallback, profileChange, platform);
}

void AuthWindowController::OnSignFail(bool isSyncError) {
  Trace(fmt::format("OnSignFail {}", isSyncError ? "True" : "False"));
  Log::Info("Failure to sign in");
  WindowsManager::instance->HideLoading(true);
  signingIn = false;
  // Not a plain reset as after a success: if PlatformBase still holds saves, the block has to
  // stay.
  LiftSaveBlock();
  Call(failCallback, isSyncError);
}

// ---- The second invitation

void Auth2WindowController::Fields(FieldList& fields) {
  WindowController::Fields(fields);
  fields("title", title)("cancelButton", cancelButton)("confirmButton", confirmButton);
  fields("primaryDescription", primaryDescription)("secondaryDescription", secondaryDescription);
}

void Auth2WindowController::OnFirstFrame() {
  WindowController::OnFirstFrame();
  CloseOnClick(cancelButton ? &cancelButton->node() : nullptr, &cancelCallback);
  if (confirmButton) confirmButton->onClick.Add(this, &Auth2WindowController::OnConfirm);
  if (primaryDescription) primaryDescription->SetKey("window-all-networks-auth2-primary-description");
  if (secondaryDescription) secondaryDescription->SetKey("window-all-networks-auth2-secondary-description");
}

void Auth2WindowController::OnConfirm() {
  NetworkChecker::CheckConnection(Bind(this, [this] {
    // The block is set only after the connection check passes, so a missing connection leaves
    // nothing to undo. No cancel callback is passed: a cancelled choice lifts the block in its own
    // OnDestroy, and this window stays open.
    Main::instance->saveBlock = true;
    WindowsManager::instance->ShowAuth3(Bind(this, [this](bool, const std::string&) { OnSignSuccess(); }),
                                        Bind(this, [this](bool) { OnSignFail(); }));
  }));
}

void Auth2WindowController::OnSignSuccess() {
  SceneManager::instance->ShowMap();
  Close();
  Call(successCallback);
}

// The window stays open after a failure, so the player can confirm again.
void Auth2WindowController::OnSignFail() { Call(failCallback); }

// ---- The banner

void VKBannerWindowController::Fields(FieldList& fields) {
  WindowController::Fields(fields);
  fields("_vkBtn", _vkBtn)("_closeBtn", _closeBtn);
}

void VKBannerWindowController::OnFirstFrame() {
  WindowController::OnFirstFrame();
  if (_vkBtn) _vkBtn->OnPressDown(this, &VKBannerWindowController::OnVkPress);
  if (_closeBtn) _closeBtn->OnPressDown(this, [this] { Close(); });
  Open(true);
}

void VKBannerWindowController::OnVkPress() {
  NetworkChecker::CheckConnection(Bind(this,
                                       [this] {
                                         constexpr float kSecondsToSignIn = 1.5f;
                                         Screen::LockOrientation(ScreenOrientation::Portrait);
                                         lockedPortrait = true;
                                         WindowsManager::instance->ShowLoading();
                                         Main::instance->saveBlock = true;
                                         // The block must be lifted even if the banner is gone by then.
                                         Main::instance->After(kSecondsToSignIn, [banner = Ref(this)] {
                                           // With the banner alive neither is undone here: the
                                           // choice hides the cover on its first frame and lifts
                                           // the block when it is destroyed. Without the banner no
                                           // choice opens, so both are undone on the spot.
                                           if (banner) return banner->ShowNetworks();
                                           LiftSaveBlock();
                                           WindowsManager::instance->HideLoading(true);
                                         });
                                       }),
                                  Bind(this, [this] { Close(); }));
}

void VKBannerWindowController::OnDestroy() {
  // Rotation is given back only if a tap on the VK button had locked it.
  if (std::exchange(lockedPortrait, false)) Screen::AllowRotation();
  WindowController::OnDestroy();
}

void VKBannerWindowController::ShowNetworks() {
  // A failure closes the banner, while the choice it opened stays for another try.
  WindowsManager::instance->ShowAuth3(Bind(this, [](bool, const std::string&) { SceneManager::instance->ShowMap(); }),
                                      Bind(this, [this](bool) { Close(); }));
}
