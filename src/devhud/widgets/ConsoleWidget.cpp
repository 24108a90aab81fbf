/*
 * Shows the game's log inside the HUD and passes each message on to a remote receiver. While
 * enabled, the widget hears every log message, counts it by kind, wraps it in an item and adds a
 * view for it to one list, oldest first. The preview, the filters, the clearing and the sending
 * all work from that list. Three counters run beside it and are shown by whichever view is active.
 * The chosen filter is remembered, so that messages arriving later obey it too.
 */
#include "devhud/widgets/ConsoleWidget.h"

#include "app/util/QVExtension.h"
#include "base/Text.h"
#include "devhud/controls/Controls.h"
#include "devhud/logs/DevLogs.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

REGISTER_COMPONENT(ConsoleItemView);
REGISTER_COMPONENT(ConsoleWidget);

// The short form is made from the member, as the parameter has already been moved from; _message
// must therefore be declared ahead of _stripMessage.
ConsoleItem::ConsoleItem(std::string message, std::string stackTrace, EConsoleType type, const OutputColor& colors)
    : _message(std::move(message)), _stripMessage(Strip(_message)), _stackTrace(std::move(stackTrace)) {
  switch (type) {
    // Asserts and exceptions are filed as errors, so the filters have only three kinds to tell
    // apart.
    case EConsoleType::Assert:
    case EConsoleType::Error:
    case EConsoleType::Exception:
      _type = EConsoleType::Error;
      _color = colors.Error;
      break;
    case EConsoleType::Warning:
      _type = EConsoleType::Warning;
      _color = colors.Warning;
      break;
    default: _type = EConsoleType::Log; _color = colors.Log;
  }
}

std::string ConsoleItem::Strip(std::string_view message, int limit) {
  // The cut is made on decoded characters, so it cannot split one that takes several bytes.
  std::u32string characters = Text::Decode(message);
  size_t kept = 0;
  // A character outside the basic plane takes two units.
  for (int units = 0; kept < characters.size(); ++kept) {
    units += characters[kept] > 0xFFFF ? 2 : 1;
    // A character that would cross the limit is left out whole. For a letter, an emoji and a
    // letter the units run 1, 3, 4: a limit of 3 keeps the first two, a limit of 2 only the first
    // letter.
    if (units > limit) break;
  }
  characters.resize(kept);
  return Text::Encode(characters);
}

void ConsoleWidget::Fields(FieldList& fields) {
  fields("minLogColor", minOutputColor.Log)("minWarningColor", minOutputColor.Warning)(
      "minErrorColor", minOutputColor.Error)("logColor", outputColor.Log)("warningColor", outputColor.Warning)(
      "errorColor", outputColor.Error)("minErrorCountLabel", minErrorCountLabel)("minimizePreBtn", minimizePreBtn)(
      "previewBtn", previewBtn)("fullscreenPreBtn", fullscreenPreBtn)("minimizeFullBtn", minimizeFullBtn)(
      "previewFullBtn", previewFullBtn)("previewClearBtn", previewClearBtn)("fullscreenClearBtn", fullscreenClearBtn)(
      "sendBtn", sendBtn)("sendAllBtn", sendAllBtn)("stackTraceField", _stackTraceField)("previewText", previewText)(
      "logToggle", _fullscreenLogToggle)("warningToggle", _fullscreenWarningToggle)(
      "errorToggle", _fullscreenErrorToggle)("logCountLabel", _fullscreenLogCountLabel)(
      "warningCountLabel", _fullscreenWarningCountLabel)("errorCountLabel", _fullscreenErrorCountLabel)(
      "scroll", fullviewScrollbar)("itemPrefab", itemPrefab)("itemLayout", itemLayout)("views", views);
}

