#pragma once

#include "app/texts/LocaleManager.h"
#include "ui/windows/WindowsManager.h"

// The alerts with which the shop says that it cannot serve.
namespace ShopAlerts {

inline constexpr char kNoNetworkTitle[] = "window-error-internet-alert-title";
inline constexpr char kNoNetwork[] = "window-error-internet-alert";
inline constexpr char kNoStore[] = "billing-not-supported";

inline void Show(const std::string& titleKey, const std::string& textKey) {
  const LocaleManager& texts = LocaleManager::instance();
  WindowsManager::instance->ShowAlert(texts.GetItem(titleKey), texts.GetItem(textKey));
}

}  // namespace ShopAlerts
