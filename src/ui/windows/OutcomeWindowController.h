#pragma once

#include "ui/windows/WindowController.h"

// A window whose opener hands it a callback for each way that it can end: done, failed or cancelled.
class OutcomeWindowController : public WindowController {
public:
  void Load(Action success, Action fail, Action cancel) {
    successCallback = std::move(success);
    failCallback = std::move(fail);
    cancelCallback = std::move(cancel);
  }

protected:
  Action successCallback, failCallback, cancelCallback;
};
