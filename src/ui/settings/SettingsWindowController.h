#pragma once

#include "ui/windows/WindowController.h"

class Button;
class DownloadTexture;
class Label;
class SwitchView;

// The window behind every gear: sound and music, the account, the games service, support and the game's group.
// Inside a level it offers leaving the level in place of the account.
class SettingsWindowController : public WindowController {
public:
  void Fields(FieldList& fields) override;

protected:
  void OnFirstFrame() override;
  void OnAppResume() override;

private:
  void BindControls();
  void UpdateTrigers();
  void UpdateUserPanel();
  void UpdateGroupBlock();
  void IsMemberGroup();
  void CheckTick(bool check);

  void OnCloseClick();
  void OnSaveClick();
  void OnChangeProfileClick();
  static void OnPrivacyPolicyClick();
  static void JoinGroup();
  static void SocialLogin();
  static void LogOut();
  static void AuthInGooglePlayServices(Action successCallBack);

  Ref<SwitchView> _soundTriger, _musicTriger;
  Ref<Node> _panelNoAuth, _panelAuth, _joinGroupAuth, _joinGroupNoAuth;
  Ref<Button> _saveBtn, _loginBtn, _changeProfile, _notificationBtn, _topBtn, _honorsBtn, _exitBtn, _closeBtn;
  Ref<Button> _joinGroupBtn, _helpBtn, _privatePlicyBtn;
  Ref<Label> _userName, _version, _uid;
  Ref<DownloadTexture> _userAvatar;
};

// A button that opens the settings as its own child.
class SettingsButton : public Component {
protected:
  void OnCreate() override;
};
