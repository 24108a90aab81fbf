#pragma once

#include <fmt/format.h>

#include <string>

#include "base/Event.h"

enum class LogKind { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

struct LogMessage {
  std::string text;
  std::string stackTrace;  // Errors and exceptions only.
  LogKind kind = LogKind::Log;

  bool IsError() const { return kind != LogKind::Log && kind != LogKind::Warning; }
};

namespace Log {

// What is logged from inside a listener reaches `sink` only, so listeners cannot recurse. Listeners hold handles and
// may make objects, so they hear only on the engine's thread (base/EngineThread.h): what another thread logs waits
// for the engine's next tick.
inline std::function<void(const LogMessage&)> handler;
inline Event<const LogMessage&> onMessage;

// Sees every message first. The program's main() sets it; by default warnings and errors go to standard error.
extern std::function<void(const LogMessage&)> sink;
void Print(const LogMessage& message);

void Write(LogKind kind, std::string text);
// Hands the listeners what other threads have logged since. The engine calls it each tick.
void DeliverWaiting();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogKind::Log, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogKind::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogKind::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log
