/*
 * Compares the installed version with the one the server names, and either runs the caller's
 * callback or holds the game at an alert. Check gets the server's version by a request, or from
 * the settings when there is no network or the request does not succeed, and Decide acts on it. A
 * shut gate leaves needsUpdate set, which LoadScene reads to let the Back key quit.
 */
#include "app/start/AppVersionChecker.h"

#include "app/catalogs/Controls.h"
#include "app/native/DeviceInfo.h"
#include "app/settings/SettingsManager.h"
#include "app/start/StartScreen.h"
#include "base/Log.h"
#include "base/Service.h"
#include "base/Text.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "platform/Browser.h"
#include "player/server/Requests.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/windows/WindowsManager.h"

namespace {

std::array<int, 3> NumbersOf(const std::string& version) {
  const auto parts = Text::Split(version, ".");
  std::array<int, 3> numbers{};
  for (std::size_t i = 0; i < std::min(parts.size(), numbers.size()); ++i) {
    numbers[i] = Text::Parse<int>(parts[i]).value_or(0);
  }
  return numbers;
}

std::string ReadVersion(const std::string& reply) try {
  return Json::Parse(reply).Path("response/data/app_version").TextOr("");
} catch (const Error& error) {
  Log::Error("Caught exception! Can't parse app version response. Error text: {}", error.what());
  // IsOlder answers false for an empty version, so an unreadable reply opens the gate.
  return "";
}

}  // namespace

void AppVersionChecker::Check(Action onSuccessCallback) {
  needsUpdate = false;
  onSuccess = std::move(onSuccessCallback);
  // Settings that still have their defaults name "0" here, which reads as 0, 0, 0 and lets the
  // game pass.
  if (!DeviceInfo::IsNetworkAvailable()) return Decide(SettingsManager::GetServerApplicationVersion());

  QVSAPI::RequestSettings::CheckVersion([](QVSAPI::ResponseStatus status, const std::string& reply) {
    if (status != QVSAPI::ResponseStatus::READY) return Decide(SettingsManager::GetServerApplicationVersion());
    const std::string version = ReadVersion(reply);
    SettingsManager::SetSettingValue(SettingsManager::SETTINGS::serverApplicationVersion, version);
    Decide(version);
  });
}

bool AppVersionChecker::IsOlder(const std::string& current, const std::string& server) {
  if (current.empty() || server.empty()) return false;
  Log::Info("App version: current = {0}, server = {1}", current, server);
  // Arrays compare number by number from the left, so 1.9.8 is older than 1.10.0, which a
  // comparison of the texts would deny.
  return NumbersOf(current) < NumbersOf(server);
}

void AppVersionChecker::Decide(const std::string& serverVersion) {
  if (!IsOlder(DeviceInfo::BundleVersion(), serverVersion)) return CallOnce(onSuccess);
  needsUpdate = true;
  ShowUpdateAlert();
}

void AppVersionChecker::ShowUpdateAlert() {
  WindowsManager::instance->ShowAlert(WindowTitle(), WindowDescription(), false, [] {
    Log::Info("-appupd: User confirmed app update");
    Service<Browser>().Open(Controls::ANDROID_MARKET_URL());
    // Shows the alert anew after the store has been opened, so confirming does not get past the
    // gate.
    ShowUpdateAlert();
  });
  for (const auto& alert : Scene::FindAll<AlertWindowController>()) {
    alert->node().Search("Ok/Label")->Get<Label>().SetText(ButtonTitle());
  }
}

std::string AppVersionChecker::WindowTitle() {
  return RussianOrEnglish("Доступно обновление!", "Update is available!");
}

std::string AppVersionChecker::WindowDescription() {
  return RussianOrEnglish("Отличные новости! Доступна новая версия игры.",
                          "Good news! A new version of the game is available.");
}

std::string AppVersionChecker::ButtonTitle() { return RussianOrEnglish("Обновить", "Update"); }
