#pragma once

#include "base/Log.h"
#include "engine/scene/Component.h"

// While enabled it is the log's one handler, and passes every message on.
class DebugCallback : public Component {
public:
  // The text, the stack trace and the kind.
  static inline Event<const std::string&, const std::string&, LogKind> logCallback;

protected:
  void OnEnable() override {
    Log::handler = [](const LogMessage& message) { logCallback(message.text, message.stackTrace, message.kind); };
  }
  void OnDisable() override { Log::handler = nullptr; }
};
