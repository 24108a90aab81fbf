/*
 * Turns log messages into error reports and named flows into traces, and keeps both in the
 * preferences as JSON lists. Creation loads the stored reports, or drops them if the version has
 * changed. The first frame makes suspects and reports of the traces that the last run left open,
 * then sends what has gathered. The static tracking calls work through the one instance, and each
 * change to a trace is written out at once, so that it outlives a sudden end.
 */
#include "app/diagnostics/DebugLogger.h"

#include "app/catalogs/Controls.h"
#include "app/diagnostics/DebugCallback.h"
#include "app/downloads/Web.h"
#include "app/native/DeviceInfo.h"
#include "base/Lists.h"
#include "base/Text.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Fields.h"
#include "platform/Clock.h"
#include "platform/Preferences.h"
#include "player/UserData.h"

REGISTER_COMPONENT(DebugCallback);
REGISTER_COMPONENT(DebugLogger);

namespace {

constexpr std::string_view kAfterStep = ", ";

Preferences& Prefs() { return Service<Preferences>(); }

void Store(const char* key, const std::string& text) {
  Prefs().Set(key, text);
  Prefs().Flush();
}

// The count is of decoded characters, not bytes, so the cut cannot fall inside an encoded one.
std::string FirstCharacters(const std::string& text, std::size_t count) {
  return Text::Encode(Text::Decode(text).substr(0, count));
}

// New entries go to the back, so the surplus is taken from the front: of 7 entries with a count of
// 5, the first two go.
template <class List>
void KeepNewest(List& list, std::size_t count) {
  if (list.size() > count) list.erase(list.begin(), list.end() - static_cast<std::ptrdiff_t>(count));
}

}  // namespace

std::string DebugLogger::LOG_QV_URL() { return Web::Url("errorReports", "/elastic.php"); }
std::string DebugLogger::BuildType() { return Service<Environment>().development ? "debug" : "release"; }
std::string DebugLogger::Platform() { return DeviceInfo::Platform(); }
std::string DebugLogger::CurrentVersion() { return DeviceInfo::BundleVersion(); }

void DebugLogger::Fields(FieldList& fields) { fields("elasticSearchDb", elasticSearchDb); }

// The stored reports are read here and not at the first frame, or an error in between would overwrite them.
void DebugLogger::OnCreate() {
  _instance = this;
  _startTime = Service<Clock>().UtcSeconds();
  Scene::KeepAcrossLoads(node());

  // A first run has no stored version and counts as the same one.
  sameVersion = !Prefs().Has(CURRENT_VERSION_KEY) || Prefs().Get(CURRENT_VERSION_KEY) == CurrentVersion();
  Prefs().Set(CURRENT_VERSION_KEY, CurrentVersion());
  if (!sameVersion) {
    // Without the list of messages already sent, the new version can report the same errors again.
    Prefs().Delete(LOG_SERVER_FILE_NAME);
    Prefs().Delete(LOG_FILE_NAME);
  }
  _localErrorList = MessageList::Parse(Prefs().Get(LOG_FILE_NAME));
}

void DebugLogger::OnEnable() { DebugCallback::logCallback.Add(this, &DebugLogger::OnLogMessage); }
void DebugLogger::OnDisable() { DebugCallback::logCallback.Remove(this); }

void DebugLogger::OnFirstFrame() {
  // After a change of version nothing is sent in this run; errors stored meanwhile wait for the
  // next start.
  if (!sameVersion) return;
  // This must come before sending, because it adds the unfinished traces to the list that
  // SendReports empties.
  CheckSuspects();
  if (DeviceInfo::IsNetworkAvailable()) Run(SendReports());
}

void DebugLogger::OnLogMessage(const std::string& logString, const std::string& stackTrace, LogKind type) {
  if (logString.empty()) return;
  // The report is made before the message joins the log, so its debugLog holds only what came
  // earlier.
  if (LogMessage{.kind = type}.IsError()) SaveErrorList(logString, stackTrace, type);
  _messageLog.push_back(FirstCharacters(logString, MAX_MESSAGE_LENGTH));
  KeepNewest(_messageLog, MAX_DEBUG_LOG);
}

void DebugLogger::SaveErrorList(const std::string& message, const std::string& stackTrace, LogKind type) {
  LogForm report = NewForm();
  report.errorMessage = message;
  report.stackTrace = FirstCharacters(stackTrace, MAX_TRACE_LENGTH);
  report.type = type;
  for (const std::string& earlier : _messageLog) report.debugLog += earlier + "\n";
  for (const LogForm& trace : _stackTracking.array) report.tracking += trace.errorMessage + "\n";

  _localErrorList.array.push_back(std::move(report));
  KeepNewest(_localErrorList.array, MAX_ERROR_LOG);
  Store(LOG_FILE_NAME, _localErrorList.Json());
}

LogForm DebugLogger::NewForm() const {
  LogForm form{.elapsedTime = ElapsedTime()};
  // There is no profile before the catalogs.
  if (Controls::instance) {
    form.social_id = UserData::instance().socialID;
    form.uid = UserData::instance().uid;
  }
  return form;
}

