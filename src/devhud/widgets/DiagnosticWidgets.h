#pragma once

#include <string>

#include "devhud/HUDNode.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"

class Button;
class Label;
class TextInput;

// The frame rate, averaged over each period.
class FpsWidget : public HUDWidget {
public:
  void Fields(FieldList& fields) override { fields("frequency", frequency)("text", _fpsText); }
  // Green at 30 and more, yellow above 10, red below.
  static Color ColorOf(float fps);
  void TakeReading();

  float frequency = 0.5f;
  Ref<Label> _fpsText;

protected:
  void Initialize() override;
  void Draw() override;

private:
  float _accum = 0;
  int _frames = 0;
  int picturesSeen = 0;
  Color _color{1, 1, 1, 1};
};

// Which memory figure it should show is yet to be chosen.
class MemoryWidget : public HUDWidget {
public:
  void Fields(FieldList& fields) override { fields("frequency", frequency)("text", _memoryText); }

  float frequency = 0.5f;
  Ref<Label> _memoryText;

protected:
  void Initialize() override;
  void Draw() override {}
};

// The bytes that the allocator has handed out, in whole megabytes.
class HeapWidget : public HUDWidget {
public:
  void Fields(FieldList& fields) override { fields("frequency", frequency)("text", _heapText)("body", _bodyBtn); }
  static std::string Reading(std::size_t bytes);
  void OnBodyBtnClick() {}  // Memory is freed as it goes here; there is nothing to collect.

  float frequency = 0.5f;
  Ref<Label> _heapText;
  Ref<Button> _bodyBtn;
  std::string _heapSize;

protected:
  void Initialize() override;
  void Draw() override {}
  void OnDismiss() override;
};

// The window's size in pixels.
class ScreenInfoWidget : public HUDWidget {
public:
  void Fields(FieldList& fields) override { fields("width", _horizontalText)("height", _verticalText); }

  Ref<Label> _horizontalText, _verticalText;

protected:
  void Initialize() override {}
  void Draw() override;
};

// Where the log lines go: the address is kept for later runs.
class RemoteWidget : public HUDWidget {
public:
  void Fields(FieldList& fields) override { fields("address", _ipInputField)("connect", _connectBtn); }
  void ConnectButtonClick();

  Ref<TextInput> _ipInputField;
  Ref<Button> _connectBtn;

protected:
  void Initialize() override;
  void Draw() override {}
};
