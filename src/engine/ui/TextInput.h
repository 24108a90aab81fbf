#pragma once

#include "engine/ui/Button.h"

class Label;

// A one-line entry field. A click gives it the keyboard.
class TextInput : public Button {
public:
  void Fields(FieldList& fields) override;

  const std::string& text() const { return entered; }
  void SetText(std::string text);

  Ref<Label> label;
  Event<> onChange, onSubmit;

protected:
  void OnPointerClick() override { focused = this; }
  void OnFrame() override;

private:
  static inline Ref<TextInput> focused;

  std::string entered;
};
