#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Log.h"
#include "devhud/logs/LogColors.h"
#include "engine/render/Painter.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Widget.h"

struct ImGuiContext;

// A small window over the game that lists every log message, drawn by an immediate-mode interface. It can be dragged
// by its top, made full screen, cleared, and set to collapse repeated lines or to clear itself past a thousand.
class MobileConsole : public Widget {
public:
  enum class Anchor { Top, TopLeft, TopRight, Left, Right, Center, BottomLeft, Bottom, BottomRight };

  using OutputColor = ::OutputColor;
  struct logStruct {
    std::string message, stackTrace;
    LogKind type = LogKind::Log;
    bool operator==(const logStruct&) const = default;
  };

  static constexpr float version = 0.02f;
  static constexpr int windowID = 5456;
  static constexpr int kAutoClearLimit = 1000;
  static constexpr float kButtonFontSize = 30;

  // The window's rectangle for an anchor, in screen points from the top left; empty for an unknown anchor.
  static Rect PlaceByAnchor(Anchor anchor, Vec2 screen, Vec2 size);
  // Whether the screen is at least six inches across.
  static bool isTablet(Vec2 pixels, float dotsPerInch);

  void Fields(FieldList& fields) override;
  void Paint(Painter& painter) const override;

  void ConsoleLog(const std::string& logString, const std::string& stackTrace, LogKind type);
  const std::vector<logStruct>& entries() const { return logResults; }
  const Rect& rect() const { return consoleRect; }
  // The size of the buttons' letters, as the window's fonts were made.
  float ButtonFontSize() const;

  Vec2 winSize{200, 110};
  Anchor anchor = Anchor::BottomRight;
  bool limitMoveByScreen = true;
  OutputColor outputColor;
  bool isFullScreen = false, isSettingsRun = false, collapseLog = false, autoClearLog = false, draggableConsole = true;

protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override;

private:
  void DrawWindow();
  // Every button of the window has the larger letters.
  static bool Button(const std::string& label);
  void ClearEntries();

  ImGuiContext* context = nullptr;
  Painter::Page fontPage;
  Rect consoleRect, tempMinimizeRect;
  float deviceAspect = 1;
  std::vector<logStruct> logResults;
  std::string resizeLabel = "FullScreen", settingsLabel = "Settings";
  bool dragging = false;
  std::vector<float> entryHeights;  // Of each entry's lines, for the list's width.
  float measuredWidth = 0;
};
