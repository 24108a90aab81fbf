#pragma once

// The text with which the shop says that the store cannot serve, under the no-internet title.
namespace ShopAlerts {

inline constexpr char kNoStore[] = "billing-not-supported";

}  // namespace ShopAlerts
