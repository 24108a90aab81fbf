#include "ui/windows/Alerts.h"

#include "app/texts/LocaleManager.h"
#include "ui/windows/WindowsManager.h"

std::string TextOf(const std::string& key) { return LocaleManager::instance().GetItem(key); }

namespace Alerts {

void Show(const std::string& titleKey, const std::string& textKey, Action onOk) {
  WindowsManager::instance->ShowAlert(TextOf(titleKey), TextOf(textKey), false, std::move(onOk));
}

void ShowNoInternet() { Show(kNoInternetTitle, kNoInternet); }

}  // namespace Alerts