void ConsoleWidget::Initialize() {
  // Buttons that the template leaves out are skipped. Listeners are added under this widget as
  // owner, which is what Remove(this) later finds them by.
  const auto bind = [this](const Ref<Button>& button, void (ConsoleWidget::*action)()) {
    if (button) button->onClick.Add(this, action);
  };
  bind(minimizePreBtn, &ConsoleWidget::MinimizeBtnAction);
  bind(minimizeFullBtn, &ConsoleWidget::MinimizeFullBtnAction);
  bind(previewBtn, &ConsoleWidget::PreviewBtnAction);
  bind(previewFullBtn, &ConsoleWidget::PreviewFullBtnAction);
  bind(fullscreenPreBtn, &ConsoleWidget::FullscreenBtnAction);
  if (previewClearBtn) previewClearBtn->onClick.Add(this, [this] { ClearLog(); });
  if (fullscreenClearBtn) fullscreenClearBtn->onClick.Add(this, [this] { ClearLog(); });
  bind(sendBtn, &ConsoleWidget::SendClickedLogItem);
  bind(sendAllBtn, &ConsoleWidget::SendAllLogItems);
  const auto filter = [this](const Ref<Toggle>& toggle, EConsoleType kind) {
    // The kind is captured by value, because the toggle fires long after this helper has returned.
    if (toggle) toggle->onChange.Add(this, [this, kind](bool on) { Filter(kind, on); });
  };
  filter(_fullscreenLogToggle, EConsoleType::Log);
  filter(_fullscreenWarningToggle, EConsoleType::Warning);
  filter(_fullscreenErrorToggle, EConsoleType::Error);
  // Starts in the minimised view and also writes the counters to its label.
  ShowView(0);
}

void ConsoleWidget::OnDismiss() {
  for (const Ref<Button>& button : {minimizePreBtn, minimizeFullBtn, previewBtn, previewFullBtn, fullscreenPreBtn,
                                    previewClearBtn, fullscreenClearBtn}) {
    if (button) button->onClick.Remove(this);
  }
  for (const Ref<Toggle>& toggle : {_fullscreenLogToggle, _fullscreenWarningToggle, _fullscreenErrorToggle}) {
    if (toggle) toggle->onChange.Remove(this);
  }
}

void ConsoleWidget::OnEnable() {
  // Messages logged while the widget is disabled are not counted, kept or forwarded.
  Log::onMessage.Add(
      this, [this](const LogMessage& message) { HandleOrvexLog(message.text, message.stackTrace, message.kind); });
}

void ConsoleWidget::OnDisable() { Log::onMessage.Remove(this); }

void ConsoleWidget::HandleOrvexLog(const std::string& logString, const std::string& stackTrace, LogKind type) {
  EConsoleType kind = EConsoleType::Log;
  switch (type) {
    // Errors, asserts and exceptions share one counter, in line with how ConsoleItem files them.
    case LogKind::Error: ++_errorCount, kind = EConsoleType::Error; break;
    case LogKind::Assert: ++_errorCount, kind = EConsoleType::Assert; break;
    case LogKind::Warning: ++_warningCount, kind = EConsoleType::Warning; break;
    case LogKind::Log: ++_logCount; break;
    case LogKind::Exception: ++_errorCount, kind = EConsoleType::Exception; break;
  }
  // The test comes before the new item is added, so the list can hold one more than
  // AUTO_CLEAR_LIMIT. The next message then cuts it to the newest kKeptOnClear and adds itself.
  if (static_cast<int>(_itemsViews.size()) > AUTO_CLEAR_LIMIT) ClearLog(kKeptOnClear);
  UpdateLogsCount(_logCount, _warningCount, _errorCount);
  RemoteDebug::SendMessageToApp(DetectLogColor(logString, type));
  AddItemAsync(ConsoleItem(logString, stackTrace, kind, outputColor));
}

std::string ConsoleWidget::DetectLogColor(const std::string& input, LogKind logType) {
  // These colours are for the receiver's HTML and are separate from the colours set in the
  // template. A plain log message keeps green.
  const char* color = "green";
  switch (logType) {
    case LogKind::Error:
    case LogKind::Exception: color = "red"; break;
    case LogKind::Assert: color = "magenta"; break;
    case LogKind::Warning: color = "#FFA500"; break;
    case LogKind::Log: break;
  }
  return fmt::format("<font color=\"{}\">{}</font><br>", color, input);
}

Color ConsoleWidget::DetectLogColor(LogKind logType) const { return ColorOfKind(logType, outputColor); }

bool ConsoleWidget::FilteredOut(EConsoleType type) const {
  // An item's own type is never Assert or Exception, so the Errors mode lets those through as
  // errors. In the All mode no line matches and nothing is held back.
  return (_displayMode == EDisplayMode::Logs && type != EConsoleType::Log) ||
         (_displayMode == EDisplayMode::Warnings && type != EConsoleType::Warning) ||
         (_displayMode == EDisplayMode::Errors && type != EConsoleType::Error);
}

