#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Log.h"
#include "devhud/HUDNode.h"
#include "devhud/logs/LogColors.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"

class Button;
class Label;
class RichLabel;
class ScrollView;
class Toggle;

enum class EConsoleType { Log = 0, Assert = 1, Warning = 2, Error = 3, Exception = 4 };

// One captured message. Its kind is only ever Log, Warning or Error: asserts and exceptions count as errors.
class ConsoleItem {
public:
  static constexpr int MESSAGE_LENGTH_LIMIT = 200;  // In UTF-16 units, as the list shows it.

  // The colours of the three kinds of entry.
  using OutputColor = ::OutputColor;

  ConsoleItem(std::string message, std::string stackTrace, EConsoleType type, const OutputColor& outputColor);

  // Cut to the limit, never through a character.
  static std::string Strip(std::string_view message, int limit = MESSAGE_LENGTH_LIMIT);

  const std::string& Message() const { return _message; }
  const std::string& StripMessage() const { return _stripMessage; }
  const std::string& StackTrace() const { return _stackTrace; }
  EConsoleType Type() const { return _type; }
  Color color() const { return _color; }

private:
  std::string _message, _stripMessage, _stackTrace;
  EConsoleType _type;
  Color _color;
};

// An entry of the console's list.
class ConsoleItemView : public Component {
public:
  void Fields(FieldList& fields) override { fields("label", label)("button", button); }

  std::optional<ConsoleItem> item;
  Ref<Label> label;
  Ref<Button> button;
};

// Every message of the game while it is open: counters per kind, a list filtered by kind, the stack trace of the entry
// tapped, and each line forwarded to the remote log receiver. Three views: minimized, preview and full.
class ConsoleWidget : public HUDWidget {
public:
  enum class EDisplayMode { All = 0, Logs = 1, Warnings = 2, Errors = 3 };
  static constexpr int AUTO_CLEAR_LIMIT = 1000;
  static constexpr int kKeptOnClear = 100;
  static constexpr int kPreviewLines = 6;
  static constexpr int kPreviewWidth = 60;  // In characters, so that a line of the preview stays one line.

  void Fields(FieldList& fields) override;

  void HandleOrvexLog(const std::string& logString, const std::string& stackTrace, LogKind type);
  // The remote line: the message in its kind's colour, as the receiver shows it.
  static std::string DetectLogColor(const std::string& input, LogKind logType);
  Color DetectLogColor(LogKind logType) const;

  void ClearLog();
  void ClearLog(int lastMsgCount);
  void UpdateLogsCount(std::uint32_t logs, std::uint32_t warnings, std::uint32_t errors);
  void ShowLogType(EConsoleType type);
  void HideLogType(EConsoleType type);
  void ShowAllLogs();
  void RefreshFullView();
  void ShowFullLogDescription(const std::string& stackTrace);
  void ResetScreenLogs();
  void SendClickedLogItem();
  void SendAllLogItems();

  void MinimizeBtnAction() { ShowView(0); }
  void MinimizeFullBtnAction();
  void PreviewBtnAction();
  void PreviewFullBtnAction() { ShowView(1); }
  void FullscreenBtnAction() { ShowView(2); }

  const std::vector<Ref<ConsoleItemView>>& items() const { return _itemsViews; }
  std::uint32_t errorCount() const { return _errorCount; }
  std::uint32_t warningCount() const { return _warningCount; }
  std::uint32_t logCount() const { return _logCount; }
  EDisplayMode displayMode() const { return _displayMode; }
  int shownView() const;

  ConsoleItem::OutputColor minOutputColor, outputColor;
  Ref<RichLabel> minErrorCountLabel;
  Ref<Button> minimizePreBtn, previewBtn, fullscreenPreBtn, minimizeFullBtn, previewFullBtn, previewClearBtn,
      fullscreenClearBtn, sendBtn, sendAllBtn;
  Ref<Label> _stackTraceField, previewText;
  Ref<Toggle> _fullscreenLogToggle, _fullscreenWarningToggle, _fullscreenErrorToggle;
  Ref<Label> _fullscreenLogCountLabel, _fullscreenWarningCountLabel, _fullscreenErrorCountLabel;
  Ref<ScrollView> fullviewScrollbar;
  Prefab itemPrefab;
  Ref<Node> itemLayout;
  std::vector<Ref<Node>> views;

protected:
  void Initialize() override;
  void Draw() override {}
  void OnDismiss() override;
  void OnEnable() override;
  void OnDisable() override;

private:
  void AddItemAsync(const ConsoleItem& item);
  void ShowView(int index);
  void Filter(EConsoleType kind, bool on);
  bool FilteredOut(EConsoleType type) const;
  void ShowPreview();
  static std::string SendLogItem(const ConsoleItemView* view);
  Task ScrollToNewest();

  Ref<ConsoleItemView> _lastClickedItemView;
  std::vector<Ref<ConsoleItemView>> _itemsViews;
  std::uint32_t _errorCount = 0, _warningCount = 0, _logCount = 0;
  EDisplayMode _displayMode = EDisplayMode::All;
};
