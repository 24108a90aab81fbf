#pragma once

#include "app/scenes/BaseScene.h"
#include "app/start/StartScreen.h"

class Button;
class Label;

// The title, where a player who is not signed in lands.
class StartScene : public BaseScene {
protected:
  void OnFirstFrame() override;
};

class StartUI : public StartScreen {
public:
  void Fields(FieldList& fields) override;
  void UpdateOrientation(ScreenOrientation newOrientation) override;

protected:
  void OnFirstFrame() override;

private:
  Ref<Node> landscapeUI, portraitUI;
};

// The title's two buttons: play, and sign in.
class StartPanel : public Component {
public:
  void Fields(FieldList& fields) override;

protected:
  void OnFirstFrame() override;

private:
  void OnPlayClick();
  void OnCloudFinishLoad();
  void OnSocialClick();
  void OnSignInSuccess(bool profileChange, const std::string& platform);

  Ref<Node> firstInput;  // Offers coins for the first sign-in.
  Ref<Button> playBtn, socialBtn;
  Ref<Label> playBtnLabel, socialBtnLabel;
};
