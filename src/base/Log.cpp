/*
 * Passes each message to the sink at once, on the thread that wrote it, and then to the listeners
 * on the engine's thread. Write picks the route: on the engine's thread it delivers directly, on
 * others it queues the message under a mutex until DeliverWaiting empties the queue.
 */
#include "base/Log.h"

#include <execinfo.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "base/EngineThread.h"

namespace {

std::string StackTrace() {
  std::array<void*, 16> frames{};
  const int count = backtrace(frames.data(), frames.size());
  // backtrace_symbols returns one block that holds the strings too, so a single free releases it.
  // If it returns null, the trace stays empty.
  const std::unique_ptr<char*, decltype(&std::free)> names(backtrace_symbols(frames.data(), count), std::free);
  std::string trace;
  for (int i = 1; names && i < count; ++i) trace += fmt::format("{}\n", names.get()[i]);
  return trace;
}

// What other threads logged, for the listeners.
std::mutex waitingTurn;
std::vector<LogMessage> waiting;

void Deliver(const LogMessage& message) {
  static bool delivering = false;
  // A plain flag is enough because delivery stays on one thread.
  if (std::exchange(delivering, true)) return;
  Guarded([&] { Call(Log::handler, message); });
  Log::onMessage(message);
  delivering = false;
}

}  // namespace

std::function<void(const LogMessage&)> Log::sink = [](const LogMessage& message) {
  if (message.kind != LogKind::Log) Print(message);
};

void Log::Print(const LogMessage& message) {
  const char* prefix = message.IsError() ? "error: " : message.kind == LogKind::Warning ? "warning: " : "";
  std::fprintf(stderr, "%s%s\n", prefix, message.text.c_str());
}

void Log::Write(LogKind kind, std::string text) {
  LogMessage message{.text = std::move(text), .kind = kind};
  if (message.IsError()) message.stackTrace = StackTrace();
  Call(sink, message);
  if (EngineThread::IsCurrent()) return Deliver(message);
  const std::lock_guard turn(waitingTurn);
  waiting.push_back(std::move(message));
}

void Log::DeliverWaiting() {
  std::vector<LogMessage> taken;
  {
    // The lock covers only the swap, so threads that log do not wait while listeners run.
    const std::lock_guard turn(waitingTurn);
    taken.swap(waiting);
  }
  for (const LogMessage& message : taken) Deliver(message);
}

void LogUncaught(const std::exception& exception) { Log::Write(LogKind::Exception, exception.what()); }