// [-][d.]hh:mm:ss[.fffffff]
std::string DebugLogger::ElapsedTime() const {
  constexpr long long kTicksPerSecond = 10'000'000, kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;
  // Rounding to whole ticks comes before the split, so a fraction that rounds up carries into the
  // seconds. 3725.5 seconds give 01:02:05.5000000.
  const long long ticks = std::llround((Service<Clock>().UtcSeconds() - _startTime) * kTicksPerSecond);
  const auto [seconds, fraction] = std::lldiv(std::abs(ticks), kTicksPerSecond);
  std::string text = ticks < 0 ? "-" : "";
  // Days appear only when there are some: 90061 seconds give 1.01:01:01.
  if (seconds >= kDay) text += fmt::format("{}.", seconds / kDay);
  text += fmt::format("{:02}:{:02}:{:02}", seconds % kDay / kHour, seconds % kHour / kMinute, seconds % kMinute);
  return fraction == 0 ? text : fmt::format("{}.{:07}", text, fraction);
}

// The pointer leads into a vector, so it must not be kept while traces are added or removed.
LogForm* DebugLogger::FindTrace(const std::string& name) {
  if (!_instance) return nullptr;
  auto& traces = _instance->_stackTracking.array;
  const auto trace = std::ranges::find(traces, name, &LogForm::errorMessage);
  return trace == traces.end() ? nullptr : &*trace;
}

void DebugLogger::StartTracking(const std::string& name) {
  // Starting a flow that is already open changes nothing; its first time and its steps stay.
  if (!_instance || FindTrace(name)) return;
  LogForm& trace = _instance->_stackTracking.array.emplace_back(_instance->NewForm());
  trace.errorMessage = trace.tracking = name;
  trace.stackTrace = TRACKING_START;
  _instance->SaveTracking();
}

void DebugLogger::StepTracking(const std::string& name, const std::string& step) {
  LogForm* trace = FindTrace(name);
  // Steps are recorded for suspect flows only. FindTrace gives null without an instance, so
  // `_instance` is set beyond this point.
  if (!trace || !Contains(_instance->_suspectTracking.array, name)) return;
  // The stored text ends with the separator, so the new step simply follows it: "a, b, " and "c"
  // split into a, b and c. A sixth step pushes out the oldest.
  auto steps = Text::Split(trace->debugLog + step, kAfterStep);
  KeepNewest(steps, MAX_DEBUG_LOG);
  trace->debugLog = Text::Join(steps, kAfterStep).append(kAfterStep);
  trace->stackTrace = step;
  trace->elapsedTime = _instance->ElapsedTime();
  _instance->SaveTracking();
}

void DebugLogger::FinishTracking(const std::string& name) {
  if (!FindTrace(name)) return;
  std::erase_if(_instance->_stackTracking.array, [&](const LogForm& trace) { return trace.errorMessage == name; });
  _instance->SaveTracking();
}

void DebugLogger::PauseTracking() {
  if (!_instance) return;
  for (LogForm& trace : _instance->_stackTracking.array) {
    // A trace whose last step is "start" now has "pause start" there, and the same text is added
    // to its steps.
    trace.stackTrace.insert(0, "pause ");
    trace.debugLog.append(trace.stackTrace).append(kAfterStep);
  }
  // With no suspects the stored traces are dropped, but those in memory stay open and are written
  // again at the next save.
  if (!_instance->_suspectTracking.array.empty()) return _instance->SaveTracking();
  // Being ended in the background is no reason for suspicion.
  Prefs().Delete(TRACKING_FILE_NAME);
  Prefs().Flush();
}

void DebugLogger::SaveTracking() {
  UnfinishedTracking();  // They lie under the same key.
  Store(TRACKING_FILE_NAME, _stackTracking.Json());
}

const MessageList& DebugLogger::UnfinishedTracking() {
  // The optional tells "not read yet" from "read and empty". Once SaveTracking has put this run's
  // traces under the key, a second read would take them for leftovers.
  if (!_unfinishedTracking) {
    _unfinishedTracking = MessageList::Parse(Prefs().Get(TRACKING_FILE_NAME));
    Prefs().Delete(TRACKING_FILE_NAME);
  }
  return *_unfinishedTracking;
}

void DebugLogger::CheckSuspects() {
  _suspectTracking = ReceiveList::Parse(Prefs().Get(SUSPECT_FILE_NAME));
  for (const LogForm& trace : UnfinishedTracking().array) {
    // A flow is listed once however often it fails, and nothing here takes it off the list again.
    if (!Contains(_suspectTracking.array, trace.errorMessage)) _suspectTracking.array.push_back(trace.errorMessage);
    _localErrorList.array.push_back(trace);
    KeepNewest(_localErrorList.array, MAX_DEBUG_LOG);
    Prefs().Set(LOG_FILE_NAME, _localErrorList.Json());
  }
  Store(SUSPECT_FILE_NAME, _suspectTracking.Json());
}

Task DebugLogger::SendReports() {
  ReceiveList sent = ReceiveList::Parse(Prefs().Get(LOG_SERVER_FILE_NAME));
  // The list is emptied before the first wait, so errors logged during sending gather in a new
  // list and are stored on their own.
  std::vector<LogForm> reports = std::exchange(_localErrorList.array, {});
  Prefs().Delete(LOG_FILE_NAME);
  std::erase_if(reports, [&](const LogForm& report) {
    // A development build sends known messages too; otherwise one that was already sent is left
    // out.
    const bool known = !Service<Environment>().development && Contains(sent.array, report.errorMessage);
    return known || report.errorMessage.empty();
  });
  if (reports.empty()) co_return;

  for (const LogForm& report : reports) {
    HttpResponse response;
    co_await Web::Fetch({.url = LOG_QV_URL(), .form = Form{{{"data", report.Json(elasticSearchDb)}}}}, response);
    // Only a report sent without an error marks its message as known, so after a failure the same
    // error can still be reported when it comes up again.
    if (response.error.empty()) sent.array.push_back(report.errorMessage);
  }
  Store(LOG_SERVER_FILE_NAME, sent.Json());
}
