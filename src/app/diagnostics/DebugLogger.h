#pragma once

#include <deque>
#include <optional>

#include "app/diagnostics/LogForm.h"
#include "engine/scene/Component.h"

// Stores every error as a report, and sends the reports at the next start. It also traces flows: a trace that is still
// open when the game dies becomes a report too, and from then on that flow is suspect and its steps are recorded.
class DebugLogger : public Component {
public:
  static constexpr const char* LoadZone = "Loading";
  static constexpr const char* AuthZone = "Authorization";
  static constexpr const char* BankZone = "Bank";
  static constexpr const char* StockZone = "Stock";
  static constexpr const char* LivesZone = "Lives";
  static constexpr const char* DailyQuestZone = "Daily Quest";
  static constexpr const char* BulbulatorZone = "Bulbulator";
  static constexpr const char* MarketZone = "Market";
  static constexpr const char* NavigatorZone = "Navigator";
  static constexpr const char* FriendsZone = "Friends";
  static constexpr const char* MailZone = "Mail";
  static constexpr const char* LevelZone = "Level";

  static constexpr std::size_t MAX_MESSAGE_LENGTH = 255, MAX_TRACE_LENGTH = 1023;
  static constexpr std::size_t MAX_DEBUG_LOG = 5, MAX_ERROR_LOG = 50;
  static constexpr const char* CURRENT_VERSION_KEY = "DebugObserverVer";
  static constexpr const char* LOG_FILE_NAME = "error.log";
  static constexpr const char* LOG_SERVER_FILE_NAME = "server.log";
  static constexpr const char* TRACKING_FILE_NAME = "tracking.log";
  static constexpr const char* SUSPECT_FILE_NAME = "suspect.log";
  static constexpr const char* TRACKING_START = "start";
  static std::string LOG_QV_URL();

  // Without a logger these do nothing.
  static void StartTracking(const std::string& name);
  static void StepTracking(const std::string& name, const std::string& step);
  static void FinishTracking(const std::string& name);
  static void PauseTracking();

  static std::string BuildType();
  static std::string Platform();
  static std::string CurrentVersion();

  void Fields(FieldList& fields) override;

  std::string elasticSearchDb = "lindwood";

protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnDisable() override;

private:
  void OnLogMessage(const std::string& logString, const std::string& stackTrace, LogKind type);
  void SaveErrorList(const std::string& message, const std::string& stackTrace, LogKind type);
  LogForm NewForm() const;
  std::string ElapsedTime() const;

  static LogForm* FindTrace(const std::string& name);
  void SaveTracking();
  const MessageList& UnfinishedTracking();
  void CheckSuspects();
  Task SendReports();

  static inline Ref<DebugLogger> _instance;

  double _startTime = 0;
  bool sameVersion = false;  // As in the last run.
  std::deque<std::string> _messageLog;
  MessageList _localErrorList, _stackTracking;
  std::optional<MessageList> _unfinishedTracking;
  ReceiveList _suspectTracking;
};
