/*
 * Keeps two callbacks and ties each to the button that closes the window with it.
 */
#include "shop/bank/PurchaseWindowController.h"

#include "engine/templates/Fields.h"

REGISTER_COMPONENT(PurchaseWindowController);

void PurchaseWindowController::Fields(FieldList& fields) {
  WindowController::Fields(fields("cancelButton", cancelButton)("confirmButton", confirmButton));
}

void PurchaseWindowController::Load(Action onConfirm, Action onCancel) {
  confirmCallback = std::move(onConfirm);
  cancelCallback = std::move(onCancel);
}

void PurchaseWindowController::OnFirstFrame() {
  WindowController::OnFirstFrame();
  // Pointers to the members are passed, so a Load that comes after this step still changes what
  // they point to.
  CloseOnClick(cancelButton, &cancelCallback);
  CloseOnClick(confirmButton, &confirmCallback);
}