void ConsoleWidget::AddItemAsync(const ConsoleItem& item) {
  // Without a prefab or a layout no item is stored, but the counters and the remote receiver still
  // get the message.
  if (itemPrefab && itemLayout) {
    Node& made = Instantiate(*itemPrefab, itemLayout.get());
    made.SetScale(1);
    ConsoleItemView& view = made.Get<ConsoleItemView>();
    view.item = item;
    if (view.label) {
      view.label->SetText(item.StripMessage());
      view.label->color = item.color();
    }
    if (view.button) {
      // The view is held by a reference that can turn null, and it is tested on each click,
      // because clearing the log destroys views.
      view.button->onClick.Add(this, [this, target = Ref<ConsoleItemView>(&view)] {
        if (!target) return;
        _lastClickedItemView = target;
        ShowFullLogDescription(target->item->StackTrace());
      });
    }
    // A new item follows the filter in force, so a plain message does not turn up among errors.
    made.SetActive(!FilteredOut(item.Type()));
    _itemsViews.push_back(&view);
  }
  // Comes after the item has joined the list, so the preview includes it. The filter has no say
  // here: the preview reads hidden items as well.
  ShowPreview();
  Run(ScrollToNewest());
}

Task ConsoleWidget::ScrollToNewest() {
  co_await EndOfFrame(2);
  // The view is tested after the wait, as it may have been switched off in the meantime. The
  // offset is far beyond any real list, so clamping it gives the end.
  if (fullviewScrollbar && fullviewScrollbar->enabled()) fullviewScrollbar->SetOffset(fullviewScrollbar->Clamped(1e9f));
}

void ConsoleWidget::RefreshFullView() { Run(ScrollToNewest()); }

void ConsoleWidget::ShowPreview() {
  if (!previewText) return;
  std::string lines;
  // The sizes are unsigned, so the subtraction is made only when the list is longer than the
  // preview. With 25 items and 10 preview lines it would start at index 15.
  const size_t first = _itemsViews.size() > kPreviewLines ? _itemsViews.size() - kPreviewLines : 0;
  for (size_t i = first; i < _itemsViews.size(); ++i) {
    if (!_itemsViews[i]) continue;
    const std::optional<ConsoleItem>& item = _itemsViews[i]->item;
    // The message is cut a second time, to the preview's width, so that each item takes one short
    // piece of text.
    if (item) lines += ConsoleItem::Strip(item->StripMessage(), kPreviewWidth) + "\n";
  }
  previewText->SetText(lines);
}

void ConsoleWidget::UpdateLogsCount(std::uint32_t logs, std::uint32_t warnings, std::uint32_t errors) {
  using Quorvel::Extension::ColorQV::ToHex;
  // Only the active view's labels are written. The others go stale while hidden, and ShowView
  // brings them up to date when it switches.
  if (shownView() == 0) {
    if (minErrorCountLabel)
      minErrorCountLabel->SetText(fmt::format("<color={}>{}</color>/<color={}>{}</color>/<color={}>{}</color>",
                                              ToHex(minOutputColor.Log), _logCount, ToHex(minOutputColor.Warning),
                                              _warningCount, ToHex(minOutputColor.Error), _errorCount));
  } else if (shownView() == 2) {
    if (_fullscreenLogCountLabel) _fullscreenLogCountLabel->SetText(std::to_string(logs));
    if (_fullscreenWarningCountLabel) _fullscreenWarningCountLabel->SetText(std::to_string(warnings));
    if (_fullscreenErrorCountLabel) _fullscreenErrorCountLabel->SetText(std::to_string(errors));
  }
}

int ConsoleWidget::shownView() const {
  for (int i = 0; i < static_cast<int>(views.size()); ++i) {
    if (views[i] && views[i]->IsActive()) return i;
  }
  // No view is active, in which case the counters still run but no label is written.
  return -1;
}

void ConsoleWidget::ShowView(int index) {
  for (int i = 0; i < static_cast<int>(views.size()); ++i) {
    if (views[i]) views[i]->SetActive(i == index);
  }
  // Has to follow the loop, since the update asks which view is active.
  UpdateLogsCount(_logCount, _warningCount, _errorCount);
}

void ConsoleWidget::MinimizeFullBtnAction() {
  // Leaving the full view sets the counters back to zero, so the minimised label counts what comes
  // afterwards. The items themselves stay in the list.
  ResetScreenLogs();
  ShowView(0);
}

void ConsoleWidget::PreviewBtnAction() {
  // This button leads to the view at index 2, the one with the three separate counter labels.
  ShowView(2);
  RefreshFullView();
}

