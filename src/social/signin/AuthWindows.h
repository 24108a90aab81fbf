#pragma once

#include "ui/windows/OutcomeWindowController.h"
#include "ui/windows/WindowsManager.h"

class Button;
class Label;
class PlatformBase;

// The invitation to sign in (Windows/WindowAuth) and the choice of network (Windows/WindowAuth3). The invitation opens
// the choice; the choice signs in, waits for the account's cloud copy and friends, and only then closes. A failed
// sign-in leaves the choice open, so the player can try another network or cancel.
class AuthWindowController : public WindowController {
public:
  void Fields(FieldList& fields) override;
  void Load(WindowsManager::SignedIn success, WindowsManager::SignInFailed fail, Action cancel);
  // The back key cancels, except while a sign-in is under way.
  void CloseViaBackButton(bool forced) override;

protected:
  void OnFirstFrame() override;
  void OnDestroy() override;

private:
  void OnCancel();
  void OnSocialAuth();
  void OnNetwork(PlatformBase& platform, const std::string& trace);
  void SignIn(PlatformBase& platform);
  void OnSignSuccess(bool profileChange, const std::string& platform);
  void OnSignFail(bool isSyncError);
  void LoadFriends(bool profileChange, const std::string& platform);
  void OnFriendsLoaded(bool profileChange, const std::string& platform);

  Ref<Button> cancelButton, socialAuth, fbButton, vkButton, okButton;
  WindowsManager::SignedIn successCallback;
  WindowsManager::SignInFailed failCallback;
  Action cancelCallback;

  bool signingIn = false, signedIn = false;
};

// The second invitation, with the reasons to sign in. Success shows the map.
class Auth2WindowController : public OutcomeWindowController {
public:
  void Fields(FieldList& fields) override;

protected:
  void OnFirstFrame() override;

private:
  void OnConfirm();
  void OnSignSuccess();
  void OnSignFail();

  Ref<Button> cancelButton, confirmButton;
  Ref<Label> title, primaryDescription, secondaryDescription;
};

// Invites the player to sign in with VK. Nothing in the game opens it.
class VKBannerWindowController : public WindowController {
public:
  void Fields(FieldList& fields) override;

protected:
  void OnFirstFrame() override;
  // Gives the screen its rotation back, however the banner goes.
  void OnDestroy() override;

private:
  void OnVkPress();
  void ShowNetworks();

  Ref<Button> _vkBtn, _closeBtn;
  bool lockedPortrait = false;
};
