#pragma once

#include "ui/windows/WindowController.h"

class Label;

// Tells the player that something went wrong. Like the dialogs below, it runs its callback and then closes.
class ErrorWindowController : public WindowController {
public:
  void Fields(FieldList& fields) override;
  void Load(const std::string& title, const std::string& text, Action callback);

protected:
  void OnFirstFrame() override;

  Ref<Label> titleLabel, textLabel;
  Ref<Node> confirmButton;
  Action confirmCallback;
};

// Tells the player something. With `fullLifes` the text stands beside a heart.
class AlertWindowController : public ErrorWindowController {
public:
  void Load(const std::string& title, const std::string& text, bool fullLifes, Action callback);
};

// Asks a yes-or-no question. At most one of the two callbacks runs.
class ConfirmWindowController : public WindowController {
public:
  void Fields(FieldList& fields) override;
  void Load(const std::string& title, const std::string& text, Action onConfirm, Action onCancel);

protected:
  void OnFirstFrame() override;

private:
  Ref<Label> titleLabel, textLabel;
  Ref<Node> cancelButton, confirmButton;
  Action cancelCallback, confirmCallback;
};

// A toast: a line of text over whatever is there, which goes by itself or at a tap.
class WindowPopupController : public WindowController {
public:
  void Fields(FieldList& fields) override;
  void Load(const std::string& message);

protected:
  void OnCreate() override { showHider = false; }

private:
  Task CloseLater();

  Ref<Label> text;
};