void ConsoleWidget::Filter(EConsoleType kind, bool on) {
  if (!on) {
    HideLogType(kind);
    // With a filter turned off, the list ends with every item shown and the mode back at All.
    return ShowAllLogs();
  }
  // Only one kind is shown at a time: the other toggles go off first, each with its own off step.
  for (const auto& [toggle, itsKind] : {std::pair{_fullscreenLogToggle, EConsoleType::Log},
                                        {_fullscreenWarningToggle, EConsoleType::Warning},
                                        {_fullscreenErrorToggle, EConsoleType::Error}}) {
    // An off step shows all items again and sets the mode to All, so it has to come before
    // ShowLogType. Going from Logs to Warnings, the list is first shown in full and then cut to
    // warnings; in the other order the new filter would be undone.
    if (itsKind != kind && toggle) toggle->SetValue(false);
  }
  ShowLogType(kind);
}

void ConsoleWidget::ShowLogType(EConsoleType type) {
  for (const Ref<ConsoleItemView>& view : _itemsViews) {
    if (!view) continue;
    const std::optional<ConsoleItem>& item = view->item;
    // This only hides items and never brings one back, so it relies on the full list being visible
    // beforehand.
    if (item && item->Type() != type) view->node().SetActive(false);
  }
  // Remembered for FilteredOut, which decides whether items added later are shown.
  _displayMode = type == EConsoleType::Log       ? EDisplayMode::Logs
                 : type == EConsoleType::Warning ? EDisplayMode::Warnings
                                                 : EDisplayMode::Errors;
}

void ConsoleWidget::HideLogType(EConsoleType type) {
  for (const Ref<ConsoleItemView>& view : _itemsViews) {
    if (!view) continue;
    const std::optional<ConsoleItem>& item = view->item;
    if (item && item->Type() == type) view->node().SetActive(false);
  }
}

void ConsoleWidget::ShowAllLogs() {
  for (const Ref<ConsoleItemView>& view : _itemsViews) {
    if (view) view->node().SetActive(true);
  }
  // Set here so that new items of every kind are visible again.
  _displayMode = EDisplayMode::All;
  RefreshFullView();
}

void ConsoleWidget::ShowFullLogDescription(const std::string& stackTrace) {
  if (_stackTraceField) _stackTraceField->SetText(stackTrace);
}

void ConsoleWidget::ResetScreenLogs() {
  _logCount = _warningCount = _errorCount = 0;
  UpdateLogsCount(_logCount, _warningCount, _errorCount);
}

void ConsoleWidget::ClearLog() {
  ShowFullLogDescription("");
  for (const Ref<ConsoleItemView>& view : _itemsViews) {
    // The nodes go first, because the list is the way to reach them; it is emptied only
    // afterwards.
    if (view) DestroyNow(&view->node());
  }
  _itemsViews.clear();
  // With no clicked item left, the send button has nothing to send until another item is clicked.
  _lastClickedItemView = nullptr;
  ResetScreenLogs();
  // Runs last, as it builds its text from the list, which must be empty by now.
  ShowPreview();
}

void ConsoleWidget::ClearLog(int lastMsgCount) {
  // The oldest items sit at the front and go first: of 120 items with 100 to keep, the first 20
  // are destroyed. The counters are left alone, so they go on counting the messages trimmed here.
  const int extra = static_cast<int>(_itemsViews.size()) - lastMsgCount;
  if (extra <= 0) return;
  for (int i = 0; i < extra; ++i) {
    if (_itemsViews[i]) DestroyNow(&_itemsViews[i]->node());
  }
  _itemsViews.erase(_itemsViews.begin(), _itemsViews.begin() + extra);
}

std::string ConsoleWidget::SendLogItem(const ConsoleItemView* view) {
  // An empty text means there is nothing to send, and both callers test for it.
  if (!view || !view->item) return "";
  // The whole message is used, not the shortened one that the list displays.
  return view->item->Message() + "\n" + view->item->StackTrace() + "\n";
}

// The composed text goes to the remote log receiver, where a developer can read it whole.
void ConsoleWidget::SendClickedLogItem() {
  const std::string text = SendLogItem(_lastClickedItemView.get());
  if (!text.empty()) RemoteDebug::SendMessageToApp(text);
}

void ConsoleWidget::SendAllLogItems() {
  std::string text;
  // Views hidden by a filter are included, and all items leave as one message, oldest first.
  for (const Ref<ConsoleItemView>& view : _itemsViews) text += SendLogItem(view.get());
  if (!text.empty()) RemoteDebug::SendMessageToApp(text);
}
