#pragma once

#include "ui/windows/WindowController.h"

// The daily quest's window. TODO(map): the window itself.
class WindowDailyBonusController : public WindowController {
public:
  static inline bool isOpen = false;
};
