#pragma once

#include "base/Log.h"
#include "base/Math.h"

// The colours in which the developer's log views show each kind of message.
struct OutputColor {
  Color Log{1, 1, 1, 1}, Warning{1, 0.922f, 0.016f, 1}, Error{1, 0, 0, 1};
};

inline constexpr Color kMagenta{1, 0, 1, 1};

// Errors and exceptions in the error colour, asserts in magenta, warnings and plain lines in their own.
inline Color ColorOfKind(LogKind kind, const OutputColor& colors) {
  switch (kind) {
    case LogKind::Error:
    case LogKind::Exception: return colors.Error;
    case LogKind::Assert: return kMagenta;
    case LogKind::Warning: return colors.Warning;
    case LogKind::Log: return colors.Log;
  }
  return {1, 1, 1, 1};
}
