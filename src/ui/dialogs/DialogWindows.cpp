// The window manager's show operations for the dialogs.

#include "app/texts/LocaleManager.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/windows/WindowsManager.h"

// The arguments after the path go to the controller's Load, so their order and types must fit
// AlertWindowController::Load.
void WindowsManager::ShowAlert(const std::string& title, const std::string& text, bool fullLifes, Action callback) {
  LoadAndOpen<AlertWindowController>(GetWindowPath("Alert"), title, text, fullLifes, std::move(callback));
}

// The window name picks the layout while the behaviour stays the same. It goes through
// GetWindowPath, so callers pass a bare name, as the rating window does with "ConfirmRateApp".
void WindowsManager::ShowConfirm(const std::string& title, const std::string& text, Action okCallback,
                                 Action cancelCallback, const std::string& windowName) {
  LoadAndOpen<ConfirmWindowController>(GetWindowPath(windowName), title, text, std::move(okCallback),
                                       std::move(cancelCallback));
}

// This path is already complete and skips GetWindowPath.
void WindowsManager::ShowError(const std::string& title, const std::string& text, Action callback) {
  LoadAndOpen<ErrorWindowController>("Windows/ErrorWindow", title, text, std::move(callback));
}

// A confirm dialog with a layout and texts of its own. The texts are looked up at each call, so
// they follow the locale manager's current entries.
void WindowsManager::ShowNotificationWindow(Action okCallback, Action cancelCallback) {
  LoadAndOpen<ConfirmWindowController>(
      "Windows/NotificationWindow", LocaleManager::instance().GetItem("notification-window-title"),
      LocaleManager::instance().GetItem("notification-window-desc"), std::move(okCallback), std::move(cancelCallback));
}

void WindowsManager::ShowPopup(const std::string& text) {
  // Not LoadAndOpen, because WindowPopupController::Load opens the window itself.
  CreateAndLoad<WindowPopupController>("Windows/WindowPopup", text);
}

// These windows get no data from here, so a path is enough.
void WindowsManager::ShowBulbulyator() { ShowWindow("Windows/WindowBulbulyator"); }
void WindowsManager::ShowNoMoves() { ShowWindow("Windows/WindowNoMoves"); }
void WindowsManager::ShowPresents() { ShowWindow("Windows/WindowPresents"); }
void WindowsManager::ShowAllFrineds() { ShowWindow("Windows/WindowAllFriends"); }
void WindowsManager::ShowDiary() { ShowWindow("Windows/WindowDiary"); }
void WindowsManager::ShowAuthorize() { ShowWindow("Windows/WindowAuthorize"); }
