/*
 * Finds the device id in memory, in the shared file or in the preferences, and asks the server
 * when none of them has it. Callers queue in Callbacks, and the queue is released when the search
 * settles, with or without an id. isInvoked marks a request in flight, so that callers who come
 * meanwhile join the queue instead of sending another.
 */
#include "app/settings/SharedPrefs.h"

#include "app/native/DeviceInfo.h"
#include "app/settings/SettingsManager.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Service.h"
#include "base/Text.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "player/server/RequestSync.h"
#include "shop/marketing/AppsFlyerHelper.h"

namespace {

constexpr const char* kPreference = "uniqueId";

std::string FilePath() { return fmt::format("{}/{}", SharedPrefs::DIRECTORY, SharedPrefs::FILE_NAME); }

}  // namespace

void SharedPrefs::Init() {
  SetUniqueId(Read(FilePath()));
  Log::Info("---------- Shared Prefs uniqueId on init: {}", UniqueId());
}

std::string SharedPrefs::UniqueId() { return std::string(Text::Trim(_uniqueId)); }

void SharedPrefs::SetUniqueId(const std::string& value) {
  _uniqueId = value;
  // With no id this would ask the server for one, before the version gate has passed.
  if (!UniqueId().empty()) ActionsAfterIdSet();
}

void SharedPrefs::ActionsAfterIdSet() { AppsFlyerHelper::TryInitialize(); }

void SharedPrefs::AddCallback(Action callback) {
  if (callback) Callbacks.push_back(std::move(callback));
}

void SharedPrefs::GenerateUniqueId(const std::string& query, Action internalCallback) {
  Log::Info("---------- GenerateUniqueId");
  AddCallback(std::move(internalCallback));
  if (isInvoked) return Log::Info("---------- GenerateUniqueId. Already invoked");

  if (!UniqueId().empty()) {
    Log::Info("---------- UniqueId already generated: {}", UniqueId());
  } else if (Text::Contains(query, SYNC_API)) {
    // RequestId itself works through a sync, so asking for an id here would start another sync
    // from within the first.
    Log::Info("---------- GenerateUniqueId. Call from sync");
  } else if (const std::string stored = Read(FilePath()); !Text::Trim(stored).empty()) {
    Log::Info("---------- UniqueId is already in the file or PlayerPrefs: {}", UniqueId());
    SetUniqueId(stored);
  } else if (DeviceInfo::IsNetworkAvailable()) {
    Log::Info("---------- GenerateUniqueId. Try sync");
    // RequestId releases the queue itself, at once or on the reply, so the RunCallbacks below must
    // be skipped.
    return RequestId();
  } else {
    Log::Info("---------- GenerateUniqueId. Internet not available");
  }
  RunCallbacks();
}

void SharedPrefs::RequestId() {
  // Shared with the reply, which may come inside the call below or after this method has returned.
  const auto answered = std::make_shared<bool>(false);
  const auto onReply = [answered](QVSAPI::ResponseStatus status, const std::string& text) {
    *answered = true;
    const std::string id = Json::TryParse(text).Path("response/data/user/device_id").TextOr("");
    if (status == QVSAPI::ResponseStatus::READY && !Text::Trim(id).empty()) {
      Guarded([&] {
        SetUniqueId(id);
        Save(DIRECTORY, FILE_NAME, UniqueId());
      });
    }
    RunCallbacks();
  };
  // The sync settles the id too before it is sent, which must not release those who wait for its reply.
  std::vector<Action> waiting = std::exchange(Callbacks, {});
  // Stays false if the request throws, and then no reply is waited for.
  bool sent = false;
  Guarded([&] {
    QVSAPI::RequestSync::Default(SettingsManager::GetSettingValue(SettingsManager::SETTINGS::platform),
                                 SettingsManager::GetId(), onReply, true);
    sent = true;
  });
  // Those who waited first are put back in front of any that joined during the call.
  Callbacks.insert(Callbacks.begin(), waiting.begin(), waiting.end());
  // A reply that came within the call ran while the queue was set aside, so the queue still has to
  // be released here.
  isInvoked = sent && !*answered;
  if (!isInvoked) RunCallbacks();
}

void SharedPrefs::RunCallbacks() {
  isInvoked = false;
  // Taking the queue out first lets a callback add another, which then waits for the next
  // settling, while the list of this loop stays unchanged.
  for (const Action& callback : std::exchange(Callbacks, {})) Guarded(callback);
}

void SharedPrefs::Save(const std::string& directory, const std::string& key, const std::string& val) {
  if (val.empty()) return;
  Service<Preferences>().Set(kPreference, val);
  Service<Preferences>().Flush();
  Service<Device>().SaveSharedFile(directory, key, val);
  // StartScene takes this flag and reports the new id once.
  isFirstGeneration = true;
}

std::string SharedPrefs::Read(const std::string& key) {
  const std::string inFile = Service<Device>().ReadSharedFile(key);
  return inFile.empty() ? Service<Preferences>().Get(kPreference) : inFile;
}

void SharedPrefs::ClearSave() {
  Service<Preferences>().Delete(kPreference);
  Service<Device>().SaveSharedFile(DIRECTORY, FILE_NAME, "");
  Log::Info("==== UniqueId cleared");
}
