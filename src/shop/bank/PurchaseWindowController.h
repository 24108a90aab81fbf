#pragma once

#include "ui/windows/WindowController.h"

// Asks whether to go on with a purchase.
class PurchaseWindowController : public WindowController {
public:
  void Fields(FieldList& fields) override;
  void Load(Action onConfirm, Action onCancel);

protected:
  void OnFirstFrame() override;

private:
  Ref<Node> cancelButton, confirmButton;
  Action cancelCallback, confirmCallback;
};
