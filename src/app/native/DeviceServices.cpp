/*
 * Small wrappers that pass the game's wishes to the Device and Browser services: full screen, a
 * home screen shortcut, the clipboard and web pages. The shortcut is the one with a longer path:
 * Create sends the request, and OnSetIconDone later records the success in the settings, which
 * keeps Create from asking again.
 */
#include "app/native/DeviceServices.h"

#include "app/native/DeviceInfo.h"
#include "app/settings/SettingsManager.h"
#include "base/Log.h"
#include "base/Service.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "platform/Browser.h"
#include "platform/Device.h"

void AndroidUI::EnableFullScreen() {
  constexpr int kFirstImmersiveLevel = 19;
  if (DeviceInfo::SDKVersion() < kFirstImmersiveLevel) return;
  // The flags are separate bits, and together they make 5894. The layout flags let the content
  // keep its size when the bars come or go, and the sticky one makes bars that were swiped in go
  // away again.
  Service<Device>().SetSystemUiVisibility(SYSTEM_UI_FLAG_LAYOUT_STABLE | SYSTEM_UI_FLAG_LAYOUT_HIDE_NAVIGATION |
                                          SYSTEM_UI_FLAG_LAYOUT_FULLSCREEN | SYSTEM_UI_FLAG_HIDE_NAVIGATION |
                                          SYSTEM_UI_FLAG_FULLSCREEN | SYSTEM_UI_FLAG_IMMERSIVE_STICKY);
}

void AndroidUI::HideNavigationBar() {
  // The size is tested first, since front() on an empty list of touches is undefined.
  if (Input::touches().size() == 1 && Input::touches().front().phase == TouchPhase::Ended) EnableFullScreen();
}

void HomeIcon::Create(const std::string& appBundle, const std::string& iconFilter) {
  const std::string created = SettingsManager::GetSettingValue(SettingsManager::SETTINGS::shortcutCreated);
  Log::Info("HomeIcon CREATE: {}", created);
  // An empty setting and "false" both mean that no icon was made yet. Any other value ends the
  // call here.
  if (created != "false" && !created.empty()) return;

  // An existing receiver is reused, so repeated calls do not pile up nodes. It is kept across
  // scene loads because the answer may come after the scene has changed.
  Ref<HomeIcon> receiver = Scene::Find<HomeIcon>();
  if (!receiver) receiver = Node::Create("HomeIcon").Add<HomeIcon>();
  Scene::KeepAcrossLoads(receiver->node());
  Service<Device>().CreateShortcut(appBundle, iconFilter, Bind(receiver.get(), &HomeIcon::OnSetIconDone));
}

void HomeIcon::OnSetIconDone(const std::string& msg) {
  // Without an "OK" the setting stays as it was, and the next Create tries again.
  if (msg != "OK") {
    Log::Info("Can't create application icon on home screen");
    return;
  }
  Log::Info("Set home icon done");
  SettingsManager::SetSettingValue(SettingsManager::SETTINGS::shortcutCreated, "true");
}

// Has no iOS apps to look for, so it logs the scheme and answers false.
bool IosAppDetector::IsAppInstalled(const std::string& urlScheme) {
  Log::Info("IosAppDetector: url scheme: {}://", urlScheme);
  Log::Info("IosAppDetector: IsAppInstalled ios: False");
  return false;
}

void Clipboard::Push(const std::string& message) { Service<Device>().SetClipboard("text", message); }

WebView& WebView::Instance() {
  // Built at the first call and then shared by later ones.
  static WebView view;
  return view;
}

void WebView::OpenUrl(const std::string& url) { Service<Browser>().Open(url); }
