// The windows in the driver's state, the command `show`, and its samples for the dialogs.

#include <map>

#include "base/Error.h"
#include "driver/Driver.h"
#include "driver/WindowSample.h"
#include "engine/scene/Scene.h"
#include "ui/windows/WindowController.h"

namespace {

constexpr double kSecondsToOpen = 0.5, kSecondsToStart = 15;

// The map lives inside the function so that it is built on first use. Samples in other files
// register during static initialization, whose order across files is not fixed.
auto& Samples() {
  static std::map<std::string, std::function<void(Driver&)>> samples;
  return samples;
}

bool IsVeiled() { return Scene::IsLoading() || Scene::Find("Splash"); }

void Show(Driver& driver, Arguments& arguments) {
  std::string operation = arguments.Word();
  // The prefix may be left out: "Bank" becomes "ShowBank".
  if (!operation.starts_with("Show")) operation = "Show" + operation;
  // Checked before the wait, so a wrong name fails at once, and before the lookup below, which
  // would insert an empty function for an unknown name.
  if (!Samples().contains(operation)) throw Error("there is no sample for {}", operation);
  // A game that is stuck at its start can still show a window.
  driver.WaitUntil([] { return WindowsManager::instance && Scene::name() != "LoadScene" && !IsVeiled(); },
                   kSecondsToStart);
  // The result of the wait is ignored; only a missing manager stops the command.
  if (!WindowsManager::instance) throw Error("this scene has no windows");
  Samples()[operation](driver);
  // Gives the window time to open before the command answers, so that a following `shot` or `tap`
  // finds it in place.
  driver.Wait(kSecondsToOpen);
}

Json Windows(Driver&) {
  std::vector<std::string> names;
  if (!WindowsManager::instance) return Json::ArrayOf(names);
  for (const WindowController* window : WindowsManager::instance->OpenedWindows()) {
    // The list may hold null entries. Dereferencing inside typeid gives the window's actual class,
    // not the base.
    if (window) names.push_back(TypeName(typeid(*window)));
  }
  return Json::ArrayOf(names);
}

Json Busy(Driver&) { return IsVeiled() || (WindowsManager::instance && WindowsManager::instance->loading); }

const Driver::Command kShow("show", Show);
const Driver::StateMember kMembers[] = {{"windows", Windows}, {"busy", Busy}};

constexpr char kTitle[] = "Lindwood", kText[] = "The old linden has a tale for everyone who stops to listen.";

const WindowSample kSamples[] = {
    {"ShowAlert", [](WindowsManager& windows) { windows.ShowAlert(kTitle, kText); }},
    {"ShowConfirm", [](WindowsManager& windows) { windows.ShowConfirm(kTitle, kText, {}); }},
    {"ShowError", [](WindowsManager& windows) { windows.ShowError(kTitle, kText); }},
    {"ShowNotificationWindow", [](WindowsManager& windows) { windows.ShowNotificationWindow({}, {}); }},
    {"ShowPopup", [](WindowsManager& windows) { windows.ShowPopup(kText); }},
    {"ShowLoading", &WindowsManager::ShowLoading},
    {"ShowBulbulyator", &WindowsManager::ShowBulbulyator},
    {"ShowNoMoves", &WindowsManager::ShowNoMoves},
    {"ShowPresents", &WindowsManager::ShowPresents},
    {"ShowAllFrineds", &WindowsManager::ShowAllFrineds},
    {"ShowDiary", &WindowsManager::ShowDiary},
    {"ShowAuthorize", &WindowsManager::ShowAuthorize},
};

}  // namespace

// The manager is looked up when the sample runs, not when it is registered, as registration
// happens before the game has started.
WindowSample::WindowSample(std::string operation, std::function<void(WindowsManager&)> show)
    : WindowSample(std::move(operation), [show](Driver&) { show(*WindowsManager::instance); }) {}

WindowSample::WindowSample(std::string operation, std::function<void(Driver&)> show) {
  // A second sample for the same operation replaces the first.
  Samples()[std::move(operation)] = std::move(show);
}
