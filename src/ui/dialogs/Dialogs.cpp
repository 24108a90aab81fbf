/*
 * Fills the simple dialogs and ties their buttons to closing. Load puts in the texts and keeps the
 * callbacks as members; the first frame then links each button to its callback through
 * CloseOnClick. The popup differs: its Load also opens it and starts the timer that takes it away.
 */
#include "ui/dialogs/Dialogs.h"

#include "engine/templates/Fields.h"
#include "engine/ui/Label.h"

REGISTER_COMPONENT(ErrorWindowController);
REGISTER_COMPONENT(AlertWindowController);
REGISTER_COMPONENT(ConfirmWindowController);
REGISTER_COMPONENT(WindowPopupController);

void ErrorWindowController::Fields(FieldList& fields) {
  WindowController::Fields(fields);
  fields("titleLabel", titleLabel)("textLabel", textLabel)("confirmButton", confirmButton);
}

void ErrorWindowController::Load(const std::string& title, const std::string& text, Action callback) {
  titleLabel->SetText(title);
  textLabel->SetText(text);
  confirmCallback = std::move(callback);
}

void ErrorWindowController::OnFirstFrame() {
  WindowController::OnFirstFrame();
  // CloseOnClick gets the address of the member, which is why Load stores the callback in the
  // object.
  CloseOnClick(confirmButton, &confirmCallback);
}

void AlertWindowController::Load(const std::string& title, const std::string& text, bool fullLifes, Action callback) {
  // Runs for both forms of the alert, since the title and the callback are needed either way.
  ErrorWindowController::Load(title, text, std::move(callback));
  if (!fullLifes) return;
  // "Full" is a sibling of the text label in the layout. It has a label of its own, so the text is
  // set again there.
  Node& full = textLabel->node().Child("../Full");
  textLabel->node().SetActive(false);
  full.SetActive(true);
  full.Child("Desc").Get<Label>().SetText(text);
}

void ConfirmWindowController::Fields(FieldList& fields) {
  WindowController::Fields(fields);
  fields("titleLabel", titleLabel)("textLabel", textLabel);
  fields("cancelButton", cancelButton)("confirmButton", confirmButton);
}

void ConfirmWindowController::Load(const std::string& title, const std::string& text, Action onConfirm,
                                   Action onCancel) {
  titleLabel->SetText(title);
  textLabel->SetText(text);
  confirmCallback = std::move(onConfirm);
  cancelCallback = std::move(onCancel);
}

void ConfirmWindowController::OnFirstFrame() {
  WindowController::OnFirstFrame();
  CloseOnClick(cancelButton, &cancelCallback);
  CloseOnClick(confirmButton, &confirmCallback);
}

// The inner call binds the popup's own label and returns the list, which then goes on to the base.
void WindowPopupController::Fields(FieldList& fields) { WindowController::Fields(fields("text", text)); }

void WindowPopupController::Load(const std::string& message) {
  text->SetText(message);
  // The whole popup is the button, so a tap anywhere on it closes it.
  CloseOnClick(&node());
  Open(false);
  Run(CloseLater());
}

Task WindowPopupController::CloseLater() {
  constexpr float kSecondsShown = 2;
  co_await Seconds(kSecondsShown);
  Close(false);
}
