/*
 * Small debug panels that show a reading in a label, plus one that sets where log lines are sent.
 * The timed panels take a first reading in Initialize and repeat it through Every at their own
 * frequency, while the window size is rewritten on each Draw. The frame rate is gathered picture
 * by picture in Draw, then averaged and reset by TakeReading. Labels and buttons are tested before
 * use, so a panel laid out without one still runs.
 */
#include "devhud/widgets/DiagnosticWidgets.h"

#include <malloc.h>

#include <cmath>

#include "app/native/DeviceInfo.h"
#include "base/Service.h"
#include "devhud/logs/DevLogs.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "platform/Preferences.h"

REGISTER_COMPONENT(FpsWidget);
REGISTER_COMPONENT(MemoryWidget);
REGISTER_COMPONENT(HeapWidget);
REGISTER_COMPONENT(ScreenInfoWidget);
REGISTER_COMPONENT(RemoteWidget);

namespace {

constexpr float kSmooth = 30, kPoor = 10;

}  // namespace

Color FpsWidget::ColorOf(float fps) {
  // NaN fails both comparisons and so falls through to red, as does exactly 10.
  if (fps >= kSmooth) return {0, 1, 0, 1};
  if (fps > kPoor) return {1, 0.922f, 0.016f, 1};
  return {1, 0, 0, 1};
}

void FpsWidget::Initialize() {
  picturesSeen = Time::pictures();
  // The first reading comes before any frame was counted, so it is no number and shows red.
  TakeReading();
  Every("reading", frequency, frequency, [this] { TakeReading(); });
}

// A frame is a picture drawn, however many ticks a slow machine runs back to back for it.
void FpsWidget::Draw() {
  if (Time::pictures() == picturesSeen) return;
  picturesSeen = Time::pictures();
  // Sums the rates of single pictures, so the reading is their mean and not pictures over time: at
  // scale 1, pictures of 0.01 s and 0.03 s give (100 + 33.3) / 2 = 66.7, not 50.
  _accum += Time::scale() / Time::pictureTime();
  ++_frames;
}

void FpsWidget::TakeReading() {
  // With no picture since the last reading this is 0 / 0, which is NaN in floating point and does
  // not stop the program.
  const float fps = _accum / static_cast<float>(_frames);
  _color = ColorOf(fps);
  if (_fpsText) {
    _fpsText->SetText(std::isnan(fps) ? "NaN" : fmt::format("{:.1f}", fps));
    _fpsText->color = _color;
  }
  _accum = 0;
  _frames = 0;
}

void MemoryWidget::Initialize() {
  const auto read = [this] {
    if (_memoryText) _memoryText->SetText("TODO");
  };
  read();
  Every("reading", frequency, frequency, read);
}

std::string HeapWidget::Reading(std::size_t bytes) {
  // The cast cuts the fraction off: 3,000,000 bytes are 2.86 and read "2Mb".
  return fmt::format("{}Mb", static_cast<long long>(static_cast<float>(bytes) / 1024.f / 1024.f));
}

void HeapWidget::Initialize() {
  const auto read = [this] {
    // What the allocator has handed out, in its own chunks and in the large blocks that it maps alone.
    const struct mallinfo2 heap = mallinfo2();
    _heapSize = Reading(heap.uordblks + heap.hblkhd);
    if (_heapText) _heapText->SetText(_heapSize);
  };
  read();
  Every("reading", frequency, frequency, read);
  if (_bodyBtn) _bodyBtn->onClick.Add(this, &HeapWidget::OnBodyBtnClick);
}

void HeapWidget::OnDismiss() {
  if (_bodyBtn) _bodyBtn->onClick.Remove(this);
}

void ScreenInfoWidget::Draw() {
  const Vec2 pixels = Screen::windowSize();
  // The size is held in floats, which to_string would print with six decimals.
  if (_horizontalText) _horizontalText->SetText(std::to_string(static_cast<int>(pixels.x)));
  if (_verticalText) _verticalText->SetText(std::to_string(static_cast<int>(pixels.y)));
}

void RemoteWidget::Initialize() {
  if (_ipInputField) _ipInputField->SetText(Service<Preferences>().Get(RemoteDebug::kAddressKey));
  if (_connectBtn) _connectBtn->onClick.Add(this, &RemoteWidget::ConnectButtonClick);
}

void RemoteWidget::ConnectButtonClick() {
  const std::string address = _ipInputField ? _ipInputField->text() : "";
  Preferences& preferences = Service<Preferences>();
  // The address is stored before the connection is tried, so what Initialize puts in the field
  // later does not depend on how the attempt goes.
  preferences.Set(RemoteDebug::kAddressKey, address);
  preferences.Flush();
  RemoteDebug::CloseConnection();
  RemoteDebug::ConnectToServer(address);
  RemoteDebug::SendMessageToApp(
      fmt::format("{} ({}, v{}) connected", ProductName(), DeviceInfo::Platform(), DeviceInfo::BundleVersion()));
  CloseWidget();
}
