/*
 * Runs the title: it reports a newly stored id, shows the layout that fits the screen and starts
 * the map music. The two buttons of StartPanel lead to the map, the play button directly or after
 * a cloud load, the other after a sign-in.
 */
#include "app/start/StartScene.h"

#include "app/audio/AudioManager.h"
#include "app/scenes/SceneManager.h"
#include "app/settings/SettingsManager.h"
#include "app/settings/SharedPrefs.h"
#include "base/Log.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "player/UserData.h"
#include "player/cloud/CloudDelegate.h"
#include "shop/marketing/AppsFlyerHelper.h"
#include "social/platforms/PlatformLocal.h"
#include "ui/windows/WindowsManager.h"

REGISTER_COMPONENT(StartScene);
REGISTER_COMPONENT(StartUI);
REGISTER_COMPONENT(StartPanel);

namespace {

constexpr const char* kCoinsForSigningIn = "250";

}  // namespace

void StartScene::OnFirstFrame() {
  BaseScene::OnFirstFrame();
  // Reading the flag also clears it, so coming back to the title does not report the same id
  // again.
  if (std::exchange(SharedPrefs::isFirstGeneration, false)) AppsFlyerHelper::SendUniqueIdGenerated();
}

void StartUI::Fields(FieldList& fields) {
  StartScreen::Fields(fields);
  fields("landscapeUI", landscapeUI)("portraitUI", portraitUI);
}

void StartUI::OnFirstFrame() {
  StartScreen::OnFirstFrame();
  AudioManager::instance->PlayMapMusic();
}

void StartUI::UpdateOrientation(ScreenOrientation newOrientation) {
  StartScreen::UpdateOrientation(newOrientation);
  // Every orientation other than Portrait takes the landscape layout, so exactly one of the two is
  // active.
  const bool upright = newOrientation == ScreenOrientation::Portrait;
  portraitUI->SetActive(upright);
  landscapeUI->SetActive(!upright);
}

void StartPanel::Fields(FieldList& fields) {
  fields("firstInput", firstInput)("playBtn", playBtn)("playBtnLabel", playBtnLabel);
  fields("socialBtn", socialBtn)("socialBtnLabel", socialBtnLabel);
}

void StartPanel::OnFirstFrame() {
  playBtn->onClick.Add(this, &StartPanel::OnPlayClick);
  socialBtn->onClick.Add(this, &StartPanel::OnSocialClick);
  firstInput->SetActive(!UserData::instance().justRegister);
  firstInput->Child("Content/Count").Get<Label>().SetText(kCoinsForSigningIn);

  // The labels are chosen once, on the first frame; a sign-in made here needs no refresh, as
  // OnSignInSuccess goes on to the map.
  const bool signedIn = SettingsManager::IsSynchronized();
  socialBtnLabel->SetKey(signedIn ? "quit-from-social-network" : "window-auth-btn-login");
  playBtnLabel->SetKey(signedIn ? "social-play-continue" : "play");
}

void StartPanel::OnPlayClick() {
  // For a platform that is not local, the start chain in LoadScene has already dealt with the
  // cloud save.
  if (!SettingsManager::IsPlatform(PlatformLocal::name)) return SceneManager::instance->ShowMap();
  WindowsManager::instance->ShowLoading();
  // Subscribed before the load is started, in case it finishes inside LoadFromCloud.
  CloudDelegate::OnFinish.Add(this, &StartPanel::OnCloudFinishLoad);
  UserData::instance().IsCloudChainInited = true;
  Log::Info("=== isCloudChainInited set to True");
  CloudDelegate::instance->LoadFromCloud(UserData::instance().CloudSaveName());
}

void StartPanel::OnCloudFinishLoad() {
  WindowsManager::instance->HideLoading(true);
  // OnFinish passes no result, so the map opens however the load ended.
  SceneManager::instance->ShowMap();
}

void StartPanel::OnSocialClick() { WindowsManager::instance->ShowAuth3(Bind(this, &StartPanel::OnSignInSuccess)); }

void StartPanel::OnSignInSuccess(bool, const std::string&) { SceneManager::instance->ShowMap(); }
