/*
 * Feeds typed characters to the one field that holds the focus and shows the result in its label.
 */
#include "engine/ui/TextInput.h"

#include "base/Text.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Label.h"

REGISTER_COMPONENT(TextInput);

void TextInput::Fields(FieldList& fields) {
  Button::Fields(fields);
  fields("label", label)("text", entered);
}

void TextInput::SetText(std::string text) {
  if (text == entered) return;
  entered = std::move(text);
  onChange();
}

void TextInput::OnFrame() {
  if (focused == this) {
    // Decoded first, so that Backspace takes off a whole character and not one byte of it.
    std::u32string characters = Text::Decode(entered);
    if (Input::TakeKey(Key::Backspace) && !characters.empty()) characters.pop_back();
    SetText(Text::Encode(characters) + Input::typed());
    // Read after the typed text is stored, so `onSubmit` sees this frame's characters too.
    const bool submitted = Input::TakeKey(Key::Enter);
    if (submitted || (Input::PointerPressed() && Pointer::pressedCollider() != this)) focused = nullptr;
    if (submitted) onSubmit();
  }
  // The cursor bar is only in the label, never in `entered`.
  if (label) label->SetText(focused == this ? entered + "|" : entered);
}
