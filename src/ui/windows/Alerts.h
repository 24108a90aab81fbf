#pragma once

#include <string>

#include "base/Ref.h"

// The player's text for a key. A copy each time, so that two in one argument list stay apart.
std::string TextOf(const std::string& key);

// The alerts whose title and text are text keys.
namespace Alerts {

inline constexpr char kNoInternetTitle[] = "window-error-internet-alert-title";
inline constexpr char kNoInternet[] = "window-error-internet-alert";

void Show(const std::string& titleKey, const std::string& textKey, Action onOk = {});
// That what the player asked for needs the internet, which cannot be reached.
void ShowNoInternet();

}  // namespace Alerts
