#pragma once

#include <string>
#include <vector>

#include "base/Log.h"
#include "base/Record.h"

// One error report, or one trace of a flow.
struct LogForm {
  std::string errorMessage;  // A trace has its name here,
  std::string stackTrace;    // and its last step here.
  std::string elapsedTime;
  std::string debugLog;  // The messages before the error, or the trace's steps.
  LogKind type = LogKind::Assert;
  std::string tracking;  // The traces that were open.
  std::string platform, social_id, uid;

  void Members(RecordIO& io);
  // The document that is sent.
  std::string Json(const std::string& index) const;
};

// A list as one preference holds it.
template <class Item>
struct StoredList {
  std::vector<Item> array;

  void Members(RecordIO& io) { io("array", array); }
  std::string Json() const { return ToJson(*this).Compact(); }

  // A text that is missing or damaged is an empty list.
  static StoredList Parse(const std::string& text) {
    try {
      return FromJson<StoredList>(::Json::Parse(text));
    } catch (const Error&) {
      return {};
    }
  }
};

using MessageList = StoredList<LogForm>;
using ReceiveList = StoredList<std::string>;
