/*
 * Gives a report two shapes: a flat record for the preferences and a nested document for sending.
 * The version, build type and device facts are not in the record but are added on sending, so they
 * describe the run that sends.
 */
#include "app/diagnostics/LogForm.h"

#include "app/diagnostics/DebugLogger.h"
#include "app/native/DeviceInfo.h"
#include "base/Service.h"
#include "platform/Device.h"

void LogForm::Members(RecordIO& io) {
  // These names are the keys of stored reports, so a renamed one no longer matches what an earlier
  // run wrote.
  io("errorMessage", errorMessage)("stackTrace", stackTrace)("elapsedTime", elapsedTime)("debugLog", debugLog);
  io("type", type)("tracking", tracking)("platform", platform)("social_id", social_id)("uid", uid);
}

std::string LogForm::Json(const std::string& index) const {
  const DeviceFacts device = Service<Device>().facts();
  // The leading colons are needed because inside this method the plain name means the method
  // itself.
  const auto capabilities = ::Json::Object({{"model", device.model},
                                            {"os", device.operatingSystem},
                                            {"memory", std::to_string(device.memoryMegabytes)},
                                            {"lang", DeviceInfo::SystemLanguage()}});
  const auto error = ::Json::Object({{"build_version", DebugLogger::CurrentVersion()},
                                     {"message", errorMessage},
                                     {"elapsed_time", elapsedTime},
                                     {"log", debugLog},
                                     {"stack_trace", stackTrace},
                                     {"tracking", tracking},
                                     {"capabilities", capabilities}});
  const auto mobile = ::Json::Object({{"build_type", DebugLogger::BuildType()}, {"error", error}});
  const auto user = ::Json::Object({{"platform", DebugLogger::Platform()}, {"social_id", social_id}, {"uid", uid}});
  const auto data = ::Json::Object({{"mobile", mobile}, {"user", user}});
  return ::Json::Object({{"index", index}, {"index_type", "error"}, {"data", data}}).Compact();
}
