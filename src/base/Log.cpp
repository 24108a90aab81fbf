#include "base/Log.h"

#include <execinfo.h>

#include <cstdio>
#include <cstdlib>

namespace {

std::string StackTrace() {
  std::array<void*, 16> frames{};
  const int count = backtrace(frames.data(), frames.size());
  const std::unique_ptr<char*, decltype(&std::free)> names(backtrace_symbols(frames.data(), count), std::free);
  std::string trace;
  for (int i = 1; names && i < count; ++i) trace += fmt::format("{}\n", names.get()[i]);
  return trace;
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

  static bool delivering = false;
  if (std::exchange(delivering, true)) return;
  Guarded([&] { Call(handler, message); });
  onMessage(message);
  delivering = false;
}

void LogUncaught(const std::exception& exception) { Log::Write(LogKind::Exception, exception.what()); }
